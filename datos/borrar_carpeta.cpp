#include "datos/borrar_carpeta.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empties the folder open as fd, and closes it. Each folder below is opened through its
// parent without following a link, so a folder changed for a link meanwhile is not entered.
bool Vaciar(int fd) {
  DIR* carpeta = ::fdopendir(fd);
  if (!carpeta) {
    ::close(fd);
    return false;
  }
  bool bBien = true;
  while (const dirent* entrada = ::readdir(carpeta)) {
    const char* sNombre = entrada->d_name;
    if (std::strcmp(sNombre, ".") == 0 || std::strcmp(sNombre, "..") == 0) continue;
    struct stat st {};
    if (::fstatat(::dirfd(carpeta), sNombre, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      bBien = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int hijo = ::openat(::dirfd(carpeta), sNombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      bBien = hijo >= 0 && Vaciar(hijo) && ::unlinkat(::dirfd(carpeta), sNombre, AT_REMOVEDIR) == 0 && bBien;
    } else {
      bBien = ::unlinkat(::dirfd(carpeta), sNombre, 0) == 0 && bBien;
    }
  }
  ::closedir(carpeta);
  return bBien;
}

}  // namespace

bool gbBorrarSinSeguirEnlaces(const QString& sRuta) {
  const QByteArray ruta = QFile::encodeName(sRuta);
  struct stat st {};
  if (::lstat(ruta.constData(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return ::unlink(ruta.constData()) == 0;
  const int fd = ::open(ruta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool bVaciada = Vaciar(fd);
  return ::rmdir(ruta.constData()) == 0 && bVaciada;
}
