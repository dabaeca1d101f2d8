/*
 * Merges the old folder into the new one, then swaps the two. gColocarCarpeta opens both folders
 * without following links and calls Conservar. Conservar walks the old folder through descriptors
 * and, for each entry the new folder lacks, gives it a second name with linkat. Where linking is
 * refused, Copiar makes a copy instead. Entries the new folder already has stay as the new folder
 * has them. Finally renameat2 with RENAME_EXCHANGE swaps the two names, or three plain renames do
 * the same where the exchange is not available.
 */
#include "datos/colocar_carpeta.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "datos/motivo_carpeta.h"
#include "plataforma/ficheros.h"

namespace {

// Reads errno at the throw, so a caller that has closed descriptors since the failure must restore
// errno first.
[[noreturn]] void Fallo(const QByteArray& sQue) {
  throw std::runtime_error(sQue.toStdString() + ": " + std::strerror(errno));
}

// The reason is worded about the new folder, since the failing step is the writing there.
[[noreturn]] void NoSeConserva(const QByteArray& ruta, const QByteArray& carpetaNueva, int nError) {
  throw std::runtime_error("no se puede conservar " + ruta.toStdString() + ": " +
                           gsMotivoCarpeta(carpetaNueva, nError));
}

// A copy of the link or file nombre, for when the system will not give it a second name: a
// link as a link; a file with its contents, permissions and dates. 0, or the error number.
int Copiar(int fdVieja, int fdNueva, const char* sNombre, const struct stat& st) {
  // Access time first, then modification time, the order utimensat and futimens take.
  const struct timespec aFechas[2] = {st.st_atim, st.st_mtim};
  if (S_ISLNK(st.st_mode)) {
    // Sized from st_size, which for a link is the length of its target; readlinkat adds no
    // terminating null, so the string is cut to the returned length.
    std::string sDestino(static_cast<size_t>(st.st_size) + 1, '\0');
    const ssize_t nLargo = ::readlinkat(fdVieja, sNombre, sDestino.data(), sDestino.size());
    if (nLargo < 0) return errno;
    sDestino.resize(static_cast<size_t>(nLargo));
    const bool bHecho = ::symlinkat(sDestino.c_str(), fdNueva, sNombre) == 0 &&
                        ::utimensat(fdNueva, sNombre, aFechas, AT_SYMLINK_NOFOLLOW) == 0;
    return bHecho ? 0 : errno;
  }
  // Only links and regular files are copied; ENOTSUP makes the caller throw its own message.
  if (!S_ISREG(st.st_mode)) return ENOTSUP;
  const int fdOrigen = ::openat(fdVieja, sNombre, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fdOrigen < 0) return errno;
  // O_EXCL creates the copy only where no entry of that name exists; 0600 holds until fchmod
  // applies the original's bits.
  const int fdCopia = ::openat(fdNueva, sNombre, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  int nError = fdCopia < 0 ? errno : 0;
  char aBloque[1 << 16];
  while (nError == 0) {
    const ssize_t nLeidos = ::read(fdOrigen, aBloque, sizeof aBloque);
    // An interrupted read is retried; 0 is the end of the file.
    if (nLeidos < 0 && errno == EINTR) continue;
    if (nLeidos <= 0) {
      nError = nLeidos < 0 ? errno : 0;
      break;
    }
    nError = gnEscribirTodo(fdCopia, std::string(aBloque, static_cast<size_t>(nLeidos)));
  }
  // Permissions and dates are set after the contents, since writing would change the modification
  // time again.
  if (nError == 0 && (::fchmod(fdCopia, st.st_mode & 07777) != 0 || ::futimens(fdCopia, aFechas) != 0)) nError = errno;
  // A closing error counts only when nothing failed before.
  if (fdCopia >= 0 && ::close(fdCopia) != 0 && nError == 0) nError = errno;
  ::close(fdOrigen);
  return nError;
}

// Puts into the folder open as fdNueva (at nueva) what the folder open as fdVieja (at vieja)
// has and it lacks; a folder both have is looked into in turn. Closes both.
void Conservar(int fdVieja, int fdNueva, const QByteArray& vieja, const QByteArray& nueva) {
  // On success the stream owns fdVieja; on failure both descriptors are closed here, and errno is
  // put back because close may change it.
  DIR* carpeta = ::fdopendir(fdVieja);
  if (!carpeta) {
    const int nError = errno;
    ::close(fdVieja);
    ::close(fdNueva);
    errno = nError;
    Fallo("no se puede leer " + vieja);
  }
  // Closes the stream (and with it fdVieja) and fdNueva on every exit, including an exception
  // thrown deeper down.
  const struct Cerrar {
    DIR* carpeta;
    int fd;
    ~Cerrar() {
      ::closedir(carpeta);
      ::close(fd);
    }
  } cerrar{carpeta, fdNueva};
  // Cleared so that a null from readdir with errno still 0 means the end of the listing; it is
  // cleared again after each entry.
  errno = 0;
  while (const dirent* entrada = ::readdir(carpeta)) {
    const char* sNombre = entrada->d_name;
    if (std::strcmp(sNombre, ".") == 0 || std::strcmp(sNombre, "..") == 0) continue;
    const QByteArray ruta = vieja + '/' + sNombre;
    struct stat st {}, enNueva {};
    if (::fstatat(fdVieja, sNombre, &st, AT_SYMLINK_NOFOLLOW) != 0) Fallo("no se puede leer " + ruta);
    // An absent entry gives ENOENT; any other failure of the look stops the merge.
    const bool bEnNueva = ::fstatat(fdNueva, sNombre, &enNueva, AT_SYMLINK_NOFOLLOW) == 0;
    if (!bEnNueva && errno != ENOENT) NoSeConserva(ruta, nueva, errno);
    if (S_ISDIR(st.st_mode)) {
      // A folder the new one lacks is made with the same permissions and dates, after what
      // goes into it.
      if (bEnNueva && !S_ISDIR(enNueva.st_mode)) continue;
      // Owner-only while it is filled; its real permissions and dates come after the recursion.
      if (!bEnNueva && ::mkdirat(fdNueva, sNombre, 0700) != 0) NoSeConserva(ruta, nueva, errno);
      const int fdHijaVieja = ::openat(fdVieja, sNombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fdHijaVieja < 0) Fallo("no se puede leer " + ruta);
      const int fdHijaNueva = ::openat(fdNueva, sNombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fdHijaNueva < 0) {
        ::close(fdHijaVieja);
        NoSeConserva(ruta, nueva, errno);
      }
      // The recursion closes both child descriptors.
      Conservar(fdHijaVieja, fdHijaNueva, ruta, nueva + '/' + sNombre);
      const struct timespec aFechas[2] = {st.st_atim, st.st_mtim};
      // Only for a folder made here; one the new folder already had keeps its own permissions.
      if (!bEnNueva && (::fchmodat(fdNueva, sNombre, st.st_mode & 07777, 0) != 0 ||
                        ::utimensat(fdNueva, sNombre, aFechas, AT_SYMLINK_NOFOLLOW) != 0))
        NoSeConserva(ruta, nueva, errno);
    } else if (!bEnNueva && ::linkat(fdVieja, sNombre, fdNueva, sNombre, 0) != 0) {
      // Refused for another user's file (protected hard links) or across disks: a copy.
      int nError = errno;
      // EPERM (protected hard links), EXDEV (another disk) and EMLINK (too many links) fall back
      // to a copy.
      if (nError == EPERM || nError == EXDEV || nError == EMLINK) nError = Copiar(fdVieja, fdNueva, sNombre, st);
      if (nError == ENOTSUP) throw std::runtime_error("no se puede conservar " + ruta.toStdString() +
                                                      ": no es un fichero corriente ni un enlace");
      if (nError != 0) NoSeConserva(ruta, nueva, nError);
    }
    errno = 0;
  }
  // readdir's error, when the listing stopped early.
  if (errno != 0) Fallo("no se puede leer " + vieja);
}

}  // namespace

void gColocarCarpeta(const QByteArray& nueva, const QByteArray& destino) {
  struct stat st {};
  // With no destino, a plain rename suffices and nothing needs merging.
  if (::lstat(destino.constData(), &st) != 0) {
    if (errno != ENOENT) Fallo("no se puede ver " + destino);
    if (std::rename(nueva.constData(), destino.constData()) != 0) Fallo("no se puede renombrar " + nueva);
    return;
  }
  const int fdVieja = ::open(destino.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fdVieja < 0) Fallo("no se puede leer " + destino);
  const int fdNueva = ::open(nueva.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fdNueva < 0) {
    ::close(fdVieja);
    Fallo("no se puede leer " + nueva);
  }
  Conservar(fdVieja, fdNueva, destino, nueva);
  // Both names exist, so they are swapped in one step; afterwards nueva names the old folder.
  if (renameat2(AT_FDCWD, nueva.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) return;
  // EINVAL or ENOSYS mean the file system or kernel lacks the exchange; any other error is thrown.
  if (errno != EINVAL && errno != ENOSYS) Fallo("no se puede poner " + nueva + " en el lugar de " + destino);

  // A file system without the exchange: two renames, with a short moment without the folder.
  const QByteArray vieja = nueva + ".vieja";
  // Old aside, new into place, old to the name nueva had: the same end state as the exchange.
  if (std::rename(destino.constData(), vieja.constData()) != 0) Fallo("no se puede apartar " + destino);
  if (std::rename(nueva.constData(), destino.constData()) != 0) Fallo("no se puede renombrar " + nueva);
  if (std::rename(vieja.constData(), nueva.constData()) != 0) Fallo("no se puede renombrar " + vieja);
}
