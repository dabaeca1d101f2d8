// Pictures of the windows as a user sees them, for a person to look at: run under a real
// display (for instance Xvfb with QT_QPA_PLATFORM=xcb) with the data folder beside the
// executable: capturas_ventanas CARPETA_SALIDA.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/qt/twips.h"
#include "ventanas/CuadrosQt.h"
#include "ventanas/Principal.h"
#include "ventanas/frmPresentacion.h"
#include "ventanas/frmPrincipal.h"

namespace {
void Esperar(int nMs) {
  QEventLoop bucle;
  QTimer::singleShot(nMs, &bucle, &QEventLoop::quit);
  bucle.exec();
}

void Guardar(QWidget* pVentana, const QString& sRuta) {
  Esperar(300);
  const QPixmap imagen = QGuiApplication::primaryScreen()->grabWindow(0);
  const QRect zona = pVentana->frameGeometry();
  imagen.copy(zona).save(sRuta);
  std::printf("%s\n", qPrintable(sRuta));
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  gInstalarCuadrosQt();
  const QString sSalida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("capturas");
  QDir().mkpath(sSalida);

  auto* pPresentacion = new frmPresentacion;
  pPresentacion->Timer1->stop();
  pPresentacion->show();
  Guardar(pPresentacion, sSalida + QStringLiteral("/presentacion.png"));
  pPresentacion->close();

  gMostrarPrincipal();
  auto* p = frmPrincipal::instancia();
  // Without a window manager (plain Xvfb) nothing maximises the window: give it the screen.
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  Esperar(200);
  if (p->frameGeometry().size() != pantalla.size()) p->setGeometry(pantalla);
  Guardar(p, sSalida + QStringLiteral("/principal_paso1.png"));

  // The reader in Spanish, another book.
  p->findChild<QComboBox*>(QStringLiteral("cboIdiomaLibro"))->setCurrentIndex(1);
  p->findChild<QComboBox*>(QStringLiteral("cboLibros"))->setCurrentIndex(4);
  Guardar(p, sSalida + QStringLiteral("/principal_lector_espanol.png"));

  // The wizard's road, as a user walks it: the term accepted, the first search (step 2 taken
  // while it runs), its matches with the second-search words accepted, the second search
  // (step 4 while it runs), its results; then a theme, and the stop dialog.
  p->txtBusquedaEsp1->ponerTexto("shalom");
  p->cmdAceptar1->click();
  Guardar(p, sSalida + QStringLiteral("/principal_paso1_aceptado.png"));

  gFijarCederSiempre(true);
  QString sMientras;
  gFijarBomba([&] {
    QCoreApplication::processEvents();
    if (sMientras.isEmpty()) return;
    const bool bPaso2 = gnPaso == 2 && (p->prgProgreso2->value() >= 30 || gnCoincidencias1 >= 3000);
    const bool bPaso4 = gnPaso == 4 && p->fraPaso4->isVisible() && p->prgProgreso4->value() * 3 >= p->prgProgreso4->maximum();
    if (bPaso2 || bPaso4) {
      const QString sRuta = sMientras;
      sMientras.clear();
      Guardar(p, sRuta);
    }
  });
  sMientras = sSalida + QStringLiteral("/principal_paso2.png");
  p->cmdBuscar1->click();
  p->txtBusquedaEsp3->ponerTexto("MOSHE AARON");
  p->cmdAceptar3->click();
  Guardar(p, sSalida + QStringLiteral("/principal_paso3.png"));
  sMientras = sSalida + QStringLiteral("/principal_paso4.png");
  p->cmdBuscar3->click();
  Guardar(p, sSalida + QStringLiteral("/principal_paso5.png"));

  // "Imprimir" with a print server on a local socket: the dialog accepted, the printer's error
  // box, answered Cancel. One server takes the connection and never answers (a socket nobody
  // reads; the system queues the connections); the other answers every request with HTTP 500.
  const auto CapturarErrorImpresora = [&](bool bResponde500, const QString& sNombre) {
    QTemporaryDir carpeta;
    const QByteArray sSocket = (carpeta.path() + QStringLiteral("/servidor.sock")).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::snprintf(direccion.sun_path, sizeof direccion.sun_path, "%s", sSocket.constData());
    ::bind(fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion);
    ::listen(fd, 16);
    std::unique_ptr<QSocketNotifier> pAviso;
    // The connections answered stay open until the end, so that closing them never resets
    // what the program has not read yet.
    std::vector<int> aRespondidas;
    if (bResponde500) {
      pAviso = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(pAviso.get(), &QSocketNotifier::activated, [fd, &aRespondidas] {
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) return;
        static const char sRespuesta[] = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::write(c, sRespuesta, sizeof sRespuesta - 1);
        ::shutdown(c, SHUT_WR);
        aRespondidas.push_back(c);
      });
    }
    qputenv("CUPS_SERVER", sSocket);
    cupsSetServer(nullptr);
    QTimer vigia;
    vigia.setInterval(50);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      QWidget* pModal = QApplication::activeModalWidget();
      if (!pModal) return;
      if (pModal->objectName() == QStringLiteral("frmImpresora")) {
        if (auto* pBoton = pModal->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))) pBoton->click();
      } else if (auto* pCuadro = qobject_cast<QMessageBox*>(pModal)) {
        vigia.stop();
        Guardar(pCuadro, sSalida + QStringLiteral("/imprimir_%1.png").arg(sNombre));
        Guardar(p, sSalida + QStringLiteral("/principal_imprimir_%1.png").arg(sNombre));
        pCuadro->button(QMessageBox::Cancel)->click();
      }
    });
    vigia.start();
    p->cmdImprimirResultado->click();
    vigia.stop();
    pAviso.reset();
    for (const int c : aRespondidas) ::close(c);
    ::close(fd);
    qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
  };
  CapturarErrorImpresora(false, QStringLiteral("no_responde"));
  CapturarErrorImpresora(true, QStringLiteral("error_500"));
  std::printf("primera %d, segunda %d\n", gnCoincidencias1, gnCoincidencias3);

  p->cmdAtras5->click();
  p->optBusquedaTematica3->setChecked(true);
  p->cboBusquedaTematica3->setCurrentIndex(4);
  sMientras = sSalida + QStringLiteral("/principal_paso4_tema.png");
  p->cmdBuscar3->click();
  Guardar(p, sSalida + QStringLiteral("/principal_paso5_tema.png"));
  std::printf("tema %d\n", gnCoincidencias3);

  // The stop dialog over the second search, answered "Continuar" once it has been taken.
  p->cmdAtras5->click();
  sMientras.clear();
  bool bDialogo = false;
  gFijarBomba([&] {
    QCoreApplication::processEvents();
    if (bDialogo || gnPaso != 4 || !p->fraPaso4->isVisible() || gnCoincidencias3 < 1) return;
    bDialogo = true;
    QTimer::singleShot(0, [&] {
      QWidget* pDialogo = QApplication::activeModalWidget();
      if (!pDialogo) return;
      Guardar(pDialogo, sSalida + QStringLiteral("/detener_paso4.png"));
      Guardar(p, sSalida + QStringLiteral("/principal_detener.png"));
      if (auto* pBoton = pDialogo->findChild<QPushButton*>(QStringLiteral("cmdContinuar4"))) pBoton->click();
    });
    p->cmdCancelar4->click();
  });
  p->cmdBuscar3->click();
  gReiniciarCeder();

  p->cmdAtras5->click();
  p->showNormal();
  p->resize(gnPixeles(11000), gnPixeles(8000));
  Esperar(200);
  Guardar(p, sSalida + QStringLiteral("/principal_minimo.png"));
  // Steps 3 and 1 at the smallest size the window takes and at 760 x 560 pixels.
  const auto GuardarTamanos = [&](const QString& sPaso) {
    p->resize(1, 1);
    Esperar(200);
    Guardar(p, sSalida + QStringLiteral("/principal_%1_minimo.png").arg(sPaso));
    p->resize(760, 560);
    Esperar(200);
    Guardar(p, sSalida + QStringLiteral("/principal_%1_760x560.png").arg(sPaso));
  };
  GuardarTamanos(QStringLiteral("paso3"));

  // The reader at the design's minimum size: long Hebrew lines wrap.
  p->cmdAtras3->click();
  p->resize(gnPixeles(11000), gnPixeles(8000));
  p->findChild<QComboBox*>(QStringLiteral("cboLibros"))->setCurrentIndex(0);
  p->findChild<QComboBox*>(QStringLiteral("cboIdiomaLibro"))->setCurrentIndex(0);
  p->txtBibliaHeb->verticalScrollBar()->setValue(6);
  Guardar(p, sSalida + QStringLiteral("/principal_minimo_lector.png"));
  GuardarTamanos(QStringLiteral("paso1"));
  // The search-type list closed on its longest item.
  p->cboTipoBusqueda1->setCurrentIndex(1);
  Guardar(p, sSalida + QStringLiteral("/principal_paso1_atbash.png"));
  return 0;
}
