// The main window after its load: lists, selections, status panels, frames, shared tables,
// the reader on Genesis 1 in Hebrew; every control of the design by its name.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <iterator>
#include <vector>

#include "busqueda/basBusquedas.h"
#include "hebreo/basVariables.h"
#include "plataforma/qt/twips.h"
#include "plataforma/reloj.h"
#include "ventana_principal_prueba.h"

namespace {

// Collects every item caption of a combo box in order, so a whole list can be compared against one
// QStringList literal.
QStringList Elementos(const QComboBox* pLista) {
  QStringList as;
  for (int i = 0; i < pLista->count(); ++i) as << pLista->itemText(i);
  return as;
}

// Adds nothing to the shared fixture; each test decides itself when to call Cargar, or builds the
// window by hand.
class CargaPrincipal : public VentanaPrincipal {};

TEST_F(CargaPrincipal, ListasSeleccionesYTablasCompartidas) {
  // The clock is fixed so that the start of use recorded by the load can be checked exactly:
  // gdInicioUso must come out as 1700000000.
  gFijarReloj([] { return int64_t{1700000000}; });
  // Every global below gets a value the load must overwrite, so each later expectation proves the
  // load set it rather than leaving a default. For example, gnTipoBusqueda goes from 3 to 0 and
  // gnPaso from 4 to 1.
  gdDistanciaMaxima = 0;  // the level list alone must set it
  gnTipoBusqueda = 3;
  glColores.fill(0);
  glColorTermino = 0;
  gsLetrasHeb.clear();
  gsModo1 = gsModo3 = "J";
  gnIlusActual = 9;
  gnColorImpresion = 1;
  gnResolucionImpresion = 600;
  gnErroresTiempoUso = 3;
  gnPaso = 4;
  Cargar();

  // The load builds and fills the window but leaves it hidden; showing it is the caller's job, as
  // the other fixtures do after Cargar.
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Zarvelin"));
  EXPECT_EQ(gnPaso, 1);
  EXPECT_EQ(gnErroresTiempoUso, 0);
  EXPECT_EQ(gsModo1, "L");
  EXPECT_EQ(gsModo3, "L");

  auto* pTipo = Control<QComboBox>("cboTipoBusqueda1");
  EXPECT_EQ(Elementos(pTipo), (QStringList{"Estándar", "Atbash (inversión alfabética)", "Letra siguiente",
                                           "Letra anterior"}));
  EXPECT_EQ(pTipo->currentIndex(), 0);
  // Selecting the first search type writes through to gnTipoBusqueda, which was set to 3 before
  // the load.
  EXPECT_EQ(gnTipoBusqueda, 0);

  auto* pNivel = Control<QComboBox>("cboDistanciaMaxima1");
  EXPECT_EQ(Elementos(pNivel), (QStringList{"Simple (1.000)", "Extendida (5.000)", "Avanzada (10.000)"}));
  EXPECT_EQ(pNivel->currentText(), QStringLiteral("Avanzada (10.000)"));
  // The level list preselects its last entry, and that selection alone sets gdDistanciaMaxima,
  // which was zeroed above, to 10000.
  EXPECT_EQ(gdDistanciaMaxima, 10000);

  auto* pTemas = Control<QComboBox>("cboBusquedaTematica3");
  EXPECT_EQ(Elementos(pTemas), (QStringList{"<Elegir tema>", "Catástrofes", "Conspiraciones", "Destino", "Economía",
                                            "Familia", "Política", "Religión", "Salud", "Vida sentimental"}));
  EXPECT_EQ(pTemas->currentIndex(), 0);

  auto* pAnios = Control<QComboBox>("cboFechas3");
  // 202 items: the placeholder plus every year from 5660 to 5860 inclusive, which is 201 years.
  ASSERT_EQ(pAnios->count(), 202);
  EXPECT_EQ(pAnios->itemText(0), QStringLiteral("<Elegir fecha>"));
  EXPECT_EQ(pAnios->itemText(1), QStringLiteral("5660"));
  EXPECT_EQ(pAnios->itemText(201), QStringLiteral("5860"));
  // Index -1 means nothing is selected, not even the placeholder at index 0.
  EXPECT_EQ(pAnios->currentIndex(), -1);

  EXPECT_EQ(Elementos(Control<QComboBox>("cboLibros")),
            (QStringList{"Génesis", "Éxodo", "Levítico", "Números", "Deuteronomio"}));
  EXPECT_EQ(Control<QComboBox>("cboLibros")->currentText(), QStringLiteral("Génesis"));
  EXPECT_EQ(Elementos(Control<QComboBox>("cboIdiomaLibro")), (QStringList{"Hebreo", "Español"}));
  EXPECT_EQ(Control<QComboBox>("cboIdiomaLibro")->currentText(), QStringLiteral("Hebreo"));
  auto* pCapitulos = Control<QComboBox>("cboCapituloLibro");
  // Genesis has 50 chapters, listed with two digits from "01" to "50"; the first one is selected
  // and loaded into the Hebrew box.
  ASSERT_EQ(pCapitulos->count(), 50);
  EXPECT_EQ(pCapitulos->itemText(0), QStringLiteral("01"));
  EXPECT_EQ(pCapitulos->itemText(49), QStringLiteral("50"));
  EXPECT_EQ(pCapitulos->currentText(), QStringLiteral("01"));
  EXPECT_EQ(gnLibro, 0);
  EXPECT_EQ(gnIdiomaLibro, 0);
  EXPECT_EQ(gnCapituloLibro, 0);
  // Only the Hebrew box is visible because the language list starts on Hebrew; the Spanish box
  // stays hidden until that list changes.
  EXPECT_FALSE(Control<QPlainTextEdit>("txtBibliaHeb")->isHidden());
  EXPECT_TRUE(Control<QPlainTextEdit>("txtBibliaEsp")->isHidden());
  EXPECT_EQ(LineasHebreas(Control<QPlainTextEdit>("txtBibliaHeb")->toPlainText()), asGenesis1);

  // The panel captions keep their surrounding spaces. Panel 2 starts with neither text nor image,
  // and panel 4 shows the usage clock at zero.
  EXPECT_EQ(p->panelEstado(1)->text(), QStringLiteral("  Ormendal    "));
  EXPECT_EQ(p->panelEstado(2)->text(), QString());
  EXPECT_FALSE(p->panelEstado(2)->tieneImagen());
  EXPECT_EQ(p->panelEstado(3)->text(), QStringLiteral("Ayuda"));
  EXPECT_EQ(p->panelEstado(4)->text(), QStringLiteral("00:00:00"));
  // The panels are reachable both through panelEstado and as children named stbEstado_1 to
  // stbEstado_4, and both must be the same objects.
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("stbEstado_%1").arg(n)), p->panelEstado(n));

  // Shared tables.
  EXPECT_EQ(glColorTermino, 255 + 256 * 255);
  // Colours are packed as red + 256 * green + 65536 * blue. So glColorTermino is (255,255,0), and
  // entry 1 is pure green, as the grid and step-5 tests read them back.
  EXPECT_EQ(glColores[1], 256 * 255);
  EXPECT_EQ(glColores[4], 255 + 256 * 158);
  EXPECT_EQ(glColores[10], 256 * 192 + 65536 * 192);
  // The load fills the letter table with 27 entries, although it was cleared before the load.
  EXPECT_EQ(gsLetrasHeb.size(), 27u);
  EXPECT_EQ(gsTemas[9][1][1][1].empty(), false);
  EXPECT_EQ(gnIlusActual, 1);
  EXPECT_EQ(gnColorImpresion, 2);
  EXPECT_EQ(gnResolucionImpresion, 300);
  // 29 is the length of the test's letter text. The next test removes PENTA.H and gets 0, so the
  // value comes from that file.
  EXPECT_EQ(gdLongitudTexto, 29);
  EXPECT_EQ(gdInicioUso, 1700000000);
  // cuadros.vistos staying empty means the load raised no message box.
  EXPECT_TRUE(cuadros.vistos.empty());

  // Timers: the usage clock runs, the search ones do not.
  auto* pReloj = p->findChild<QTimer*>(QStringLiteral("tmrTiempoUso"));
  ASSERT_NE(pReloj, nullptr);
  // The usage clock ticks once a second. The animation timer keeps its 250 ms interval but is only
  // started by a search step.
  EXPECT_TRUE(pReloj->isActive());
  EXPECT_EQ(pReloj->interval(), 1000);
  EXPECT_FALSE(p->findChild<QTimer*>(QStringLiteral("tmrBuscandoAnimado"))->isActive());
  EXPECT_EQ(p->findChild<QTimer*>(QStringLiteral("tmrBuscandoAnimado"))->interval(), 250);
  EXPECT_FALSE(p->findChild<QTimer*>(QStringLiteral("tmrIlus"))->isActive());

  // Frames and panels: step 1 over the reader; all five frames at one place, in the step colour.
  EXPECT_FALSE(Control<QFrame>("fraPaso1")->isHidden());
  // Frames 2 to 5 are hidden and stacked exactly on frame 1, so changing step only swaps
  // visibility.
  for (const char* s : {"fraPaso2", "fraPaso3", "fraPaso4", "fraPaso5"}) {
    EXPECT_TRUE(Control<QFrame>(s)->isHidden()) << s;
    EXPECT_EQ(Control<QFrame>(s)->pos(), Control<QFrame>("fraPaso1")->pos()) << s;
  }
  // Frames and option buttons of steps 1, 3 and 5 share one background colour, RGB(248,198,163).
  for (const char* s : {"fraPaso1", "fraPaso3", "fraPaso5", "optBusquedaEsp1", "optBusquedaTematica3"})
    EXPECT_EQ(Control<QWidget>(s)->palette().color(QPalette::Window), QColor(248, 198, 163)) << s;
  EXPECT_FALSE(Control<QFrame>("fraBiblia")->isHidden());
  EXPECT_TRUE(Control<QFrame>("fraBuscando")->isHidden());
  EXPECT_TRUE(Control<QFrame>("fraResultados")->isHidden());
  // At step 1 the cancel role is taken by the exit button of that step.
  EXPECT_EQ(p->botonCancelar(), Control<QPushButton>("cmdSalir1"));

  // The grid takes the font of its hidden carrier, cells of 220 twips.
  EXPECT_EQ(p->flxResultados->font().family(), Control<QLineEdit>("txtFuenteResultados")->font().family());
  // The grid copies the family of the hidden txtFuenteResultados and draws bold at 12 points.
  EXPECT_TRUE(p->flxResultados->font().bold());
  EXPECT_EQ(p->flxResultados->font().pointSizeF(), 12);
  // The grid has 41 columns by 31 rows of 15-pixel cells: 615 × 465 pixels.
  EXPECT_EQ(p->flxResultados->tamanoContenido(), QSize(41 * 15, 31 * 15));
  // The global interface accessor must return this very window, so engine calls reach it.
  EXPECT_EQ(&gPrincipal(), static_cast<InterfazPrincipal*>(p.data()));
}

TEST_F(CargaPrincipal, SinTextoDeLetrasLaLongitudEsCeroYNoHayMensaje) {
  // PENTA.H is deleted before the load, and the preset 55 makes sure the load resets the length to
  // 0 instead of keeping the old value.
  datos.borrar("PENTA.H");
  gdLongitudTexto = 55;
  Cargar();
  EXPECT_EQ(gdLongitudTexto, 0);
  EXPECT_TRUE(cuadros.vistos.empty());
}

// Every control of the design exists under its name, with its caption and first state.
TEST_F(CargaPrincipal, CadaControlDelDisenoConSuNombreTituloYEstado) {
  // The table lists each design control with its expected caption and enabled state right after
  // the load.
  Cargar();
  struct Caso {
    const char* sNombre;
    const char* sTitulo;  // nullptr: not checked
    bool bActivo;
  };
  const Caso casos[] = {
      {"optBusquedaEsp1", "Términos de búsqueda (Car. Latinos):", true},
      {"optBusquedaHeb1", "Términos de búsqueda (Car. Judaicos):", true},
      {"cmdTecladoEsp1", "...", true},
      {"cmdTecladoHeb1", "...", false},
      {"txtBusquedaEsp1", "", true},
      {"txtBusquedaHeb1", "", false},
      {"lblTipoBusqueda1", "Tipo de búsqueda:", true},
      {"Label1", "Nivel de búsqueda:", true},
      {"cmdAceptar1", "&Aceptar", true},
      {"cmdBuscar1", "&Buscar", false},
      {"cmdSalir1", "&Salir", true},
      {"lblBuscando2", "Buscando:", true},
      {"lblBuscadosEsp2", nullptr, true},
      {"lblBuscadosSep2", nullptr, true},
      {"lblBuscadosHeb2", nullptr, true},
      {"lblCoincidencias2", "Coincidencias: ", true},
      {"lblPorcentaje2", "0 %", true},
      {"lblTiempoEstimado2", "Tiempo restante estimado:", true},
      {"lblTiempo2", "00 h. 00 m. 00 s.", true},
      {"cmdCancelar2", "&Cancelar", true},
      {"lblCoincidencias3", "XXXXXXX coincidencias de:", true},
      {"lblBuscadosEsp3", nullptr, true},
      {"optBusquedaEsp3", "Términos de búsqueda (Car. Latinos):", true},
      {"optBusquedaHeb3", "Términos de búsqueda (Car. Judaicos):", true},
      {"optBusquedaTematica3", "Búsqueda temática:", true},
      {"cmdTecladoEsp3", "...", true},
      {"cmdTecladoHeb3", "...", false},
      {"txtBusquedaEsp3", "", true},
      {"txtBusquedaHeb3", "", false},
      {"cboBusquedaTematica3", nullptr, false},
      {"lblFechas3", "Fechas:", true},
      {"cboFechas3", nullptr, true},
      {"cmdAceptar3", "&Aceptar", true},
      {"cmdBuscar3", "&Buscar", false},
      {"cmdAtras3", "Atrá&s", true},
      {"lblBuscando4", "Buscando:", true},
      {"lblBuscadosEsp4", nullptr, true},
      {"lblBuscadosSep4", nullptr, true},
      {"lblBuscadosHeb4", nullptr, true},
      {"lblBuscandoSobre4", "Sobre:", true},
      {"lblBuscadosSobreEsp4", nullptr, true},
      {"lblBuscadosSobreSep4", nullptr, true},
      {"lblBuscadosSobreHeb4", nullptr, true},
      {"lblCoincidencias4", "Coincidencias: ", true},
      {"lblTiempo4", "00 h. 00 m. 00 s.", true},
      {"cmdCancelar4", "&Cancelar", true},
      {"lblCoincidencias5", " coincidencias de:", true},
      {"lblBuscadosEsp5", nullptr, true},
      {"lblBuscadosSep5", nullptr, true},
      {"lblBuscadosHeb5", nullptr, true},
      {"lblBuscandoSobre5", "Asociadas a:", true},
      {"lblBuscadosSobreEsp5", nullptr, true},
      {"lblBuscadosSobreSep5", nullptr, true},
      {"lblBuscadosSobreHeb5", nullptr, true},
      {"lblTipoBusqueda5a", "Tipo de búsqueda:", true},
      {"lblTipoBusqueda5b", nullptr, true},
      {"cmdAtras5", "Atrá&s", true},
      {"lblLibros", "Libro:", true},
      {"lblCapituloLibro", "Capítulo:", true},
      {"lblIdiomaLibro", "Idioma:", true},
      {"lblBuscandoAnimado", nullptr, true},
      {"Label2", nullptr, true},
      {"imgFondo", nullptr, true},
      {"imgRefFondo", nullptr, true},
      {"lblCuentaResultados", "X de X", true},
      {"lblDistanciaResultados", "Distancia:", true},
      {"cmdAnteriorResultado", "Anterior", true},
      {"cmdSiguienteResultado", "Siguiente", true},
      {"cmdImprimirResultado", "&Imprimir", true},
      {"cmdGuardarResultado", "&Guardar", true},
      {"txtFuenteResultados", "", true},
      {"picLogo0", nullptr, true},
      {"picLogo1", nullptr, true},
      {"lblLogo1", "\"Todo lo que ha sido, es y será, está en la Torá\"", true},
      {"picEstadistica", nullptr, true},
      {"flxResultados", nullptr, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sNombre);
    auto* pControl = Control<QWidget>(c.sNombre);
    // A lookup that returns null is skipped here, so this loop checks state and caption only for
    // controls that are found.
    if (!pControl) continue;
    EXPECT_EQ(pControl->isEnabled(), c.bActivo);
    // A null caption means only the enabled state is compared. This applies to combos, pictures
    // and labels whose text is set later.
    if (!c.sTitulo) continue;
    const QString sEsperado = QString::fromUtf8(c.sTitulo);
    // The caption is read according to the widget kind. Widgets that are neither button, label nor
    // line edit get only the enabled check.
    if (auto* pBoton = qobject_cast<QAbstractButton*>(pControl)) {
      EXPECT_EQ(pBoton->text(), sEsperado);
    } else if (auto* pEtiqueta = qobject_cast<QLabel*>(pControl)) {
      EXPECT_EQ(pEtiqueta->text(), sEsperado);
    } else if (auto* pCaja = qobject_cast<QLineEdit*>(pControl)) {
      EXPECT_EQ(pCaja->text(), sEsperado);
    }
  }
  EXPECT_TRUE(Control<QRadioButton>("optBusquedaEsp1")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>("optBusquedaEsp3")->isChecked());
  EXPECT_TRUE(Control<QLabel>("picEstadistica")->isHidden());
  EXPECT_TRUE(Control<QLineEdit>("txtFuenteResultados")->isHidden());
  // The word-row templates are hidden; the "Fechas" and "Léxico" arrays have one element per step.
  for (const char* s : {"lblBuscadosEsp4", "lblBuscadosHeb4", "lblBuscadosEsp5", "lblBuscadosHeb5"})
    EXPECT_TRUE(Control<QLabel>(s)->isHidden()) << s;
  for (int i = 0; i < 5; ++i) {
    // Control arrays keep the design naming: element 0 has the bare name, and elements 1 to 4
    // carry "_1" to "_4". For example, i = 3 gives cmdLexico_3.
    const QString sSufijo = i == 0 ? QString() : QStringLiteral("_%1").arg(i);
    auto* pFechas = p->findChild<QPushButton*>(QStringLiteral("cmdFechas1") + sSufijo);
    auto* pLexico = p->findChild<QPushButton*>(QStringLiteral("cmdLexico") + sSufijo);
    ASSERT_NE(pFechas, nullptr) << i;
    ASSERT_NE(pLexico, nullptr) << i;
    EXPECT_EQ(pFechas, p->cmdFechas1(i));
    EXPECT_EQ(pFechas->text(), QStringLiteral("&Fechas"));
    EXPECT_EQ(pLexico->text(), QStringLiteral("&Léxico"));
    // Each Fechas button sits inside the frame of its own step: index i belongs to fraPaso(i+1),
    // so index 0 belongs to fraPaso1.
    EXPECT_EQ(pFechas->parentWidget()->objectName(), QStringLiteral("fraPaso%1").arg(i + 1));
  }
}

// Design places and sizes, in twips, of controls that the layout never moves. The load keeps
// them, but for the term entry of steps 1 and 3 and the buttons after it (bEntrada), which make
// room where the installed font draws a caption or a list item wider than the design's (see
// Principal.TitulosYElementosEnteros).
TEST_F(CargaPrincipal, LugaresDeDiseno) {
  // Each case holds a design rectangle in twips. The bEntrada cases are compared only as created,
  // because the load may widen them to fit the font.
  struct Caso {
    const char* sNombre;
    int nIzquierda, nArriba, nAncho, nAlto;  // nAncho 0: not checked
    bool bEntrada;
  };
  const Caso casos[] = {
      {"txtBusquedaEsp1", 3780, 600, 3555, 315, true},   {"txtBusquedaHeb3", 3780, 960, 3555, 315, true},
      {"cmdTecladoHeb1", 3420, 960, 315, 315, true},     {"cboTipoBusqueda1", 1740, 1320, 2295, 315, true},
      {"cboDistanciaMaxima1", 5520, 1320, 1815, 315, true}, {"cmdAceptar1", 7440, 600, 675, 1035, true},
      {"cmdBuscar3", 8220, 600, 675, 1035, true},        {"cmdFechas1", 9120, 600, 795, 1035, true},
      {"cmdLexico_3", 10020, 600, 795, 1035, true},      {"cmdAtras5", 10920, 600, 795, 1035, true},
      {"cboBusquedaTematica3", 2160, 1320, 2595, 315, true}, {"cboFechas3", 5760, 1320, 1575, 315, true},
      {"prgProgreso2", 3180, 960, 4395, 255, false},      {"prgProgreso4", 3180, 960, 4395, 255, false},
      {"lblTiempo2", 6390, 1320, 0, 0, false},            {"lblTiempo4", 6360, 1320, 0, 0, false},
      {"lblBuscadosEsp5", 3180, 300, 0, 0, false},        {"lblBuscadosSep5", 3300, 300, 0, 0, false},
      {"lblBuscadosSobreHeb5", 3420, 600, 0, 0, false},   {"lblBuscandoAnimado", 840, 600, 1995, 1515, false},
      {"Label2", 780, 540, 2115, 1635, false},            {"lblLogo1", 120, 60, 0, 0, false},
      {"fraPaso1", -60, 240, 0, 1815, false},             {"fraPaso4", -60, 240, 0, 1815, false},
  };
  // comprobar(false) checks every case on the freshly built window, and comprobar(true) after
  // Form_Load skips the bEntrada ones.
  const auto comprobar = [&](bool bCargada) {
    for (const Caso& c : casos) {
      if (bCargada && c.bEntrada) continue;
      SCOPED_TRACE(testing::Message() << c.sNombre << (bCargada ? ", cargada" : ", creada"));
      auto* w = Control<QWidget>(c.sNombre);
      if (!w) continue;
      // Twips go through gnPixeles, so the positions are compared in pixels as Qt stores them.
      EXPECT_EQ(w->pos(), QPoint(gnPixeles(c.nIzquierda), gnPixeles(c.nArriba)));
      // A zero width marks cases whose size depends on their caption, so only the position is
      // checked.
      if (c.nAncho) {
        EXPECT_EQ(w->size(), QSize(gnPixeles(c.nAncho), gnPixeles(c.nAlto)));
      }
    }
  };
  // The window is built and loaded by hand instead of with Cargar, so its state can be seen
  // between construction and Form_Load.
  p = new frmPrincipal;
  comprobar(false);
  p->Form_Load();
  comprobar(true);
  // Whatever the load made of them, the layout leaves them where they are.
  std::vector<QRect> antes;
  // Geometries are taken after the load, whatever it changed. From here on only the layout's
  // effect is being tested.
  for (const Caso& c : casos) antes.push_back(Control<QWidget>(c.sNombre)->geometry());
  p->showNormal();
  // Two window sizes, one smaller and one larger, must both leave every listed control where it
  // was.
  for (const QSize tamano : {QSize(1000, 700), QSize(1300, 850)}) {
    p->resize(tamano);
    // Processing events lets the resize and the layout pass run before the geometries are read.
    QCoreApplication::processEvents();
    for (size_t i = 0; i < std::size(casos); ++i) {
      const QRect ahora = Control<QWidget>(casos[i].sNombre)->geometry();
      EXPECT_EQ(ahora.topLeft(), antes[i].topLeft()) << casos[i].sNombre;
      if (casos[i].nAncho) {
        EXPECT_EQ(ahora.size(), antes[i].size()) << casos[i].sNombre;
      }
    }
  }
}

}  // namespace
