// The fast row walk finds exactly what the pair-by-pair walk finds, in the same order, on
// random texts, terms and levels, with every kind of vector loop: each kind its own instance,
// the program's own loops where this processor has them, their SIMDe copy otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

#include "EstadoLimpio.h"
#include "NucleosPrueba.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/recorrido_primera.h"
#include "datos_prueba.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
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

std::map<uint8_t, std::vector<int32_t>> posicionesDe(const std::string& sTexto) {
  std::map<uint8_t, std::vector<int32_t>> posiciones;
  for (size_t i = 0; i < sTexto.size(); ++i) posiciones[static_cast<uint8_t>(sTexto[i])].push_back(static_cast<int32_t>(i + 1));
  return posiciones;
}

// The text and a position file for every letter code (empty for the letters it lacks).
DatosPrimera datosDe(const std::string& sTexto, const std::map<uint8_t, std::vector<int32_t>>& posiciones) {
  DatosPrimera datos;
  datos.texto = std::vector<uint8_t>(sTexto.begin(), sTexto.end());
  for (int k = 0xE0; k <= 0xFA; ++k) datos.ficherosLetra[static_cast<uint8_t>(k)];
  for (const auto& [k, v] : posiciones) datos.ficherosLetra[k] = DatosPrueba::registros(v);
  return datos;
}

void escribir(DatosPrueba& carpeta, const DatosPrimera& datos) {
  carpeta.escribirFichero("PENTA.H", *datos.texto);
  for (const auto& [k, bytes] : datos.ficherosLetra) carpeta.escribirFichero(DatosPrueba::nombreLetra(static_cast<char>(k)), bytes);
}

// The program's search, stored matches as pairs.
std::vector<std::pair<double, double>> buscar(const std::string& sTermino, double dNivel) {
  gsBusquedaHebAltSE1 = sTermino;
  gdDistanciaMaxima = dNivel;
  gBuscar1();
  std::vector<std::pair<double, double>> r;
  for (int i = 1; i <= gnCoincidencias1; ++i)
    r.emplace_back(gaCoincidencias1[static_cast<size_t>(i)].posicion, gaCoincidencias1[static_cast<size_t>(i)].salto);
  return r;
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

  std::map<uint8_t, std::vector<int32_t>> posiciones = posicionesDe(c.sTexto);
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
  c.datos = datosDe(c.sTexto, posiciones);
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

// The instance's kind of vector loop, in the walks made here and in the program's search.
class RecorridoAleatorio : public EstadoLimpio, public ::testing::WithParamInterface<NucleoPrueba> {
 protected:
  RecorridoAleatorio() {
    GetParam().anunciar();
    gFijarNucleoPrimera(GetParam().barrido(), GetParam().filtro());
  }
  ~RecorridoAleatorio() override { gFijarNucleoPrimera(gNucleoPreferido()); }
  // A walk prepared with that kind, on the text between guards of the term's letter nGuarda
  // (3 to n): a letter read outside the text is one that letter accepts.
  std::unique_ptr<RecorridoPrimera> recorrido(const std::string& sTermino, const DatosPrimera& datos, double dNivel,
                                              const TextoConGuardas& texto) {
    auto filas = std::make_unique<RecorridoPrimera>();
    filas->fijarNucleo(GetParam().barrido(), GetParam().filtro());
    filas->preparar(sTermino, Registros(datos.ficherosLetra.at(static_cast<uint8_t>(sTermino[1]))), texto.data(),
                    static_cast<int64_t>(texto.size()), dNivel, gsEquivalencias);
    return filas;
  }
};

TEST_P(RecorridoAleatorio, FilasIgualesAlRecorridoPorPares) {
  std::mt19937 azar(20240611);
  int nConCoincidencias = 0, nRapidos = 0;
  for (int iCaso = 0; iCaso < 400; ++iCaso) {
    const Caso c = casoAleatorio(azar, iCaso % 4 == 3);
    const ResultadoLiteral esperado = gRecorridoLiteral(c.datos, c.sTermino, c.dNivel, gsEquivalencias);
    const std::string& t = esperado.sTermino;
    const auto vFilas = decodificar(c.datos.ficherosLetra.at(static_cast<uint8_t>(t[0])));
    const auto vColumnas = decodificar(c.datos.ficherosLetra.at(static_cast<uint8_t>(t[1])));
    nConCoincidencias += !esperado.coincidencias.empty();
    // Guards of one of letters 3 to n, another in each case.
    const TextoConGuardas texto(c.datos.texto->data(), c.datos.texto->size(),
                                static_cast<uint8_t>(t[2 + static_cast<size_t>(iCaso) % (t.size() - 2)]));
    const auto filas = recorrido(t, c.datos, c.dNivel, texto);
    nRapidos += filas->esRapido();
    ASSERT_EQ(pares(recorrer(*filas, vFilas)), pares(esperado.coincidencias))
        << "caso " << iCaso << ", nivel " << c.dNivel << ", " << t.size() << " letras, texto de " << c.sTexto.size();
    // Pairs a row visits: up to the first record beyond p1 + level, that one included.
    for (const int32_t p1 : vFilas) {
      const auto it = std::find_if(vColumnas.begin(), vColumnas.end(), [&](int32_t p2) { return p2 - p1 > c.dNivel; });
      const auto lEsperados = std::min<int64_t>(it - vColumnas.begin() + 1, static_cast<int64_t>(vColumnas.size()));
      ASSERT_EQ(filas->paresFila(p1), lEsperados) << "caso " << iCaso << ", fila " << p1;
    }
  }
  // The cases are worth their time: most find something, and most take the fast road.
  EXPECT_GT(nConCoincidencias, 200);
  EXPECT_GT(nRapidos, 250);
}

// The program's search, with the instance's kind of vector loop, finds what the pair walk
// finds; stopped at a yield, it keeps what it had stored, a leading part of that; when a file
// it walks is damaged it stops on the error reporter instead (a file only weighed in the cost
// choice is not read).
TEST_P(RecorridoAleatorio, BusquedaIgualAlRecorridoPorPares) {
  std::mt19937 azar(7);
  int nDanadas = 0, nCortadas = 0;
  for (int iCaso = 0; iCaso < 60; ++iCaso) {
    const Caso c = casoAleatorio(azar, iCaso % 3 == 2);
    const ResultadoLiteral esperado = gRecorridoLiteral(c.datos, c.sTermino, c.dNivel, gsEquivalencias);
    const auto vEsperadas = pares(esperado.coincidencias);
    DatosPrueba carpeta;
    escribir(carpeta, c.datos);
    // One case in four is stopped at the yield before one of its first rows.
    const int nCesionParada = iCaso % 4 == 1 ? std::uniform_int_distribution<int>(1, 30)(azar) : 0;
    gFijarCederSiempre(nCesionParada != 0);
    gFijarBomba([n = 0, nCesionParada]() mutable {
      if (++n == nCesionParada) gbAbortar = true;
    });
    cuadros.vistos.clear();
    const auto v = buscar(c.sTermino, c.dNivel);
    gReiniciarCeder();
    const std::string sCaso = "caso " + std::to_string(iCaso);
    ASSERT_EQ(gsBusquedaHebAltSE1, esperado.sTermino) << sCaso;
    const std::string& t = esperado.sTermino;
    if (c.nDanada == static_cast<uint8_t>(t[0]) || c.nDanada == static_cast<uint8_t>(t[1])) {
      ++nDanadas;
      ASSERT_EQ(cuadros.vistos.size(), 1u) << sCaso;
      EXPECT_NE(cuadros.vistos[0].texto.find(DatosPrueba::nombreLetra(static_cast<char>(c.nDanada)) + " está dañado"),
                std::string::npos)
          << cuadros.vistos[0].texto;
      ASSERT_EQ(gnCoincidencias1, 0) << sCaso;
      continue;
    }
    if (nCesionParada == 0) {
      ASSERT_EQ(v, vEsperadas) << sCaso;
      continue;
    }
    ASSERT_TRUE(gbAbortar || v == vEsperadas) << sCaso;  // a walk of fewer rows ends by itself
    ASSERT_LE(v.size(), vEsperadas.size()) << sCaso;
    ASSERT_TRUE(std::equal(v.begin(), v.end(), vEsperadas.begin())) << sCaso;
    nCortadas += !v.empty() && v.size() < vEsperadas.size();
  }
  EXPECT_GT(nDanadas, 5);
  EXPECT_GT(nCortadas, 3);
}

// The 10000th match ends the search with every kind of vector loop: texts of kaf and final
// kaf, where the term stands at most skips, the final forms accepted from its third letter on.
TEST_P(RecorridoAleatorio, DiezMilCoincidenciasEnCadaNucleo) {
  std::mt19937 azar(11);
  std::string sTexto;
  for (int i = 0; i < 6000; ++i) sTexto += heb(azar() % 3 == 0 ? "K" : "k");
  const DatosPrimera datos = datosDe(sTexto, posicionesDe(sTexto));
  DatosPrueba carpeta;
  escribir(carpeta, datos);
  const std::pair<std::string, double> casos[] = {
      {heb("kkk"), 6000}, {heb("kkkkkkkk"), 1000}, {heb(std::string(25, 'k')), 5000}};
  for (const auto& [sTermino, dNivel] : casos) {
    const auto vEsperadas = pares(gRecorridoLiteral(datos, sTermino, dNivel, gsEquivalencias).coincidencias);
    ASSERT_EQ(vEsperadas.size(), 10000u) << sTermino.size() << " letras";
    EXPECT_EQ(buscar(sTermino, dNivel), vEsperadas) << sTermino.size() << " letras";
  }
}

// The row scan of the instance's kind against its definition: every i below the count whose bit
// is set in all the filters, each read from its own bit of its first byte on; one to seven
// filters, counts around the widths of the vectors, and the bits past the count set at random
// (the scan reads them and must leave them out). Each filter holds exactly the bytes the scan
// may read.
TEST_P(RecorridoAleatorio, BarridoComoSuDefinicion) {
  std::mt19937 azar(3);
  const FuncionBarrido fBarrido = GetParam().barrido();
  for (int iCaso = 0; iCaso < 600; ++iCaso) {
    const int nFiltros = 1 + iCaso % cnMaxFiltros;
    const int64_t lCuenta = iCaso < 300 ? iCaso * 3 : static_cast<int64_t>(azar() % 6000);
    // Each bit set with a chance that leaves about one i in six in all the filters.
    std::bernoulli_distribution bit(std::pow(1.0 / 6, 1.0 / nFiltros));
    std::vector<std::vector<uint8_t>> bytes(static_cast<size_t>(nFiltros));
    std::vector<BitsFiltro> filtros;
    for (auto& b : bytes) {
      const unsigned nBit = static_cast<unsigned>(azar() % 8);
      b.resize(static_cast<size_t>((nBit + lCuenta) / 8 + cnRebaseBarrido + 1));
      for (size_t j = 0; j < 8 * b.size(); ++j) b[j / 8] = static_cast<uint8_t>(b[j / 8] | bit(azar) << (j % 8));
      filtros.push_back({b.data(), nBit});
    }
    std::vector<int32_t> esperados;
    for (int64_t i = 0; i < lCuenta; ++i) {
      bool bTodos = true;
      for (const BitsFiltro& f : filtros) bTodos = bTodos && (f.p[(f.nBit + i) / 8] >> ((f.nBit + i) % 8) & 1);
      if (bTodos) esperados.push_back(static_cast<int32_t>(i));
    }
    std::vector<int32_t> hallados(static_cast<size_t>(lCuenta));
    hallados.resize(fBarrido(filtros.data(), nFiltros, lCuenta, hallados.data()));
    ASSERT_EQ(hallados, esperados) << "caso " << iCaso << ": " << nFiltros << " filtros, cuenta " << lCuenta;
  }
}

// The filter builder of the instance's kind against the filters' definition, bit by bit (bit m
// of block r set where letter number k m + r, 1 to the text's length, holds an accepted code;
// every other bit of the blocks clear): every stride, texts of every length around the 64
// letters the widest kind takes at once, one to five accepted codes (more than a letter and its
// final form go the portable way). The blocks start full of ones: the builder writes them all.
// The text stands between guards of an accepted code, so that a letter read before or after it
// sets a bit.
TEST_P(RecorridoAleatorio, FiltrosComoSuDefinicion) {
  std::mt19937 azar(5);
  const FuncionFiltro fFiltro = GetParam().filtro();
  for (int iCaso = 0; iCaso < 400; ++iCaso) {
    const int64_t lLongitud = iCaso < 260 ? 1 + iCaso : 1 + static_cast<int64_t>(azar() % 4000);
    std::vector<uint8_t> texto(static_cast<size_t>(lLongitud));
    for (uint8_t& c : texto) c = static_cast<uint8_t>(0xE0 + azar() % 6);
    std::array<bool, 256> acepta{};
    uint8_t nGuarda = 0;
    for (int i = 1 + static_cast<int>(azar() % 5); i > 0; --i) acepta[nGuarda = static_cast<uint8_t>(0xE0 + azar() % 8)] = true;
    const TextoConGuardas conGuardas(texto.data(), texto.size(), nGuarda);
    for (int64_t k = 1; k <= cnMaxFiltros; ++k) {
      const int64_t lPalabrasBloque = (lLongitud / k + 1 + 63) / 64 + 2;
      std::vector<uint64_t> bits(static_cast<size_t>(k * lPalabrasBloque), ~uint64_t{0});
      fFiltro(conGuardas.data(), lLongitud, acepta.data(), k, bits.data(), lPalabrasBloque);
      for (int64_t r = 0; r < k; ++r)
        for (int64_t m = 0; m < 64 * lPalabrasBloque; ++m) {
          const int64_t l = k * m + r;
          const bool bEsperado = l >= 1 && l <= lLongitud && acepta[texto[static_cast<size_t>(l - 1)]];
          const uint64_t lPalabra = bits[static_cast<size_t>(r * lPalabrasBloque + m / 64)];
          ASSERT_EQ((lPalabra >> (m % 64) & 1) != 0, bEsperado)
              << "caso " << iCaso << ", texto de " << lLongitud << ", paso " << k << ", bloque " << r << ", bit " << m;
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Nucleos, RecorridoAleatorio, ::testing::ValuesIn(gNucleosPrueba()), NombreNucleoPrueba());

}  // namespace
