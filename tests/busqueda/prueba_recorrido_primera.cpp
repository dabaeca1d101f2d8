// The fast row walk finds exactly what the pair-by-pair walk finds, in the same order, on
// random texts, terms and levels, with every kind of vector loop this processor has.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "EstadoLimpio.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/recorrido_primera.h"
#include "datos_prueba.h"
#include "hebreo/basVariables.h"
#include "primera_literal.h"

namespace {

struct Caso {
  std::string sTexto;
  std::string sTermino;
  double dNivel;
  DatosPrimera datos;
  int nDanada = -1;  // the letter whose position file was damaged, if one was
};

std::vector<int32_t> decodificar(const std::vector<uint8_t>& bytes) {
  std::vector<int32_t> v(bytes.size() / 4);
  for (size_t i = 0; i < v.size(); ++i)
    for (int b = 0; b < 4; ++b) v[i] = static_cast<int32_t>(static_cast<uint32_t>(v[i]) | static_cast<uint32_t>(bytes[4 * i + b]) << (8 * b));
  return v;
}

// Few letters, so that matches are many; kaf and mem with their final forms, so that the
// equivalences are exercised; sometimes a term letter the text lacks.
Caso casoAleatorio(std::mt19937& azar, bool bCorromper) {
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  const std::string sLetras = heb("abkKmMg");
  std::string sAlfabeto;
  for (int i = entre(1, 4); i > 0; --i) sAlfabeto += sLetras[static_cast<size_t>(entre(0, 6))];
  Caso c;
  const int nLongitud = entre(0, 9) == 0 ? entre(1000, 3000) : entre(1, 700);
  for (int i = 0; i < nLongitud; ++i) c.sTexto += sAlfabeto[static_cast<size_t>(entre(0, static_cast<int>(sAlfabeto.size()) - 1))];
  const int nLetras = entre(0, 9) == 0 ? 25 : entre(3, 7);
  for (int i = 0; i < nLetras; ++i)
    c.sTermino += entre(0, 19) == 0 ? sLetras[static_cast<size_t>(entre(0, 6))]
                                    : sAlfabeto[static_cast<size_t>(entre(0, static_cast<int>(sAlfabeto.size()) - 1))];
  switch (entre(0, 4)) {
    case 0: c.dNivel = entre(-2, 20); break;
    case 1: c.dNivel = entre(21, 60); break;
    case 2: c.dNivel = entre(41, 400) + 0.5; break;
    case 3: c.dNivel = nLongitud + entre(0, 100); break;
    default: c.dNivel = entre(1, 200);
  }

  c.datos.texto = std::vector<uint8_t>(c.sTexto.begin(), c.sTexto.end());
  for (int k = 0xE0; k <= 0xFA; ++k) c.datos.ficherosLetra[static_cast<uint8_t>(k)];
  std::map<uint8_t, std::vector<int32_t>> posiciones;
  for (size_t i = 0; i < c.sTexto.size(); ++i) posiciones[static_cast<uint8_t>(c.sTexto[i])].push_back(static_cast<int32_t>(i + 1));
  if (bCorromper) {
    // A file that is not what the data folder promises: out of order, repeated, or outside
    // the text.
    auto& v = posiciones[static_cast<uint8_t>(sAlfabeto[0])];
    switch (entre(0, 3)) {
      case 0: if (v.size() > 1) std::swap(v[0], v[v.size() / 2]); break;
      case 1: if (!v.empty()) v.insert(v.begin() + entre(0, static_cast<int>(v.size()) - 1), v[0]); break;
      case 2: v.push_back(nLongitud + entre(1, 50)); break;
      default: v.insert(v.begin(), -entre(0, 50));
    }
  }
  for (const auto& [k, v] : posiciones) c.datos.ficherosLetra[k] = DatosPrueba::registros(v);
  if (bCorromper) {
    // Only a change of the file damages it (a repeated first record of an empty file is none).
    std::vector<int32_t> vSanas;
    for (size_t i = 0; i < c.sTexto.size(); ++i)
      if (c.sTexto[i] == sAlfabeto[0]) vSanas.push_back(static_cast<int32_t>(i + 1));
    const auto k = static_cast<uint8_t>(sAlfabeto[0]);
    if (c.datos.ficherosLetra[k] != DatosPrueba::registros(vSanas)) c.nDanada = k;
  }
  return c;
}

std::vector<std::pair<double, double>> pares(const std::vector<Coincidencia1>& v) {
  std::vector<std::pair<double, double>> r;
  for (const auto& c : v) r.emplace_back(c.posicion, c.salto);
  return r;
}

// The walk as the search runs it: the rows in the order of the first letter's file, up to
// the 10000th match.
std::vector<Coincidencia1> recorrer(const RecorridoPrimera& filas, const std::vector<int32_t>& vFilas) {
  std::vector<Coincidencia1> v;
  for (const int32_t p1 : vFilas) {
    filas.coincidenciasFila(p1, v);
    if (v.size() >= 10000) {
      v.resize(10000);
      break;
    }
  }
  return v;
}

class RecorridoAleatorio : public EstadoLimpio {};

TEST_F(RecorridoAleatorio, FilasIgualesAlRecorridoPorPares) {
  std::mt19937 azar(20240611);
  std::vector<NucleoSimd> nucleos;
  for (const auto e : {NucleoSimd::Portable, NucleoSimd::Sse2, NucleoSimd::Avx2, NucleoSimd::Avx512})
    if (gbNucleoDisponible(e)) nucleos.push_back(e);
  int nConCoincidencias = 0, nRapidos = 0;
  for (int iCaso = 0; iCaso < 400; ++iCaso) {
    const Caso c = casoAleatorio(azar, iCaso % 4 == 3);
    const ResultadoLiteral esperado = gRecorridoLiteral(c.datos, c.sTermino, c.dNivel, gsEquivalencias);
    const std::string& t = esperado.sTermino;
    const auto vFilas = decodificar(c.datos.ficherosLetra.at(static_cast<uint8_t>(t[0])));
    const auto vColumnas = decodificar(c.datos.ficherosLetra.at(static_cast<uint8_t>(t[1])));
    nConCoincidencias += !esperado.coincidencias.empty();
    for (const NucleoSimd e : nucleos) {
      const RecorridoPrimera filas(t, vColumnas, *c.datos.texto, c.dNivel, gsEquivalencias, e);
      nRapidos += filas.esRapido();
      ASSERT_EQ(pares(recorrer(filas, vFilas)), pares(esperado.coincidencias))
          << "caso " << iCaso << ", núcleo " << static_cast<int>(e) << ", nivel " << c.dNivel << ", "
          << t.size() << " letras, texto de " << c.sTexto.size();
      // Pairs a row visits: up to the first record beyond p1 + level, that one included.
      for (const int32_t p1 : vFilas) {
        const auto it = std::find_if(vColumnas.begin(), vColumnas.end(), [&](int32_t p2) { return p2 - p1 > c.dNivel; });
        const auto lEsperados = std::min<int64_t>(it - vColumnas.begin() + 1, static_cast<int64_t>(vColumnas.size()));
        ASSERT_EQ(filas.paresFila(p1), lEsperados) << "caso " << iCaso << ", fila " << p1;
      }
    }
  }
  // The cases are worth their time: most find something, and most take the fast road.
  EXPECT_GT(nConCoincidencias, 200);
  EXPECT_GT(nRapidos, 250 * static_cast<int>(nucleos.size()));
}

// The program's search finds what the pair walk finds, and when a file it walks is damaged
// it stops on the error reporter instead (a file only weighed in the cost choice is not read).
TEST_F(RecorridoAleatorio, BusquedaIgualAlRecorridoPorPares) {
  std::mt19937 azar(7);
  int nDanadas = 0;
  for (int iCaso = 0; iCaso < 60; ++iCaso) {
    const Caso c = casoAleatorio(azar, iCaso % 3 == 2);
    const ResultadoLiteral esperado = gRecorridoLiteral(c.datos, c.sTermino, c.dNivel, gsEquivalencias);
    DatosPrueba carpeta;
    carpeta.escribirFichero("PENTA.H", *c.datos.texto);
    for (const auto& [k, bytes] : c.datos.ficherosLetra) carpeta.escribirFichero(DatosPrueba::nombreLetra(static_cast<char>(k)), bytes);
    gsBusquedaHebAltSE1 = c.sTermino;
    gdDistanciaMaxima = c.dNivel;
    cuadros.vistos.clear();
    gBuscar1();
    ASSERT_EQ(gsBusquedaHebAltSE1, esperado.sTermino) << "caso " << iCaso;
    const std::string& t = esperado.sTermino;
    if (c.nDanada == static_cast<uint8_t>(t[0]) || c.nDanada == static_cast<uint8_t>(t[1])) {
      ++nDanadas;
      ASSERT_EQ(cuadros.vistos.size(), 1u) << "caso " << iCaso;
      EXPECT_NE(cuadros.vistos[0].texto.find(DatosPrueba::nombreLetra(static_cast<char>(c.nDanada)) + " está dañado"),
                std::string::npos)
          << cuadros.vistos[0].texto;
      ASSERT_EQ(gnCoincidencias1, 0) << "caso " << iCaso;
      continue;
    }
    const std::vector<Coincidencia1> v(gaCoincidencias1.begin() + 1, gaCoincidencias1.begin() + 1 + gnCoincidencias1);
    ASSERT_EQ(pares(v), pares(esperado.coincidencias)) << "caso " << iCaso;
  }
  EXPECT_GT(nDanadas, 5);
}

}  // namespace
