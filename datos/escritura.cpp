/*
 * Writes a whole file with open, gnEscribirTodo and close, turning the first error number into a
 * Spanish reason.
 */
#include "datos/escritura.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "plataforma/ficheros.h"

namespace {

std::string Motivo(int nError) {
  switch (nError) {
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en él";
    case EROFS: return "está en un disco de solo lectura";
    case ELOOP: return "es un enlace";
    default: return std::strerror(nError);
  }
}

}  // namespace

void gEscribirFichero(const QString& sRuta, const std::string& sBytes, mode_t nModo) {
  const QByteArray ruta = QFile::encodeName(sRuta);
  // O_NOFOLLOW makes open fail with ELOOP on a link at the file's place; O_TRUNC empties an
  // existing file.
  const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, nModo);
  // gnEscribirTodo gives 0 or the error number.
  int nError = fd < 0 ? errno : gnEscribirTodo(fd, sBytes);
  // Some file systems report a full disk only when the file is closed.
  if (fd >= 0 && ::close(fd) != 0 && nError == 0) nError = errno;
  if (nError != 0) throw std::runtime_error("no se puede escribir " + sRuta.toStdString() + ": " + Motivo(nError));
}
