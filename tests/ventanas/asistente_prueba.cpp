/*
 * Test-fixture helpers that drive the main window as a user would. The constructor writes the
 * letter text into the data, and SetUp loads, shows and activates the window. The typing and
 * clicking helpers are chained by BuscarPrimero and BuscarSegundo. AlCeder and ResponderDialogo
 * run checks from inside a running search or an open modal dialog.
 */
#include "asistente_prueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "modal.h"
#include "plataforma/ceder.h"

namespace {
const std::string csRelleno = "bgdhzxtk";
// Concatenates the filler nVeces times; for example, Relleno(3) is 24 letters, and zero gives an
// empty string.
std::string Relleno(int nVeces) {
  std::string s;
  for (int i = 0; i < nVeces; ++i) s += csRelleno;
  return s;
}
}  // namespace

const std::string Asistente::csTexto =
    heb(Relleno(3) + "walvm" + Relleno(4) + "wbgadhlzxvtkm" + Relleno(3) + "qpT" + Relleno(3) + "crysys" +
        Relleno(5) + "m" + Relleno(2) + "m" + Relleno(3));
const std::string Asistente::csShalom = heb("Mvlaw");
const std::string Asistente::csShalomBuscado = heb("mvlaw");

Asistente::Asistente() { datos.escribir(csTexto); }

void Asistente::SetUp() {
  Cargar();
  p->show();
  p->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(p));
}

void Asistente::Escribir(CajaTexto* pCaja, const QString& sTeclas) {
  pCaja->setFocus();
  QTest::keyClicks(pCaja, sTeclas);
}

void Asistente::Vaciar(CajaTexto* pCaja) {
  pCaja->setFocus();
  pCaja->selectAll();
  QTest::keyClick(pCaja, Qt::Key_Delete);
}

void Asistente::Pulsar(QAbstractButton* pBoton) { QTest::mouseClick(pBoton, Qt::LeftButton); }

void Asistente::BuscarPrimero(const QString& sTermino) {
  Vaciar(p->txtBusquedaEsp1);
  Escribir(p->txtBusquedaEsp1, sTermino);
  // Accept comes before search, because the search button stays disabled until the term has been
  // accepted.
  Pulsar(p->cmdAceptar1);
  Pulsar(p->cmdBuscar1);
}

void Asistente::BuscarSegundo(const QString& sPalabras) {
  Vaciar(p->txtBusquedaEsp3);
  Escribir(p->txtBusquedaEsp3, sPalabras);
  Pulsar(p->cmdAceptar3);
  Pulsar(p->cmdBuscar3);
}

void Asistente::AlCeder(std::function<bool()> bListo, std::function<void()> fAccion) {
  gFijarCederSiempre(true);
  // The flag is shared between copies of the pump, so fAccion runs at most once over all yields.
  // Events are still processed on every yield afterwards.
  auto bHecho = std::make_shared<bool>(false);
  gFijarBomba([bListo, fAccion, bHecho] {
    QCoreApplication::processEvents();
    if (*bHecho || !bListo()) return;
    *bHecho = true;
    fAccion();
  });
}

void Asistente::ResponderDialogo(const char* sBoton, std::function<void(QWidget*)> fComprobar) {
  // The zero-delay shot fires inside the dialog's own event loop. A failed ASSERT only returns
  // from this lambda.
  AlAbrirseModal([sBoton, fComprobar](QWidget* pDialogo) {
    ASSERT_NE(pDialogo, nullptr);
    ASSERT_EQ(pDialogo->objectName(), QStringLiteral("frmMensajes"));
    if (fComprobar) fComprobar(pDialogo);
    QTest::mouseClick(pDialogo->findChild<QPushButton*>(QLatin1String(sBoton)), Qt::LeftButton);
  });
}

// Polls every 10 ms, then checks once more after the loop, so a condition met during the last wait
// still counts.
bool Asistente::Esperar(const std::function<bool()>& bCumplido, int nMilisegundos) {
  QElapsedTimer reloj;
  reloj.start();
  while (!bCumplido() && reloj.elapsed() < nMilisegundos) QTest::qWait(10);
  return bCumplido();
}

std::vector<std::string> Asistente::Avisos() const {
  std::vector<std::string> v;
  for (const auto& c : cuadros.vistos)
    if (c.icono == IconoCuadro::Exclamacion) v.push_back(c.texto);
  return v;
}

QColor FondoEtiqueta(const QWidget* pEtiqueta) {
  return pEtiqueta->autoFillBackground() ? pEtiqueta->palette().color(QPalette::Window) : QColor();
}
