#include "fallos_carpeta.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "busqueda/comprobar_datos.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "plataforma/cuadros.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/rutas.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t cnPrimeraLetra = 0xE0;  // alef
constexpr uint8_t cnUltimaLetra = 0xFA;   // tav

std::string nombreLetra(uint8_t nLetra) { return gsFormatoCeros(nLetra, 3) + csExtensionPosiciones; }

// The folder as typed, without trailing slashes.
std::string sinBarraFinal(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The file's bytes; nothing when it cannot be read or holds more than lMaximo (a damaged file
// that the search has refused already, and that could be as large as the disk).
std::optional<std::vector<uint8_t>> leer(const fs::path& ruta, int64_t lMaximo) {
  std::error_code ec;
  const uintmax_t nLongitud = fs::file_size(ruta, ec);
  if (ec || nLongitud > static_cast<uintmax_t>(lMaximo)) return std::nullopt;
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<uint8_t> v(static_cast<size_t>(nLongitud));
  f.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size()));
  if (f.bad()) return std::nullopt;
  v.resize(static_cast<size_t>(f.gcount()));  // a file cut short meanwhile
  return v;
}

// The letter text the position files describe when they agree among themselves: every letter
// number from 1 to the number of all their records listed once, each file in ascending order
// and without trailing bytes. Nothing when one is missing or they disagree.
std::optional<std::vector<uint8_t>> textoDeLasPosiciones(const fs::path& carpeta) {
  std::vector<std::vector<uint8_t>> ficheros;
  size_t nTotal = 0;
  for (int c = cnPrimeraLetra; c <= cnUltimaLetra; ++c) {
    auto bytes = leer(carpeta / nombreLetra(static_cast<uint8_t>(c)), clMaximoBytesPosiciones);
    if (!bytes || bytes->size() % 4 != 0) return std::nullopt;
    nTotal += bytes->size() / 4;
    ficheros.push_back(std::move(*bytes));
  }
  std::vector<uint8_t> texto(nTotal, 0);  // 0: no letter listed there yet
  for (size_t i = 0; i < ficheros.size(); ++i) {
    const Registros registros(ficheros[i]);
    int64_t lAnterior = 0;
    for (size_t r = 0; r < registros.size(); ++r) {
      const int32_t p = registros[r];
      if (p <= lAnterior || static_cast<uint64_t>(p) > nTotal || texto[static_cast<size_t>(p - 1)] != 0)
        return std::nullopt;
      texto[static_cast<size_t>(p - 1)] = static_cast<uint8_t>(cnPrimeraLetra + i);
      lAnterior = p;
    }
  }
  return texto;
}

// What is wrong with PENTA.H when the position files agree among themselves and the text is
// shorter than they say or holds another letter where they list one; empty otherwise.
std::string danoDelTexto(const fs::path& carpeta) {
  const auto posiciones = textoDeLasPosiciones(carpeta);
  if (!posiciones) return "";
  const auto texto = leer(carpeta / csFicheroTexto, clMaximoBytesTexto);
  if (!texto || *texto == *posiciones) return "";
  const std::string sConcuerdan = "los ficheros de posiciones, que concuerdan entre sí, ";
  const size_t n = std::min(texto->size(), posiciones->size());
  for (size_t i = 0; i < n; ++i)
    if ((*texto)[i] != (*posiciones)[i])
      return "su letra " + gsFormatoMiles(static_cast<double>(i + 1)) + " tiene el código " +
             std::to_string((*texto)[i]) + ", y " + sConcuerdan + "le dan el " + std::to_string((*posiciones)[i]);
  // A text longer than the files say is as likely a position file that lost its last records,
  // those of the last letters: the search's own description stands then.
  if (texto->size() > posiciones->size()) return "";
  return "tiene " + gsFormatoMiles(static_cast<double>(texto->size())) + " letras, y " + sConcuerdan + "señalan " +
         gsFormatoMiles(static_cast<double>(posiciones->size())) + ": está cortado";
}

}  // namespace

std::string gsFicheroQueFalta(const std::string& sCarpeta, const std::string& sLetras) {
  const fs::path carpeta(sinBarraFinal(sCarpeta));
  std::vector<std::string> nombres;
  if (!sLetras.empty()) {
    const size_t n = sLetras.size();
    for (const size_t i : {size_t{0}, std::min<size_t>(1, n - 1), n - 1, n >= 2 ? n - 2 : 0})
      nombres.push_back(nombreLetra(static_cast<uint8_t>(sLetras[i])));
  }
  nombres.emplace_back(csFicheroTexto);
  for (const std::string& sNombre : nombres) {
    std::error_code ec;
    if (!fs::is_regular_file(carpeta / sNombre, ec)) return (carpeta / sNombre).string();
  }
  return "";
}

FallosBusqueda::FallosBusqueda(std::string sCarpeta) : sCarpeta_(sinBarraFinal(std::move(sCarpeta))) {
  gFijarRespondedorCuadros(
      [this](IconoCuadro, BotonesCuadro eBotones, const std::string& sTitulo, const std::string& sTexto) -> int16_t {
        if (eBotones == BotonesCuadro::ReintentarCancelar) {
          if (sFallo_.empty()) sFallo_ = sTexto;
          return cnRespuestaCancelar;
        }
        std::fprintf(stderr, "%s: %s\n", sTitulo.c_str(), sTexto.c_str());
        return eBotones == BotonesCuadro::SiNo ? cnRespuestaNo : cnRespuestaAceptar;
      });
}

FallosBusqueda::~FallosBusqueda() { gFijarRespondedorCuadros(nullptr); }

std::string FallosBusqueda::sFallo() const {
  if (sFallo_.empty()) return "";
  const std::string sTexto = danoDelTexto(sCarpeta_);
  if (!sTexto.empty())
    return gsTextoError(errores::cnFormatoNoValido,
                        "El fichero de datos " + (fs::path(sCarpeta_) / csFicheroTexto).string() + " está dañado: " + sTexto);
  // The searches read the folder as PROGRAM/DATOS/BIBLIA.
  const std::string sLeida = gsRutaPrograma(csCarpetaBiblia) + "/";
  const std::string sDada = (fs::path(sCarpeta_) / "").string();
  std::string s = sFallo_;
  for (size_t i = s.find(sLeida); i != std::string::npos; i = s.find(sLeida, i + sDada.size()))
    s.replace(i, sLeida.size(), sDada);
  return s;
}
