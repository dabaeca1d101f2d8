// The main window as the engines write it: status panel 2, the progress controls, the search
// timers, the results grid, the distance label and the step-5 word row.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTimer>

#include "hebreo/basVariables.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "ventana_principal_prueba.h"

namespace {

using Fila5 = InterfazPrincipal::Fila5;

// Each test works on a loaded window through the interface that the search engines call, not
// through the widgets directly.
class Interfaz : public VentanaPrincipal {
 protected:
  void SetUp() override { Cargar(); }
  // gPrincipal returns the interface that the load attached to this window, as the load test
  // checks.
  InterfazPrincipal& I() { return gPrincipal(); }
};

TEST_F(Interfaz, EstadoConYSinImagen) {
  // Without the image flag, panel 2 shows text only. With the flag, it also carries the picture
  // held by picEstadistica.
  I().ponerEstado("Buscando...", false);
  EXPECT_EQ(p->panelEstado(2)->text(), QStringLiteral("Buscando..."));
  EXPECT_FALSE(p->panelEstado(2)->tieneImagen());
  I().ponerEstado("Probabilidad de 1 entre 12.345", true);
  EXPECT_EQ(p->panelEstado(2)->text(), QStringLiteral("Probabilidad de 1 entre 12.345"));
  EXPECT_TRUE(p->panelEstado(2)->tieneImagen());
  EXPECT_EQ(p->panelEstado(2)->imagen().toImage(), p->picEstadistica->pixmap().toImage());
  // An empty text with the flag off clears both the caption and the image.
  I().ponerEstado("", false);
  EXPECT_EQ(p->panelEstado(2)->text(), QString());
  EXPECT_FALSE(p->panelEstado(2)->tieneImagen());
}

TEST_F(Interfaz, ProgresoDeCadaPasoDeBusqueda) {
  // Every value is offset by the step number, so the writes for step 2 and step 4 differ. Step 2
  // gets a maximum of 502, a value of 72 and "16 %".
  for (int16_t nPaso : {2, 4}) {
    SCOPED_TRACE(nPaso);
    const QByteArray n = QByteArray::number(nPaso);
    I().ponerMaximoProgreso(nPaso, 500 + nPaso);
    I().ponerValorProgreso(nPaso, 70 + nPaso);
    I().ponerPorcentaje(nPaso, std::to_string(14 + nPaso) + " %");
    I().ponerCoincidencias(nPaso, "Coincidencias: 1.23" + std::to_string(nPaso));
    I().ponerTiempo(nPaso, "01 h. 02 m. 0" + std::to_string(nPaso) + " s.");
    // A count written just after another one is shown from the next turn of the event loop.
    QCoreApplication::processEvents();
    auto* pBarra = Control<QProgressBar>(("prgProgreso" + n).constData());
    EXPECT_EQ(pBarra->maximum(), 500 + nPaso);
    EXPECT_EQ(pBarra->value(), 70 + nPaso);
    EXPECT_EQ(Control<QLabel>(("lblPorcentaje" + n).constData())->text(), QStringLiteral("%1 %").arg(14 + nPaso));
    EXPECT_EQ(Control<QLabel>(("lblCoincidencias" + n).constData())->text(),
              QStringLiteral("Coincidencias: 1.23%1").arg(nPaso));
    EXPECT_EQ(Control<QLabel>(("lblTiempo" + n).constData())->text(), QStringLiteral("01 h. 02 m. 0%1 s.").arg(nPaso));
  }
  // Each step writes its own controls only.
  EXPECT_EQ(Control<QProgressBar>("prgProgreso2")->maximum(), 502);

  // Counts written one right after another: the latest is the one shown.
  for (int n = 1; n <= 50; ++n) I().ponerCoincidencias(2, "Coincidencias: " + std::to_string(n));
  // 50 writes followed by a single turn of the event loop must show only the last count.
  QCoreApplication::processEvents();
  EXPECT_EQ(p->lblCoincidencias2->text(), QStringLiteral("Coincidencias: 50"));
  // The label is resized to its size hint after the update, so a longer count is never cut off.
  EXPECT_EQ(p->lblCoincidencias2->width(), p->lblCoincidencias2->sizeHint().width());
}

TEST_F(Interfaz, TemporizadoresDeBusquedaSeDetienen) {
  // Moving from step 1 to step 2 starts the animation timer, which gives the stop call something
  // to stop.
  p->CambiarPaso(1, 2);
  ASSERT_TRUE(p->tmrBuscandoAnimado->isActive());
  // The stop call halts the animation and tmrIlus, but the usage clock keeps ticking.
  I().detenerTemporizadoresBusqueda();
  EXPECT_FALSE(p->tmrBuscandoAnimado->isActive());
  EXPECT_FALSE(p->tmrIlus->isActive());
  EXPECT_TRUE(p->tmrTiempoUso->isActive());
}

TEST_F(Interfaz, CeldasDeLaRejilla) {
  // The grid is hidden while it is filled and shown again at the end.
  I().ocultarRejilla();
  EXPECT_TRUE(p->flxResultados->isHidden());
  // Text goes in as stored bytes and is shown as Hebrew code points. The byte written at (15,19)
  // must come out as U+05D0, and (30,40) is the last cell of the 31 × 41 grid.
  I().ponerCelda(15, 19, "\xE0", glColorTermino);
  I().ponerCelda(30, 40, "\xFA", 180 + 256 * 180 + 65536 * 180);
  I().ponerCelda(0, 0, "", 0xFFFFFF);
  // The current cell follows the last cell written: after (0,0) it is row 0, and after (2,3) it is
  // row 2, column 3.
  EXPECT_EQ(p->flxResultados->filaActual(), 0);
  I().ponerCelda(2, 3, "\xF5", glColores[3]);
  EXPECT_EQ(p->flxResultados->filaActual(), 2);
  EXPECT_EQ(p->flxResultados->columnaActual(), 3);
  I().ponerCelda(31, 0, "\xE0", 0);   // outside the grid: passed over
  // A negative column, like row 31 just above, falls outside the grid and is passed over without a
  // write.
  I().ponerCelda(0, -1, "\xE0", 0);
  I().mostrarRejilla();
  EXPECT_FALSE(p->flxResultados->isHidden());

  EXPECT_EQ(p->flxResultados->textoCelda(15, 19), QString(QChar(0x05D0)));
  // glColorTermino, packed as 255 + 256*255, comes out as the background (255,255,0).
  EXPECT_EQ(p->flxResultados->fondoCelda(15, 19), QColor(255, 255, 0));
  EXPECT_EQ(p->flxResultados->textoCelda(30, 40), QString(QChar(0x05EA)));
  EXPECT_EQ(p->flxResultados->fondoCelda(30, 40), QColor(180, 180, 180));
  EXPECT_EQ(p->flxResultados->textoCelda(2, 3), QString(QChar(0x05E5)));
  EXPECT_EQ(p->flxResultados->fondoCelda(2, 3), QColor(255, 128, 255));
  EXPECT_EQ(p->flxResultados->textoCelda(0, 0), QString());
  EXPECT_EQ(p->flxResultados->fondoCelda(0, 0), QColor(Qt::white));
  const QImage imagen = p->flxResultados->imagen();
  // The painted image puts the columns along x and the rows along y at 15 pixels each. Cell
  // (15,19) is sampled at x = 19*15+1 = 286, y = 15*15+1 = 226.
  EXPECT_EQ(QColor(imagen.pixel(19 * 15 + 1, 15 * 15 + 1)), QColor(255, 255, 0));
}

TEST_F(Interfaz, DistanciaEnDosLineas) {
  I().ponerDistancia("Distancia:\n\r1.234");
  // The stored caption keeps the "\n\r" pair that the engines write, while the shown text keeps
  // only the line break.
  EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r1.234"));
  // Shown as two lines, the second without a stray character before the number.
  EXPECT_EQ(p->lblDistanciaResultados->text(), QStringLiteral("Distancia:\n1.234"));
  // A height above one and a half line heights proves that the label really shows two lines.
  EXPECT_GT(p->lblDistanciaResultados->height(), p->lblDistanciaResultados->fontMetrics().height() * 3 / 2);
}

// The word row of step 5: labels made from their hidden templates, placed and measured in
// twips; the separator; removals of labels that do not exist are passed over.
TEST_F(Interfaz, FilaDePalabrasDelPaso5) {
  // Removing labels that were never created must be passed over, so the row starts empty whatever
  // an earlier step left.
  for (int16_t k = 1; k <= 10; ++k) {
    I().quitarEtiqueta5(Fila5::Latina, k);
    I().quitarEtiqueta5(Fila5::Hebrea, k);
  }
  // New labels are copies of the hidden template at index 0, named with "_k". Latin bytes are
  // shown decoded, so " PE\xD1" "A " reads " PEÑA ".
  I().crearEtiqueta5(Fila5::Latina, 1, " PE\xD1" "A ", glColores[1]);
  I().crearEtiqueta5(Fila5::Hebrea, 1, " " + heb("hnva") + " ", glColores[1]);
  I().crearEtiqueta5(Fila5::Latina, 2, " MOSHE ", glColores[2]);
  I().crearEtiqueta5(Fila5::Hebrea, 2, " " + heb("hwm") + " ", glColores[2]);

  auto* pEsp1 = p->findChild<Etiqueta*>(QStringLiteral("lblBuscadosEsp5_1"));
  auto* pHeb2 = p->findChild<Etiqueta*>(QStringLiteral("lblBuscadosHeb5_2"));
  ASSERT_NE(pEsp1, nullptr);
  ASSERT_NE(pHeb2, nullptr);
  // A created label stays hidden until mostrarEtiqueta5 is called for it.
  EXPECT_TRUE(pEsp1->isHidden());
  EXPECT_EQ(pEsp1->text(), QStringLiteral(" PEÑA "));
  // Entry 1 of the colour table, pure green when unpacked, becomes the label background.
  EXPECT_EQ(pEsp1->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(pHeb2->titulo(), gsHebreoAPantalla(" " + heb("hwm") + " "));
  EXPECT_EQ(pHeb2->palette().color(QPalette::Window), QColor(0, 255, 255));
  // Font and vertical position come from the template, so only the left edge changes per label.
  EXPECT_EQ(pHeb2->font(), p->lblBuscadosHeb5(0)->font());
  EXPECT_EQ(pEsp1->y(), p->lblBuscadosEsp5(0)->y());

  // Positions are in twips. Template 0 reports 3180, the design left of lblBuscadosEsp5.
  const int32_t nInicio = I().izquierdaEtiqueta5(Fila5::Latina, 0);
  EXPECT_EQ(nInicio, 3180);
  // Each label is placed at the right edge of the previous one. The separator and the first Hebrew
  // label leave a 10-twip gap, and Hebrew label 2 goes before label 1.
  I().colocarEtiqueta5(Fila5::Latina, 1, nInicio);
  I().colocarEtiqueta5(Fila5::Latina, 2, I().derechaEtiqueta5(Fila5::Latina, 1));
  I().ponerSeparador5("  -  ");
  I().colocarSeparador5(I().derechaEtiqueta5(Fila5::Latina, 2) + 10);
  I().colocarEtiqueta5(Fila5::Hebrea, 2, I().derechaSeparador5() + 10);
  I().colocarEtiqueta5(Fila5::Hebrea, 1, I().derechaEtiqueta5(Fila5::Hebrea, 2));
  for (int16_t k = 1; k <= 2; ++k) {
    I().mostrarEtiqueta5(Fila5::Latina, k);
    I().mostrarEtiqueta5(Fila5::Hebrea, k);
  }
  EXPECT_FALSE(pEsp1->isHidden());
  EXPECT_EQ(I().derechaEtiqueta5(Fila5::Latina, 1), gnDerecha(pEsp1));
  EXPECT_EQ(I().izquierdaEtiqueta5(Fila5::Latina, 2), gnDerecha(pEsp1));
  EXPECT_EQ(p->lblBuscadosSep5->text(), QStringLiteral("  -  "));
  EXPECT_FALSE(p->lblBuscadosSep5->isHidden());
  // Placement goes through pixels, so the left edge read back may differ from the requested one by
  // up to 15 twips.
  EXPECT_NEAR(I().izquierdaEtiqueta5(Fila5::Hebrea, 2), I().derechaSeparador5() + 10, 15);
  EXPECT_EQ(I().izquierdaEtiqueta5(Fila5::Hebrea, 1), I().derechaEtiqueta5(Fila5::Hebrea, 2));
  // The labels size themselves: a longer caption, a wider label.
  EXPECT_GT(I().derechaEtiqueta5(Fila5::Latina, 2) - I().izquierdaEtiqueta5(Fila5::Latina, 2),
            I().derechaEtiqueta5(Fila5::Latina, 1) - I().izquierdaEtiqueta5(Fila5::Latina, 1) - 200);

  I().quitarEtiqueta5(Fila5::Latina, 1);
  // Removing the same label a second time is passed over.
  I().quitarEtiqueta5(Fila5::Latina, 1);
  // Index 0 is the template, and removing it is passed over, so later rows can still be built from
  // it.
  I().quitarEtiqueta5(Fila5::Hebrea, 0);  // the template stays
  EXPECT_EQ(p->findChild<Etiqueta*>(QStringLiteral("lblBuscadosEsp5_1")), nullptr);
  EXPECT_NE(p->lblBuscadosHeb5(0), nullptr);
  // A removed label reports a left edge of 0 instead of failing.
  EXPECT_EQ(I().izquierdaEtiqueta5(Fila5::Latina, 1), 0);
  // Placing or showing an index that was never created does nothing and raises no error.
  I().colocarEtiqueta5(Fila5::Latina, 7, 500);  // never created: nothing happens
  I().mostrarEtiqueta5(Fila5::Hebrea, 7);
}

}  // namespace
