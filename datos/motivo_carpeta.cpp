/*
 * Turns a system error number met while making or removing something in a folder into a reason in
 * Spanish. Permission errors get a closer look through stat: they name the folder's owner when
 * that is not the effective user. They add how to give the folder back only when the folder is the
 * build folder and belongs to root.
 */
#include "datos/motivo_carpeta.h"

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

std::string SinPermiso(const QByteArray& carpeta, const QByteArray& compilacion) {
  const std::string sRuta = carpeta.toStdString();
  std::string sMotivo = "no hay permiso para escribir en " + sRuta;
  struct stat st {};
  // When stat fails, or the folder already belongs to the effective user, naming an owner would
  // tell nothing, so the bare permission message is returned.
  if (::stat(carpeta.constData(), &st) != 0 || st.st_uid == ::geteuid()) return sMotivo;
  sMotivo += ", que es del usuario " + gsNombreUsuario(st.st_uid);
  // The usual way there: ./ejecutar.sh run once as root in the user's own clone, which
  // leaves build/ and all in it to root. The same folder, however it is spelt.
  struct stat build {};
  if (st.st_uid == 0 && !compilacion.isEmpty() && ::stat(compilacion.constData(), &build) == 0 &&
      build.st_dev == st.st_dev && build.st_ino == st.st_ino) {
    sMotivo += " (así queda la carpeta de compilación si se ejecutó como root, por ejemplo con sudo ./ejecutar.sh; "
               "se devuelve al usuario con sudo chown -R " + gsNombreUsuario(::geteuid()) + ": " + sRuta + ")";
  }
  return sMotivo;
}

}  // namespace

std::string gsMotivoCarpeta(const QByteArray& carpeta, int nError, const QByteArray& compilacion) {
  const std::string sRuta = carpeta.toStdString();
  switch (nError) {
    case EACCES:
    case EPERM: return SinPermiso(carpeta, compilacion);
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    case EROFS: return sRuta + " está en un disco de solo lectura";
    case ENOENT: return "la carpeta " + sRuta + " no existe";
    case ENOTDIR: return sRuta + " no es una carpeta";
    // Any other number gets the C library's own text for it.
    default: return std::strerror(nError);
  }
}
