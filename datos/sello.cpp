/*
 * Writes and checks the stamp file of a data folder: the caller's header, a separator line, then
 * one size-and-path line for each file below the folder. gEscribirSello lists whatever files exist
 * when it runs, so it has to come after every other file is written. gbCarpetaAlDia later compares
 * the stored header with the current one and each listed file with what is on disk.
 * gsDescribirFicheros describes a list of files by path, size and modification time.
 */
#include "datos/sello.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <stdexcept>

#include "datos/escritura.h"

namespace {

// Ends the header and starts the list of files, one "size<TAB>relative path" a line.
constexpr const char* csSeparador = "--\n";

}  // namespace

std::string gsDescribirFicheros(const QStringList& ficheros) {
  std::string sDescripcion;
  for (const QString& sFichero : ficheros) {
    const QFileInfo info(sFichero);
    sDescripcion += sFichero.toStdString() + ' ';
    if (info.exists()) {
      sDescripcion += std::to_string(info.size()) + ' ' + std::to_string(info.lastModified().toMSecsSinceEpoch());
    } else {
      // A missing file is written as falta, so the description also changes when that file later
      // appears.
      sDescripcion += "falta";
    }
    sDescripcion += '\n';
  }
  return sDescripcion;
}

void gEscribirSello(const QString& sCarpeta, const std::string& sCabecera) {
  const QDir carpeta(sCarpeta);
  std::string sSello = sCabecera + csSeparador;
  QDirIterator it(sCarpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList relativos;
  while (it.hasNext()) relativos << carpeta.relativeFilePath(it.next());
  // Sorting makes the stamp's text independent of the order in which the iterator returns files.
  relativos.sort();
  for (const QString& sRelativo : relativos) {
    sSello += std::to_string(QFileInfo(carpeta.filePath(sRelativo)).size()) + '\t' + sRelativo.toStdString() + '\n';
  }
  gEscribirFichero(carpeta.filePath(csFicheroSello), sSello);
}

bool gbCarpetaAlDia(const QString& sCarpeta, const std::string& sCabecera) {
  const QDir carpeta(sCarpeta);
  QFile fichero(carpeta.filePath(csFicheroSello));
  if (!fichero.open(QIODevice::ReadOnly)) return false;
  const std::string sSello = fichero.readAll().toStdString();
  const std::string sInicio = sCabecera + csSeparador;
  // A different header, for example from changed sources, marks the folder as not current.
  if (sSello.compare(0, sInicio.size(), sInicio) != 0) return false;

  QTextStream lineas(QByteArray::fromStdString(sSello.substr(sInicio.size())));
  int nFicheros = 0;
  for (QString sLinea; lineas.readLineInto(&sLinea);) {
    const qsizetype nTab = sLinea.indexOf('\t');
    bool bNumero = false;
    const qint64 nTamano = sLinea.left(nTab).toLongLong(&bNumero);
    // A line without a tab or without a numeric size makes the folder stale instead of being
    // skipped.
    if (nTab < 0 || !bNumero) return false;
    const QFileInfo info(carpeta.filePath(sLinea.mid(nTab + 1)));
    if (!info.isFile() || info.size() != nTamano) return false;
    ++nFicheros;
  }
  // A stamp that lists no files does not count as current.
  return nFicheros > 0;
}
