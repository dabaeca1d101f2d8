/*
 * Reads and writes profile-file values through the platform's profile calls, each run through
 * gbEjecutarPaso. A failure is therefore reported, and on Cancel a read gives the empty text and a
 * write gives 0. The local variants aim the same calls at the settings file under the program's
 * info folder.
 */
#include "hebreo/basInis.h"

#include "hebreo/basConstantes.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/perfil.h"
#include "plataforma/rutas.h"

namespace {
constexpr size_t cnTamanoValor = 250;
}

std::string gsRutaIniLocal() { return gsRutaPrograma(std::string(csCarpetaInfo) + "\\" + csFicheroIni); }

std::string gsLeerIniPrivado(const std::string& sSeccion, const std::string& sClave, const std::string& sFichero) {
  std::string sValor;
  if (!gbEjecutarPaso("gsLeerIniPrivado", [&] {
        sValor = gsLeerCadenaPerfil(sSeccion, sClave, std::string(cnTamanoValor, ' '), cnTamanoValor, sFichero);
      }))
    return "";
  return sValor;
}

int32_t glEscribirIniPrivado(const std::string& sSeccion, const std::string& sClave, const std::string& sValor,
                             const std::string& sFichero) {
  int32_t lResultado = 0;
  if (!gbEjecutarPaso("glEscribirIniPrivado",
                      [&] { lResultado = gbEscribirCadenaPerfil(sSeccion, sClave, sValor, sFichero) ? 1 : 0; }))
    return 0;
  return lResultado;
}

std::string gsLeerIniLocal(const std::string& sSeccion, const std::string& sClave,
                           std::optional<std::string> vDefecto) {
  std::string sValor;
  if (!gbEjecutarPaso("gsLeerIniLocal", [&] { sValor = gsLeerIniPrivado(sSeccion, sClave, gsRutaIniLocal()); }))
    return "";
  // Only an empty read is replaced by the default; a value made of blanks is returned as it is.
  if (sValor.empty() && vDefecto) return *vDefecto;
  return sValor;
}

int16_t gnEscribirIniLocal(const std::string& sSeccion, const std::string& sClave, const std::string& sValor) {
  int16_t nResultado = 0;
  if (!gbEjecutarPaso("gnEscribirIniLocal", [&] {
        nResultado = static_cast<int16_t>(glEscribirIniPrivado(sSeccion, sClave, sValor, gsRutaIniLocal()));
      }))
    return 0;
  return nResultado;
}
