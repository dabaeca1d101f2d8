// Start-up: the splash window, and after its four seconds the main window (or, on a first
// run, the help start page, which leads on to it), shown maximised; the main window is
// loaded once per run.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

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
  void Arrancar(const char* sConfiguracion) {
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

// No settings file: the help start page, which for now leads straight on to the main window.
TEST_F(Arranque, PrimeraEjecucionLlegaALaVentanaPrincipal) {
  UNA_VEZ_POR_PROCESO();
  Arrancar(nullptr);
}

}  // namespace
