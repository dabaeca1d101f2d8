#include "busqueda/comprobar_datos.h"

#include <algorithm>

#include "plataforma/error_ejecucion.h"
#include "plataforma/formatos_numero.h"

namespace {

constexpr uint8_t cnPrimeraLetra = 0xE0;  // alef
constexpr uint8_t cnUltimaLetra = 0xFA;   // tav

[[noreturn]] void danado(const std::string& sRuta, const std::string& sDetalle) {
  throw ErrorEjecucion(errores::cnFormatoNoValido, "El fichero de datos " + sRuta + " está dañado: " + sDetalle);
}

std::string miles(int64_t l) { return gsFormatoMiles(static_cast<double>(l)); }

bool esLetra(uint8_t b) { return static_cast<uint8_t>(b - cnPrimeraLetra) <= cnUltimaLetra - cnPrimeraLetra; }

// The text is read in blocks of a fixed length, whose loops the compiler turns into vector
// code: the check of the whole letter text then costs a few tens of microseconds.
constexpr size_t cnBloque = 128;

bool bloqueConNoLetra(const uint8_t* p) {
  uint8_t m = 0;
  for (size_t j = 0; j < cnBloque; ++j) m |= esLetra(p[j]) ? 0 : 1;
  return m != 0;
}

int64_t contarLetra(const std::vector<uint8_t>& texto, uint8_t nLetra) {
  const uint8_t* p = texto.data();
  const size_t n = texto.size();
  int64_t l = 0;
  size_t i = 0;
  for (; i + cnBloque <= n; i += cnBloque) {
    uint8_t k = 0;  // at most 128 in a block
    for (size_t j = 0; j < cnBloque; ++j) k = static_cast<uint8_t>(k + (p[i + j] == nLetra));
    l += k;
  }
  for (; i < n; ++i) l += p[i] == nLetra;
  return l;
}

}  // namespace

void gComprobarTextoLetras(const std::vector<uint8_t>& texto, const std::string& sRuta) {
  const uint8_t* p = texto.data();
  const size_t n = texto.size();
  size_t i = 0;
  while (i + cnBloque <= n && !bloqueConNoLetra(p + i)) i += cnBloque;
  // From the first block that holds one (or the short end) byte by byte.
  for (; i < n; ++i)
    if (!esLetra(p[i]))
      danado(sRuta, "su byte " + miles(static_cast<int64_t>(i) + 1) + " vale " + std::to_string(p[i]) +
                        ", que no es ninguna letra hebrea");
}

void gComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra, const std::vector<uint8_t>& texto,
                          const std::string& sRuta) {
  const auto nLetra = static_cast<uint8_t>(cLetra);
  const auto lLongitud = static_cast<int64_t>(texto.size());
  const Registros v(bytes);
  // One pass without a branch per record: a record outside the text reads a letter inside it,
  // and only a file found damaged is walked again to tell where.
  bool bDanado = lLongitud == 0 && !v.empty();
  const int64_t lUltima = std::max<int64_t>(lLongitud - 1, 0);
  int64_t lAnterior = 0;
  for (size_t r = 0; r < v.size() && lLongitud != 0; ++r) {
    const int32_t p = v[r];
    const int64_t lIndice = std::clamp<int64_t>(int64_t{p} - 1, 0, lUltima);
    bDanado |= (p < 1) | (p > lLongitud) | (p <= lAnterior) | (texto[static_cast<size_t>(lIndice)] != nLetra);
    lAnterior = p;
  }
  lAnterior = 0;
  for (size_t r = 0; bDanado && r < v.size(); ++r) {
    const int32_t p = v[r];
    const std::string sRegistro = "su registro " + miles(static_cast<int64_t>(r) + 1);
    if (p < 1 || p > lLongitud)
      danado(sRuta, sRegistro + " señala la letra " + miles(p) + ", fuera del texto de " + miles(lLongitud) +
                        " letras");
    if (p <= lAnterior)
      danado(sRuta, sRegistro + " (letra " + miles(p) + ") no va después del anterior (letra " + miles(lAnterior) +
                        ")");
    if (texto[static_cast<size_t>(p - 1)] != nLetra)
      danado(sRuta, sRegistro + " señala la letra " + miles(p) + " del texto, que tiene el código " +
                        std::to_string(texto[static_cast<size_t>(p - 1)]) + " y no el " + std::to_string(nLetra) +
                        " de este fichero");
    lAnterior = p;
  }

  const int64_t lEnElTexto = contarLetra(texto, nLetra);
  if (static_cast<int64_t>(v.size()) != lEnElTexto)
    danado(sRuta, "lista solo " + miles(static_cast<int64_t>(v.size())) + " de las " + miles(lEnElTexto) +
                      " apariciones de su letra en el texto");
}

std::vector<int32_t> gvComprobarPosiciones(const std::vector<uint8_t>& bytes, char cLetra,
                                           const std::vector<uint8_t>& texto, const std::string& sRuta) {
  gComprobarPosiciones(bytes, cLetra, texto, sRuta);
  const Registros registros(bytes);
  std::vector<int32_t> v(registros.size());
  for (size_t r = 0; r < v.size(); ++r) v[r] = registros[r];
  return v;
}
