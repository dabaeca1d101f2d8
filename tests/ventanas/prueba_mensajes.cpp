// The stop-search dialog: each screen's texts and buttons, each button's code, Esc and the
// system's close command choosing nothing.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>
#include <algorithm>
#include <vector>

#include "modal.h"
#include "ventanas/frmMensajes.h"

namespace {

// Searches every descendant of the dialog, not just direct children, so buttons inside nested
// containers are found by their object name.
QPushButton* Boton(QWidget* pDialogo, const char* sNombre) {
  return pDialogo->findChild<QPushButton*>(QLatin1String(sNombre));
}

// Every screen's text starts with this line; the dialog's texts break lines with CR LF, so the
// expected strings keep "\r\n" to compare equal.
const QString csLinea1 = QStringLiteral("Está a punto de detener el proceso de búsqueda.\r\n");
// Shown only when there are no results yet: the texts expected with bResultados true leave it out.
const QString csLineaNada = QStringLiteral("Aún no se ha encontrado ninguna coincidencia.\r\n");

// Each case gives the screen, whether results exist, the button clicked and the code expected
// back. On screen 4, cmdAbortar42 answers 2 and cmdAbortar41 answers 1; stop is 3 and continue 4
// on both screens.
TEST(Mensajes, CadaBotonDevuelveSuCodigo) {
  struct Caso {
    int16_t nPantalla;
    bool bResultados;
    const char* sBoton;
    int16_t nCodigo;
  };
  for (const Caso c : {Caso{2, false, "cmdAbortar2", 1}, Caso{2, false, "cmdContinuar2", 4},
                       Caso{2, true, "cmdDetener2", 3}, Caso{2, true, "cmdAbortar2", 1},
                       Caso{4, true, "cmdAbortar42", 2}, Caso{4, true, "cmdAbortar41", 1},
                       Caso{4, true, "cmdDetener4", 3}, Caso{4, false, "cmdContinuar4", 4}}) {
    bool bVisto = false;
    // The handler is set before gnMostrarMensaje blocks on the dialog; bVisto, set inside it,
    // shows the code below came from a click on a shown dialog.
    AlAbrirseModal([&](QWidget* w) {
      ASSERT_NE(w, nullptr);
      bVisto = true;
      QTest::mouseClick(Boton(w, c.sBoton), Qt::LeftButton);
    });
    // Streaming the button's name tells which case failed.
    EXPECT_EQ(gnMostrarMensaje(c.nPantalla, c.bResultados), c.nCodigo) << c.sBoton;
    EXPECT_TRUE(bVisto);
  }
}

TEST(Mensajes, PantallaDosSinYConResultados) {
  AlAbrirseModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zarvelin"));
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_TRUE(w->isModal());
    // Neither the close hint nor the min/max hints may be set, so the title bar offers no way out
    // but the buttons.
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(w->size(), QSize(403, 124));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTexto2"))->text(),
              csLinea1 + csLineaNada +
                  QStringLiteral("¿Desea 'Abortar la búsqueda' y volver a la pantalla principal o 'Continuar' con "
                                 "el proceso?"));
    // Both screens share one dialog: screen 2 must hide screen 4's label and buttons.
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("lblTexto4"))->isVisible());
    // "Detener búsqueda" shows, greyed, when nothing has been found.
    EXPECT_TRUE(Boton(w, "cmdDetener2")->isVisible());
    // Present but greyed, so the row keeps its three places.
    EXPECT_FALSE(Boton(w, "cmdDetener2")->isEnabled());
    for (const char* s : {"cmdAbortar2", "cmdContinuar2"}) EXPECT_TRUE(Boton(w, s)->isVisible() && Boton(w, s)->isEnabled());
    for (const char* s : {"cmdAbortar42", "cmdAbortar41", "cmdDetener4", "cmdContinuar4"})
      EXPECT_FALSE(Boton(w, s)->isVisible()) << s;
    // Clicking a button closes the dialog, letting gnMostrarMensaje return before the next handler
    // is set.
    Boton(w, "cmdContinuar2")->click();
  });
  gnMostrarMensaje(2, false);

  // With results the "nothing found" line goes and the question adds the option to stop and show
  // what was found.
  AlAbrirseModal([](QWidget* w) {
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTexto2"))->text(),
              csLinea1 + QStringLiteral("¿Desea 'Abortar la búsqueda' y volver a la pantalla principal, 'Detener la "
                                        "búsqueda' y mostrar los resultados obtenidos hasta el momento o 'Continuar' "
                                        "con el proceso?"));
    EXPECT_TRUE(Boton(w, "cmdDetener2")->isEnabled());
    // Left to right: abort, stop, continue.
    EXPECT_LT(Boton(w, "cmdAbortar2")->x(), Boton(w, "cmdDetener2")->x());
    EXPECT_LT(Boton(w, "cmdDetener2")->x(), Boton(w, "cmdContinuar2")->x());
    Boton(w, "cmdContinuar2")->click();
  });
  gnMostrarMensaje(2, true);
}

TEST(Mensajes, PantallaCuatroSinYConResultados) {
  AlAbrirseModal([](QWidget* w) {
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTexto4"))->text(),
              csLinea1 + csLineaNada +
                  QStringLiteral("¿Desea 'Abortar totalmente' la búsqueda y volver a la pantalla principal, 'Abortar "
                                 "el 2º proceso' y volver a la pantalla anterior o 'Continuar' con el proceso?"));
    // Screen 4 is the mirror of screen 2: screen 2's label and buttons stay hidden.
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("lblTexto2"))->isVisible());
    EXPECT_FALSE(Boton(w, "cmdDetener4")->isEnabled());
    for (const char* s : {"cmdAbortar2", "cmdDetener2", "cmdContinuar2"}) EXPECT_FALSE(Boton(w, s)->isVisible()) << s;
    Boton(w, "cmdContinuar4")->click();
  });
  gnMostrarMensaje(4, false);

  AlAbrirseModal([](QWidget* w) {
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTexto4"))->text(),
              csLinea1 + QStringLiteral("¿Desea 'Abortar totalmente' la búsqueda y volver a la pantalla principal, "
                                        "'Abortar el 2º proceso' y volver a la pantalla anterior, 'Detener la "
                                        "búsqueda' y mostrar los resultados obtenidos hasta el momento o 'Continuar' "
                                        "con el proceso?"));
    // Four buttons from left to right: everything, the second process, stop, continue.
    const char* asOrden[] = {"cmdAbortar42", "cmdAbortar41", "cmdDetener4", "cmdContinuar4"};
    // Every button must be visible and enabled; from the second on, each must lie right of the one
    // before it.
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(Boton(w, asOrden[i])->isVisible() && Boton(w, asOrden[i])->isEnabled()) << asOrden[i];
      if (i > 0) EXPECT_LT(Boton(w, asOrden[i - 1])->x(), Boton(w, asOrden[i])->x());
    }
    Boton(w, "cmdContinuar4")->click();
  });
  gnMostrarMensaje(4, true);
}

// Each caption has the room it needs: its text and the style's margins, the buttons of a row
// inside the dialog and apart from each other.
TEST(Mensajes, CadaTituloCabeEnSuBoton) {
  // Both screens run with results so every button is shown: three on screen 2, four on screen 4.
  for (const int16_t nPantalla : {2, 4}) {
    AlAbrirseModal([nPantalla](QWidget* w) {
      std::vector<QPushButton*> aBotones;
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) aBotones.push_back(b);
      // Sorted by x so that neighbours in the vector are neighbours on screen.
      std::sort(aBotones.begin(), aBotones.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
      EXPECT_EQ(aBotones.size(), nPantalla == 2 ? 3u : 4u);
      for (size_t i = 0; i < aBotones.size(); ++i) {
        const QPushButton* b = aBotones[i];
        const QStyle* s = b->style();
        // The room a caption needs: its text measured with the mnemonic ampersand not drawn, plus
        // the style's button margin and a frame on each side.
        const int nMargenes = s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                              2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        EXPECT_GE(b->width(), b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + nMargenes)
            << b->objectName().toStdString();
        EXPECT_TRUE(w->rect().contains(b->geometry())) << b->objectName().toStdString();
        if (i > 0) {
          // right() is x + width - 1, so a button at x 10 with width 80 ends at 89 and the next
          // must start at 90 or later: no overlap.
          EXPECT_LT(aBotones[i - 1]->geometry().right(), b->x()) << b->objectName().toStdString();
        }
      }
      // The right-most button is continue on both screens, so this closes the dialog without
      // another choice.
      aBotones.back()->click();
    });
    gnMostrarMensaje(nPantalla, true);
  }
}

TEST(Mensajes, EscYCerrarNoEligenNada) {
  bool bSigueAbierto = false;
  AlAbrirseModal([&](QWidget* w) {
    // Esc and a close request are sent first, then pending events are processed so that any close
    // they caused has taken effect before the check.
    QTest::keyClick(w, Qt::Key_Escape);
    w->close();
    QApplication::processEvents();
    // The dialog must still be shown and still be the active modal window.
    bSigueAbierto = w->isVisible() && QApplication::activeModalWidget() == w;
    Boton(w, "cmdDetener4")->click();
  });
  // Only the later click on stop answers: 3 proves neither Esc nor the close left an answer of its
  // own.
  EXPECT_EQ(gnMostrarMensaje(4, true), 3);
  EXPECT_TRUE(bSigueAbierto);
}

}  // namespace
