// leer_corpus_rtf FOLDER: every file of the folder (the fuzzing corpus) through the reader and
// the layout. Fails when the folder holds no file, so a lost corpus does not pass unseen.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "ejercitar_rtf.h"

int main(int argc, char** argv) {
  // The layout needs fonts, not a screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "uso: leer_corpus_rtf CARPETA\n");
    return 2;
  }
  int nFicheros = 0;
  QDirIterator it(QString::fromLocal8Bit(argv[1]), QDir::Files);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "no se puede leer %s\n", qPrintable(f.fileName()));
      return 1;
    }
    gEjercitarRtf(f.readAll());
    ++nFicheros;
  }
  std::printf("%d ficheros leídos\n", nFicheros);
  return nFicheros > 0 ? 0 : 1;
}
