#include "plataforma/qt/sesion_grafica.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Set and not empty.
bool bDefinida(const char* sNombre) {
  const char* sValor = std::getenv(sNombre);
  return sValor != nullptr && *sValor != '\0';
}

// The value Qt takes from "-opcion valor" or "--opcion valor" on the command line (the last
// one given); empty when absent.
std::string Argumento(int argc, char* argv[], const char* sOpcion) {
  std::string sValor;
  const std::string sCorta = std::string("-") + sOpcion;
  const std::string sLarga = "-" + sCorta;
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] != nullptr && (sCorta == argv[i] || sLarga == argv[i]) && argv[i + 1] != nullptr) sValor = argv[i + 1];
  }
  return sValor;
}

// The displays Qt was to open, as the message names them ("no se puede abrir la pantalla
// ':98'"), from the environment and the command line.
std::string PantallasNoAbiertas(int argc, char* argv[]) {
  // The platforms Qt tries, in its order: the one named, else X, Wayland first when a Wayland
  // display is set.
  std::string sPlataformas = Argumento(argc, argv, "platform");
  if (sPlataformas.empty() && bDefinida("QT_QPA_PLATFORM")) sPlataformas = std::getenv("QT_QPA_PLATFORM");
  if (sPlataformas.empty()) sPlataformas = bDefinida("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
  std::vector<std::string> asPantallas;
  const auto anadir = [&asPantallas](const std::string& s) {
    for (const auto& t : asPantallas)
      if (t == s) return;
    asPantallas.push_back(s);
  };
  for (const QByteArray& plataforma : QByteArray::fromStdString(sPlataformas).split(';')) {
    // "xcb:opciones" carries the plugin's options after the colon.
    const std::string sNombre = plataforma.split(':').first().trimmed().toStdString();
    if (sNombre.empty()) continue;
    if (sNombre == "xcb") {
      std::string sPantalla = Argumento(argc, argv, "display");
      if (sPantalla.empty() && bDefinida("DISPLAY")) sPantalla = std::getenv("DISPLAY");
      anadir(sPantalla.empty() ? "la pantalla de X, porque DISPLAY no está definida" : "la pantalla '" + sPantalla + "'");
    } else if (sNombre.rfind("wayland", 0) == 0) {
      anadir(bDefinida("WAYLAND_DISPLAY") ? "la pantalla de Wayland '" + std::string(std::getenv("WAYLAND_DISPLAY")) + "'"
                                          : "la pantalla de Wayland, porque WAYLAND_DISPLAY no está definida");
    } else {
      anadir("la pantalla de la plataforma '" + sNombre + "'");
    }
  }
  std::string s = "no se puede abrir ";
  for (size_t i = 0; i < asPantallas.size(); ++i) s += (i ? " ni " : "") + asPantallas[i];
  return s;
}

// A message of Qt held back while the application starts.
struct MensajeRetenido {
  QtMsgType eTipo;
  std::string sCategoria;
  QString sTexto;
};

std::mutex gMutex;
QtMessageHandler gAnterior = nullptr;
std::vector<MensajeRetenido> gRetenidos;
std::string gsMotivo;

void AlMensajeDelArranque(QtMsgType eTipo, const QMessageLogContext& contexto, const QString& sTexto) {
  const std::lock_guard<std::mutex> cerrojo(gMutex);
  if (eTipo != QtFatalMsg) {
    gRetenidos.push_back({eTipo, contexto.category ? contexto.category : "", sTexto});
    return;
  }
  // The only fatal error while the application is made is a platform that could not start.
  std::fprintf(stderr, "%s\n", gsSinSesionGrafica(gsMotivo).c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::string gsSinSesionGrafica(const std::string& sMotivo) {
  return "Zarvelin necesita una sesión gráfica para mostrar sus ventanas y no ha encontrado ninguna (" + sMotivo +
         "). Inícielo desde el escritorio.";
}

bool gbHaySesionGrafica(int argc, char* argv[]) {
  if (bDefinida("DISPLAY") || bDefinida("WAYLAND_DISPLAY") || bDefinida("QT_QPA_PLATFORM")) return true;
  // Qt takes "-platform name" and "--platform name".
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0))
      return true;
  }
  return false;
}

int gnSinSesionGrafica() {
  std::fprintf(stderr, "%s\n", gsSinSesionGrafica("no están definidas DISPLAY ni WAYLAND_DISPLAY").c_str());
  return 1;
}

VigilanciaArranqueQt::VigilanciaArranqueQt(int argc, char* argv[]) {
  const std::lock_guard<std::mutex> cerrojo(gMutex);
  gsMotivo = PantallasNoAbiertas(argc, argv);
  gRetenidos.clear();
  gAnterior = qInstallMessageHandler(AlMensajeDelArranque);
}

VigilanciaArranqueQt::~VigilanciaArranqueQt() { terminar(); }

void VigilanciaArranqueQt::terminar() {
  if (m_bTerminada) return;
  m_bTerminada = true;
  std::vector<MensajeRetenido> aRetenidos;
  {
    const std::lock_guard<std::mutex> cerrojo(gMutex);
    qInstallMessageHandler(gAnterior);
    aRetenidos.swap(gRetenidos);
  }
  for (const MensajeRetenido& m : aRetenidos) {
    const QMessageLogContext contexto(nullptr, 0, nullptr, m.sCategoria.c_str());
    gAnterior(m.eTipo, contexto, m.sTexto);
  }
}
