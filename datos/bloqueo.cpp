#include "datos/bloqueo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "datos/motivo_carpeta.h"
#include "plataforma/ficheros.h"

namespace {

bool MismoFichero(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What is at the lock's place when it is not a lock of this user's runs; empty when it is.
std::string Ajeno(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return "es un enlace";
  if (S_ISDIR(st.st_mode)) return "es una carpeta";
  if (!S_ISREG(st.st_mode)) return "no es un fichero corriente sino una tubería, un dispositivo o un socket";
  if (st.st_uid != ::geteuid())
    return "es del usuario " + gsNombreUsuario(st.st_uid) + " (quizá de una preparación suya en marcha)";
  return {};
}

// The process named in the lock file by the run that holds it, for the notice.
std::string Titular(int fd) {
  char aTexto[32] = {};
  const ssize_t n = ::pread(fd, aTexto, sizeof aTexto - 1, 0);
  const long nProceso = n > 0 ? std::strtol(aTexto, nullptr, 10) : 0;
  return nProceso > 0 ? "el proceso " + std::to_string(nProceso) : "otro proceso";
}

}  // namespace

BloqueoPreparacion::BloqueoPreparacion(const QByteArray& carpeta,
                                       const std::function<void(const std::string&)>& fEspera,
                                       const QByteArray& compilacion)
    : ruta_(carpeta + ".bloqueo") {
  const std::string sNombre = ruta_.toStdString();
  const std::string sCarpeta = carpeta.toStdString();
  const QByteArray padre = ruta_.left(std::max<qsizetype>(1, ruta_.lastIndexOf('/')));
  const auto fallo = [&](const std::string& sMotivo) {
    return std::runtime_error("no se puede bloquear " + sCarpeta + ": " + sMotivo);
  };
  bool bAvisado = false;
  for (;;) {
    int fd = ::open(ruta_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int nError = errno;
      if (nError != EEXIST) throw fallo(gsMotivoCarpeta(padre, nError, compilacion));
      // Looked at before it is opened, so that a pipe cannot hold the tool in open().
      struct stat st {};
      if (::lstat(ruta_.constData(), &st) != 0) {
        const int nErrorVista = errno;
        if (nErrorVista == ENOENT) continue;  // given up meanwhile
        throw fallo(sNombre + ": " + gsMotivoCarpeta(padre, nErrorVista, compilacion));
      }
      const std::string sAjeno = Ajeno(st);
      if (!sAjeno.empty()) throw fallo(sNombre + " " + sAjeno + ": no se toca; si sobra, hay que borrarlo a mano");
      fd = ::open(ruta_.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) {
        const int nErrorApertura = errno;
        if (nErrorApertura == ENOENT) continue;
        throw fallo(sNombre + ": " + std::strerror(nErrorApertura));
      }
      struct stat abierto {};
      if (::fstat(fd, &abierto) != 0 || !MismoFichero(abierto, st)) {
        ::close(fd);
        continue;  // changed between the look and the opening
      }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) {
        const int nError = errno;
        ::close(fd);
        throw fallo(sNombre + ": " + std::strerror(nError));
      }
      if (!bAvisado && fEspera) {
        fEspera("esperando a que termine otra preparación de " + sCarpeta + " (la tiene " +
                Titular(fd) + ", en " + sNombre + ")...");
      }
      bAvisado = true;
      int nBloqueo;
      do nBloqueo = ::flock(fd, LOCK_EX);
      while (nBloqueo != 0 && errno == EINTR);
      if (nBloqueo != 0) {
        const int nError = errno;
        ::close(fd);
        throw fallo(sNombre + ": " + std::strerror(nError));
      }
    }
    // The holder removes the file before it gives the lock up: a lock on a file that is no
    // longer at its place is worth nothing, and the taking starts again.
    struct stat abierto {}, actual {};
    if (::fstat(fd, &abierto) == 0 && ::lstat(ruta_.constData(), &actual) == 0 && MismoFichero(abierto, actual)) {
      fd_ = fd;
      break;
    }
    ::close(fd);
  }
  // Whose it is, for the notice of a run that waits (the lock holds without it).
  if (::ftruncate(fd_, 0) == 0) gnEscribirTodo(fd_, std::to_string(::getpid()) + "\n");
}

BloqueoPreparacion::~BloqueoPreparacion() {
  struct stat abierto {}, actual {};
  if (::fstat(fd_, &abierto) == 0 && ::lstat(ruta_.constData(), &actual) == 0 && MismoFichero(abierto, actual))
    ::unlink(ruta_.constData());
  ::close(fd_);
}
