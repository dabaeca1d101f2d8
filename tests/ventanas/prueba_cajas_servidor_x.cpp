// The term boxes of steps 1 and 3 in a real X server (Xvfb with openbox, started around this
// program by con_pantalla.py): keys reach them through the X server (xdotool) and pastes come
// from the real clipboard, filled by another client (xclip). Alt+letter that presses no button
// types nothing, the editing keys keep their meaning, a paste is typed as its characters would
// be, and Ctrl with the arrows moves the way the arrow points.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <signal.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <set>

#include "asistente_prueba.h"
#include "hebreo/basVariables.h"
#include "plataforma/qt/texto_pantalla.h"

namespace {

// The key releases that reached the program, each counted once however far it propagated.
class Oyente : public QObject {
 public:
  std::vector<int> soltadas;

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pEvento->type() == QEvent::KeyRelease) {
      const auto* pTecla = static_cast<const QKeyEvent*>(pEvento);
      // A key passed on to the parents comes again, with the same time stamp.
      const std::pair<quint64, int> marca{pTecla->timestamp(), pTecla->key()};
      if (!pTecla->isAutoRepeat() && marca != m_ultima) soltadas.push_back(pTecla->key());
      m_ultima = marca;
    }
    return QObject::eventFilter(pObjeto, pEvento);
  }

 private:
  std::pair<quint64, int> m_ultima{0, 0};
};

// An X tool run to its end; its output.
QByteArray Herramienta(const QString& sOrden, const QStringList& asArgumentos, const QByteArray& entrada = {}) {
  QProcess proceso;
  // xclip stays behind to serve the selection: it must not hold our pipes open.
  if (sOrden == QLatin1String("xclip") && asArgumentos.contains(QLatin1String("-i")))
    proceso.setStandardOutputFile(QProcess::nullDevice());
  proceso.start(sOrden, asArgumentos);
  EXPECT_TRUE(proceso.waitForStarted(10000)) << sOrden.toStdString();
  proceso.write(entrada);
  proceso.closeWriteChannel();
  // The tool may ask this program for the clipboard it owns: the events go on meanwhile.
  QElapsedTimer reloj;
  reloj.start();
  while (!proceso.waitForFinished(10) && reloj.elapsed() < 20000) QCoreApplication::processEvents();
  EXPECT_EQ(proceso.state(), QProcess::NotRunning) << sOrden.toStdString();
  EXPECT_EQ(proceso.exitCode(), 0) << sOrden.toStdString() << ": " << proceso.readAllStandardError().toStdString();
  return proceso.readAllStandardOutput();
}

class CajasServidorX : public Asistente {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through con_pantalla.py";
    Asistente::SetUp();
    qApp->installEventFilter(&oyente);
  }
  void TearDown() override { qApp->removeEventFilter(&oyente); }

  // Keys sent through the X server as xdotool names them ("alt+c"); returns once the program
  // has seen the release of sUltima, the key xdotool lets go last (the first of a chord).
  void Teclas(const QString& sTeclas, Qt::Key eUltima) {
    const size_t nAntes = oyente.soltadas.size();
    Herramienta(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), sTeclas});
    const bool bLlego = Esperar(
        [&] {
          for (size_t i = nAntes; i < oyente.soltadas.size(); ++i)
            if (oyente.soltadas[i] == eUltima) return true;
          return false;
        },
        5000);
    EXPECT_TRUE(bLlego) << sTeclas.toStdString() << " no llegó al programa";
    QTest::qWait(20);
  }

  // The clipboard (or the X selection) owned by another client, holding sTexto.
  void Portapapeles(const QString& sTexto, QClipboard::Mode eModo = QClipboard::Clipboard) {
    const QString sNombre = eModo == QClipboard::Clipboard ? QStringLiteral("clipboard") : QStringLiteral("primary");
    Herramienta(QStringLiteral("xclip"), {QStringLiteral("-selection"), sNombre, QStringLiteral("-i")},
                sTexto.toUtf8());
    EXPECT_TRUE(Esperar([&] {
      const QClipboard* pPortapapeles = QApplication::clipboard();
      const bool bAjeno =
          eModo == QClipboard::Clipboard ? !pPortapapeles->ownsClipboard() : !pPortapapeles->ownsSelection();
      return bAjeno && pPortapapeles->text(eModo) == sTexto;
    }));
  }

  QString PortapapelesLeido() {
    return QString::fromUtf8(Herramienta(
        QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")}));
  }

  void Enfocar(CajaTexto* pCaja) {
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    pCaja->setFocus();
    ASSERT_TRUE(Esperar([pCaja] { return pCaja->hasFocus(); }));
  }

  // Into step 3 with a first search of SHALOM.
  void AlPaso3() {
    Pulsar(p->optBusquedaEsp1);
    BuscarPrimero(QStringLiteral("shalom"));
    ASSERT_EQ(gnPaso, 3);
  }

  // The box of a step in a mode ('L' Latin, 'J' Hebrew), the mode chosen.
  CajaTexto* Caja(int nPaso, char cModo) {
    if (nPaso == 1) {
      Pulsar(cModo == 'L' ? p->optBusquedaEsp1 : p->optBusquedaHeb1);
      return cModo == 'L' ? p->txtBusquedaEsp1 : p->txtBusquedaHeb1;
    }
    Pulsar(cModo == 'L' ? p->optBusquedaEsp3 : p->optBusquedaHeb3);
    return cModo == 'L' ? p->txtBusquedaEsp3 : p->txtBusquedaHeb3;
  }

  // The mnemonic letters of the window's buttons and labels, split by whether a user can
  // press them now.
  void Mnemonicos(std::set<char>& usables, std::set<char>& inutiles) const {
    for (QWidget* pControl : p->findChildren<QWidget*>()) {
      QString sTexto;
      if (auto* pBoton = qobject_cast<QAbstractButton*>(pControl)) sTexto = pBoton->text();
      if (auto* pEtiqueta = qobject_cast<QLabel*>(pControl); pEtiqueta && pEtiqueta->buddy())
        sTexto = pEtiqueta->text();
      const QKeySequence secuencia = QKeySequence::mnemonic(sTexto);
      if (secuencia.isEmpty()) continue;
      const int nTecla = secuencia[0].key();
      if (nTecla < Qt::Key_A || nTecla > Qt::Key_Z) continue;
      const char c = static_cast<char>('a' + (nTecla - Qt::Key_A));
      (pControl->isVisible() && pControl->isEnabled() ? usables : inutiles).insert(c);
    }
  }

  // A screenshot of the step frame that holds the box, for a person to look at.
  void Captura(CajaTexto* pCaja, const QString& sNombre) {
    const QString sCarpeta = qEnvironmentVariable("ZV_CARPETA_CAPTURAS");
    if (sCarpeta.isEmpty()) return;
    QDir().mkpath(sCarpeta);
    QWidget* pMarco = pCaja->parentWidget();
    QTest::qWait(50);
    const QPoint origen = pMarco->mapToGlobal(QPoint(0, 0));
    const QString sZona =
        QStringLiteral("%1x%2+%3+%4").arg(pMarco->width()).arg(pMarco->height()).arg(origen.x()).arg(origen.y());
    Herramienta(QStringLiteral("import"),
                {QStringLiteral("-silent"), QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                 sZona, sCarpeta + QLatin1Char('/') + sNombre + QStringLiteral(".png")});
  }

  // The keyboard layout of the X server, once the program reads its keys by it: a key that
  // differs between the layouts ("ntilde" of the Spanish one, where others have ";") is typed
  // into the Latin box of step 1 until it gives Ñ.
  void TecladoEspanol() {
    Herramienta(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("es")});
    CajaTexto* pCaja = Caja(1, 'L');
    Enfocar(pCaja);
    for (int i = 0; i < 50 && pCaja->texto() != "\xD1"; ++i) {
      Vaciar(pCaja);
      const size_t nAntes = oyente.soltadas.size();
      Herramienta(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                              QStringLiteral("ntilde")});
      Esperar([&] { return oyente.soltadas.size() > nAntes; }, 5000);
    }
    ASSERT_EQ(pCaja->texto(), "\xD1") << "el programa no lee la distribución española";
    Vaciar(pCaja);
  }

  Oyente oyente;
};

// The layout the other tests type with, back whatever the test's end.
struct TecladoInicial {
  ~TecladoInicial() { Herramienta(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}); }
};

// The text shown by a box, without its direction mark.
QString Mostrado(const CajaTexto* pCaja) {
  QString s = pCaja->text();
  s.remove(QChar(ccInicioIzquierdaADerecha));
  s.remove(QChar(ccFinIzquierdaADerecha));
  return s;
}

// Alt with every letter that presses no button now (no such mnemonic in the window, or its
// button disabled or hidden), in both boxes of steps 1 and 3: the text and the caret stay.
TEST_F(CajasServidorX, AltConLetraNoEscribeEnLasCajas) {
  for (const int nPaso : {1, 3}) {
    if (nPaso == 3) AlPaso3();
    for (const char cModo : {'L', 'J'}) {
      SCOPED_TRACE(testing::Message() << "paso " << nPaso << ", modo " << cModo);
      CajaTexto* pCaja = Caja(nPaso, cModo);
      Vaciar(pCaja);
      Escribir(pCaja, QStringLiteral("shalom"));
      pCaja->ponerPosicionCursor(2);
      const std::string sTexto = pCaja->texto();
      Enfocar(pCaja);
      std::set<char> usables, inutiles;
      Mnemonicos(usables, inutiles);
      // "&Buscar" waits for "&Aceptar"; the other steps' buttons are hidden.
      EXPECT_TRUE(inutiles.count('b')) << "Buscar inactivo";
      EXPECT_TRUE(inutiles.count('c')) << "Cancelar oculto";
      for (char c = 'a'; c <= 'z'; ++c) {
        if (usables.count(c)) continue;
        SCOPED_TRACE(testing::Message() << "Alt+" << c);
        Teclas(QStringLiteral("alt+%1").arg(QLatin1Char(c)), Qt::Key_Alt);
        EXPECT_EQ(pCaja->texto(), sTexto);
        EXPECT_EQ(pCaja->posicionCursor(), 2);
        ASSERT_EQ(gnPaso, nPaso);
      }
      // With Shift or Ctrl too, and Meta: still nothing typed.
      Teclas(QStringLiteral("alt+shift+z"), Qt::Key_Alt);
      Teclas(QStringLiteral("ctrl+alt+z"), Qt::Key_Control);
      Teclas(QStringLiteral("super+z"), Qt::Key_Z);
      QTest::qWait(200);  // a mnemonic's click comes ~100 ms after its key
      EXPECT_EQ(pCaja->texto(), sTexto);
      EXPECT_EQ(pCaja->posicionCursor(), 2);
      EXPECT_EQ(gnPaso, nPaso);
    }
  }
}

// AltGr types what it types on the keyboard's layout (here US international: AltGr+N is ñ),
// in the Latin box and, through the key table, in the Hebrew one.
TEST_F(CajasServidorX, AltGrEscribe) {
  Herramienta(QStringLiteral("setxkbmap"),
              {QStringLiteral("-layout"), QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("intl")});
  QTest::qWait(500);  // the program reads the new layout
  for (const char cModo : {'L', 'J'}) {
    SCOPED_TRACE(cModo);
    CajaTexto* pCaja = Caja(1, cModo);
    Escribir(pCaja, QStringLiteral("a"));
    Enfocar(pCaja);
    Teclas(QStringLiteral("ISO_Level3_Shift+n"), Qt::Key_AltGr);
    EXPECT_EQ(pCaja->texto(), cModo == 'L' ? "A\xD1" : heb("Ta"));
  }
  Herramienta(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")});
}

// Ctrl+A, C, X, Z and V keep their editing meaning in both boxes; a Hebrew box's letters go to
// the clipboard in reading order and come back as they were.
TEST_F(CajasServidorX, TeclasDeEdicionConCtrl) {
  CajaTexto* pCaja = Caja(1, 'L');
  Escribir(pCaja, QStringLiteral("shalom"));
  Enfocar(pCaja);
  Teclas(QStringLiteral("ctrl+a"), Qt::Key_Control);
  EXPECT_EQ(pCaja->selectedText(), QStringLiteral("SHALOM"));
  Teclas(QStringLiteral("ctrl+c"), Qt::Key_Control);
  EXPECT_EQ(PortapapelesLeido(), QStringLiteral("SHALOM"));
  Teclas(QStringLiteral("ctrl+x"), Qt::Key_Control);
  EXPECT_EQ(pCaja->texto(), "");
  Teclas(QStringLiteral("ctrl+z"), Qt::Key_Control);
  EXPECT_EQ(pCaja->texto(), "SHALOM");
  Teclas(QStringLiteral("End"), Qt::Key_End);
  Portapapeles(QStringLiteral("moshe"));
  Teclas(QStringLiteral("ctrl+v"), Qt::Key_Control);
  EXPECT_EQ(pCaja->texto(), "SHALOMMOSHE");
  EXPECT_EQ(pCaja->posicionCursor(), 11);

  pCaja = Caja(1, 'J');
  Escribir(pCaja, QStringLiteral("abc"));  // alef, bet, gimel typed: shown gimel, bet, alef
  ASSERT_EQ(pCaja->texto(), heb("gba"));
  Enfocar(pCaja);
  Teclas(QStringLiteral("ctrl+a"), Qt::Key_Control);
  Teclas(QStringLiteral("ctrl+x"), Qt::Key_Control);
  EXPECT_EQ(pCaja->texto(), "");
  EXPECT_EQ(PortapapelesLeido(), QStringLiteral("\u05D0\u05D1\u05D2"));
  Teclas(QStringLiteral("ctrl+v"), Qt::Key_Control);
  EXPECT_EQ(pCaja->texto(), heb("gba"));
}

// A paste, from the real clipboard with Ctrl+V, is typed at the caret character by character,
// in both boxes of steps 1 and 3; "&Aceptar" then hands the search what the box shows.
TEST_F(CajasServidorX, PegarComoSiSeTecleara) {
  struct Caso {
    const char* sNombre;
    char cModo;
    QString sPegado;
    std::string sInicial;  // typed before, with the caret at nCursor
    int nCursor;
    std::string sQueda;  // the box afterwards, and the caret
    int nCursorFinal;
    std::string sLatino;  // what "&Aceptar" reads as the Latin form ("" = not checked)
  };
  const Caso casos[] = {
      {"hebreo", 'J', QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), "", 0, heb("Mvlw"), 0, "SHLVM"},
      {"hebreo_puntos", 'J', QStringLiteral("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"), "", 0, heb("Mvlw"), 0,
       "SHLVM"},
      {"hebreo_cantilacion", 'J',
       QStringLiteral("\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u0596\u05D9\u05EA"), "", 0, heb("Tywarb"),
       0, ""},
      {"hebreo_maqaf", 'J', QStringLiteral("\u05DB\u05BC\u05B8\u05DC\u05BE\u05D4\u05B8\u05D0\u05B8\u05E8\u05B6\u05E5"),
       "", 0, heb("Crah lk"), 0, ""},
      {"hebreo_frase", 'J', QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"), "", 0,
       heb("Mlve Mvlw"), 0, ""},
      {"hebreo_formas_de_presentacion", 'J', QStringLiteral("\uFB2C\uFB4B"), "", 0, heb("vw"), 0, ""},
      // Latin letters type what their keys type in a Hebrew box.
      {"hebreo_mixto", 'J', QStringLiteral("\u05E9\u05DC\u05D5\u05DDMOSHE"), "", 0, heb("hxeMlMvlw"), 0, ""},
      {"hebreo_en_medio", 'J', QStringLiteral("\u05D3\u05D4"), "abc", 1, heb("ghdba"), 1, ""},
      {"hebreo_otra_escritura", 'J', QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430"), "", 0, "", 0, ""},
      {"hebreo_vacio", 'J', QString(), "abc", 2, heb("gba"), 2, ""},
      // Spaces of every kind part words; a Yiddish ligature is two letters.
      {"hebreo_espacio_duro", 'J', QStringLiteral("\u05D0\u05D4\u05E8\u05DF\u00A0\u05DB\u05D4\u05DF"), "", 0,
       heb("Nhk Nrha"), 0, ""},
      {"hebreo_espacio_fino", 'J', QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u2009\u05E2\u05D5\u05DC\u05DD"), "", 0,
       heb("Mlve Mvlw"), 0, ""},
      {"hebreo_ligaduras", 'J', QStringLiteral("\u05D3\u05F0\u05D3 \u05D0\u05F1 \u05F2\uFB1F"), "", 0,
       heb("yyyy yva dvvd"), 0, ""},
      {"latino_espacio_duro", 'L', QStringLiteral("aaron\u00A0kohen"), "", 0, "AARON KOHEN", 11, "AARON KOHEN"},
      {"latino_espacios_finos", 'L', QStringLiteral("aaron\u2009kohen\u202Fben\u3000levi"), "", 0,
       "AARON KOHEN BEN LEVI", 20, "AARON KOHEN BEN LEVI"},
      // Latin letters outside Windows-1252 give their base letters.
      {"latino_macron", 'L', QStringLiteral("M\u014Dsheh"), "", 0, "MOSHEH", 6, "MOSHEH"},
      {"latino_i_con_punto", 'L', QStringLiteral("\u0130srael"), "", 0, "ISRAEL", 6, "ISRAEL"},
      {"latino_ligadura", 'L', QStringLiteral("\uFB01listeos"), "", 0, "FILISTEOS", 9, "FILISTEOS"},
      {"latino_ancho_completo", 'L', QStringLiteral("\uFF2D\uFF2F\uFF33\uFF28\uFF25"), "", 0, "MOSHE", 5, "MOSHE"},
      {"latino_con_hebreo", 'L', QStringLiteral("\u05E9\u05DC\u05D5\u05DDMOSHE"), "", 0, "MOSHE", 5, "MOSHE"},
      {"latino_acento_combinado", 'L', QStringLiteral("Jose\u0301"), "", 0, "JOSE", 4, "JOSE"},
      {"latino_tilde_combinada", 'L', QStringLiteral("n\u0303andu\u0301"), "", 0,
       "\xD1"
       "ANDU",
       5,
       "\xD1"
       "ANDU"},
      {"latino_otra_escritura", 'L', QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430\u6771\u4EAC"), "", 0, "", 0,
       ""},
      {"latino_dos_lineas", 'L', QStringLiteral("moshe\naaron"), "", 0, "MOSHE AARON", 11, "MOSHE AARON"},
      {"latino_en_medio", 'L', QStringLiteral("x"), "shalom", 3, "SHAXLOM", 4, "SHAXLOM"},
      {"latino_vacio", 'L', QString(), "shalom", 3, "SHALOM", 3, "SHALOM"},
  };
  for (const int nPaso : {1, 3}) {
    if (nPaso == 3) AlPaso3();
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << "paso " << nPaso << ", " << c.sNombre);
      CajaTexto* pCaja = Caja(nPaso, c.cModo);
      Vaciar(pCaja);
      Escribir(pCaja, QString::fromStdString(c.sInicial));
      pCaja->ponerPosicionCursor(c.nCursor);
      Portapapeles(c.sPegado);
      Enfocar(pCaja);
      Teclas(QStringLiteral("ctrl+v"), Qt::Key_Control);
      EXPECT_EQ(pCaja->texto(), c.sQueda);
      EXPECT_EQ(pCaja->posicionCursor(), c.nCursorFinal);
      Captura(pCaja, QStringLiteral("paso%1-%2").arg(nPaso).arg(QLatin1String(c.sNombre)));

      // What the search is given.
      Pulsar(nPaso == 1 ? p->cmdAceptar1 : p->cmdAceptar3);
      if (nPaso == 1) {
        EXPECT_EQ(c.cModo == 'J' ? gsBusquedaHeb1 : gsBusquedaEsp1, c.sQueda);
        if (!c.sLatino.empty()) EXPECT_EQ(gsBusquedaEsp1, c.sLatino);
      } else {
        EXPECT_EQ(c.cModo == 'J' ? gsBusquedaHeb3 : gsBusquedaEsp3, c.sQueda);
        if (!c.sLatino.empty()) EXPECT_EQ(gsBusquedaEsp3, c.sLatino);
      }
    }
  }
}

// The middle button pastes the X selection the same way.
TEST_F(CajasServidorX, BotonCentralPegaLaSeleccion) {
  CajaTexto* pCaja = Caja(1, 'J');
  Enfocar(pCaja);
  Portapapeles(QStringLiteral("\u05E9\u05B8\u05DC\u05D5\u05B9\u05DD"), QClipboard::Selection);
  const QPoint centro = pCaja->mapToGlobal(pCaja->rect().center());
  Herramienta(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centro.x()),
                                          QString::number(centro.y()), QStringLiteral("click"), QStringLiteral("2")});
  EXPECT_TRUE(Esperar([pCaja] { return pCaja->texto() == heb("Mvlw"); })) << pCaja->text().toStdString();
}

// A word selected in a Hebrew box goes to the X selection in reading order: other programs
// read it right, and a middle click into a Hebrew box types it back as it was.
TEST_F(CajasServidorX, SeleccionHebreaEnOrdenDeLectura) {
  const QString sShalom = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
  const auto leida = [] {
    return QString::fromUtf8(Herramienta(
        QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-o")}));
  };
  CajaTexto* pOrigen = Caja(1, 'J');
  pOrigen->ponerTexto(heb("Mvlw"));
  Enfocar(pOrigen);
  Teclas(QStringLiteral("End"), Qt::Key_End);
  Teclas(QStringLiteral("shift+Home"), Qt::Key_Shift);
  EXPECT_TRUE(Esperar([&] { return leida() == sShalom; })) << leida().toStdString();

  const QRect caja(pOrigen->mapToGlobal(QPoint(0, 0)), pOrigen->size());
  const QString sY = QString::number(caja.center().y());

  // Emptied, the box gets the word back from the X selection.
  pOrigen->ponerTexto("");
  Herramienta(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(caja.center().x()), sY, QStringLiteral("click"),
               QStringLiteral("2")});
  EXPECT_TRUE(Esperar([pOrigen] { return pOrigen->texto() == heb("Mvlw"); })) << pOrigen->text().toStdString();
}

// Ctrl with an arrow moves a word the way the arrow points, and Shift selects on the way, in a
// Hebrew box as in a Latin one holding the same layout.
TEST_F(CajasServidorX, CtrlConFlechasEnLaDireccionDeLaFlecha) {
  struct Paso {
    const char* sTeclas;
    Qt::Key eUltima;
  };
  const Paso pasos[] = {{"Home", Qt::Key_Home},
                        {"ctrl+Right", Qt::Key_Control},
                        {"ctrl+Right", Qt::Key_Control},
                        {"ctrl+Right", Qt::Key_Control},
                        {"ctrl+Left", Qt::Key_Control},
                        {"ctrl+Left", Qt::Key_Control},
                        {"End", Qt::Key_End},
                        {"ctrl+shift+Left", Qt::Key_Control},
                        {"ctrl+shift+Left", Qt::Key_Control}};
  std::vector<std::pair<int, std::string>> latina;
  for (const char cModo : {'L', 'J'}) {
    SCOPED_TRACE(cModo);
    CajaTexto* pCaja = Caja(1, cModo);
    pCaja->ponerTexto(cModo == 'L' ? "AB GDH ZX" : heb("ab gdh zx"));
    Enfocar(pCaja);
    std::vector<std::pair<int, std::string>> vistos;
    for (const Paso& paso : pasos) {
      Teclas(QLatin1String(paso.sTeclas), paso.eUltima);
      std::string sSeleccion = gsPantallaAPrograma(pCaja->selectedText());
      if (cModo == 'J')
        for (char& ch : sSeleccion)
          ch = ch == ' ' ? ' ' : static_cast<char>("ABGDHVZX"[static_cast<unsigned char>(ch) - 0xE0]);
      vistos.emplace_back(pCaja->posicionCursor(), sSeleccion);
    }
    if (cModo == 'L') {
      latina = vistos;
      // Right goes forward to the end, Left back to the start, Shift+Left selects the words.
      EXPECT_EQ(vistos[3].first, 9);
      EXPECT_EQ(vistos[5].first, 3);
      EXPECT_EQ(vistos[8].second, "GDH ZX");
    } else {
      EXPECT_EQ(vistos, latina);
    }
  }
}

// On a Spanish keyboard the acute is a dead key: the input method composes é from it and the
// next letter. The composed letter is typed as its key would type it: in the Hebrew box the key
// table turns the letters and é is the code of yod, which the box shows and the search is given;
// in the Latin box it is folded to E.
TEST_F(CajasServidorX, TeclaMuertaEscribeComoUnaTecla) {
  const TecladoInicial inicial;
  TecladoEspanol();
  struct Caso {
    char cModo;
    std::string sQueda;
    QString sMostrado;
  };
  const Caso casos[] = {{'L', "SHEM", QStringLiteral("SHEM")},
                        {'J', heb("lyxe"), QStringLiteral("\u05DC\u05D9\u05D7\u05E2")}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cModo);
    CajaTexto* pCaja = Caja(1, c.cModo);
    Vaciar(pCaja);
    Enfocar(pCaja);
    Teclas(QStringLiteral("s"), Qt::Key_S);
    Teclas(QStringLiteral("h"), Qt::Key_H);
    Teclas(QStringLiteral("dead_acute"), Qt::Key_Dead_Acute);
    Teclas(QStringLiteral("e"), Qt::Key_E);
    Teclas(QStringLiteral("m"), Qt::Key_M);
    EXPECT_EQ(pCaja->texto(), c.sQueda);
    EXPECT_EQ(Mostrado(pCaja), c.sMostrado);
    Captura(pCaja, QStringLiteral("tecla_muerta_%1").arg(QLatin1Char(c.cModo)));
    Pulsar(p->cmdAceptar1);
    EXPECT_EQ(c.cModo == 'J' ? gsBusquedaHeb1 : gsBusquedaEsp1, c.sQueda);
  }
}

// A program that holds the clipboard, or the X selection, and never answers (here xclip,
// stopped): Ctrl+V and the middle button give up on it after about a second and paste nothing,
// and the window goes on taking keys. Qt alone waits five seconds for each of its questions,
// three of them for one paste: the window must never stand still that long.
TEST_F(CajasServidorX, DuenoDelPortapapelesQueNoResponde) {
  for (const QClipboard::Mode eModo : {QClipboard::Clipboard, QClipboard::Selection}) {
    const bool bPortapapeles = eModo == QClipboard::Clipboard;
    SCOPED_TRACE(bPortapapeles ? "portapapeles" : "selección X");
    CajaTexto* pCaja = Caja(1, 'L');
    Vaciar(pCaja);
    Escribir(pCaja, QStringLiteral("shalom"));
    Enfocar(pCaja);

    // xclip serving in the foreground, so that its process is the one that answers.
    const auto dueno = std::make_unique<QProcess>();
    dueno->setStandardOutputFile(QProcess::nullDevice());
    dueno->start(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                           bPortapapeles ? QStringLiteral("clipboard") : QStringLiteral("primary"),
                                           QStringLiteral("-i"), QStringLiteral("-quiet")});
    ASSERT_TRUE(dueno->waitForStarted(10000));
    dueno->write("moshe");
    dueno->closeWriteChannel();
    const QClipboard* pPortapapeles = QApplication::clipboard();
    ASSERT_TRUE(Esperar(
        [&] {
          const bool bAjeno = bPortapapeles ? !pPortapapeles->ownsClipboard() : !pPortapapeles->ownsSelection();
          return bAjeno && pPortapapeles->text(eModo) == QStringLiteral("moshe");
        },
        10000));
    const auto pid = static_cast<pid_t>(dueno->processId());
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    // Stopped: its state in /proc/PID/stat is T.
    ASSERT_TRUE(Esperar([pid] {
      QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
      if (!estado.open(QIODevice::ReadOnly)) return false;
      const QByteArray linea = estado.readAll();
      const qsizetype nFin = linea.lastIndexOf(')');
      return nFin > 0 && linea.mid(nFin + 2, 1) == "T";
    }));

    // The longest the event loop stood still: a timer's ticks stop while the window is frozen.
    QElapsedTimer reloj;
    reloj.start();
    qint64 nUltimo = 0;
    qint64 nParada = 0;
    QTimer latido;
    latido.setInterval(50);
    QObject::connect(&latido, &QTimer::timeout, [&] {
      nParada = std::max(nParada, reloj.elapsed() - nUltimo);
      nUltimo = reloj.elapsed();
    });
    latido.start();
    if (bPortapapeles) {
      Teclas(QStringLiteral("ctrl+v"), Qt::Key_Control);
    } else {
      const QPoint centro = pCaja->mapToGlobal(pCaja->rect().center());
      Herramienta(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centro.x()),
                                              QString::number(centro.y()), QStringLiteral("click"),
                                              QStringLiteral("2")});
    }
    // A key typed after the paste is taken within the wait of any key.
    Teclas(QStringLiteral("End"), Qt::Key_End);
    latido.stop();
    EXPECT_LT(nParada, 5000) << "la ventana estuvo parada " << nParada << " ms";
    EXPECT_EQ(pCaja->texto(), "SHALOM");
    EXPECT_EQ(pCaja->posicionCursor(), 6);

    kill(pid, SIGKILL);
    dueno->waitForFinished(10000);
  }
}

}  // namespace
