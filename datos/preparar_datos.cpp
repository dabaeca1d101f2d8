// preparar_datos CARPETA: prepares the data folder (normally build/DATOS beside the
// executable) from the installed Debian packages, or leaves it alone when it is current.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "datos/preparacion.h"

namespace {

constexpr const char* csUso =
    "uso: preparar_datos CARPETA_DATOS\n"
    "Prepara la carpeta de datos del programa (normalmente build/DATOS) a partir de los paquetes de\n"
    "Debian instalados, o la deja como está si ya está al día.\n"
    "Solo prepara una carpeta que no existe, una carpeta vacía o una que ya preparó esta herramienta\n"
    "(con su SELLO.TXT); cualquier otra cosa se rechaza sin tocarla. Lo que el programa escribió en\n"
    "ella (INFO/ORM.INI) se conserva tal cual.\n"
    "Un argumento que empieza por «-» nunca es una carpeta: una carpeta con ese nombre se da con su\n"
    "camino, ./-nombre.\n"
    "  -h, --help   muestra esta ayuda\n"
    "Termina con 0 si la carpeta queda preparada o ya estaba al día, 1 si no se pudo preparar y 2 si\n"
    "la orden está mal escrita.\n";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    std::fputs(csUso, stdout);
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
    if (argc == 2 && argv[1][0] == '-') std::fprintf(stderr, "preparar_datos: opción desconocida: %s\n", argv[1]);
    std::fputs(csUso, stderr);
    return 2;
  }
  // The folder exactly as given, bytes and all: a name that is not valid text must not
  // become another name on its way through QString.
  const QByteArray destino(argv[1]);
  // The pictures draw Hebrew text; no display is needed for that, nor a session's runtime
  // folder (Qt warns when there is none: give it a private one).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime.emplace();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  QGuiApplication aplicacion(argc, argv);
  QElapsedTimer reloj;
  reloj.start();
  try {
    // What a run has to say before it ends (it waits for another, a leftover it cannot
    // remove) is said at once.
    const auto avisar = [](const std::string& sAviso) {
      std::printf("%s\n", sAviso.c_str());
      std::fflush(stdout);
    };
    const ResumenPreparacion resumen =
        gPrepararDatos(destino, gFuentesInstaladas(), QCoreApplication::applicationFilePath(), avisar);
    if (resumen.bYaAlDia) {
      std::printf("%s ya está al día.\n", destino.constData());
      return 0;
    }
    size_t nTotal = 0;
    for (const size_t n : resumen.aLetrasLibro) nTotal += n;
    std::printf("%s preparada en %.1f s: %zu letras (%zu, %zu, %zu, %zu, %zu), %zu entradas del léxico.\n",
                destino.constData(), reloj.elapsed() / 1000.0, nTotal, resumen.aLetrasLibro[0],
                resumen.aLetrasLibro[1], resumen.aLetrasLibro[2], resumen.aLetrasLibro[3], resumen.aLetrasLibro[4],
                resumen.nEntradasLexico);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "preparar_datos: %s\n", e.what());
    return 1;
  }
}
