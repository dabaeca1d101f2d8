#include "datos/borrar_carpeta.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datos/motivo_carpeta.h"

namespace {

// Empties the folder open as fd, at ruta, and closes it. Each folder below is opened through
// its parent without following a link, so a folder changed for a link meanwhile is not
// entered. The first failure is kept in sMotivo; the rest goes on.
void Vaciar(int fd, const QByteArray& ruta, std::string& sMotivo) {
  const auto fallo = [&](const QByteArray& carpeta, int nError) {
    if (sMotivo.empty()) sMotivo = gsMotivoCarpeta(carpeta, nError);
  };
  DIR* carpeta = ::fdopendir(fd);
  if (!carpeta) {
    fallo(ruta, errno);
    ::close(fd);
    return;
  }
  while (const dirent* entrada = ::readdir(carpeta)) {
    const char* sNombre = entrada->d_name;
    if (std::strcmp(sNombre, ".") == 0 || std::strcmp(sNombre, "..") == 0) continue;
    const QByteArray hijo = ruta + '/' + sNombre;
    struct stat st {};
    if (::fstatat(::dirfd(carpeta), sNombre, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      fallo(ruta, errno);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int fdHijo = ::openat(::dirfd(carpeta), sNombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fdHijo < 0) {
        fallo(hijo, errno);
        continue;
      }
      Vaciar(fdHijo, hijo, sMotivo);
      if (::unlinkat(::dirfd(carpeta), sNombre, AT_REMOVEDIR) != 0 && errno != ENOTEMPTY) fallo(ruta, errno);
    } else if (::unlinkat(::dirfd(carpeta), sNombre, 0) != 0) {
      fallo(ruta, errno);
    }
  }
  ::closedir(carpeta);
}

}  // namespace

std::string gsBorrarSinSeguirEnlaces(const QByteArray& ruta) {
  const QByteArray padre = ruta.left(std::max<qsizetype>(1, ruta.lastIndexOf('/')));
  struct stat st {};
  if (::lstat(ruta.constData(), &st) != 0) return errno == ENOENT ? std::string() : gsMotivoCarpeta(padre, errno);
  if (!S_ISDIR(st.st_mode)) return ::unlink(ruta.constData()) == 0 ? std::string() : gsMotivoCarpeta(padre, errno);
  const int fd = ::open(ruta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return gsMotivoCarpeta(ruta, errno);
  std::string sMotivo;
  Vaciar(fd, ruta, sMotivo);
  if (::rmdir(ruta.constData()) != 0 && sMotivo.empty()) sMotivo = gsMotivoCarpeta(padre, errno);
  return sMotivo;
}
