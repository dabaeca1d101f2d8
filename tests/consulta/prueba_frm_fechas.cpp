// The date converter window, driven by its controls' names: the lists at opening, the result
// boxes, the warning for an impossible date, the keys, and the window's life.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QAbstractButton>
#include <array>
#include <tuple>
#include <vector>

#include "EstadoLimpio.h"
#include "consulta/basFechas.h"
#include "consulta/frmFechas.h"
#include "plataforma/reloj.h"

// The test binary is linked with --wrap for MostrarAyuda: the window's calls land here and are
// recorded, whatever the help window itself does.
namespace {
// Each MostrarAyuda call, in order, as (topic, bSU, bDesdeFuera).
std::vector<std::tuple<int16_t, bool, bool>> gLlamadasAyuda;
}
// The symbol is MostrarAyuda(short, bool, bool) in Itanium mangling. Changing its parameter types
// changes the name, and the wrapper would stop catching the calls.
extern "C" void __wrap__Z12MostrarAyudasbb(int16_t nTema, bool bSU, bool bDesdeFuera) {
  gLlamadasAyuda.emplace_back(nTema, bSU, bDesdeFuera);
}

namespace {

// Only a visible top-level widget named frmFechas counts, so a closed window not yet deleted reads
// as none.
QWidget* Ventana() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmFechas") && w->isVisible()) return w;
  return nullptr;
}

template <class Control>
Control* Control_(const char* sNombre) {
  QWidget* w = Ventana();
  // Gives nullptr while no converter window is open.
  return w ? w->findChild<Control*>(QLatin1String(sNombre)) : nullptr;
}
QComboBox* Lista(const char* sNombre) { return Control_<QComboBox>(sNombre); }
QString Caja(const char* sNombre) { return Control_<QLineEdit>(sNombre)->text(); }
// Day, month, year, in that order. cVacio is the value of cleared boxes.
std::array<QString, 3> Resultado() { return {Caja("txtDiaFH"), Caja("txtMesFH"), Caja("txtAnoFH")}; }
const std::array<QString, 3> cVacio{};

// Fixes the clock at noon local time on the given date.
void FijarHoy(const QDate& d) {
  const int64_t llSegundos = QDateTime(d, QTime(12, 0)).toSecsSinceEpoch();
  gFijarReloj([llSegundos] { return llSegundos; });
}

// Chooses a Christian date in the lists as a user would.
void Elegir(int nDia, int nMes, int nAno) {
  // Item 0 of each list is day 01, month 01 and year 1900; 12/3/2005 gives indices 11, 2, 105.
  Lista("cboDiaF")->setCurrentIndex(nDia - 1);
  Lista("cboMesF")->setCurrentIndex(nMes - 1);
  Lista("cboAnoF")->setCurrentIndex(nAno - 1900);
}

void Pulsar(const char* sBoton) { Control_<QAbstractButton>(sBoton)->click(); }

// Lets a closed window be deleted.
void Vaciar() {
  // processEvents alone does not run deferred deletes outside an event loop, so those are sent
  // first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Each test starts with no recorded help calls and today as 12 March 2005. The destructor closes
// any converter left open and flushes its deletion, so the next test builds a new window.
class Conversor : public EstadoLimpio {
 protected:
  Conversor() {
    gLlamadasAyuda.clear();
    FijarHoy(QDate(2005, 3, 12));
  }
  ~Conversor() override {
    if (QWidget* w = Ventana()) w->close();
    Vaciar();
  }
  // Opens the window and makes it the active one, as the keys need.
  QWidget* Abrir() {
    gMostrarFechas();
    QWidget* w = Ventana();
    if (w) {
      QApplication::setActiveWindow(w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
};

TEST_F(Conversor, ListasAlAbrir) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  // Min equal to max means the window cannot be resized.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Zarvelin - Conversor de Fechas"));
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(w->minimumSize(), w->maximumSize());  // a fixed dialog

  struct Caso {
    const char* sLista;
    int nElementos;
    const char *sPrimero, *sUltimo;
    int nIndiceHoy;
  };
  // The indices 11, 2 and 105 come from today, 12/3/2005.
  for (const Caso& c : {Caso{"cboDiaF", 31, "01", "31", 11}, Caso{"cboMesF", 12, "01", "12", 2},
                        Caso{"cboAnoF", 200, "1900", "2099", 105}}) {
    QComboBox* pLista = Lista(c.sLista);
    ASSERT_NE(pLista, nullptr) << c.sLista;
    EXPECT_FALSE(pLista->isEditable()) << c.sLista;
    EXPECT_EQ(pLista->count(), c.nElementos) << c.sLista;
    EXPECT_EQ(pLista->itemText(0), QLatin1String(c.sPrimero)) << c.sLista;
    EXPECT_EQ(pLista->itemText(c.nElementos - 1), QLatin1String(c.sUltimo)) << c.sLista;
    EXPECT_EQ(pLista->currentIndex(), c.nIndiceHoy) << c.sLista;
  }
  EXPECT_EQ(Resultado(), cVacio);
  for (const char* sCaja : {"txtDiaFH", "txtMesFH", "txtAnoFH"}) EXPECT_TRUE(Control_<QLineEdit>(sCaja)->isReadOnly());
}

// The year list has no item for a today outside 1900 to 2099: it shows the nearest end.
TEST_F(Conversor, HoyFueraDeLosAnosDeLaLista) {
  struct Caso {
    QDate dHoy;
    int nDia, nMes, nAno;
  };
  // Day and month still follow today; only the year is clamped. 15/6/2150 gives 14, 5, 199 (2099),
  // and 31/1/1850 gives 30, 0, 0 (1900).
  for (const Caso& c : {Caso{QDate(2150, 6, 15), 14, 5, 199}, Caso{QDate(1850, 1, 31), 30, 0, 0},
                        Caso{QDate(2099, 12, 31), 30, 11, 199}, Caso{QDate(1900, 1, 1), 0, 0, 0}}) {
    FijarHoy(c.dHoy);
    Abrir();
    ASSERT_NE(Ventana(), nullptr);
    EXPECT_EQ(Lista("cboDiaF")->currentIndex(), c.nDia) << c.dHoy.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(Lista("cboMesF")->currentIndex(), c.nMes) << c.dHoy.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(Lista("cboAnoF")->currentIndex(), c.nAno) << c.dHoy.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(Resultado(), cVacio);
    // Closing and flushing inside the loop makes the next Abrir build a window that reads the new
    // clock.
    Ventana()->close();
    Vaciar();
  }
}

// Day and month are zero-padded to two digits. 11/3/2005 shows 30, 06, 5765 (Adar I), and a valid
// date shows no message box.
TEST_F(Conversor, FechaJudiaEnLasCajas) {
  struct Caso {
    int nDia, nMes, nAno;
    const char *sDia, *sMes, *sAno;
  };
  const Caso casos[] = {
      {27, 9, 2003, "01", "01", "5764"}, {11, 3, 2005, "30", "06", "5765"}, {12, 3, 2005, "01", "07", "5765"},
      {1, 1, 1900, "01", "05", "5660"},  {31, 12, 2099, "19", "04", "5860"}, {29, 2, 2000, "23", "06", "5760"},
  };
  Abrir();
  ASSERT_NE(Ventana(), nullptr);
  for (const Caso& c : casos) {
    Elegir(c.nDia, c.nMes, c.nAno);
    Pulsar("cmdConvertirF");
    EXPECT_EQ(Resultado(), (std::array<QString, 3>{c.sDia, c.sMes, c.sAno})) << c.nDia << "/" << c.nMes << "/" << c.nAno;
  }
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(Conversor, FechaImposibleAvisa) {
  Abrir();
  ASSERT_NE(Ventana(), nullptr);
  // A valid conversion first, so each impossible date is seen to clear boxes that held a result.
  Elegir(5, 11, 2002);
  Pulsar("cmdConvertirF");
  ASSERT_EQ(Resultado()[2], QStringLiteral("5763"));
  for (const auto& [nDia, nMes, nAno] : {std::tuple{29, 2, 1900}, std::tuple{31, 4, 2005}, std::tuple{30, 2, 2004}}) {
    // Cleared on each pass, so exactly one box per impossible date is demanded.
    cuadros.vistos.clear();
    Elegir(nDia, nMes, nAno);
    Pulsar("cmdConvertirF");
    ASSERT_EQ(cuadros.vistos.size(), 1u) << nDia << "/" << nMes << "/" << nAno;
    EXPECT_EQ(cuadros.vistos[0].texto, "La fecha elegida no es una fecha correcta.");
    EXPECT_EQ(cuadros.vistos[0].titulo, "Zarvelin");
    EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
    EXPECT_EQ(Resultado(), cVacio);
  }
}

// A shown result stays until the chosen date really changes, in any of the three lists.
TEST_F(Conversor, SoloUnCambioDeFechaBorraElResultado) {
  Abrir();
  ASSERT_NE(Ventana(), nullptr);
  const std::array<QString, 3> cHoy{QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("5765")};
  for (const char* sLista : {"cboDiaF", "cboMesF", "cboAnoF"}) {
    Elegir(12, 3, 2005);
    Pulsar("cmdConvertirF");
    ASSERT_EQ(Resultado(), cHoy) << sLista;
    QComboBox* pLista = Lista(sLista);
    const int nIndice = pLista->currentIndex();
    // Setting the current index again is no change and must keep the result.
    pLista->setCurrentIndex(nIndice);
    EXPECT_EQ(Resultado(), cHoy) << sLista;
    pLista->setCurrentIndex(nIndice + 1);
    EXPECT_EQ(Resultado(), cVacio) << sLista;
    Pulsar("cmdConvertirF");
    ASSERT_NE(Resultado(), cVacio) << sLista;
    pLista->setCurrentIndex(nIndice);  // the change back clears the new result too
    EXPECT_EQ(Resultado(), cVacio) << sLista;
  }
}

TEST_F(Conversor, IntroConvierteHoyEnSeguida) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  for (const char* sFoco : {"cboDiaF", "cboAnoF", "txtMesFH"}) {
    // The month goes away and back so that a result left by the previous pass is cleared. The date
    // ends as today, 12/3/2005, which is 1 Adar II 5765.
    Lista("cboMesF")->setCurrentIndex(0);
    Lista("cboMesF")->setCurrentIndex(2);
    ASSERT_EQ(Resultado(), cVacio);
    QWidget* pFoco = w->findChild<QWidget*>(QLatin1String(sFoco));
    pFoco->setFocus();
    // Return converts from a list or from a read-only result box alike.
    QTest::keyClick(pFoco, Qt::Key_Return);
    EXPECT_EQ(Resultado(), (std::array<QString, 3>{QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("5765")}))
        << sFoco;
  }
  // On a focused button Enter presses that button.
  Control_<QAbstractButton>("cmdSalirF")->setFocus();
  // Enter on the exit button closes the window; the flush lets it be deleted.
  QTest::keyClick(Control_<QAbstractButton>("cmdSalirF"), Qt::Key_Enter);
  Vaciar();
  EXPECT_EQ(Ventana(), nullptr);
}

TEST_F(Conversor, EscCierraYLaSiguienteAperturaEmpiezaDeNuevo) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  Elegir(27, 9, 2003);
  Pulsar("cmdConvertirF");
  ASSERT_NE(Resultado(), cVacio);
  // QPointer turns null once the window is really deleted, which proves Esc closed it and did not
  // just hide it.
  QPointer<QWidget> pVentana(w);
  QTest::keyClick(Lista("cboAnoF"), Qt::Key_Escape);
  Vaciar();
  EXPECT_TRUE(pVentana.isNull());
  EXPECT_EQ(Ventana(), nullptr);

  Abrir();
  ASSERT_NE(Ventana(), nullptr);
  // The reopened window again shows today, not 27/9/2003, and has no result.
  EXPECT_EQ(Lista("cboDiaF")->currentIndex(), 11);
  EXPECT_EQ(Lista("cboAnoF")->currentIndex(), 105);
  EXPECT_EQ(Resultado(), cVacio);
}

TEST_F(Conversor, AbrirOtraVezConservaSeleccionYResultado) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  Elegir(11, 3, 2005);
  Pulsar("cmdConvertirF");
  const auto cAntes = Resultado();
  // Opening again while the window is shown reuses it, so 11/3/2005 (day index 10) and its result
  // stay.
  gMostrarFechas();
  EXPECT_EQ(Ventana(), w);
  EXPECT_EQ(Lista("cboDiaF")->currentIndex(), 10);
  EXPECT_EQ(Lista("cboAnoF")->currentIndex(), 105);
  EXPECT_EQ(Resultado(), cAntes);
  int nVentanas = 0;
  // Counts hidden windows too, so a second window left hidden would also fail.
  for (QWidget* v : QApplication::topLevelWidgets()) nVentanas += v->objectName() == QLatin1String("frmFechas");
  EXPECT_EQ(nVentanas, 1);
}

TEST_F(Conversor, F1AbreElTemaDeFechas) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  struct Caso {
    const char* sFoco;
    Qt::KeyboardModifiers modificadores;
  };
  // F1 with any modifier, from a list, a box, a button or the frame, makes one call with topic 3,
  // false, true.
  for (const Caso& c : {Caso{"cboDiaF", Qt::NoModifier}, Caso{"txtAnoFH", Qt::ShiftModifier},
                        Caso{"cmdConvertirF", Qt::ControlModifier}, Caso{"fraFechas", Qt::AltModifier}}) {
    gLlamadasAyuda.clear();
    QWidget* pFoco = w->findChild<QWidget*>(QLatin1String(c.sFoco));
    QTest::keyClick(pFoco, Qt::Key_F1, c.modificadores);
    EXPECT_EQ(gLlamadasAyuda, (std::vector<std::tuple<int16_t, bool, bool>>{{3, false, true}})) << c.sFoco;
  }
  gLlamadasAyuda.clear();
  // Another function key must not reach the help.
  QTest::keyClick(Lista("cboDiaF"), Qt::Key_F2);
  EXPECT_TRUE(gLlamadasAyuda.empty());
  EXPECT_EQ(Ventana(), w);  // F1 leaves the converter open
}

// The window after a conversion, as a picture to look at (build/capturas/frmFechas.png).
TEST_F(Conversor, Captura) {
  QWidget* w = Abrir();
  ASSERT_NE(w, nullptr);
  Elegir(11, 3, 2005);
  Pulsar("cmdConvertirF");
  // Lets pending layout and painting finish before the window is grabbed.
  QCoreApplication::processEvents();
  const QString sCarpeta = QStringLiteral(ZV_CARPETA_COMPILACION "/capturas");
  QDir().mkpath(sCarpeta);
  // The test fails if the picture cannot be written.
  EXPECT_TRUE(w->grab().save(sCarpeta + QStringLiteral("/frmFechas.png")));
}

}  // namespace
