// preparar_datos CARPETA: prepares the data folder (normally build/DATOS beside the
// executable) from the installed Debian packages, or leaves it alone when it is current.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "datos/preparacion.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARPETA_DATOS\n", argv[0]);
    return 2;
  }
  // The pictures draw Hebrew text; no display is needed for that, nor a session's runtime
  // folder (Qt warns when there is none: give it a private one).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime.emplace();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  QGuiApplication aplicacion(argc, argv);
  const QString sDestino = QString::fromLocal8Bit(argv[1]);
  QElapsedTimer reloj;
  reloj.start();
  try {
    // A run that has to wait for another says so at once, not after it.
    const auto esperar = [](const std::string& sEspera) {
      std::printf("%s...\n", sEspera.c_str());
      std::fflush(stdout);
    };
    const ResumenPreparacion resumen =
        gPrepararDatos(sDestino, gFuentesInstaladas(), QCoreApplication::applicationFilePath(), esperar);
    if (resumen.bYaAlDia) {
      std::printf("%s ya está al día.\n", qPrintable(sDestino));
      return 0;
    }
    size_t nTotal = 0;
    for (const size_t n : resumen.aLetrasLibro) nTotal += n;
    std::printf("%s preparada en %.1f s: %zu letras (%zu, %zu, %zu, %zu, %zu), %zu entradas del léxico.\n",
                qPrintable(sDestino), reloj.elapsed() / 1000.0, nTotal, resumen.aLetrasLibro[0],
                resumen.aLetrasLibro[1], resumen.aLetrasLibro[2], resumen.aLetrasLibro[3], resumen.aLetrasLibro[4],
                resumen.nEntradasLexico);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "preparar_datos: %s\n", e.what());
    return 1;
  }
}
