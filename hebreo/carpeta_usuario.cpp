#include "hebreo/carpeta_usuario.h"

#include <cstdlib>

#include "hebreo/basFormatos.h"
#include "plataforma/rutas.h"

namespace {

std::string ConBarra(std::string sCarpeta) {
  if (sCarpeta.empty() || sCarpeta.back() != '/') sCarpeta += '/';
  return sCarpeta;
}

// A folder counts as usable when a listing of it finds at least one entry.
bool Usable(const std::string& sCarpeta) { return !gsBuscarFichero(sCarpeta + "*", 16 | 2).empty(); }

}  // namespace

CarpetaUsuario gCarpetaUsuario() {
  // The user's home folder stands where the root of the program's drive stood, the program's
  // own folder where "C:\" stood.
  const char* sCasa = std::getenv("HOME");
  if (sCasa && *sCasa && Usable(ConBarra(sCasa))) return {ConBarra(sCasa), true};
  const std::string sPrograma = ConBarra(gsCarpetaPrograma());
  return {Usable(sPrograma) ? sPrograma : std::string(), false};
}
