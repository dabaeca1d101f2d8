// Start-up: the splash window, and after its four seconds the main window (or, on a first
// run, the help start page, which leads on to it), shown maximised; the main window is
// loaded once per run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "TuberiaVigilada.h"
#include "plataforma/qt/twips.h"
#include "ventana_principal_prueba.h"
#include "ventanas/Principal.h"
#include "ventanas/frmPresentacion.h"

namespace {

// The main window loads once per process: each of these tests needs a process of its own,
// which is how ctest runs them.
bool gbArrancado = false;

class Arranque : public VentanaPrincipal {
 protected:
  // The help start page of a first run, open: the main window already loaded behind it, hidden.
  static QWidget* PaginaDeInicio() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmAyuda") && w->isVisible()) return w;
    return nullptr;
  }

  void Arrancar(const char* sConfiguracion, bool bPrimeraVez = false) {
    if (sConfiguracion) EscribirInfoBytes("ORM.INI", sConfiguracion);
    QPointer<frmPresentacion> pPresentacion = new frmPresentacion;
    pPresentacion->show();
    EXPECT_EQ(pPresentacion->size(), QSize(gnPixeles(5985), gnPixeles(6000)));
    EXPECT_TRUE(pPresentacion->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(pPresentacion->Timer1->interval(), 4000);
    EXPECT_TRUE(pPresentacion->Timer1->isActive());
    EXPECT_EQ(frmPrincipal::instancia(), nullptr);

    pPresentacion->Timer1->start(0);  // the four seconds, at once
    QTRY_VERIFY(frmPrincipal::instancia() != nullptr);
    p = frmPrincipal::instancia();
    if (bPrimeraVez) {
      QWidget* pAyuda = PaginaDeInicio();
      ASSERT_TRUE(pAyuda);
      EXPECT_FALSE(p->isVisible());
      EXPECT_EQ(pAyuda->findChild<QComboBox*>(QStringLiteral("cboAyuda"))->currentIndex(), 0);
      auto* pIniciar = pAyuda->findChild<QAbstractButton*>(QStringLiteral("cmdIniciar"));
      ASSERT_TRUE(pIniciar && !pIniciar->isHidden());
      pIniciar->click();
      BorrarPendientes();
      EXPECT_FALSE(PaginaDeInicio());
    } else {
      EXPECT_FALSE(PaginaDeInicio());
    }
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Zarvelin"));
    BorrarPendientes();
    EXPECT_TRUE(pPresentacion.isNull());

    // Loaded once: the same window, and after it has closed, none.
    EXPECT_EQ(gpCargarPrincipal(), p.data());
    p->close();
    BorrarPendientes();
    EXPECT_EQ(gpCargarPrincipal(), nullptr);
    EXPECT_TRUE(cuadros.vistos.empty());
  }
};

#define UNA_VEZ_POR_PROCESO()                                                      \
  if (gbArrancado) GTEST_SKIP() << "needs a process of its own (ctest gives it one)"; \
  gbArrancado = true

TEST_F(Arranque, ConfiguracionNAbreLaVentanaPrincipal) {
  UNA_VEZ_POR_PROCESO();
  Arrancar("[AYUDA]\r\nSTARTUP=N\r\n");
}

TEST_F(Arranque, ConfiguracionEnMinusculaAbreLaVentanaPrincipal) {
  UNA_VEZ_POR_PROCESO();
  Arrancar("[AYUDA]\r\nSTARTUP=s\r\n");
}

// No settings file: the help start page, the main window loaded behind it, hidden, until
// "Iniciar" shows it.
TEST_F(Arranque, PrimeraEjecucionLlegaALaVentanaPrincipal) {
  UNA_VEZ_POR_PROCESO();
  Arrancar(nullptr, true);
}

// A settings file that is a FIFO reads as no file: the help start page, not a splash that
// stays for ever.
TEST_F(Arranque, ConfiguracionQueEsUnaTuberiaAbreLaPaginaDeInicio) {
  UNA_VEZ_POR_PROCESO();
  TuberiaVigilada tuberia(Info() / "ORM.INI");
  Arrancar(nullptr, true);
  EXPECT_FALSE(tuberia.rescatada()) << "the splash waited in open() for a writer";
  EXPECT_EQ(std::filesystem::symlink_status(Info() / "ORM.INI").type(), std::filesystem::file_type::fifo);
}

}  // namespace
