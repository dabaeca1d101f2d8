#include "hebreo/carpeta_usuario.h"

#include <cstdlib>
#include <sys/stat.h>

#include "hebreo/basFormatos.h"
#include "plataforma/rutas.h"

namespace {

std::string ConBarra(std::string sCarpeta) {
  if (sCarpeta.empty() || sCarpeta.back() != '/') sCarpeta += '/';
  return sCarpeta;
}

// A folder counts as usable when a listing of it finds at least one entry.
bool Usable(const std::string& sCarpeta) { return !gsBuscarFichero(sCarpeta + "*", 16 | 2).empty(); }

// The folder is the file system's root, however it is written ("/", "//.", a link to it). Some
// service accounts have it as their home; it is never a place for the user's files.
bool EsLaRaiz(const std::string& sCarpeta) {
  struct stat carpeta {}, raiz {};
  return ::stat(sCarpeta.c_str(), &carpeta) == 0 && ::stat("/", &raiz) == 0 && carpeta.st_dev == raiz.st_dev &&
         carpeta.st_ino == raiz.st_ino;
}

}  // namespace

CarpetaUsuario gCarpetaUsuario() {
  // The user's home folder stands where the root of the program's drive stood, the program's
  // own folder where "C:\" stood.
  const char* sCasa = std::getenv("HOME");
  if (sCasa && *sCasa && !EsLaRaiz(sCasa) && Usable(ConBarra(sCasa))) return {ConBarra(sCasa), true};
  const std::string sPrograma = ConBarra(gsCarpetaPrograma());
  return {Usable(sPrograma) ? sPrograma : std::string(), false};
}
