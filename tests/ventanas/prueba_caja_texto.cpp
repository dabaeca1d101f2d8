// The term box: the program's text and caret, its change handling, the key hook and the
// Hebrew letters drawn in stored order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QtTest/QTest>

#include "plataforma/qt/caja_texto.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/texto_pantalla.h"

namespace {

constexpr char cAlef = '\xE0';
constexpr char cBet = '\xE1';
constexpr char cShin = '\xF9';

// A Hebrew box with the step-1 behaviour in small: Latin keys type the letter at the same
// place of the alphabet, and after each typed key the caret goes back left of the new letter.
struct CajaHebrea : ::testing::Test {
  CajaTexto caja{CajaTexto::Escritura::Hebrea};
  int nCambios = 0;
  bool bTeclaPulsada = false;

  CajaHebrea() {
    caja.setFont(gFuenteHebrea(12, true));
    caja.resize(240, 30);
    caja.alPulsarTecla = [this](unsigned char c) -> unsigned char {
      if (c == 8) return c;
      bTeclaPulsada = true;
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
      return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(0xE0 + (c - 'A')) : c;
    };
    caja.alCambiar = [this] {
      ++nCambios;
      int nPos = caja.posicionCursor();
      if (bTeclaPulsada && nPos > 0) --nPos;
      bTeclaPulsada = false;
      std::string sLimpio;
      for (char c : caja.texto())
        if (static_cast<unsigned char>(c) >= 0xE0 || c == ' ') sLimpio += c;
      if (sLimpio != caja.texto()) {
        caja.ponerTexto(sLimpio);
        return;
      }
      caja.ponerPosicionCursor(nPos);
    };
    caja.show();
    caja.setFocus();
  }
};

// The entry of a box's menu that shows that key.
QAction* AccionDelMenu(QMenu* pMenu, QKeySequence::StandardKey eTecla) {
  const QString sTecla = QKeySequence(eTecla).toString(QKeySequence::NativeText);
  for (QAction* pAccion : pMenu->actions())
    if (pAccion->text().endsWith(QLatin1Char('\t') + sTecla)) return pAccion;
  return nullptr;
}

}  // namespace

TEST_F(CajaHebrea, CadaLetraNuevaQuedaALaIzquierdaDeLaAnterior) {
  QTest::keyClicks(&caja, "ab");
  EXPECT_EQ(caja.texto(), std::string() + cBet + cAlef);
  EXPECT_EQ(caja.posicionCursor(), 0);
  QTest::keyClicks(&caja, "c");
  EXPECT_EQ(caja.texto(), std::string() + '\xE2' + cBet + cAlef);
  EXPECT_EQ(caja.posicionCursor(), 0);
}

TEST_F(CajaHebrea, UnDigitoDesapareceYLaTeclaAtrasBorraALaIzquierda) {
  QTest::keyClicks(&caja, "ab");
  caja.ponerPosicionCursor(1);  // between bet and alef
  QTest::keyClicks(&caja, "5");
  EXPECT_EQ(caja.texto(), std::string() + cBet + cAlef);
  QTest::keyClick(&caja, Qt::Key_End);
  EXPECT_EQ(caja.posicionCursor(), 2);
  QTest::keyClick(&caja, Qt::Key_Backspace);
  EXPECT_EQ(caja.texto(), std::string(1, cBet));
  EXPECT_EQ(caja.posicionCursor(), 1);
  QTest::keyClick(&caja, Qt::Key_Backspace);
  EXPECT_EQ(caja.texto(), "");
}

TEST_F(CajaHebrea, PegarYEscrituraDelPrograma) {
  // Shin, lamed in reading order: typed one after the other, lamed lands left of shin.
  QApplication::clipboard()->setText(QStringLiteral("\u05E9\u05DC"));
  QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(caja.texto(), std::string() + '\xEC' + cShin);

  nCambios = 0;
  caja.ponerTexto(std::string() + cAlef + ' ' + cBet);
  EXPECT_EQ(nCambios, 1);
  EXPECT_EQ(caja.posicionCursor(), 0);
  caja.ponerTexto(std::string() + cAlef + ' ' + cBet);  // unchanged: no change handling
  EXPECT_EQ(nCambios, 1);
  caja.ponerTexto("");
  EXPECT_EQ(caja.texto(), "");
  EXPECT_EQ(nCambios, 2);
}

// The menu's paste and a drop from another program type their text as Ctrl+V does: Hebrew in
// reading order ends up in display order, its points left out. The menu's copy gives reading
// order back.
TEST_F(CajaHebrea, PegarDesdeElMenuYSoltar) {
  QApplication::clipboard()->setText(QStringLiteral("\u05D0\u05B8\u05D1"));  // alef (qamats), bet
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), caja.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&caja, &menu);
  QMenu* pMenu = caja.findChild<QMenu*>();
  ASSERT_NE(pMenu, nullptr);
  QAction* pPegar = AccionDelMenu(pMenu, QKeySequence::Paste);
  ASSERT_NE(pPegar, nullptr);
  pPegar->trigger();
  pMenu->close();
  EXPECT_EQ(caja.texto(), std::string() + cBet + cAlef);
  EXPECT_EQ(caja.posicionCursor(), 0);

  caja.selectAll();
  QApplication::clipboard()->clear();
  QContextMenuEvent otroMenu(QContextMenuEvent::Keyboard, QPoint(5, 5), caja.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&caja, &otroMenu);
  QMenu* pOtro = nullptr;
  for (QMenu* m : caja.findChildren<QMenu*>())
    if (m != pMenu && m->isVisible()) pOtro = m;
  ASSERT_NE(pOtro, nullptr);
  QAction* pCopiar = AccionDelMenu(pOtro, QKeySequence::Copy);
  ASSERT_NE(pCopiar, nullptr);
  pCopiar->trigger();
  pOtro->close();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\u05D0\u05D1"));

  caja.ponerTexto("");
  QMimeData datos;
  datos.setText(QStringLiteral("\u05E9\u05DC"));  // shin, lamed
  // The drop goes where the drag entered.
  QDragEnterEvent entrar(QPoint(caja.width() / 2, caja.height() / 2), Qt::CopyAction, &datos, Qt::LeftButton,
                         Qt::NoModifier);
  QApplication::sendEvent(&caja, &entrar);
  QDropEvent soltar(QPointF(caja.width() / 2.0, caja.height() / 2.0), Qt::CopyAction, &datos, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&caja, &soltar);
  EXPECT_TRUE(soltar.isAccepted());
  EXPECT_EQ(caja.texto(), std::string() + '\xEC' + cShin);
}

// Alt or Meta with a letter types nothing; Ctrl with Alt is how some platforms report AltGr,
// whose characters are typed.
TEST_F(CajaHebrea, TeclasConModificadores) {
  QTest::keyClick(&caja, Qt::Key_A, Qt::AltModifier);
  QTest::keyClick(&caja, Qt::Key_B, Qt::MetaModifier);
  QTest::keyClick(&caja, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(caja.texto(), "");
  QKeyEvent altGr(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, QStringLiteral("a"));
  QApplication::sendEvent(&caja, &altGr);
  EXPECT_EQ(caja.texto(), std::string(1, cAlef));
}

TEST_F(CajaHebrea, LaPrimeraLetraGuardadaSeVeALaIzquierda) {
  caja.ponerTexto(std::string() + cAlef + "\xEC\xEC\xEC");  // alef and three lameds
  const QImage imagen = caja.grab().toImage();
  // Lamed rises above the line; alef does not. The left-most ink column belongs to the alef,
  // so the top rows of the box's text show lamed ink only to the right of it.
  int nIzquierdaTinta = -1;
  int nIzquierdaAlta = -1;
  const int nMitad = imagen.height() / 2;
  for (int x = 0; x < imagen.width() - 4 && (nIzquierdaTinta < 0 || nIzquierdaAlta < 0); ++x) {
    for (int y = 4; y < imagen.height() - 4; ++y) {
      if (qGray(imagen.pixel(x, y)) >= 100) continue;
      if (nIzquierdaTinta < 0) nIzquierdaTinta = x;
      if (y < nMitad - 6 && nIzquierdaAlta < 0) nIzquierdaAlta = x;
    }
  }
  ASSERT_GE(nIzquierdaTinta, 0);
  ASSERT_GE(nIzquierdaAlta, 0);
  EXPECT_GT(nIzquierdaAlta, nIzquierdaTinta + 3);
  // Right-aligned: the word ends near the right edge, far from the left one.
  EXPECT_GT(nIzquierdaTinta, imagen.width() / 2);
}

TEST(CajaLatina, TextoWindows1252YCursorEnCero) {
  CajaTexto caja(CajaTexto::Escritura::Latina);
  int nCambios = 0;
  caja.alCambiar = [&] { ++nCambios; };
  caja.ponerTexto("A\xD1O");
  EXPECT_EQ(caja.text(), QStringLiteral("A\u00D1O"));
  EXPECT_EQ(caja.posicionCursor(), 0);
  EXPECT_EQ(nCambios, 1);
  caja.show();
  caja.setFocus();
  QTest::keyClick(&caja, Qt::Key_End);
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Aacute, Qt::NoModifier, QStringLiteral("\u00E1"));
  QApplication::sendEvent(&caja, &tecla);
  EXPECT_EQ(caja.texto(), "A\xD1O\xE1");
  EXPECT_EQ(caja.posicionCursor(), 4);
  EXPECT_EQ(nCambios, 2);
}

// Selections made with Shift and the keys that move the caret, in both boxes: the letters the
// caret went over are selected, and the back key deletes them. A Hebrew box keeps its direction
// mark out of every selection, and a selection that reaches the start keeps its other end.
TEST(CajaTexto, SeleccionConMayusculasEnAmbasCajas) {
  using Teclas = std::vector<Qt::Key>;
  struct Caso {
    Teclas teclas;  // Home and End alone; the arrows and Home, End after Shift with Shift
    int nSinMayusculas;  // how many keys, from the first, go without Shift
    const char* sSeleccion;
    const char* sQueda;
  };
  const Caso casos[] = {
      {{Qt::Key_End, Qt::Key_Home}, 1, "ABC", ""},
      {{Qt::Key_Home, Qt::Key_End}, 1, "ABC", ""},
      {{Qt::Key_End, Qt::Key_Left, Qt::Key_Left}, 1, "BC", "A"},
      {{Qt::Key_Home, Qt::Key_Right}, 1, "A", "BC"},
      {{Qt::Key_Home, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}, 2, "A", "BC"},
      {{Qt::Key_End, Qt::Key_Home, Qt::Key_Right}, 1, "BC", "A"},
  };
  for (const auto eEscritura : {CajaTexto::Escritura::Latina, CajaTexto::Escritura::Hebrea}) {
    const bool bHebrea = eEscritura == CajaTexto::Escritura::Hebrea;
    // The Hebrew box holds alef, bet, gimel where the Latin one holds A, B, C.
    auto programa = [bHebrea](std::string s) {
      if (bHebrea)
        for (char& c : s) c = static_cast<char>(0xE0 + (c - 'A'));
      return s;
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << (bHebrea ? "hebrea, " : "latina, ") << c.sSeleccion << " de "
                                      << c.teclas.size() << " teclas");
      CajaTexto caja(eEscritura);
      caja.show();
      caja.setFocus();
      caja.ponerTexto(programa("ABC"));
      for (size_t i = 0; i < c.teclas.size(); ++i)
        QTest::keyClick(&caja, c.teclas[i], static_cast<int>(i) < c.nSinMayusculas ? Qt::NoModifier : Qt::ShiftModifier);
      EXPECT_EQ(gsPantallaAPrograma(caja.selectedText()), programa(c.sSeleccion));
      QTest::keyClick(&caja, Qt::Key_Backspace);
      EXPECT_EQ(caja.texto(), programa(c.sQueda));
    }
  }
}
// A paste far longer than any term types its first 1000 characters (each typed character
// lays the box out again), in both boxes; points and direction marks do not count.
TEST(CajaTexto, PegadoLargoEscribeSusPrimerosMilCaracteres) {
  for (const auto eEscritura : {CajaTexto::Escritura::Latina, CajaTexto::Escritura::Hebrea}) {
    const bool bHebrea = eEscritura == CajaTexto::Escritura::Hebrea;
    SCOPED_TRACE(bHebrea ? "hebrea" : "latina");
    CajaTexto caja(eEscritura);
    caja.show();
    caja.setFocus();
    const QString sPalabra =
        bHebrea ? QStringLiteral("\u05E9\u05B8\u05DC\u05D5\u05B9\u05DD\u200F ") : QStringLiteral("MOSHE ");
    QApplication::clipboard()->setText(sPalabra.repeated(400));
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    const std::string sTexto = caja.texto();
    ASSERT_EQ(sTexto.size(), 1000u);
    const std::string sPalabraCaja = bHebrea ? std::string("\xF9\xEC\xE5\xED ") : std::string("MOSHE ");
    for (size_t i = 0; i < sTexto.size(); ++i) ASSERT_EQ(sTexto[i], sPalabraCaja[i % sPalabraCaja.size()]) << i;
  }
}

// Characters that stand for others, pasted and typed, in both boxes: every kind of space is a
// space, a Yiddish ligature its two letters, a Latin letter outside Windows-1252 its base
// letters; the letters the Latin box already holds stay as they are.
TEST_F(CajaHebrea, CaracteresQueValenPorOtros) {
  struct Caso {
    const char* sNombre;
    bool bHebrea;
    QString sEntrada;
    std::string sQueda;
  };
  const Caso casos[] = {
      {"espacio_duro", false, QStringLiteral("aaron\u00A0kohen"), "aaron kohen"},
      {"espacios_finos_e_ideografico", false, QStringLiteral("a\u2009b\u202Fc\u3000d\u2007e"), "a b c d e"},
      {"macron", false, QStringLiteral("M\u014Dsheh"), "Mosheh"},
      {"i_con_punto", false, QStringLiteral("\u0130srael"), "Israel"},
      {"ligadura_latina", false, QStringLiteral("\uFB01listeos"), "filisteos"},
      {"ancho_completo", false, QStringLiteral("\uFF2D\uFF2F\uFF33\uFF28\uFF25"), "MOSHE"},
      {"acentos_de_windows", false, QStringLiteral("\u00E1\u00F6\u00D1"), "\xE1\xF6\xD1"},
      // Hebrew in reading order, held in display order.
      {"espacio_duro_hebreo", true, QStringLiteral("\u05D0\u05D4\u05E8\u05DF\u00A0\u05DB\u05D4\u05DF"),
       "\xEF\xE4\xEB \xEF\xF8\xE4\xE0"},
      {"espacio_fino_hebreo", true, QStringLiteral("\u05D0\u2009\u05D1"), "\xE1 \xE0"},
      {"dos_vav", true, QStringLiteral("\u05D3\u05F0\u05D3"), "\xE3\xE5\xE5\xE3"},
      {"vav_yod", true, QStringLiteral("\u05D0\u05F1"), "\xE9\xE5\xE0"},
      {"dos_yod", true, QStringLiteral("\u05F2\u05D0\uFB1F"), "\xE9\xE9\xE0\xE9\xE9"},
  };
  CajaTexto latina(CajaTexto::Escritura::Latina);
  latina.show();
  for (const Caso& c : casos) {
    CajaTexto& destino = c.bHebrea ? caja : latina;
    for (const bool bPegado : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.sNombre << (bPegado ? ", pegado" : ", tecleado"));
      destino.ponerTexto("");
      destino.setFocus();
      if (bPegado) {
        QApplication::clipboard()->setText(c.sEntrada);
        QTest::keyClick(&destino, Qt::Key_V, Qt::ControlModifier);
      } else {
        // Each character as a key of some keyboard brings it.
        for (const QChar ch : c.sEntrada) {
          QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
          QApplication::sendEvent(&destino, &tecla);
        }
      }
      EXPECT_EQ(destino.texto(), c.sQueda);
    }
  }
}

// A character composed by the input method goes the way of a typed key: in a Hebrew box the key
// table and the change handling see it, and the box shows the letter the program holds (é is
// the code of yod, and a key not in the table types its own code); in a Latin box it is the
// letter, folded when it is outside Windows-1252.
TEST_F(CajaHebrea, CaracterCompuestoComoUnaTecla) {
  QTest::keyClicks(&caja, "sh");
  QInputMethodEvent compuesto;
  compuesto.setCommitString(QStringLiteral("\u00E9"));
  QApplication::sendEvent(&caja, &compuesto);
  QTest::keyClicks(&caja, "m");
  const std::string sEsperado = "\xEC\xE9\xE7\xF2";  // lamed, yod, chet, ayin as the key table types them
  EXPECT_EQ(caja.texto(), sEsperado);
  QString sMostrado = caja.text();
  sMostrado.remove(QChar(ccInicioIzquierdaADerecha));
  EXPECT_EQ(sMostrado, QStringLiteral("\u05DC\u05D9\u05D7\u05E2"));
  EXPECT_EQ(caja.posicionCursor(), 0);

  CajaTexto latina(CajaTexto::Escritura::Latina);
  latina.show();
  latina.setFocus();
  QTest::keyClicks(&latina, "sh");
  for (const QString& s : {QStringLiteral("\u00E9"), QStringLiteral("\u014D")}) {
    QInputMethodEvent evento;
    evento.setCommitString(s);
    QApplication::sendEvent(&latina, &evento);
  }
  EXPECT_EQ(latina.texto(), "sh\xE9o");
  EXPECT_EQ(latina.text(), QStringLiteral("sh\u00E9o"));
}
