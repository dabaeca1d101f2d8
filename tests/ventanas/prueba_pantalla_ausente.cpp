// The real program started with a display that is set but not there: a DISPLAY no X server
// answers, Qt's X platform named without any DISPLAY, an X server that refuses the connection,
// a Wayland display that is gone. Each time the program says in Spanish, naming the display,
// what it says without any display, and ends with code 1, where Qt would abort (code 134).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

#include "plataforma/qt/sesion_grafica.h"

namespace {

struct Salida {
  bool bTermino = false;
  QProcess::ExitStatus eEstado = QProcess::CrashExit;
  int nCodigo = -1;
  QString sTexto;
};

// The program run with only these variables (and PATH, HOME) and arguments.
Salida Arrancar(const std::map<QString, QString>& entorno, const QStringList& asArgumentos = {}) {
  QTemporaryDir casa;
  QProcessEnvironment e;
  e.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
  e.insert(QStringLiteral("HOME"), casa.path());
  for (const auto& [k, v] : entorno) e.insert(k, v);
  QProcess proceso;
  proceso.setProcessEnvironment(e);
  proceso.setProcessChannelMode(QProcess::MergedChannels);
  proceso.start(QStringLiteral(ZV_PROGRAMA), asArgumentos);
  Salida salida;
  salida.bTermino = proceso.waitForFinished(120000);
  if (!salida.bTermino) proceso.kill(), proceso.waitForFinished();
  salida.eEstado = proceso.exitStatus();
  salida.nCodigo = proceso.exitCode();
  salida.sTexto = QString::fromUtf8(proceso.readAll());
  return salida;
}

// A display number no X server uses: neither its socket nor its lock file exists.
QString PantallaSinServidor() {
  for (int n = 97; n < 400; ++n) {
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
        !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
      return QStringLiteral(":%1").arg(n);
  }
  return {};
}

// An X server of the test's own (Xvfb) that lets in only the clients with its cookie: every
// other client is refused at the connection.
class ServidorXCerrado {
 public:
  ServidorXCerrado() {
    const QString sAutoridad = m_carpeta.path() + QStringLiteral("/autoridad");
    QProcess xauth;
    xauth.start(QStringLiteral("xauth"), {QStringLiteral("-f"), sAutoridad, QStringLiteral("add"), QStringLiteral(":0"),
                                          QStringLiteral("."), QStringLiteral("0123456789abcdef0123456789abcdef")});
    if (!xauth.waitForFinished(30000) || xauth.exitCode() != 0) return;
    // Xvfb picks a free display itself and writes its number once it takes connections.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                                          sAutoridad, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray numero;
    while (!numero.endsWith('\n') && m_xvfb.waitForReadyRead(60000)) numero += m_xvfb.readAllStandardOutput();
    if (numero.trimmed().isEmpty()) return;
    m_sPantalla = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
  }
  ~ServidorXCerrado() {
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(10000)) m_xvfb.kill(), m_xvfb.waitForFinished();
  }
  // ":n"; empty when the server did not start.
  const QString& pantalla() const { return m_sPantalla; }
  // An authority file without its cookie.
  QString autoridadAjena() const { return m_carpeta.path() + QStringLiteral("/ajena"); }

 private:
  QTemporaryDir m_carpeta;
  QProcess m_xvfb;
  QString m_sPantalla;
};

TEST(PantallaAusente, MensajeEnEspanolYCodigo1) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xauth")).isEmpty())
    GTEST_SKIP() << "Xvfb y xauth no están instalados (paquetes xvfb, xauth)";
  const QString sSinServidor = PantallaSinServidor();
  ASSERT_FALSE(sSinServidor.isEmpty());
  ServidorXCerrado cerrado;
  ASSERT_FALSE(cerrado.pantalla().isEmpty()) << "Xvfb did not start";

  const struct Caso {
    const char* nombre;
    std::map<QString, QString> entorno;
    QStringList argumentos;
    std::string motivo;
  } casos[] = {
      {"a DISPLAY no server answers", {{"DISPLAY", sSinServidor}}, {},
       "no se puede abrir la pantalla '" + sSinServidor.toStdString() + "'"},
      {"the X platform named, no DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}, {},
       "no se puede abrir la pantalla de X, porque DISPLAY no está definida"},
      {"the X platform on the command line, a display no server answers", {}, {"-platform", "xcb", "-display", sSinServidor},
       "no se puede abrir la pantalla '" + sSinServidor.toStdString() + "'"},
      {"an X server that refuses the connection",
       {{"DISPLAY", cerrado.pantalla()}, {"XAUTHORITY", cerrado.autoridadAjena()}}, {},
       "no se puede abrir la pantalla '" + cerrado.pantalla().toStdString() + "'"},
      {"a Wayland display that is gone", {{"WAYLAND_DISPLAY", "zarvelin-no-existe"}}, {},
       "no se puede abrir la pantalla de Wayland 'zarvelin-no-existe' ni la pantalla de X, porque DISPLAY no está "
       "definida"},
  };
  for (const Caso& c : casos) {
    const Salida salida = Arrancar(c.entorno, c.argumentos);
    ASSERT_TRUE(salida.bTermino) << c.nombre << ": the program did not end";
    EXPECT_EQ(salida.eEstado, QProcess::NormalExit) << c.nombre << ": " << salida.sTexto.toStdString();
    EXPECT_EQ(salida.nCodigo, 1) << c.nombre << ": " << salida.sTexto.toStdString();
    EXPECT_TRUE(salida.sTexto.contains(QString::fromStdString(gsSinSesionGrafica(c.motivo) + "\n")))
        << c.nombre << ": " << salida.sTexto.toStdString();
    // Qt's own English words of the failure are not shown (the X server's refusal, which the
    // X library writes itself, may be).
    for (const char* s : {"qt.qpa", "Qt platform plugin", "could not connect to display", "Reinstalling"})
      EXPECT_FALSE(salida.sTexto.contains(QLatin1String(s))) << c.nombre << ": " << salida.sTexto.toStdString();
  }
}

}  // namespace
