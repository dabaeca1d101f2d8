// The check of the letter text and the position files on texts longer than the blocks it
// reads them in, so that every place of a block and the short end are covered.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "busqueda/comprobar_datos.h"
#include "datos_prueba.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/formatos_numero.h"

namespace {

// The description of the failure, or "" when the check passes.
template <class Comprobacion>
std::string fallo(Comprobacion&& fComprobar) {
  try {
    fComprobar();
  } catch (const ErrorEjecucion& e) {
    EXPECT_EQ(e.numero, errores::cnFormatoNoValido);
    return e.what();
  }
  return "";
}

std::vector<uint8_t> textoAleatorio(size_t n, uint32_t nSemilla) {
  std::mt19937 azar(nSemilla);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(std::uniform_int_distribution<int>(0xE0, 0xFA)(azar));
  return v;
}

std::vector<int32_t> posicionesDe(const std::vector<uint8_t>& texto, uint8_t nLetra) {
  std::vector<int32_t> v;
  for (size_t i = 0; i < texto.size(); ++i)
    if (texto[i] == nLetra) v.push_back(static_cast<int32_t>(i + 1));
  return v;
}

TEST(ComprobarDatos, CadaByteDelTexto) {
  const auto sano = textoAleatorio(1000, 1);
  EXPECT_EQ(fallo([&] { gComprobarTextoLetras(sano, "T"); }), "");
  EXPECT_EQ(fallo([&] { gComprobarTextoLetras({}, "T"); }), "");
  for (const size_t nPosicion : {1, 2, 127, 128, 129, 256, 257, 896, 897, 999, 1000}) {
    for (const uint8_t b : {0x00, 0x41, 0xDF, 0xFB, 0xFF}) {
      auto t = sano;
      t[nPosicion - 1] = b;
      t[999] = nPosicion == 1000 ? b : 0x20;  // a later fault is not the one named
      EXPECT_EQ(fallo([&] { gComprobarTextoLetras(t, "T"); }),
                "El fichero de datos T está dañado: su byte " + gsFormatoMiles(static_cast<double>(nPosicion)) + " vale " +
                    std::to_string(b) + ", que no es ninguna letra hebrea")
          << nPosicion << " " << int{b};
    }
  }
}

TEST(ComprobarDatos, FicherosDePosiciones) {
  const auto texto = textoAleatorio(5000, 2);
  for (int c = 0xE0; c <= 0xFA; ++c) {
    const auto v = posicionesDe(texto, static_cast<uint8_t>(c));
    EXPECT_EQ(gvComprobarPosiciones(DatosPrueba::registros(v), static_cast<char>(c), texto, "P"), v);
  }
  // Every record counted, however many stand in one block of the text.
  const std::vector<uint8_t> alefs(2000, 0xE0);
  const auto v = posicionesDe(alefs, 0xE0);
  EXPECT_EQ(gvComprobarPosiciones(DatosPrueba::registros(v), '\xE0', alefs, "P").size(), 2000u);
  auto falta = v;
  falta.erase(falta.begin() + 1500);
  EXPECT_EQ(fallo([&] { gvComprobarPosiciones(DatosPrueba::registros(falta), '\xE0', alefs, "P"); }),
            "El fichero de datos P está dañado: lista solo 1.999 de las 2.000 apariciones de su letra en el texto");
  // The extreme records.
  for (const int32_t p : {INT32_MIN, INT32_MAX, -1, 5001})
    EXPECT_EQ(fallo([&] { gvComprobarPosiciones(DatosPrueba::registros({p}), '\xE0', texto, "P"); }),
              "El fichero de datos P está dañado: su registro 1 señala la letra " + gsFormatoMiles(p) +
                  ", fuera del texto de 5.000 letras");
  // Records of an empty text.
  EXPECT_EQ(fallo([&] { gvComprobarPosiciones(DatosPrueba::registros({1}), '\xE0', {}, "P"); }),
            "El fichero de datos P está dañado: su registro 1 señala la letra 1, fuera del texto de 0 letras");
  EXPECT_TRUE(gvComprobarPosiciones({}, '\xE0', {}, "P").empty());
  // The first fault is the one named.
  auto doble = v;
  doble[1200] = doble[1199];
  doble[1700] = 0;
  EXPECT_EQ(fallo([&] { gvComprobarPosiciones(DatosPrueba::registros(doble), '\xE0', alefs, "P"); }),
            "El fichero de datos P está dañado: su registro 1.201 (letra 1.200) no va después del anterior (letra "
            "1.200)");
}

}  // namespace
