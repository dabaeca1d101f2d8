// The main window's layout at several sizes, its minimum size, the close, "Salir", the level,
// theme and year lists and the frame part of the step changes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include "hebreo/basVariables.h"
#include "plataforma/ficheros.h"
#include "plataforma/qt/twips.h"
#include "ventana_principal_prueba.h"

namespace {

class Principal : public VentanaPrincipal {
 protected:
  void SetUp() override { Cargar(); }
  QWidget* W(const char* s) const { return Control<QWidget>(s); }
  void Mostrar(int nAncho, int nAlto) {
    p->showNormal();
    p->resize(nAncho, nAlto);
    QCoreApplication::processEvents();
  }
};

// Relations that hold at any size (in pixels; a twip is a fifteenth).
void ComprobarColocacion(Principal& t, frmPrincipal* p) {
  SCOPED_TRACE(testing::Message() << "ventana " << p->width() << "x" << p->height());
  auto* pAnterior = p->cmdAnteriorResultado;
  auto* pRejilla = p->flxResultados;
  for (QFrame* m : {p->fraPaso1, p->fraPaso2, p->fraPaso3, p->fraPaso4, p->fraPaso5})
    EXPECT_NEAR(m->width(), p->width() + gnPixeles(100), 1);
  EXPECT_NEAR(p->fraBiblia->width(), p->width() - 1, 1);
  EXPECT_EQ(p->fraResultados->geometry(), p->fraBiblia->geometry());
  EXPECT_NEAR(p->fraBiblia->y(), p->fraPaso1->y() + p->fraPaso1->height(), 1);
  // Reader row: each control 200 twips right of the one before it.
  EXPECT_NEAR(p->cboLibros->x(), p->lblLibros->geometry().right() + 1 + gnPixeles(200), 1);
  EXPECT_NEAR(p->lblCapituloLibro->x(), p->cboLibros->geometry().right() + 1 + gnPixeles(200), 1);
  EXPECT_NEAR(p->cboIdiomaLibro->x(), p->lblIdiomaLibro->geometry().right() + 1 + gnPixeles(200), 1);
  EXPECT_EQ(p->txtBibliaHeb->geometry(), p->txtBibliaEsp->geometry());
  EXPECT_NEAR(p->txtBibliaEsp->y(), p->cboLibros->height() + gnPixeles(400), 1);
  // Results: the grid between "Anterior" and "Siguiente", bottoms level; "Imprimir" and
  // "Guardar" 100 twips right of the grid.
  EXPECT_NEAR(pRejilla->x(), pAnterior->geometry().right() + 1 + gnPixeles(100), 1);
  EXPECT_EQ(pRejilla->y(), gnPixeles(300));
  EXPECT_NEAR(pRejilla->geometry().bottom(), pAnterior->geometry().bottom(), 1);
  EXPECT_NEAR(p->cmdSiguienteResultado->x(), pRejilla->geometry().right() + 1 + gnPixeles(100), 1);
  EXPECT_EQ(p->cmdSiguienteResultado->y(), pAnterior->y());
  EXPECT_EQ(p->cmdImprimirResultado->x(), p->cmdSiguienteResultado->x());
  EXPECT_EQ(p->cmdGuardarResultado->x(), p->cmdSiguienteResultado->x());
  EXPECT_NEAR(p->cmdGuardarResultado->y(), p->cmdImprimirResultado->geometry().bottom() + 1 + gnPixeles(100), 1);
  EXPECT_GT(p->cmdSiguienteResultado->y(), p->cmdGuardarResultado->geometry().bottom());
  // The logo strip spans the window, the logo flush right.
  EXPECT_EQ(p->picLogo0->width(), p->width());
  EXPECT_EQ(p->picLogo1->geometry().right(), p->picLogo0->geometry().right());
  (void)t;
}

TEST_F(Principal, ColocacionADosTamanos) {
  Mostrar(1000, 700);
  ComprobarColocacion(*this, p);
  const QRect rejilla = p->flxResultados->geometry();
  const QRect anterior = p->cmdAnteriorResultado->geometry();
  const QRect siguiente = p->cmdSiguienteResultado->geometry();
  const QRect biblia = p->txtBibliaHeb->geometry();
  const QRect imprimir = p->cmdImprimirResultado->geometry();

  // 300 pixels wider and 150 taller: the grid widens and lengthens, the buttons follow.
  Mostrar(1300, 850);
  ComprobarColocacion(*this, p);
  EXPECT_NEAR(p->flxResultados->width(), rejilla.width() + 300, 1);
  EXPECT_NEAR(p->flxResultados->height(), rejilla.height() + 150, 1);
  EXPECT_NEAR(p->cmdSiguienteResultado->x(), siguiente.x() + 300, 1);
  EXPECT_NEAR(p->cmdImprimirResultado->x(), imprimir.x() + 300, 1);
  EXPECT_EQ(p->cmdImprimirResultado->y(), imprimir.y());
  EXPECT_NEAR(p->cmdAnteriorResultado->y(), anterior.y() + 150, 1);
  EXPECT_EQ(p->cmdAnteriorResultado->x(), anterior.x());
  EXPECT_NEAR(p->txtBibliaHeb->height(), biblia.height() + 150, 1);
  EXPECT_NEAR(p->txtBibliaHeb->width(), biblia.width() + 300, 1);
}

TEST_F(Principal, TamanoMinimoYColocacionAlLimite) {
  Mostrar(300, 200);
  EXPECT_GE(p->frameGeometry().width(), gnPixeles(11000));
  EXPECT_GE(p->frameGeometry().height(), gnPixeles(8000));
  ComprobarColocacion(*this, p);
  // The design size is above the minimum and is kept.
  Mostrar(gnPixeles(11880), gnPixeles(8490));
  EXPECT_EQ(p->size(), QSize(gnPixeles(11880), gnPixeles(8490)));
}

// Every control of the step frames lies whole inside its frame and inside the window, at the
// minimum size and at sizes just above it: none is cut off at the right edge.
TEST_F(Principal, ControlesDeLosPasosEnterosATodoTamano) {
  for (const QSize tamano : {QSize(300, 200), QSize(760, 560), QSize(775, 560), QSize(790, 580), QSize(820, 600)}) {
    Mostrar(tamano.width(), tamano.height());
    SCOPED_TRACE(testing::Message() << "ventana " << p->width() << "x" << p->height());
    for (QFrame* pMarco : {p->fraPaso1, p->fraPaso2, p->fraPaso3, p->fraPaso4, p->fraPaso5}) {
      for (QWidget* c : pMarco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect enVentana(c->mapTo(p, QPoint(0, 0)), c->size());
        EXPECT_TRUE(pMarco->rect().contains(c->geometry())) << c->objectName().toStdString();
        EXPECT_TRUE(p->rect().contains(enVentana)) << c->objectName().toStdString() << " at " << enVentana.x() << "+"
                                                   << enVentana.width();
      }
    }
  }
}

// Captions and list items whole in the term-entry frames: an option's caption ends before the
// keyboard button beside it, the controls of a row do not touch, and a closed list shows its
// longest item whole, its popup as wide.
TEST_F(Principal, TitulosYElementosEnteros) {
  // Left to right, each control's right edge before the next one's left edge.
  const std::vector<std::vector<QWidget*>> aFilas = {
      {p->optBusquedaEsp1, p->cmdTecladoEsp1, p->txtBusquedaEsp1, p->cmdAceptar1},
      {p->optBusquedaHeb1, p->cmdTecladoHeb1, p->txtBusquedaHeb1, p->cmdAceptar1},
      {p->lblTipoBusqueda1, p->cboTipoBusqueda1, p->Label1, p->cboDistanciaMaxima1, p->cmdAceptar1},
      {p->cmdAceptar1, p->cmdBuscar1, p->cmdFechas1(0), p->cmdLexico(0), p->cmdSalir1},
      {p->optBusquedaEsp3, p->cmdTecladoEsp3, p->txtBusquedaEsp3, p->cmdAceptar3},
      {p->optBusquedaHeb3, p->cmdTecladoHeb3, p->txtBusquedaHeb3, p->cmdAceptar3},
      {p->optBusquedaTematica3, p->cboBusquedaTematica3, p->lblFechas3, p->cboFechas3, p->cmdAceptar3},
      {p->cmdAceptar3, p->cmdBuscar3, p->cmdFechas1(2), p->cmdLexico(2), p->cmdAtras3}};
  for (const auto& aFila : aFilas)
    for (size_t i = 1; i < aFila.size(); ++i)
      EXPECT_LT(aFila[i - 1]->geometry().right(), aFila[i]->x())
          << aFila[i - 1]->objectName().toStdString() << " / " << aFila[i]->objectName().toStdString();

  for (QComboBox* pLista : {p->cboTipoBusqueda1, p->cboDistanciaMaxima1, p->cboBusquedaTematica3, p->cboFechas3}) {
    SCOPED_TRACE(pLista->objectName().toStdString());
    int nTexto = 0;
    for (int i = 0; i < pLista->count(); ++i)
      nTexto = std::max(nTexto, pLista->fontMetrics().horizontalAdvance(pLista->itemText(i)));
    QStyleOptionComboBox opcion;
    opcion.initFrom(pLista);
    opcion.rect = pLista->rect();
    opcion.subControls = QStyle::SC_All;
    const QRect campo =
        pLista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, pLista);
    // The item's text is drawn one pixel in from each side of the field.
    EXPECT_GE(campo.width() - 2, nTexto);
    pLista->showPopup();
    EXPECT_GE(pLista->view()->width(), nTexto);
    pLista->hidePopup();
  }
}

// The close box: refused while a search runs (steps 2 and 4), otherwise every open file is
// closed and the abort flag set, without a question.
TEST_F(Principal, CierreRehusadoDuranteUnaBusqueda) {
  for (int16_t nPaso = 1; nPaso <= 5; ++nPaso) {
    SCOPED_TRACE(nPaso);
    if (!p) Cargar();
    cuadros.vistos.clear();
    const int16_t nFichero = gnAbrirFichero((datos.biblia() / "PENTA.H").string());
    gbAbortar = false;
    gnPaso = nPaso;
    const bool bBusqueda = nPaso == 2 || nPaso == 4;
    EXPECT_EQ(p->close(), !bBusqueda);
    EXPECT_EQ(gbFicheroAbierto(nFichero), bBusqueda);
    EXPECT_EQ(gbAbortar, !bBusqueda);
    if (bBusqueda) {
      ASSERT_EQ(cuadros.vistos.size(), 1u);
      EXPECT_EQ(cuadros.vistos[0].texto,
                "En este momento se está realizando una búsqueda. Si desea salir, pulse el botón 'Cancelar'.");
      EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
      EXPECT_EQ(frmPrincipal::instancia(), p.data());
      gCerrarFichero(nFichero);
    } else {
      EXPECT_TRUE(cuadros.vistos.empty());
      EXPECT_EQ(frmPrincipal::instancia(), nullptr);
      EXPECT_NE(&gPrincipal(), static_cast<InterfazPrincipal*>(p.data()));
      BorrarPendientes();
      EXPECT_TRUE(p.isNull());
    }
  }
}

TEST_F(Principal, SalirPreguntaYSoloSiCierra) {
  cuadros.responder(cnRespuestaNo);
  p->cmdSalir1->click();
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "¿Está seguro de que desea salir del programa?");
  EXPECT_EQ(cuadros.vistos[0].botones, BotonesCuadro::SiNo);
  EXPECT_EQ(frmPrincipal::instancia(), p.data());
  EXPECT_FALSE(gbAbortar);

  cuadros.responder(cnRespuestaSi);
  p->cmdSalir1->click();
  EXPECT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(frmPrincipal::instancia(), nullptr);
  EXPECT_TRUE(gbAbortar);
  BorrarPendientes();
  EXPECT_TRUE(p.isNull());
}

TEST_F(Principal, EscPulsaElBotonDeSalidaDelPaso) {
  p->show();
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  cuadros.responder(cnRespuestaNo);
  QTest::keyClick(p, Qt::Key_Escape);
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "¿Está seguro de que desea salir del programa?");
}

TEST_F(Principal, NivelDeBusqueda) {
  p->cmdBuscar1->setEnabled(true);
  const struct {
    int nIndice;
    double dDistancia;
  } casos[] = {{0, 1000}, {1, 5000}, {2, 10000}, {-1, 10000}, {0, 1000}};
  for (const auto& c : casos) {
    p->cboDistanciaMaxima1->setCurrentIndex(c.nIndice);
    EXPECT_EQ(gdDistanciaMaxima, c.dDistancia) << c.nIndice;
  }
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
}

TEST_F(Principal, ListaDeTemasSoloEnModoTematico) {
  gsModo3 = "T";
  p->cboBusquedaTematica3->setCurrentIndex(3);
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());
  p->cboBusquedaTematica3->setCurrentIndex(0);
  EXPECT_FALSE(p->cmdBuscar3->isEnabled());
  p->cboBusquedaTematica3->setCurrentIndex(9);
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());

  for (const char* sModo : {"L", "J"}) {
    gsModo3 = sModo;
    p->cmdBuscar3->setEnabled(false);
    p->cboBusquedaTematica3->setCurrentIndex(2);
    EXPECT_FALSE(p->cmdBuscar3->isEnabled()) << sModo;
    p->cmdBuscar3->setEnabled(true);
    p->cboBusquedaTematica3->setCurrentIndex(0);
    EXPECT_TRUE(p->cmdBuscar3->isEnabled()) << sModo;
  }
}

TEST_F(Principal, UnAnioElegidoApagaBuscar) {
  for (const char* sModo : {"L", "J", "T"}) {
    gsModo3 = sModo;
    p->cmdBuscar3->setEnabled(true);
    p->cboFechas3->setCurrentIndex(p->cboFechas3->currentIndex() == 5 ? 6 : 5);
    EXPECT_FALSE(p->cmdBuscar3->isEnabled()) << sModo;
  }
}

// The frame part of the step changes: the step's frame, its Esc button and its lower panel.
// The changes into steps 2 and 4 start their search: without a term the first search fails and,
// the failure answered with Cancel, leaves the wizard in step 2 with its panel and timers; the
// second search, without first-search matches, finds nothing and goes back to step 3 itself.
// Steps 4 and 5 on a real road: prueba_asistente_*.
TEST_F(Principal, CambioDePasoMuestraMarcoBotonYPanel) {
  struct Caso {
    int16_t nDesde, nHasta, nFinal;
    const char* sMarco;
    const char* sCancelar;
    const char* sPanel;
    bool bTemporizadores;
  };
  const Caso casos[] = {
      {1, 2, 2, "fraPaso2", "cmdCancelar2", "fraBuscando", true},
      {2, 3, 3, "fraPaso3", "cmdAtras3", "fraResultados", false},
      {3, 4, 3, "fraPaso3", "cmdAtras3", "fraResultados", false},
      {3, 1, 1, "fraPaso1", "cmdSalir1", "fraBiblia", false},
      {1, 2, 2, "fraPaso2", "cmdCancelar2", "fraBuscando", true},
      {2, 1, 1, "fraPaso1", "cmdSalir1", "fraBiblia", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.nDesde << "->" << c.nHasta);
    gnSegundosIlus = 7;
    gbTeclaPulsada = true;
    p->CambiarPaso(c.nDesde, c.nHasta);
    EXPECT_EQ(gnPaso, c.nFinal);
    EXPECT_FALSE(gbTeclaPulsada);
    for (const char* s : {"fraPaso1", "fraPaso2", "fraPaso3", "fraPaso4", "fraPaso5"})
      EXPECT_EQ(W(s)->isHidden(), std::string(s) != c.sMarco) << s;
    for (const char* s : {"fraBiblia", "fraBuscando", "fraResultados"})
      EXPECT_EQ(W(s)->isHidden(), std::string(s) != c.sPanel) << s;
    EXPECT_EQ(p->botonCancelar(), Control<QPushButton>(c.sCancelar));
    EXPECT_EQ(p->tmrBuscandoAnimado->isActive(), c.bTemporizadores);
    EXPECT_EQ(p->tmrIlus->isActive(), c.bTemporizadores);
    if (c.bTemporizadores) {
      EXPECT_EQ(gnSegundosIlus, 0);
    }
    // The logo strip stays in front of the frames.
    const QObjectList& aOrden = p->centralWidget()->children();
    EXPECT_GT(aOrden.indexOf(p->picLogo0), aOrden.indexOf(Control<QFrame>(c.sMarco)));
    EXPECT_GT(aOrden.indexOf(p->picLogo1), aOrden.indexOf(p->picLogo0));
  }
  // A pair outside the wizard's nine: only the step number changes.
  p->CambiarPaso(1, 5);
  EXPECT_EQ(gnPaso, 5);
  EXPECT_FALSE(W("fraPaso1")->isHidden());
  EXPECT_TRUE(W("fraPaso5")->isHidden());
  EXPECT_EQ(p->botonCancelar(), Control<QPushButton>("cmdSalir1"));
}

}  // namespace
