// Modal message boxes, reached through one responder: the windows install one that shows a
// QMessageBox, tests install one that answers as scripted, and the command-line tools one
// that prints. Without any, texts go to the standard error and the safe answer is given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class IconoCuadro { Critico, Pregunta, Exclamacion, Informacion };
enum class BotonesCuadro { Aceptar, ReintentarCancelar, SiNo };

// Answer codes, as the callers compare them.
constexpr int16_t cnRespuestaAceptar = 1;
constexpr int16_t cnRespuestaCancelar = 2;
constexpr int16_t cnRespuestaReintentar = 4;
constexpr int16_t cnRespuestaSi = 6;
constexpr int16_t cnRespuestaNo = 7;

// Title and text are UTF-8.
using RespondedorCuadros = std::function<int16_t(IconoCuadro, BotonesCuadro, const std::string& sTitulo,
                                                 const std::string& sTexto)>;

void gFijarRespondedorCuadros(RespondedorCuadros fRespondedor);
int16_t gnMostrarCuadro(IconoCuadro eIcono, BotonesCuadro eBotones, const std::string& sTitulo,
                        const std::string& sTexto);
