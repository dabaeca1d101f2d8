// Constants shared by the whole program.
#pragma once

#include <cstdint>

constexpr const char* csTitulo = "Zarvelin";
// The title phrase of the first status panel.
constexpr const char* csFraseTitulo = "Ormendal";

// Files of the data folder.
constexpr const char* csFicheroTexto = "PENTA.H";
constexpr const char* csExtensionPosiciones = ".H";
constexpr const char* csFicheroIni = "ORM.INI";
// The largest data files there can be, far above the five books' 304,850 letters: the letter
// text, one byte a letter, and a position file, which lists at most every letter of it in 4
// bytes each (its trailing bytes, fewer than a record, ignored). A larger file is damaged.
constexpr int64_t clMaximoBytesTexto = 1'000'000;
constexpr int64_t clMaximoBytesPosiciones = 4 * clMaximoBytesTexto + 3;

// Search limits and the letter window.
constexpr int16_t cnMaxCoincidencias = 10000;
constexpr int16_t cnFilasPano = 31;
constexpr int16_t cnColumnasPano = 41;
constexpr int16_t cnCeldasPano = cnFilasPano * cnColumnasPano;
constexpr int16_t cnMaxPalabras3 = 10;
// Letters of the first term (spaces excluded, after the search type) and of the second-search text.
constexpr int16_t cnMinLetrasTermino = 3;
constexpr int16_t cnMaxLetrasTermino = 25;
constexpr int16_t cnMinLetrasPalabras = 2;
constexpr int16_t cnMaxLetrasPalabras = 30;
constexpr int16_t cnPalabrasTema = 28;
constexpr int16_t cnTemas = 9;

// The label rows of the step frames: the separator between the Latin and the Hebrew part and
// the gap on each side of it, in twips.
constexpr const char* csSeparador = "  -  ";
constexpr int32_t cnSeparacionEtiquetas = 10;

// Search types (`gnTipoBusqueda`).
constexpr int16_t cnTipoEstandar = 0;
constexpr int16_t cnTipoAtbash = 1;
constexpr int16_t cnTipoSiguiente = 2;
constexpr int16_t cnTipoAnterior = 3;

// The names of the search types by `gnTipoBusqueda` and of the search levels by
// `gdDistanciaMaxima` (UTF-8), as the lists, the labels and the report show them.
constexpr const char* csNombresTipos[] = {"Estándar", "Atbash (inversión alfabética)", "Letra siguiente",
                                          "Letra anterior"};
constexpr double cdNiveles[] = {1000, 5000, 10000};
constexpr const char* csNombresNiveles[] = {"Simple (1.000)", "Extendida (5.000)", "Avanzada (10.000)"};

// The warning of a search that found nothing.
constexpr const char* csNingunaCoincidencia =
    "No se ha encontrado ninguna coincidencia de los términos buscados. Inténtelo con nuevos términos si lo desea.";
