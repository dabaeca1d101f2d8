// A running search stopped through "&Cancelar" and the stop dialog, answered each way from
// inside one of the search's yields; the close refused meanwhile; clicks that would start a
// second step change inside the first one; the whole road with the keyboard alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "asistente_prueba.h"
#include "hebreo/basVariables.h"

namespace {

const QColor ccAmarillo(255, 255, 0);

struct Parada {
  const char* sBoton;    // the dialog's button
  bool bConResultados;   // pressed once the search has found something
  bool bTeclaEsc;        // "&Cancelar" pressed with Esc instead of the mouse
  int16_t nPaso;         // the step the wizard ends in
  int16_t nCuenta;       // matches or results then
};

// The dialog's texts, its enabled "Detener" and the search timers while it is open.
void ComprobarDialogo(QWidget* pDialogo, frmPrincipal* p, int nPantalla, bool bConResultados) {
  const QString n = QString::number(nPantalla);
  auto* pTexto = pDialogo->findChild<QLabel*>(QStringLiteral("lblTexto") + n);
  ASSERT_NE(pTexto, nullptr);
  EXPECT_TRUE(pTexto->isVisible());
  EXPECT_EQ(pTexto->text().contains(QStringLiteral("Aún no se ha encontrado ninguna coincidencia.")), !bConResultados);
  const char* sDetener = nPantalla == 2 ? "cmdDetener2" : "cmdDetener4";
  EXPECT_EQ(pDialogo->findChild<QPushButton*>(QLatin1String(sDetener))->isEnabled(), bConResultados);
  EXPECT_FALSE(p->tmrBuscandoAnimado->isActive());
  EXPECT_FALSE(p->tmrIlus->isActive());
  EXPECT_TRUE(p->tmrTiempoUso->isActive());
}

TEST_F(Asistente, DetenerLaPrimeraBusqueda) {
  const Parada casos[] = {
      {"cmdAbortar2", false, false, 1, 0},  {"cmdAbortar2", true, true, 1, 1},
      {"cmdDetener2", true, false, 3, 1},   {"cmdContinuar2", false, true, 3, 2},
      {"cmdContinuar2", true, false, 3, 2},
  };
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  for (const Parada& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sBoton << (c.bConResultados ? " con resultados" : ""));
    if (gnPaso == 3) Pulsar(p->cmdAtras3);
    ASSERT_EQ(gnPaso, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));  // again, after the last dialog
    cuadros.vistos.clear();
    bool bAbierto = false;
    bool bTemporizadoresTrasContinuar = false;
    AlCeder([&] { return gnPaso == 2 && gnCoincidencias1 >= (c.bConResultados ? 1 : 0); },
            [&] {
              ResponderDialogo(c.sBoton, [&](QWidget* pDialogo) {
                bAbierto = true;
                ComprobarDialogo(pDialogo, p, 2, c.bConResultados);
              });
              if (c.bTeclaEsc) {
                QTest::keyClick(p, Qt::Key_Escape);
              } else {
                Pulsar(p->cmdCancelar2);
              }
              // After "Continuar" the search goes on in step 2 with its timers running again.
              bTemporizadoresTrasContinuar = gnPaso == 2 && p->tmrBuscandoAnimado->isActive() && p->tmrIlus->isActive();
            });
    Pulsar(p->cmdBuscar1);
    EXPECT_TRUE(bAbierto);
    EXPECT_EQ(gnPaso, c.nPaso);
    EXPECT_EQ(gnCoincidencias1, c.nCuenta);
    EXPECT_TRUE(Avisos().empty());  // a stopped search adds no warning
    EXPECT_EQ(p->panelEstado(2)->text(), QString());
    EXPECT_EQ(bTemporizadoresTrasContinuar, std::string(c.sBoton) == "cmdContinuar2");
    EXPECT_FALSE(p->tmrBuscandoAnimado->isActive());
    if (c.nPaso == 1) {
      EXPECT_TRUE(p->fraPaso1->isVisible() && p->fraBiblia->isVisible());
      EXPECT_TRUE(p->cmdBuscar1->isEnabled());
      EXPECT_EQ(p->botonCancelar(), p->cmdSalir1);
    } else {
      EXPECT_TRUE(p->fraPaso3->isVisible() && p->fraResultados->isVisible());
      EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r%1").arg(c.nCuenta));
      EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r1"));  // match 1 drawn
      EXPECT_EQ(p->botonCancelar(), p->cmdAtras3);
    }
  }
}

TEST_F(Asistente, DetenerLaSegundaBusqueda) {
  const Parada casos[] = {
      {"cmdAbortar42", false, false, 1, 0}, {"cmdAbortar41", true, true, 3, 1},
      {"cmdAbortar41", false, false, 3, 0}, {"cmdDetener4", true, false, 5, 1},
      {"cmdContinuar4", false, true, 5, 2}, {"cmdContinuar4", true, false, 5, 2},
  };
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  for (const Parada& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sBoton << (c.bConResultados ? " con resultados" : ""));
    if (gnPaso == 5) Pulsar(p->cmdAtras5);
    if (gnPaso == 1) Pulsar(p->cmdBuscar1);
    ASSERT_EQ(gnPaso, 3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));  // again, after the last dialog
    gnResultadoActual1 = 2;  // the match on show before the second search
    cuadros.vistos.clear();
    bool bAbierto = false;
    AlCeder([&] { return gnPaso == 4 && p->fraPaso4->isVisible() && gnCoincidencias3 >= (c.bConResultados ? 1 : 0); },
            [&] {
              ResponderDialogo(c.sBoton, [&](QWidget* pDialogo) {
                bAbierto = true;
                ComprobarDialogo(pDialogo, p, 4, c.bConResultados);
              });
              if (c.bTeclaEsc) {
                QTest::keyClick(p, Qt::Key_Escape);
              } else {
                Pulsar(p->cmdCancelar4);
              }
            });
    BuscarSegundo(QStringLiteral("bgd"));
    EXPECT_TRUE(bAbierto);
    EXPECT_EQ(gnPaso, c.nPaso);
    EXPECT_EQ(gnCoincidencias3, c.nCuenta);
    EXPECT_TRUE(Avisos().empty());
    EXPECT_FALSE(p->tmrBuscandoAnimado->isActive());
    switch (c.nPaso) {
      case 1:
        EXPECT_TRUE(p->fraPaso1->isVisible() && p->fraBiblia->isVisible());
        EXPECT_EQ(p->panelEstado(2)->text(), QString());
        break;
      case 3:
        // Back to the first-search results: the match that was on show, the entry as typed.
        EXPECT_TRUE(p->fraPaso3->isVisible() && p->fraResultados->isVisible());
        EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r3"));
        EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("2 de\n\r2"));
        EXPECT_EQ(p->txtBusquedaEsp3->texto(), "BGD");
        EXPECT_EQ(p->panelEstado(2)->text(), QString());
        break;
      default:
        EXPECT_TRUE(p->fraPaso5->isVisible() && p->fraResultados->isVisible());
        EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r%1").arg(c.nCuenta));
        EXPECT_EQ(gnResultadoActual3, 1);
        EXPECT_TRUE(p->panelEstado(2)->tieneImagen());  // the probability of result 1
        break;
    }
  }
}

// The close box while a search runs: refused with the warning, and the search goes on.
TEST_F(Asistente, CierreRehusadoMientrasBusca) {
  bool bCerrada = true;
  AlCeder([] { return gnPaso == 2; }, [&] { bCerrada = p->close(); });
  BuscarPrimero(QStringLiteral("shalom"));
  EXPECT_FALSE(bCerrada);
  EXPECT_EQ(Avisos(), std::vector<std::string>{"En este momento se está realizando una búsqueda. Si desea salir, "
                                               "pulse el botón 'Cancelar'."});
  EXPECT_EQ(gnPaso, 3);
  EXPECT_EQ(gnCoincidencias1, 2);
  EXPECT_EQ(frmPrincipal::instancia(), p.data());
}

// While step 3 builds the step-4 rows (it yields), its frame is still on screen but takes no
// input: its buttons, options and Esc start nothing; the second search runs once.
TEST_F(Asistente, ElPaso3NoRespondeMientrasSeVa) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  int nDialogos = 0;
  bool bVisto = false;
  AlCeder([&] { return gnPaso == 4 && p->fraPaso3->isVisible(); },
          [&] {
            bVisto = true;
            EXPECT_FALSE(p->fraPaso3->isEnabled());
            EXPECT_FALSE(p->fraPaso4->isVisible());
            Pulsar(p->optBusquedaTematica3);
            for (QPushButton* b : {p->cmdAtras3, p->cmdBuscar3, p->cmdAceptar3}) Pulsar(b);
            p->cmdBuscar3->click();
            QTest::keyClick(p, Qt::Key_Escape);
            QTest::keyClick(p, Qt::Key_B, Qt::AltModifier);
            QTest::qWait(150);  // a mnemonic clicks 100 ms after its key
            nDialogos += QApplication::activeModalWidget() != nullptr;
          });
  BuscarSegundo(QStringLiteral("bgd"));
  EXPECT_TRUE(bVisto);
  EXPECT_EQ(nDialogos, 0);
  EXPECT_EQ(gnPaso, 5);
  EXPECT_EQ(gsModo3, "L");
  EXPECT_TRUE(p->optBusquedaEsp3->isChecked());
  EXPECT_TRUE(p->fraPaso3->isEnabled());
  EXPECT_EQ(gnCoincidencias3, 2);
  EXPECT_TRUE(Avisos().empty());
}

// "&Cancelar" reached by its mnemonic clicks 100 ms later; when the search has ended by then,
// the click finds step 3 and opens no dialog. Alt+B during the search finds no "&Buscar".
TEST_F(Asistente, ClicTardioDeCancelarTrasLaBusqueda) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  int nDialogos = 0;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ++nDialogos;
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdContinuar2")), Qt::LeftButton);
    }
  });
  vigia.start(10);
  AlCeder([] { return gnPaso == 2; },
          [&] {
            QTest::keyClick(p, Qt::Key_B, Qt::AltModifier);
            QTest::keyClick(p, Qt::Key_C, Qt::AltModifier);
          });
  Pulsar(p->cmdBuscar1);
  ASSERT_EQ(gnPaso, 3);
  QTest::qWait(250);
  EXPECT_EQ(nDialogos, 0);
  EXPECT_EQ(gnPaso, 3);
  EXPECT_EQ(gnCoincidencias1, 2);
  EXPECT_TRUE(p->fraPaso3->isVisible());
}

// Alt+B and Esc typed before the mnemonic's click lands (100 ms after its key): the keys act in
// the order typed. The click starts the search first; Esc then presses step 2's "&Cancelar",
// never step 1's "&Salir" with its quit question.
TEST_F(Asistente, EscTrasElAtajoDeBuscar) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  ASSERT_TRUE(p->cmdBuscar1->isEnabled());
  cuadros.responder(cnRespuestaNo);  // a quit question, should one open
  int16_t nPasoDelDialogo = 0;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != QStringLiteral("frmMensajes")) return;
    nPasoDelDialogo = gnPaso;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAbortar2")), Qt::LeftButton);
  });
  vigia.start(10);
  AlCeder([] { return false; }, [] {});  // every yield of the search serves the events
  // Through the window, as the window system hands keys over.
  QTest::keyClick(p->windowHandle(), Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(p->windowHandle(), Qt::Key_Escape);
  ASSERT_TRUE(Esperar([&] { return nPasoDelDialogo != 0; }));
  EXPECT_EQ(nPasoDelDialogo, 2);
  EXPECT_TRUE(cuadros.vistos.empty());
  EXPECT_EQ(gnPaso, 1);  // "Abortar"
}

// Tab, typing, the mnemonics, Enter on a focused button and Esc take the user along the whole
// road and back, without the mouse.
TEST_F(Asistente, TodoElCaminoConElTeclado) {
  auto foco = [] { return QApplication::focusWidget(); };
  auto tabularHasta = [&](QWidget* pDestino) {
    for (int i = 0; i < 30 && foco() != pDestino; ++i) QTest::keyClick(foco() ? foco() : p.data(), Qt::Key_Tab);
    return foco() == pDestino;
  };
  ASSERT_TRUE(tabularHasta(p->txtBusquedaEsp1));
  QTest::keyClicks(foco(), QStringLiteral("shalom"));
  QTest::keyClick(foco(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(Esperar([&] { return p->cmdBuscar1->isEnabled(); }));
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), csShalom);
  QTest::keyClick(foco(), Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(Esperar([] { return gnPaso == 3; }));

  // Step 3 gives the focus to its Latin box.
  ASSERT_TRUE(Esperar([&] { return foco() == p->txtBusquedaEsp3; }));
  QTest::keyClicks(foco(), QStringLiteral("bgd"));
  QTest::keyClick(foco(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(Esperar([&] { return p->cmdBuscar3->isEnabled(); }));
  ASSERT_TRUE(tabularHasta(p->cmdBuscar3));
  QTest::keyClick(foco(), Qt::Key_Return);
  ASSERT_EQ(gnPaso, 5);

  QTest::keyClick(p, Qt::Key_Escape);
  ASSERT_EQ(gnPaso, 3);
  QTest::keyClick(p, Qt::Key_S, Qt::AltModifier);  // "Atrá&s"
  ASSERT_TRUE(Esperar([] { return gnPaso == 1; }));
  cuadros.responder(cnRespuestaNo);
  QTest::keyClick(p, Qt::Key_Escape);
  EXPECT_EQ(Avisos(), std::vector<std::string>{});
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "¿Está seguro de que desea salir del programa?");
  EXPECT_EQ(frmPrincipal::instancia(), p.data());
}

// Every step shown gives one of its visible controls the keyboard focus, also when the control
// that had it was hidden or disabled on the way (the step-3 frame is disabled while step 4
// builds its rows): the entry of steps 1 and 3 in the mode chosen, "&Cancelar" while a search
// runs, "Siguiente" in step 5, or "Atrá&s" when there is no next result. Each row: what the user
// does, the step it leads to, the control with the focus then and, for a search, at its yields.
TEST_F(Asistente, CadaPasoDaElFocoAUnControl) {
  struct Fila {
    const char* sQue;
    std::function<void()> fHacer;
    int16_t nPaso;
    QWidget* pFoco;
    QWidget* pFocoBuscando;
  };
  const std::vector<Fila> filas = {
      {"the first search", [&] { BuscarPrimero(QStringLiteral("shalom")); }, 3, p->txtBusquedaEsp3, p->cmdCancelar2},
      {"a second search with two results", [&] { BuscarSegundo(QStringLiteral("bgd")); }, 5,
       p->cmdSiguienteResultado, p->cmdCancelar4},
      {"back from step 5", [&] { Pulsar(p->cmdAtras5); }, 3, p->txtBusquedaEsp3, nullptr},
      {"a second search without results", [&] { BuscarSegundo(QStringLiteral("nun")); }, 3, p->txtBusquedaEsp3,
       p->cmdCancelar4},
      {"a theme",
       [&] {
         Pulsar(p->optBusquedaTematica3);
         p->cboBusquedaTematica3->setCurrentIndex(7);
         Pulsar(p->cmdBuscar3);
       },
       5, p->cmdSiguienteResultado, p->cmdCancelar4},
      {"back from the theme's results", [&] { Pulsar(p->cmdAtras5); }, 3, p->cboBusquedaTematica3, nullptr},
      {"back to step 1", [&] { Pulsar(p->cmdAtras3); }, 1, p->txtBusquedaEsp1, nullptr},
      {"another first search", [&] { BuscarPrimero(QStringLiteral("qpt")); }, 3, p->txtBusquedaEsp3, p->cmdCancelar2},
      {"a second search with one result", [&] { BuscarSegundo(QStringLiteral("bgd")); }, 5, p->cmdAtras5,
       p->cmdCancelar4},
  };
  ASSERT_TRUE(Esperar([&] { return QApplication::focusWidget() == p->txtBusquedaEsp1; }));
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.sQue);
    QWidget* pFocoBuscando = nullptr;
    AlCeder([&] { return (gnPaso == 2 && p->fraPaso2->isVisible()) || (gnPaso == 4 && p->fraPaso4->isVisible()); },
            [&] { pFocoBuscando = QApplication::focusWidget(); });
    f.fHacer();
    ASSERT_EQ(gnPaso, f.nPaso);
    if (f.nPaso == 5) EXPECT_EQ(gnCoincidencias3 > 1, f.pFoco == p->cmdSiguienteResultado);
    EXPECT_EQ(pFocoBuscando, f.pFocoBuscando);
    QWidget* pFoco = QApplication::focusWidget();
    EXPECT_EQ(pFoco, f.pFoco) << (pFoco ? pFoco->objectName().toStdString() : "nothing");
    EXPECT_TRUE(pFoco && pFoco->isVisible() && pFoco->isEnabled());
  }
}

}  // namespace
