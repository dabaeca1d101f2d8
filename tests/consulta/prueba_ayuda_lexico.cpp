// The help and lexicon windows, driven by their controls' names over small pages of our own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "EstadoLimpio.h"
#include "consulta/frmAyuda.h"
#include "consulta/frmFechas.h"
#include "consulta/frmLexico.h"
#include "hebreo/basInis.h"
#include "plataforma/qt/twips.h"
#include "plataforma/rtf.h"
#include "plataforma/rutas.h"

namespace fs = std::filesystem;

namespace {

// A page that says which one it is, with the formatting and the control words real pages carry.
std::string PaginaAyuda(int nTema) {
  return R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl;\red0\green0\blue128;})"
         R"({\*\generator Riched20 10.0;}\viewkind4\uc1\pard\qc\cf1\b\fs28 Tema )" +
         std::to_string(nTema) +
         R"(\cf0\b0\fs20\par\pard\qj\sa120 P\'e1gina de ayuda con acentos: \'e1\'e9\'ed\'f3\'fa \'f1 \'bf?\par)"
         R"({\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\li360 Un punto de la lista.\par})";
}

std::string PaginaLexico(const std::string& sLetra, const std::string& sEntradas) {
  return R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset177 David;}})"
         R"(\pard\sa60\tx1800\tx3300\tx4600\tqr\tx6200\f0\fs20{\b\fs28 )" +
         sLetra + R"(\par})" + sEntradas + "}";
}

const char* const csEntradasA =
    R"({\b ABISMO}\tab{\f1\'fa\'e4\'e5\'ed}\tab t\'e9hom\tab 36\par)"
    R"({\b AGUA}\tab{\f1\u1502?\u1497?\u1501?}\tab mayim\tab 580\par)";
const char* const csEntradasEnie = R"({\b \'d1UDO}\tab{\f1\'f7\'f9\'f8}\tab qesher\tab 2\par)";

class VentanasConsulta : public EstadoLimpio {
 protected:
  VentanasConsulta() : carpeta(fs::temp_directory_path() / ("zv_consulta_" + std::to_string(::getpid()))) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "DATOS" / "AYUDA");
    fs::create_directories(carpeta / "DATOS" / "INFO");
    for (int n : {0, 1, 2, 3, 5})  // AYUDA_04.RTF is missing
      escribir("DATOS/AYUDA/AYUDA_0" + std::to_string(n) + ".RTF", PaginaAyuda(n));
    escribir("DATOS/INFO/LEXICO_A.RTF", PaginaLexico("A", csEntradasA));
    escribir("DATOS/INFO/LEXICO_B.RTF", PaginaLexico("B", R"({\b BOCA}\tab{\f1\'f4\'e4}\tab peh\tab 3\par)"));
    escribir("DATOS/INFO/LEXICO_C.RTF", PaginaLexico("C", R"({\b CASA}\tab{\f1\'e1\'e9\'fa}\tab bayit\tab 9\par)"));
    escribir("DATOS/INFO/LEXICO_Ñ.RTF", PaginaLexico(R"(\'d1)", csEntradasEnie));
    carpetaAnterior = gsCarpetaPrograma();
    gFijarCarpetaPrograma(carpeta.string());
    gFijarPrincipalDeAyuda(
        [this]() -> QWidget* {
          registro.push_back(std::string("cargar principal") + (abierta("frmAyuda") ? " con la ayuda visible" : ""));
          return nullptr;
        },
        [this] { registro.push_back("mostrar principal"); });
  }
  ~VentanasConsulta() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmAyuda" || w->objectName() == "frmLexico" || w->objectName() == "frmFechas") w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gFijarPrincipalDeAyuda(nullptr, nullptr);
    gFijarCarpetaPrograma(carpetaAnterior);
    fs::remove_all(carpeta);
  }

  void escribir(const std::string& sRelativa, const std::string& sContenido) {
    std::ofstream(carpeta / sRelativa, std::ios::binary) << sContenido;
  }

  // The open window of that name (a closed one waits for deletion, hidden), or nullptr.
  static QWidget* abierta(const char* sNombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == sNombre && w->isVisible()) return w;
    return nullptr;
  }
  template <class T>
  static T* control(const char* sVentana, const char* sNombre) {
    QWidget* w = abierta(sVentana);
    if (!w) {
      ADD_FAILURE() << sVentana << " no está abierta";
      return nullptr;
    }
    T* c = w->findChild<T*>(sNombre);
    if (!c) ADD_FAILURE() << sNombre << " no está en " << sVentana;
    return c;
  }
  static QString pagina(const char* sVentana, const char* sCaja) {
    return control<QTextBrowser>(sVentana, sCaja)->toPlainText();
  }
  static void pulsar(QWidget* w, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* pFoco = QApplication::focusWidget();
    QTest::keyClick(pFoco && pFoco->window() == w ? pFoco : w, tecla, modificadores);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string ini() const { return (carpeta / "DATOS" / "INFO" / "ORM.INI").string(); }

  fs::path carpeta;
  std::string carpetaAnterior;
  std::vector<std::string> registro;
};

// Every caller's topic, and a call that changes the topic of an open window.
TEST_F(VentanasConsulta, AyudaTemaDeCadaLlamada) {
  for (int16_t nTema : {1, 2, 3, 5, 0}) {
    MostrarAyuda(nTema, false, true);
    QWidget* w = abierta("frmAyuda");
    ASSERT_TRUE(w) << nTema;
    EXPECT_EQ(w->windowTitle(), "Zarvelin - Ayuda");
    auto* cbo = control<QComboBox>("frmAyuda", "cboAyuda");
    EXPECT_EQ(cbo->currentIndex(), nTema);
    EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema " + QString::number(nTema))) << nTema;
    EXPECT_FALSE(control<QWidget>("frmAyuda", "cmdSalir")->isHidden());
    EXPECT_TRUE(control<QWidget>("frmAyuda", "cmdIniciar")->isHidden());
    EXPECT_TRUE(control<QWidget>("frmAyuda", "chkNoVolverAMostrar")->isHidden());
  }
  const QStringList temas = {"Zarvelin", "Búsqueda principal", "Búsqueda secundaria", "Conversión de fechas",
                             "Imprimir y guardar", "Léxico español/hebreo"};
  auto* cbo = control<QComboBox>("frmAyuda", "cboAyuda");
  ASSERT_EQ(cbo->count(), temas.size());
  for (int i = 0; i < cbo->count(); ++i) EXPECT_EQ(cbo->itemText(i), temas[i]);

  // Scrolled down on topic 2, then called for topic 5: topic 5 from its top.
  MostrarAyuda(2, false, true);
  auto* txt = control<QTextBrowser>("frmAyuda", "txtAyuda");
  txt->moveCursor(QTextCursor::End);
  MostrarAyuda(5, false, true);
  EXPECT_EQ(cbo->currentIndex(), 5);
  EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema 5"));
  EXPECT_EQ(txt->textCursor().position(), 0);
  EXPECT_FALSE(txt->textCursor().hasSelection());
  EXPECT_EQ(txt->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(txt->isReadOnly());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone
  EXPECT_TRUE(registro.empty());                       // normal mode never touches the main window
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(VentanasConsulta, AyudaListaYPaginaQueFalta) {
  MostrarAyuda(1, false, true);
  auto* cbo = control<QComboBox>("frmAyuda", "cboAyuda");
  cbo->setCurrentIndex(3);
  EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema 3"));
  cbo->setCurrentIndex(4);  // "Imprimir y guardar": its page is missing
  EXPECT_EQ(cbo->currentIndex(), 4);
  EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").isEmpty());
  EXPECT_TRUE(abierta("frmAyuda"));
  EXPECT_TRUE(cuadros.vistos.empty());
  // A page that is not rich text gives an empty page too.
  escribir("DATOS/AYUDA/AYUDA_02.RTF", "Esto no es RTF");
  cbo->setCurrentIndex(2);
  EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").isEmpty());
}

TEST_F(VentanasConsulta, AyudaModoDeInicio) {
  struct Caso {
    const char* ini;  // ORM.INI before, or nullptr
    bool bMarcar;     // the check box ticked before "Iniciar"
    const char* esperado;
  };
  for (const Caso c : {Caso{nullptr, false, nullptr}, Caso{nullptr, true, "N"}, Caso{"[AYUDA]\r\nSTARTUP=S\r\n", false, "S"},
                       Caso{"[AYUDA]\r\nSTARTUP=S\r\n", true, "N"}}) {
    fs::remove(ini());
    if (c.ini) escribir("DATOS/INFO/ORM.INI", c.ini);
    registro.clear();
    MostrarAyuda(0, true, true);
    // The main window loaded before the help window showed, and stays hidden.
    EXPECT_EQ(registro, std::vector<std::string>{"cargar principal"});
    ASSERT_TRUE(abierta("frmAyuda"));
    EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema 0"));
    EXPECT_EQ(control<QComboBox>("frmAyuda", "cboAyuda")->currentIndex(), 0);
    EXPECT_TRUE(control<QWidget>("frmAyuda", "cmdSalir")->isHidden());
    EXPECT_FALSE(control<QWidget>("frmAyuda", "cmdIniciar")->isHidden());
    auto* chk = control<QCheckBox>("frmAyuda", "chkNoVolverAMostrar");
    EXPECT_FALSE(chk->isHidden());
    EXPECT_FALSE(chk->isChecked());
    EXPECT_EQ(chk->text(), "Al iniciar, ir directamente a la ventana de inicio del programa");
    EXPECT_GE(chk->width(), chk->sizeHint().width());  // the whole text shows
    // The list keeps the mode: another topic, still "Iniciar".
    control<QComboBox>("frmAyuda", "cboAyuda")->setCurrentIndex(1);
    EXPECT_FALSE(control<QWidget>("frmAyuda", "cmdIniciar")->isHidden());

    chk->setChecked(c.bMarcar);
    control<QAbstractButton>("frmAyuda", "cmdIniciar")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(abierta("frmAyuda"));
    EXPECT_EQ(registro, (std::vector<std::string>{"cargar principal", "mostrar principal"}));
    if (c.esperado)
      EXPECT_EQ(gsLeerIniPrivado("AYUDA", "STARTUP", ini()), c.esperado);
    else
      EXPECT_FALSE(fs::exists(ini()));  // nothing written
  }
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(VentanasConsulta, EscEnCadaModo) {
  MostrarAyuda(0, true, true);
  control<QCheckBox>("frmAyuda", "chkNoVolverAMostrar")->setChecked(false);
  pulsar(abierta("frmAyuda"), Qt::Key_Escape);  // presses "Iniciar"
  EXPECT_FALSE(abierta("frmAyuda"));
  EXPECT_EQ(registro, (std::vector<std::string>{"cargar principal", "mostrar principal"}));
  EXPECT_FALSE(fs::exists(ini()));

  registro.clear();
  MostrarAyuda(2, false, true);
  pulsar(abierta("frmAyuda"), Qt::Key_Escape);  // presses "Salir"
  EXPECT_FALSE(abierta("frmAyuda"));
  EXPECT_TRUE(registro.empty());

  MostrarLexico("A", true);
  pulsar(abierta("frmLexico"), Qt::Key_Escape);
  EXPECT_FALSE(abierta("frmLexico"));
  // Closed windows open again as new.
  MostrarLexico("B", true);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("B"));
}

TEST_F(VentanasConsulta, TeclaF1) {
  MostrarLexico("A", true);
  for (const auto modificadores : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    if (QWidget* w = abierta("frmAyuda")) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pulsar(abierta("frmLexico"), Qt::Key_F1, modificadores);
    ASSERT_TRUE(abierta("frmAyuda"));
    EXPECT_EQ(control<QComboBox>("frmAyuda", "cboAyuda")->currentIndex(), 5);
    EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema 5"));
    EXPECT_FALSE(control<QWidget>("frmAyuda", "cmdSalir")->isHidden());
  }
  // F1 with the focus in the letter list, and other keys that do nothing.
  abierta("frmAyuda")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  control<QComboBox>("frmLexico", "cboLexico")->setFocus();
  pulsar(abierta("frmLexico"), Qt::Key_F2);
  EXPECT_FALSE(abierta("frmAyuda"));
  pulsar(abierta("frmLexico"), Qt::Key_F1);
  EXPECT_TRUE(abierta("frmAyuda"));
  EXPECT_EQ(control<QComboBox>("frmLexico", "cboLexico")->currentText(), "A");  // the key did not move the list

  // F1 in the date converter opens the topic of the converter.
  gMostrarFechas();
  pulsar(abierta("frmFechas"), Qt::Key_F1);
  EXPECT_EQ(control<QComboBox>("frmAyuda", "cboAyuda")->currentIndex(), 3);
  EXPECT_TRUE(pagina("frmAyuda", "txtAyuda").startsWith("Tema 3"));
  abierta("frmFechas")->close();

  // The help window has no F1 of its own.
  control<QComboBox>("frmAyuda", "cboAyuda")->setCurrentIndex(2);
  pulsar(abierta("frmAyuda"), Qt::Key_F1);
  EXPECT_EQ(control<QComboBox>("frmAyuda", "cboAyuda")->currentIndex(), 2);
  EXPECT_TRUE(registro.empty());
}

TEST_F(VentanasConsulta, LexicoListaYLlamadas) {
  MostrarLexico("A", true);
  QWidget* w = abierta("frmLexico");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Zarvelin - Léxico español/hebreo");
  auto* cbo = control<QComboBox>("frmLexico", "cboLexico");
  ASSERT_EQ(cbo->count(), 27);
  EXPECT_EQ(cbo->itemText(13), "N");
  EXPECT_EQ(cbo->itemText(14), "Ñ");
  EXPECT_EQ(cbo->itemText(15), "O");
  EXPECT_EQ(cbo->currentText(), "A");
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("A\nABISMO"));

  // The user's choice, Ñ included.
  cbo->setCurrentIndex(14);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("Ñ\nÑUDO"));
  cbo->setCurrentIndex(2);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("C\nCASA"));

  // A call from outside selects its letter in the list, whose handler shows the page again.
  MostrarLexico("B", true);
  EXPECT_EQ(cbo->currentText(), "B");
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("B\nBOCA"));

  // Lower case: the page of the upper-case letter, the list left as it was.
  MostrarLexico("c", true);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("C\nCASA"));
  EXPECT_EQ(cbo->currentText(), "B");
  MostrarLexico(" ñ ", true);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("Ñ\nÑUDO"));
  EXPECT_EQ(cbo->currentText(), "B");

  // A letter without a page: the list shows it, the page is empty.
  cbo->setCurrentIndex(26);
  EXPECT_EQ(cbo->currentText(), "Z");
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").isEmpty());
  MostrarLexico("A", true);  // "&Léxico" again while open
  EXPECT_EQ(cbo->currentText(), "A");
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("A\nABISMO"));
  auto* txt = control<QTextBrowser>("frmLexico", "txtLexico");
  EXPECT_EQ(txt->textCursor().position(), 0);
  // A page rewritten while the window is open is read again.
  escribir("DATOS/INFO/LEXICO_A.RTF", PaginaLexico("A", R"({\b ABRAHAM}\tab 1\par)"));
  MostrarLexico("A", true);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("A\nABRAHAM"));
  fs::remove(carpeta / "DATOS/INFO/LEXICO_A.RTF");
  cbo->setCurrentIndex(1);
  cbo->setCurrentIndex(0);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").isEmpty());
  EXPECT_TRUE(txt->isReadOnly());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(VentanasConsulta, LexicoTextosYDireccion) {
  MostrarLexico("A", true);
  auto* lbl = control<QLabel>("frmLexico", "lblLexico1");
  EXPECT_TRUE(lbl->text().startsWith("En esta ventana podrá consultar el léxico bíblico español/hebreo"));
  for (const char* s : {"Reina-Valera 1909", "Strong", "Open Scriptures",
                        "\n\nSi desea localizar vocablos modernos, puede utilizar en Internet un diccionario "
                        "online inglés/hebreo en la dirección:"})
    EXPECT_TRUE(lbl->text().contains(QString::fromUtf8(s))) << s;
  // The text fits its label at the window's smallest size.
  EXPECT_LE(lbl->heightForWidth(lbl->width()), lbl->height());
  EXPECT_EQ(control<QLabel>("frmLexico", "lblLexicoOnLine")->text(), "www.morfix.co.il");
  EXPECT_EQ(control<QLabel>("frmLexico", "lblAyuda1")->text(), "Búsqueda alfabética:");

  // The address is a setting.
  abierta("frmLexico")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  escribir("DATOS/INFO/ORM.INI", "[LEXICO]\r\nDICCIONARIO_ONLINE=www.ejemplo.org/diccionario\r\n");
  MostrarLexico("A", true);
  EXPECT_EQ(control<QLabel>("frmLexico", "lblLexicoOnLine")->text(), "www.ejemplo.org/diccionario");
}

// Places in twips, as the layout sets them, and the smallest size.
TEST_F(VentanasConsulta, Colocacion) {
  MostrarAyuda(0, true, true);
  QWidget* ayuda = abierta("frmAyuda");
  EXPECT_GE(gnTwips(ayuda->width()), 7000 - 15 * 20);  // at least the minimum less a frame
  ayuda->resize(gnPixeles(9000), gnPixeles(8000));
  QCoreApplication::processEvents();
  auto* chk = control<QWidget>("frmAyuda", "chkNoVolverAMostrar");
  auto* txt = control<QWidget>("frmAyuda", "txtAyuda");
  const int nAncho = gnTwips(ayuda->width()), nAlto = gnTwips(ayuda->height());
  EXPECT_NEAR(gnDerecha(chk), nAncho - 100, 15);  // the bottom-right corner, 100 twips from both edges
  EXPECT_NEAR(gnAbajo(chk), nAlto - 100, 15);
  EXPECT_EQ(gnIzquierda(txt), 105);
  EXPECT_EQ(gnArriba(txt), 1305);
  EXPECT_NEAR(gnAbajo(txt), nAlto - 200 - gnAlto(chk) - 200, 15);
  EXPECT_NEAR(gnDerecha(txt), nAncho - 100, 15);
  EXPECT_NEAR(gnDerecha(control<QWidget>("frmAyuda", "cmdIniciar")), nAncho - 100, 15);
  EXPECT_NEAR(gnDerecha(control<QWidget>("frmAyuda", "cboAyuda")), gnIzquierda(control<QWidget>("frmAyuda", "cmdIniciar")) - 200, 15);
  ayuda->resize(100, 100);  // snaps back
  EXPECT_GE(ayuda->width(), ayuda->minimumWidth());
  EXPECT_GT(ayuda->minimumWidth(), gnPixeles(6000));
  EXPECT_GT(ayuda->minimumHeight(), gnPixeles(6000));

  MostrarLexico("A", true);
  QWidget* lexico = abierta("frmLexico");
  for (int nAncho : {7000, 9000, 12345}) {
    lexico->resize(gnPixeles(nAncho), gnPixeles(8000));
    QCoreApplication::processEvents();
    auto* dir = control<QWidget>("frmLexico", "lblLexicoOnLine");
    EXPECT_NEAR(dir->x() * 2 + dir->width(), lexico->width(), 1) << nAncho;  // centred
    EXPECT_NEAR(gnDerecha(control<QWidget>("frmLexico", "cmdSalir")), gnTwips(lexico->width()) - 100, 15);
    EXPECT_NEAR(gnAbajo(control<QWidget>("frmLexico", "txtLexico")), gnTwips(lexico->height()) - 200, 15);
  }
}

// Damaged pages that Qt would take minutes to lay out, each in the size of its whole text, if
// they reached it as they are: one run of characters without a space, a page of entries with
// one endless word, a paragraph of tabs under the lexicon's tab stops. The window opens on
// them at once with the whole text; the box holds no run of more than 2000 characters without
// a break and no block of more than 256 tabs. (Here they are small enough for the layout to
// finish soon even without those bounds; the benchmark times them at full size.)
TEST_F(VentanasConsulta, LexicoConPaginaDanada) {
  QString sCifras;
  for (int i = 0; i < 40'000; ++i) sCifras += QChar("0123456789abcdef"[i % 16]);
  const std::string sPalabra(20'000, 'm');
  std::string sTabuladores;
  for (int i = 0; i < 3000; ++i) sTabuladores += "\\tab ";
  const struct {
    const char* sCaso;
    std::string sPagina;
    QString sTexto;  // the text of all blocks, nothing between them
    int nTabuladores;
  } casos[] = {
      {"cifras", R"({\rtf1\ansi )" + sCifras.toStdString() + "}", sCifras, 0},
      {"palabra", PaginaLexico("A", R"({\b AGUA}\tab )" + sPalabra + R"(\tab mayim\tab 580\par)"),
       "A" + QString::fromStdString("AGUA\t" + sPalabra + "\tmayim\t580"), 2},
      {"tabuladores", PaginaLexico("A", sTabuladores + "\\par"), "A" + QString(256, '\t') + QString(3000 - 256, ' '),
       256},
  };
  for (const auto& c : casos) {
    escribir("DATOS/INFO/LEXICO_A.RTF", c.sPagina);
    MostrarLexico("A", true);
    QWidget* w = abierta("frmLexico");
    ASSERT_TRUE(w) << c.sCaso;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << c.sCaso;
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QComboBox>("frmLexico", "cboLexico")->currentText(), "A") << c.sCaso;
    auto* txt = control<QTextBrowser>("frmLexico", "txtLexico");
    ASSERT_TRUE(txt->isVisible()) << c.sCaso;
    const QTextDocument* doc = txt->document();
    QString sTexto;
    int nRachaMayor = 0, nTabuladoresMayor = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      int nRacha = 0;
      for (const QChar ch : b.text()) {
        nRacha = ch.isSpace() ? 0 : nRacha + 1;
        nRachaMayor = std::max(nRachaMayor, nRacha);
      }
      nTabuladoresMayor = std::max(nTabuladoresMayor, static_cast<int>(b.text().count('\t')));
      sTexto += b.text();
    }
    EXPECT_LE(nRachaMayor, 2000) << c.sCaso;
    EXPECT_EQ(nTabuladoresMayor, c.nTabuladores) << c.sCaso;
    EXPECT_TRUE(sTexto == c.sTexto) << c.sCaso << ": " << sTexto.left(60).toStdString();
    // Laid out, from its top, the hourglass gone.
    EXPECT_GT(txt->verticalScrollBar()->maximum(), 0) << c.sCaso;
    EXPECT_EQ(txt->verticalScrollBar()->value(), 0) << c.sCaso;
    EXPECT_EQ(txt->textCursor().position(), 0) << c.sCaso;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.sCaso;
  }
  // Then a real page shows as ever.
  escribir("DATOS/INFO/LEXICO_A.RTF", PaginaLexico("A", csEntradasA));
  MostrarLexico("A", true);
  EXPECT_TRUE(pagina("frmLexico", "txtLexico").startsWith("A\nABISMO"));
  EXPECT_EQ(control<QTextBrowser>("frmLexico", "txtLexico")->document()->blockCount(), 4);
  EXPECT_TRUE(cuadros.vistos.empty());
}

// No control word ever shows as text, on our pages and, once the data tool installs them, on
// the pages shipped in DATOS.
TEST_F(VentanasConsulta, NingunaPalabraDeControlALaVista) {
  const QRegularExpression palabraDeControl(QStringLiteral(R"(\\[a-zA-Z]|[{}])"));
  std::vector<fs::path> paginas;
  for (const char* sCarpeta : {"DATOS/AYUDA", "DATOS/INFO"})
    for (const auto& e : fs::directory_iterator(carpeta / sCarpeta)) paginas.push_back(e.path());
  const fs::path datos = fs::path(ZV_CARPETA_COMPILACION) / "DATOS";
  for (const char* sCarpeta : {"AYUDA", "INFO"})
    if (fs::exists(datos / sCarpeta))
      for (const auto& e : fs::directory_iterator(datos / sCarpeta))
        if (e.path().extension() == ".RTF") paginas.push_back(e.path());
  ASSERT_GE(paginas.size(), 9u);
  for (const auto& p : paginas) {
    QTextDocument doc;
    ASSERT_TRUE(gbCargarRtf(p.string(), doc)) << p;
    const QString sTexto = doc.toPlainText();
    EXPECT_FALSE(sTexto.trimmed().isEmpty()) << p;
    EXPECT_FALSE(sTexto.contains(palabraDeControl)) << p << ": " << sTexto.left(200).toStdString();
  }
}

// Pictures of the windows as a user sees them, for a person to look at: only when
// ZV_CARPETA_CAPTURAS names a folder (run under Xvfb with the xcb platform).
TEST_F(VentanasConsulta, Capturas) {
  const char* sCarpeta = std::getenv("ZV_CARPETA_CAPTURAS");
  if (!sCarpeta)
    GTEST_SKIP() << "ZV_CARPETA_CAPTURAS no está definida: guarda imágenes de las ventanas de ayuda y del léxico "
                    "para mirarlas, con ZV_CARPETA_CAPTURAS=CARPETA bajo Xvfb (ver el README)";
  fs::create_directories(sCarpeta);
  escribir("DATOS/AYUDA/AYUDA_00.RTF",
           R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
           R"({\colortbl;\red0\green0\blue128;\red128\green0\blue0;})"
           R"(\pard\qc\sb120\sa240\cf1\b\fs36 Bienvenido a Zarvelin\par)"
           R"(\pard\qj\sa120\cf0\b0\fs20 Zarvelin busca en el texto hebreo de los cinco libros de la Tor\'e1 )"
           R"(palabras cuyas letras aparecen a una {\i distancia constante} (el {\b salto}) unas de otras.\par)"
           R"({\pntext\'b7\tab}\fi-240\li480 Escriba un t\'e9rmino en letras latinas o hebreas.\par)"
           R"({\pntext\'b7\tab}Elija el tipo y el nivel de b\'fasqueda y pulse {\b Buscar}.\par)"
           R"({\pntext\'b7\tab}Alrededor de cada hallazgo busque otras palabras, un a\'f1o o un tema.\par)"
           R"(\pard\sb120\cf2\f1\fs22 Pulse {\b Iniciar} para ir a la ventana de inicio del programa.\par})");
  std::string sEntradas;
  const struct {
    const char* sPalabra;
    const char16_t* sHebreo;
    const char* sTransliteracion;
    int nStrong, nVeces;
  } entradas[] = {
      {"ABISMO", u"\u05EA\u05D4\u05D5\u05DD", "tehom", 8415, 9},
      {"AGUA", u"\u05DE\u05D9\u05DD", "mayim", 4325, 98},
      {"ALMA", u"\u05E0\u05E4\u05E9\u05C1", "nefesh", 5315, 127},
      {"ALTAR", u"\u05DE\u05D6\u05D1\u05D7", "mizbeaj", 4196, 170},
      {"AMOR", u"\u05D0\u05D4\u05D1\u05D4", "ahabah", 160, 3},
      {"\\'c1NGEL", u"\u05DE\u05DC\u05D0\u05DA", "malak", 4397, 22},
      {"A\\'d1O", u"\u05E9\u05C1\u05E0\u05D4", "shanah", 8141, 155},
      {"ARCA", u"\u05EA\u05D1\u05D4", "tebah", 8392, 26},
      {"\\'c1RBOL", u"\u05E2\u05E5", "ets", 6086, 85},
      {"AVE", u"\u05E2\u05D5\u05E3", "of", 5775, 30},
  };
  for (const auto& e : entradas) {
    std::string sHebreo;
    for (const char16_t* c = e.sHebreo; *c; ++c) sHebreo += "\\u" + std::to_string(int(*c)) + "?";
    sEntradas += std::string("{\\b ") + e.sPalabra + "}\\tab{\\f1\\fs24 " + sHebreo + "}\\tab " + e.sTransliteracion +
                 "\\tab H" + std::to_string(e.nStrong) + "\\tab " + std::to_string(e.nVeces) + "\\par ";
  }
  escribir("DATOS/INFO/LEXICO_A.RTF", PaginaLexico("A", sEntradas));

  // The shipped pages, once the data tool has installed them beside the tests.
  const fs::path datos = fs::path(ZV_CARPETA_COMPILACION) / "DATOS";
  if (fs::exists(datos / "AYUDA" / "AYUDA_00.RTF") && fs::exists(datos / "INFO" / "LEXICO_A.RTF"))
    gFijarCarpetaPrograma(ZV_CARPETA_COMPILACION);

  const auto capturar = [&](const char* sVentana, const char* sFichero) {
    QWidget* w = abierta(sVentana);
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(200);
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(sCarpeta) + "/" + sFichero));
  };
  MostrarAyuda(0, true, true);
  capturar("frmAyuda", "ayuda_inicio.png");
  abierta("frmAyuda")->close();
  MostrarAyuda(1, false, true);
  capturar("frmAyuda", "ayuda_tema1.png");
  MostrarAyuda(4, false, true);
  capturar("frmAyuda", "ayuda_tema4.png");
  MostrarAyuda(5, false, true);
  capturar("frmAyuda", "ayuda_tema5.png");
  MostrarLexico("A", true);
  capturar("frmLexico", "lexico_A.png");
  MostrarLexico("Ñ", true);
  capturar("frmLexico", "lexico_enie.png");
  MostrarLexico("H", true);
  capturar("frmLexico", "lexico_H.png");

  // Damaged pages at full size: a million digits without a space, an entry whose word has
  // 250,000 letters, a paragraph of 200,000 tabs.
  gFijarCarpetaPrograma(carpeta.string());
  std::string sCifras, sTabuladores;
  for (int i = 0; i < 1 << 20; ++i) sCifras += "0123456789abcdef"[i % 16];
  for (int i = 0; i < 200'000; ++i) sTabuladores += "\\tab ";
  escribir("DATOS/INFO/LEXICO_D.RTF", R"({\rtf1\ansi )" + sCifras + "}");
  escribir("DATOS/INFO/LEXICO_P.RTF", PaginaLexico("P", R"({\b PALABRA}\tab )" + std::string(250'000, 'p') +
                                                            R"(\tab davar\tab 1697\par)" + csEntradasA));
  escribir("DATOS/INFO/LEXICO_T.RTF", PaginaLexico("T", sTabuladores + "\\par" + csEntradasA));
  MostrarLexico("D", true);
  capturar("frmLexico", "lexico_danado_cifras.png");
  MostrarLexico("P", true);
  capturar("frmLexico", "lexico_danado_palabra.png");
  MostrarLexico("T", true);
  capturar("frmLexico", "lexico_danado_tabuladores.png");
}

}  // namespace
