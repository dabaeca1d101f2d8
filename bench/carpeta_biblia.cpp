/*
 * Sets the program folder so the searches read the given data folder: a folder already at
 * DATOS/BIBLIA sets its grandparent, and any other gets a temporary program folder linking
 * DATOS/BIBLIA to it, which the destructor deletes.
 */
#include "carpeta_biblia.h"

#include <unistd.h>

#include "plataforma/rutas.h"

namespace fs = std::filesystem;

CarpetaBiblia::CarpetaBiblia(const std::string& sCarpeta) {
  const fs::path carpeta = fs::canonical(sCarpeta);
  if (carpeta.filename() == "BIBLIA" && carpeta.parent_path().filename() == "DATOS") {
    gFijarCarpetaPrograma(carpeta.parent_path().parent_path().string());
    return;
  }
  // The per-process counter keeps names distinct, e.g. zv_programa_1234_1 then zv_programa_1234_2
  // for two objects.
  static int nVeces = 0;
  temporal_ = fs::temp_directory_path() /
              ("zv_programa_" + std::to_string(::getpid()) + "_" + std::to_string(++nVeces));
  fs::create_directories(temporal_ / "DATOS");
  fs::create_directory_symlink(carpeta, temporal_ / "DATOS" / "BIBLIA");
  gFijarCarpetaPrograma(temporal_.string());
}

// temporal_ stays empty when the folder was used directly, so nothing is deleted then.
CarpetaBiblia::~CarpetaBiblia() {
  std::error_code ec;
  if (!temporal_.empty()) fs::remove_all(temporal_, ec);  // removes the link, never what it points to
}
