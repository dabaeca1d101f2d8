// The program's message boxes as the user meets them: what closes them and what they answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "hebreo/basFormatos.h"
#include "plataforma/cuadros.h"
#include "ventanas/CuadrosQt.h"

namespace {

class CuadrosQt : public ::testing::Test {
 protected:
  CuadrosQt() { gInstalarCuadrosQt(); }
  ~CuadrosQt() override { gFijarRespondedorCuadros(nullptr); }

  // Runs fEnElCuadro on the box once it is shown, then fCerrar if it is still open.
  static void alMostrarse(std::function<void(QMessageBox&)> fEnElCuadro) {
    QTimer::singleShot(0, [fEnElCuadro] {
      auto* cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(cuadro, nullptr);
      fEnElCuadro(*cuadro);
    });
  }
  // Esc as the user presses it: to the control that has the focus.
  static void pulsarEscape(QMessageBox& cuadro) {
    QWidget* pFoco = QApplication::focusWidget();
    QTest::keyClick(pFoco && cuadro.isAncestorOf(pFoco) ? pFoco : &cuadro, Qt::Key_Escape);
  }
};

// Neither Esc nor a close of the window answers the question: only Yes or No does.
TEST_F(CuadrosQt, PreguntaSoloSeCierraConSiONo) {
  for (const auto& [eBoton, nEsperada] : {std::pair{QMessageBox::Yes, cnRespuestaSi}, std::pair{QMessageBox::No, cnRespuestaNo}}) {
    bool bTrasEscape = false, bTrasCerrar = false, bBotonCerrar = true;
    alMostrarse([&, eBoton = eBoton](QMessageBox& cuadro) {
      pulsarEscape(cuadro);
      bTrasEscape = cuadro.isVisible();
      cuadro.close();
      bTrasCerrar = cuadro.isVisible();
      bBotonCerrar = cuadro.windowFlags().testFlag(Qt::WindowCloseButtonHint);
      cuadro.button(eBoton)->click();
    });
    EXPECT_EQ(gnPreguntar("¿Está seguro de que desea salir del programa?"), nEsperada);
    EXPECT_TRUE(bTrasEscape) << "Esc cerró la pregunta";
    EXPECT_TRUE(bTrasCerrar) << "cerrar la ventana cerró la pregunta";
    EXPECT_FALSE(bBotonCerrar) << "la pregunta tiene botón de cerrar";
  }
}

// The error reporter is answered Cancel by Esc, and the warning closes with it.
TEST_F(CuadrosQt, EscapeEnLosDemasCuadros) {
  QString sTexto, sTitulo;
  alMostrarse([&](QMessageBox& cuadro) {
    sTexto = cuadro.text();
    sTitulo = cuadro.windowTitle();
    pulsarEscape(cuadro);
  });
  EXPECT_EQ(gnMostrarError("gBuscar1", 53, "File not found"), cnRespuestaCancelar);
  EXPECT_EQ(sTexto, "Se ha producido un error 53 (File not found).");
  EXPECT_EQ(sTitulo, "Zarvelin");

  alMostrarse([&](QMessageBox& cuadro) { cuadro.button(QMessageBox::Retry)->click(); });
  EXPECT_EQ(gnMostrarError("gBuscar1", 53, "File not found"), cnRespuestaReintentar);

  bool bCerrado = false;
  alMostrarse([&](QMessageBox& cuadro) {
    pulsarEscape(cuadro);
    bCerrado = !cuadro.isVisible();
    if (!bCerrado) cuadro.button(QMessageBox::Ok)->click();
  });
  gMostrarAviso("aviso");
  EXPECT_TRUE(bCerrado);
}

}  // namespace
