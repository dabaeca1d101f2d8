#include "datos/colocar_carpeta.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

#include "datos/escritura.h"

namespace {

[[noreturn]] void Fallo(const QString& sQue) {
  throw std::runtime_error(sQue.toStdString() + ": " + std::strerror(errno));
}

void ConservarFicherosAjenos(const QString& sNueva, const QString& sDestino) {
  const QDir destino(sDestino);
  const QDir nueva(sNueva);
  QDirIterator it(sDestino, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString sRelativo = destino.relativeFilePath(it.next());
    const QString sCopia = nueva.filePath(sRelativo);
    if (QFileInfo::exists(sCopia)) continue;
    QFile original(it.filePath());
    if (!nueva.mkpath(QFileInfo(sCopia).path()) || !original.open(QIODevice::ReadOnly)) {
      throw std::runtime_error("no se puede conservar " + it.filePath().toStdString());
    }
    const QByteArray contenido = original.readAll();
    if (original.error() != QFileDevice::NoError) {
      throw std::runtime_error("no se puede leer " + it.filePath().toStdString());
    }
    struct stat st {};
    const mode_t nModo = ::fstat(original.handle(), &st) == 0 ? (st.st_mode & 0777) : 0666;
    gEscribirFichero(sCopia, contenido.toStdString(), nModo);
  }
}

}  // namespace

void gColocarCarpeta(const QString& sNueva, const QString& sDestino) {
  const QByteArray nueva = QFile::encodeName(sNueva);
  const QByteArray destino = QFile::encodeName(sDestino);
  if (!QFileInfo::exists(sDestino)) {
    if (std::rename(nueva.constData(), destino.constData()) != 0) Fallo("no se puede renombrar " + sNueva);
    return;
  }
  ConservarFicherosAjenos(sNueva, sDestino);
  if (renameat2(AT_FDCWD, nueva.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS) Fallo("no se puede poner " + sNueva + " en el lugar de " + sDestino);

  // A file system without the exchange: two renames, with a short moment without the folder.
  const QByteArray vieja = nueva + ".vieja";
  if (std::rename(destino.constData(), vieja.constData()) != 0) Fallo("no se puede apartar " + sDestino);
  if (std::rename(nueva.constData(), destino.constData()) != 0) Fallo("no se puede renombrar " + sNueva);
  if (std::rename(vieja.constData(), nueva.constData()) != 0) Fallo("no se puede renombrar " + QString(vieja));
}
