/*
 * Finds the program's folder once and keeps it; gFijarCarpetaPrograma replaces it.
 */
#include "rutas.h"

#include <QCoreApplication>
#include <filesystem>

namespace {
std::string gCarpeta;

std::string carpetaDelEjecutable() {
  // Without a QCoreApplication the folder comes from /proc/self/exe, and from "." if that link
  // fails.
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}
}  // namespace

std::string gsCarpetaPrograma() {
  if (gCarpeta.empty()) gCarpeta = carpetaDelEjecutable();
  return gCarpeta;
}

void gFijarCarpetaPrograma(const std::string& sCarpeta) { gCarpeta = sCarpeta; }

std::string gsRutaPrograma(const std::string& sRelativa) {
  std::string sRuta = gsCarpetaPrograma() + "/" + sRelativa;
  // "ayuda\a.rtf" becomes ".../ayuda/a.rtf".
  for (char& c : sRuta)
    if (c == '\\') c = '/';
  return sRuta;
}
