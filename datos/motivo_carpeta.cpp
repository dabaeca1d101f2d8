#include "datos/motivo_carpeta.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

std::string gsNombreUsuario(unsigned uUsuario) {
  const passwd* usuario = ::getpwuid(uUsuario);
  return usuario ? usuario->pw_name : "número " + std::to_string(uUsuario);
}

namespace {

std::string SinPermiso(const QString& sCarpeta) {
  const std::string sRuta = sCarpeta.toStdString();
  std::string sMotivo = "no hay permiso para escribir en " + sRuta;
  struct stat st {};
  if (::stat(QFile::encodeName(sCarpeta).constData(), &st) != 0 || st.st_uid == ::geteuid()) return sMotivo;
  sMotivo += ", que es del usuario " + gsNombreUsuario(st.st_uid);
  // The usual way there: ./ejecutar.sh run once as root in the user's own clone, which
  // leaves build/ and all in it to root.
  if (st.st_uid == 0) {
    sMotivo += " (así queda si se ejecutó como root, por ejemplo con sudo ./ejecutar.sh; se devuelve al usuario con "
               "sudo chown -R " + gsNombreUsuario(::geteuid()) + ": " + sRuta + ")";
  }
  return sMotivo;
}

}  // namespace

std::string gsMotivoCarpeta(const QString& sCarpeta, int nError) {
  switch (nError) {
    case EACCES:
    case EPERM: return SinPermiso(sCarpeta);
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    case EROFS: return sCarpeta.toStdString() + " está en un disco de solo lectura";
    case ENOENT: return "la carpeta " + sCarpeta.toStdString() + " no existe";
    case ENOTDIR: return sCarpeta.toStdString() + " no es una carpeta";
    default: return std::strerror(nError);
  }
}
