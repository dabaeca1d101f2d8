// The buttons of the main window's results panel: browsing at both ends and with a single
// result, the counter, printing (the result drawn again afterwards) and saving the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "EntornoPruebas.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/reloj.h"
#include "resultados/basResultados.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"
#include "ventana_principal_prueba.h"

namespace {

class PanelResultados : public VentanaPrincipal {
 protected:
  PanelResultados() : variableCasa("HOME", casa.path().toStdString()) {
    Cargar();
    gsBusquedaEsp1 = "ARB";
    gsBusquedaHeb1 = heb("bra");
    gsBusquedaHebAltSE1 = heb("bra");
  }

  // Step 3 or 5 entered with n results, as the wizard leaves it: result 1 on show, the counter
  // at 1, Anterior disabled, Siguiente enabled when there is more than one. Result k lies at
  // position k with the skip k, so the distance label tells which one was drawn.
  void entrar(int16_t nPaso, int16_t n) {
    gnPaso = nPaso;
    for (int16_t k = 1; k <= n; ++k) {
      const auto i = static_cast<size_t>(k);
      gaCoincidencias1[i] = {static_cast<double>(k % 20 + 1), static_cast<double>(k % 7 + 1)};
      gaCoincidencias3[i] = {static_cast<double>(k % 20 + 1), static_cast<double>(k % 7 + 1), "", 0};
    }
    (nPaso == 3 ? gnCoincidencias1 : gnCoincidencias3) = n;
    (nPaso == 3 ? gnResultadoActual1 : gnResultadoActual3) = 1;
    p->lblCuentaResultados->ponerTitulo(QStringLiteral("1 de\n\r") + QString::number(n));
    p->cmdAnteriorResultado->setEnabled(false);
    p->cmdSiguienteResultado->setEnabled(n > 1);
  }

  // What the panel shows: the counter, the two buttons, and the skip of the result drawn.
  struct Estado {
    std::string cuenta;
    bool anterior;
    bool siguiente;
    std::string distancia;
    bool operator==(const Estado& o) const {
      return cuenta == o.cuenta && anterior == o.anterior && siguiente == o.siguiente && distancia == o.distancia;
    }
    friend void PrintTo(const Estado& e, std::ostream* os) {
      *os << testing::PrintToString(e.cuenta) << (e.anterior ? " anterior" : "") << (e.siguiente ? " siguiente" : "")
          << " " << testing::PrintToString(e.distancia);
    }
  };
  Estado estado() const {
    return {p->lblCuentaResultados->titulo().toStdString(), p->cmdAnteriorResultado->isEnabled(),
            p->cmdSiguienteResultado->isEnabled(), p->lblDistanciaResultados->titulo().toStdString()};
  }
  static std::string distancia(int16_t k) { return "Distancia:\n\r" + std::to_string(k % 7 + 1); }

  void pulsar(QPushButton* pBoton) { QTest::mouseClick(pBoton, Qt::LeftButton); }

  QTemporaryDir casa;
  VariableEntorno variableCasa;
};


TEST_F(PanelResultados, RecorrerDeUnExtremoAlOtro) {
  for (int16_t nPaso : {3, 5}) {
    entrar(nPaso, 3);
    const int16_t& nActual = nPaso == 3 ? gnResultadoActual1 : gnResultadoActual3;
    pulsar(p->cmdSiguienteResultado);
    EXPECT_EQ(nActual, 2);
    EXPECT_EQ(estado().cuenta, "2 de\n\r3");
    EXPECT_TRUE(estado().anterior);
    EXPECT_TRUE(estado().siguiente);
    EXPECT_EQ(estado().distancia, distancia(2)) << "result 2 drawn, step " << nPaso;
    pulsar(p->cmdSiguienteResultado);
    EXPECT_EQ(nActual, 3);
    EXPECT_EQ(estado().cuenta, "3 de\n\r3");
    EXPECT_TRUE(estado().anterior);
    EXPECT_FALSE(estado().siguiente) << "disabled at the last result";
    EXPECT_EQ(estado().distancia, distancia(3));
    pulsar(p->cmdAnteriorResultado);
    pulsar(p->cmdAnteriorResultado);
    EXPECT_EQ(nActual, 1);
    EXPECT_EQ(estado().cuenta, "1 de\n\r3");
    EXPECT_FALSE(estado().anterior) << "disabled at the first result";
    EXPECT_TRUE(estado().siguiente);
    EXPECT_EQ(estado().distancia, distancia(1));

    // At an end a click changes nothing, even with the button enabled by force.
    p->cmdAnteriorResultado->setEnabled(true);
    const Estado antes = estado();
    pulsar(p->cmdAnteriorResultado);
    EXPECT_EQ(nActual, 1);
    EXPECT_EQ(estado().cuenta, antes.cuenta);
    EXPECT_EQ(estado().siguiente, antes.siguiente);
  }
}

TEST_F(PanelResultados, UnSoloResultado) {
  for (int16_t nPaso : {3, 5}) {
    entrar(nPaso, 1);
    pulsar(p->cmdSiguienteResultado);
    pulsar(p->cmdAnteriorResultado);
    EXPECT_EQ(estado().cuenta, "1 de\n\r1");
    EXPECT_FALSE(estado().anterior);
    EXPECT_FALSE(estado().siguiente);
    for (QPushButton* pBoton : {p->cmdSiguienteResultado, p->cmdAnteriorResultado}) {
      pBoton->setEnabled(true);
      pulsar(pBoton);
      EXPECT_EQ((nPaso == 3 ? gnResultadoActual1 : gnResultadoActual3), 1);
      EXPECT_EQ(estado().cuenta, "1 de\n\r1");
    }
  }
}

TEST_F(PanelResultados, CuentaConSeparadorDeMiles) {
  entrar(3, 10000);
  gnResultadoActual1 = 998;
  pulsar(p->cmdSiguienteResultado);
  EXPECT_EQ(estado().cuenta, "999 de\n\r10.000");
  pulsar(p->cmdSiguienteResultado);
  EXPECT_EQ(estado().cuenta, "1.000 de\n\r10.000");
  gnResultadoActual1 = 9999;
  pulsar(p->cmdSiguienteResultado);
  EXPECT_EQ(estado().cuenta, "10.000 de\n\r10.000");
  EXPECT_FALSE(estado().siguiente);
}

// "Siguiente" clicked at every yield of the drawings, far faster than a drawing ends: the
// drawings do not nest (the call stack stays flat however many clicks come), and the panel ends
// with the last result asked for drawn whole, the counter and the buttons agreeing with it.
TEST_F(PanelResultados, PulsacionesMasRapidasQueElDibujo) {
  constexpr int cnPulsaciones = 120;
  struct Caso {
    int16_t nPaso;
    int16_t nTotal;
    int16_t nFinal;
    bool bSiguiente;
  };
  for (const Caso c : {Caso{3, 400, 2 + cnPulsaciones, true}, Caso{5, 400, 2 + cnPulsaciones, true},
                       Caso{3, 50, 50, false}}) {
    SCOPED_TRACE(testing::Message() << "paso " << c.nPaso << ", " << c.nTotal);
    entrar(c.nPaso, c.nTotal);
    int nProfundidad = 0;
    int nMaxima = 0;
    int nPulsaciones = 0;
    gFijarCederSiempre(true);
    gFijarBomba([&] {
      ++nProfundidad;
      nMaxima = std::max(nMaxima, nProfundidad);
      // Nesting is cut off at 40 levels so that a failing run still ends.
      if (nPulsaciones < cnPulsaciones && nProfundidad < 40) {
        ++nPulsaciones;
        p->cmdSiguienteResultado->click();
      }
      --nProfundidad;
    });
    p->cmdSiguienteResultado->click();
    gReiniciarCeder();

    EXPECT_EQ(nMaxima, 1) << "drawings nested inside drawings";
    EXPECT_EQ((c.nPaso == 3 ? gnResultadoActual1 : gnResultadoActual3), c.nFinal);
    const std::string sTotal = std::to_string(c.nTotal);
    EXPECT_EQ(estado(),
              (Estado{std::to_string(c.nFinal) + " de\n\r" + sTotal, true, c.bSiguiente, distancia(c.nFinal)}));
    EXPECT_FALSE(p->flxResultados->isHidden()) << "the last drawing ran to its end";
    // The grid is what the last result drawn alone gives.
    std::vector<std::pair<QString, QColor>> celdas;
    for (int f = 0; f < 31; ++f)
      for (int j = 0; j < 41; ++j)
        celdas.emplace_back(p->flxResultados->textoCelda(f, j), p->flxResultados->fondoCelda(f, j));
    (c.nPaso == 3 ? gMostrarResultado1 : gMostrarResultado3)(c.nFinal);
    for (int f = 0, k = 0; f < 31; ++f)
      for (int j = 0; j < 41; ++j, ++k) {
        EXPECT_EQ(celdas[static_cast<size_t>(k)].first, p->flxResultados->textoCelda(f, j)) << f << "," << j;
        EXPECT_EQ(celdas[static_cast<size_t>(k)].second, p->flxResultados->fondoCelda(f, j)) << f << "," << j;
      }
  }
}

TEST_F(PanelResultados, FueraDeLosPasosDeResultados) {
  entrar(3, 3);
  for (int16_t nPaso : {1, 2, 4}) {
    gnPaso = nPaso;
    p->cmdSiguienteResultado->setEnabled(true);
    p->cmdAnteriorResultado->setEnabled(true);
    pulsar(p->cmdSiguienteResultado);
    pulsar(p->cmdAnteriorResultado);
    EXPECT_EQ(gnResultadoActual1, 1) << nPaso;
    EXPECT_EQ(estado().cuenta, "1 de\n\r3") << nPaso;
  }
}

TEST_F(PanelResultados, ImprimirYDibujarDeNuevo) {
  for (int16_t nPaso : {3, 5}) {
    entrar(nPaso, 3);
    pulsar(p->cmdSiguienteResultado);
    cuadros.vistos.clear();
    p->lblDistanciaResultados->ponerTitulo(QStringLiteral("otra cosa"));
    QTimer::singleShot(0, [] {
      if (auto* d = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget())) d->cmdCancelar->click();
    });
    pulsar(p->cmdImprimirResultado);
    ASSERT_EQ(cuadros.vistos.size(), 1u);
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha cancelado la impresión.");
    EXPECT_EQ(estado().distancia, distancia(2)) << "the result on show drawn again, step " << nPaso;
  }
}

TEST_F(PanelResultados, ImprimirLaVentanaDeVerdad) {
  // The term row as the wizard fills it; the page reads it from the window.
  p->lblBuscadosEsp3->ponerTitulo(gsLatinoAPantalla(" ARB "));
  p->lblBuscadosHeb3->ponerTitulo(gsHebreoAPantalla(" " + heb("bra") + " "));
  entrar(3, 3);
  std::ofstream(casa.path().toStdString() + "/notas.txt") << "x";  // a home folder in use
  VariableEntorno configuracion("XDG_CONFIG_HOME", (casa.path() + QStringLiteral("/configuracion")).toStdString());
  gFijarFabricaImpresora([] { return gpCrearImpresoraPdf(); });
  const int64_t lMomento = QDateTime(QDate(2026, 12, 17), QTime(10, 42, 5)).toSecsSinceEpoch();
  gFijarReloj([lMomento] { return lMomento; });
  QTimer::singleShot(0, [] {
    if (auto* d = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget())) d->cmdAceptar->click();
  });
  pulsar(p->cmdImprimirResultado);
  gFijarFabricaImpresora(nullptr);
  const QString sPdf = casa.path() + QStringLiteral("/Documents/Zarvelin 2026-12-17 10.42.05.pdf");
  ASSERT_TRUE(QFileInfo::exists(sPdf));
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sPdf, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(30000));
  const QString sTexto = QString::fromUtf8(texto.readAllStandardOutput());
  for (const char* s : {"Zarvelin", "Localizado:", "ARB"}) EXPECT_TRUE(sTexto.contains(QLatin1String(s))) << s;
}

TEST_F(PanelResultados, Guardar) {
  entrar(3, 3);
  std::ofstream(casa.path().toStdString() + "/notas.txt") << "x";  // a home folder in use
  gFijarReloj([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 42, 5)).toSecsSinceEpoch(); });
  pulsar(p->cmdGuardarResultado);
  std::ifstream f(casa.path().toStdString() + "/ZARVELIN.TXT", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(ss.str(),
            "B\xFAsqueda\r\n    Fecha:      17/12/2026\r\n    Hora:       10:42\r\n    Busqueda 1:\r\n"
            "         Texto:             'ARB'\r\n         Tipo de b\xFAsqueda:  Est\xE1ndar\r\n"
            "         Nivel de b\xFAsqueda: Avanzada (10.000)\r\n         Resultados:        3\r\n");
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Informacion);
}

}  // namespace
