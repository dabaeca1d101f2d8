// Term entry in the real boxes: the warnings of both "&Aceptar" buttons, the input modes, the
// search type, Latin and Hebrew typing with their caret, and the on-screen keyboard buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "asistente_prueba.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "modal.h"

namespace {

const std::string csIntroduzca = "Introduzca los términos de búsqueda.";

// A key that QTest cannot type by itself: an accented letter, or a Hebrew one.
void Teclear(QWidget* pCaja, const QString& sTexto) {
  QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, sTexto);
  QApplication::sendEvent(pCaja, &pulsada);
  QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, sTexto);
  QApplication::sendEvent(pCaja, &soltada);
}

TEST_F(Asistente, AvisosDelPaso1) {
  const std::string csLargo =
      "La longitud de los términos de búsqueda en Hebreo no puede exceder de 25 caracteres (exceptuando espacios).";
  const std::string csCorto =
      "Los términos de búsqueda en Hebreo han de tener, al menos, 3 caracteres (exceptuando espacios).";
  struct Caso {
    bool bHebreo;
    QString sTeclas;
    std::string sAviso;
  };
  const Caso casos[] = {
      {false, QString(), csIntroduzca},
      {false, QStringLiteral("    "), csIntroduzca},
      {false, QStringLiteral("000"), csIntroduzca},  // the zeros never reach the box
      {false, QStringLiteral("ab"), csCorto},
      {false, QStringLiteral("shsh"), csCorto},      // SH is one letter
      {false, QStringLiteral("abg"), ""},
      {false, QString(25, QLatin1Char('b')), ""},
      {false, QStringLiteral("bbbbb bbbbb bbbbb bbbbb bbbbb"), ""},  // spaces are not letters
      {false, QString(26, QLatin1Char('b')), csLargo},
      {false, QString(13, QLatin1Char('x')), csLargo},  // X gives two letters
      {true, QStringLiteral("ab"), csCorto},
      {true, QStringLiteral("abc"), ""},
      {true, QStringLiteral("   "), csIntroduzca},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sTeclas.toStdString());
    Pulsar(c.bHebreo ? p->optBusquedaHeb1 : p->optBusquedaEsp1);
    CajaTexto* pCaja = c.bHebreo ? p->txtBusquedaHeb1 : p->txtBusquedaEsp1;
    Vaciar(pCaja);
    Escribir(pCaja, c.sTeclas);
    cuadros.vistos.clear();
    Pulsar(p->cmdAceptar1);
    EXPECT_EQ(Avisos(), c.sAviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sAviso});
    EXPECT_EQ(p->cmdBuscar1->isEnabled(), c.sAviso.empty());
    EXPECT_EQ(gnPaso, 1);
  }
}

TEST_F(Asistente, AvisosDelPaso3) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  const QString sDiez = QStringLiteral("b b b b b b b b b b");
  struct Caso {
    QString sTeclas;
    int nAnio;  // item of the year list, 0 "<Elegir fecha>"
    std::string sAviso;
    int16_t nPalabras;
  };
  const Caso casos[] = {
      {QString(), 0, csIntroduzca, 0},
      {QString(), 104, csIntroduzca, 0},  // a year alone is not a text
      {sDiez, 0, "", 10},
      {sDiez, 104, "Si elige una fecha, el número de términos de búsqueda no puede exceder de 9.", 0},
      {sDiez + QStringLiteral(" b"), 0, "El número de términos de búsqueda no puede exceder de 10.", 0},
      {QStringLiteral("b b b b b b b b b"), 104, "", 10},
      {QStringLiteral("b"), 0, "El número total de letras no puede ser inferior a 2.", 0},
      {QStringLiteral("bg"), 0, "", 1},
      {QString(30, QLatin1Char('b')), 0, "", 1},
      {QString(31, QLatin1Char('b')), 0, "El número total de letras no puede exceder de 30.", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sTeclas.toStdString() << " / " << c.nAnio);
    p->cboFechas3->setCurrentIndex(c.nAnio);
    Vaciar(p->txtBusquedaEsp3);
    Escribir(p->txtBusquedaEsp3, c.sTeclas);
    cuadros.vistos.clear();
    gnPalabras3 = 5;
    Pulsar(p->cmdAceptar3);
    EXPECT_EQ(Avisos(), c.sAviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sAviso});
    EXPECT_EQ(p->cmdBuscar3->isEnabled(), c.sAviso.empty());
    EXPECT_EQ(gnPalabras3, c.nPalabras);
  }
  // A year is one more word: Latin word 1.
  p->cboFechas3->setCurrentIndex(104);
  Vaciar(p->txtBusquedaEsp3);
  Escribir(p->txtBusquedaEsp3, QStringLiteral("bgd"));
  Pulsar(p->cmdAceptar3);
  EXPECT_EQ(gnPalabras3, 2);
  EXPECT_EQ(gsPalabrasEsp3[1], "<Fecha: 5763>");

  // Theme mode: "&Buscar" waits for a theme, and checks again that one is chosen.
  Pulsar(p->optBusquedaTematica3);
  EXPECT_FALSE(p->cmdBuscar3->isEnabled());
  p->cboBusquedaTematica3->setCurrentIndex(2);
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());
  p->cboBusquedaTematica3->setCurrentIndex(0);
  EXPECT_FALSE(p->cmdBuscar3->isEnabled());
  p->cmdBuscar3->setEnabled(true);
  cuadros.vistos.clear();
  Pulsar(p->cmdBuscar3);
  EXPECT_EQ(Avisos(), std::vector<std::string>{"Seleccione un tema de búsqueda."});
  EXPECT_EQ(gnPaso, 3);
  EXPECT_TRUE(p->fraPaso3->isVisible());
}

// Switching the step-1 mode empties both boxes and makes the other one the typed one; the
// option already in force changes nothing.
TEST_F(Asistente, ModosDelPaso1) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  ASSERT_TRUE(p->cmdBuscar1->isEnabled());
  Pulsar(p->optBusquedaEsp1);  // already in force
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), csShalom);
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());

  Pulsar(p->optBusquedaHeb1);
  EXPECT_EQ(gsModo1, "J");
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), "");
  EXPECT_FALSE(p->txtBusquedaEsp1->isEnabled() || p->cmdTecladoEsp1->isEnabled());
  EXPECT_TRUE(p->txtBusquedaHeb1->isEnabled() && p->cmdTecladoHeb1->isEnabled());
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());

  // In Hebrew mode the Latin box is the derived one.
  Escribir(p->txtBusquedaHeb1, QStringLiteral("abc"));
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), heb("gba"));
  Pulsar(p->cmdAceptar1);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), gsBusquedaEsp1);
  EXPECT_FALSE(gsBusquedaEsp1.empty());
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
  Escribir(p->txtBusquedaHeb1, QStringLiteral("d"));
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "");
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());

  Pulsar(p->optBusquedaEsp1);
  EXPECT_EQ(gsModo1, "L");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), "");
  EXPECT_TRUE(p->txtBusquedaEsp1->isEnabled() && p->cmdTecladoEsp1->isEnabled());
  EXPECT_FALSE(p->txtBusquedaHeb1->isEnabled() || p->cmdTecladoHeb1->isEnabled());
}

// Each step-3 option: what it empties, enables and disables.
TEST_F(Asistente, ModosDelPaso3) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  struct Caso {
    const char* sOpcion;
    const char* sModo;
    bool bLatina, bHebrea, bTemas, bAnios, bAceptar;
  };
  const Caso casos[] = {
      {"optBusquedaHeb3", "J", false, true, false, true, true},
      {"optBusquedaTematica3", "T", false, false, true, false, false},
      {"optBusquedaEsp3", "L", true, false, false, true, true},
      {"optBusquedaTematica3", "T", false, false, true, false, false},
      {"optBusquedaHeb3", "J", false, true, false, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sOpcion);
    // Something typed, accepted, a year and a theme chosen where the mode allows them.
    if (gsModo3 != "T") {
      Escribir(gsModo3 == "L" ? p->txtBusquedaEsp3 : p->txtBusquedaHeb3, QStringLiteral("bgd"));
      p->cboFechas3->setCurrentIndex(3);
      Pulsar(p->cmdAceptar3);
      ASSERT_TRUE(p->cmdBuscar3->isEnabled());
    } else {
      p->cboBusquedaTematica3->setCurrentIndex(4);
      ASSERT_TRUE(p->cmdBuscar3->isEnabled());
    }
    Pulsar(Control<QRadioButton>(c.sOpcion));
    EXPECT_EQ(gsModo3, c.sModo);
    EXPECT_EQ(p->txtBusquedaEsp3->texto(), "");
    EXPECT_EQ(p->txtBusquedaHeb3->texto(), "");
    EXPECT_EQ(p->txtBusquedaEsp3->isEnabled(), c.bLatina);
    EXPECT_EQ(p->cmdTecladoEsp3->isEnabled(), c.bLatina);
    EXPECT_EQ(p->txtBusquedaHeb3->isEnabled(), c.bHebrea);
    EXPECT_EQ(p->cmdTecladoHeb3->isEnabled(), c.bHebrea);
    EXPECT_EQ(p->cboBusquedaTematica3->currentIndex(), 0);
    EXPECT_EQ(p->cboBusquedaTematica3->isEnabled(), c.bTemas);
    EXPECT_EQ(p->cboFechas3->isEnabled(), c.bAnios);
    if (!c.bAnios) {
      EXPECT_EQ(p->cboFechas3->currentIndex(), 0);
    }
    EXPECT_EQ(p->cmdAceptar3->isEnabled(), c.bAceptar);
    EXPECT_FALSE(p->cmdBuscar3->isEnabled());
  }
}

// The search type: the derived box empties and "&Buscar" waits for a new check; the type
// already chosen changes nothing; the level never disables "&Buscar".
TEST_F(Asistente, CambioDeTipoDeBusqueda) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  p->cboDistanciaMaxima1->setCurrentIndex(0);
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
  p->cboTipoBusqueda1->setCurrentIndex(1);
  EXPECT_EQ(gnTipoBusqueda, 1);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "SHALOM");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), "");
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());
  Pulsar(p->cmdAceptar1);
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), csShalom);  // as transliterated, not altered
  EXPECT_EQ(gsBusquedaHebAlt1, gsAlterarPalabra(csShalom, 1));
  p->cboTipoBusqueda1->setCurrentIndex(1);
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());

  Pulsar(p->optBusquedaHeb1);
  Escribir(p->txtBusquedaHeb1, QStringLiteral("abc"));
  Pulsar(p->cmdAceptar1);
  ASSERT_FALSE(p->txtBusquedaEsp1->texto().empty());
  p->cboTipoBusqueda1->setCurrentIndex(2);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), heb("gba"));
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());
}

// Hebrew typing: each Latin key gives the letter at its place of the alphabet, left of the one
// before it, the caret left of the new letter; a digit goes again; the back key is the box's
// own, and a paste types its characters.
TEST_F(Asistente, EscrituraHebrea) {
  Pulsar(p->optBusquedaHeb1);
  CajaTexto* pCaja = p->txtBusquedaHeb1;
  Escribir(pCaja, QStringLiteral("aB"));
  EXPECT_EQ(pCaja->texto(), heb("ba"));
  EXPECT_EQ(pCaja->posicionCursor(), 0);
  Escribir(pCaja, QStringLiteral("c"));
  EXPECT_EQ(pCaja->texto(), heb("gba"));
  EXPECT_EQ(pCaja->posicionCursor(), 0);

  QTest::keyClick(pCaja, Qt::Key_Right);  // between gimel and bet
  EXPECT_EQ(pCaja->posicionCursor(), 1);
  Escribir(pCaja, QStringLiteral("5,"));
  EXPECT_EQ(pCaja->texto(), heb("gba"));
  EXPECT_EQ(pCaja->posicionCursor(), 1);
  Escribir(pCaja, QStringLiteral(" "));  // kept, the caret left of it
  EXPECT_EQ(pCaja->texto(), heb("g ba"));
  EXPECT_EQ(pCaja->posicionCursor(), 1);
  Teclear(pCaja, QStringLiteral("\u00F1"));  // ñ: tav
  EXPECT_EQ(pCaja->texto(), heb("gT ba"));
  EXPECT_EQ(pCaja->posicionCursor(), 1);
  Teclear(pCaja, QStringLiteral("\u05E1"));  // a samekh from a Hebrew keyboard stays samekh
  EXPECT_EQ(pCaja->texto(), heb("gsT ba"));
  EXPECT_EQ(pCaja->posicionCursor(), 1);

  // The back key deletes left of the caret and moves it no further.
  QTest::keyClick(pCaja, Qt::Key_Backspace);
  EXPECT_EQ(pCaja->texto(), heb("sT ba"));
  EXPECT_EQ(pCaja->posicionCursor(), 0);
  QTest::keyClick(pCaja, Qt::Key_Backspace);  // nothing left of it
  EXPECT_EQ(pCaja->texto(), heb("sT ba"));
  QTest::keyClick(pCaja, Qt::Key_End);
  QTest::keyClick(pCaja, Qt::Key_Backspace);
  EXPECT_EQ(pCaja->texto(), heb("sT b"));
  EXPECT_EQ(pCaja->posicionCursor(), 4);
  QTest::keyClick(pCaja, Qt::Key_Home);
  Escribir(pCaja, QStringLiteral("d"));
  EXPECT_EQ(pCaja->texto(), heb("dsT b"));
  EXPECT_EQ(pCaja->posicionCursor(), 0);

  // A paste is typed key by key at the caret: the Latin x types qof, the Hebrew letters come in
  // reading order and land each left of the one before, the digit goes again.
  QTest::keyClick(pCaja, Qt::Key_End);
  QApplication::clipboard()->setText(QStringLiteral("x\u05D0 1\u05DC"));
  QTest::keyClick(pCaja, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pCaja->texto(), heb("dsT bl aq"));
  EXPECT_EQ(pCaja->posicionCursor(), 5);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "");
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());
}

// Latin typing: upper case at once, accents folded, other characters gone with the caret in place.
TEST_F(Asistente, EscrituraLatina) {
  CajaTexto* pCaja = p->txtBusquedaEsp1;
  Escribir(pCaja, QStringLiteral("ab"));
  for (const QString& s : {QStringLiteral("\u00E1"), QStringLiteral("\u00E4"), QStringLiteral("\u00FC"),
                           QStringLiteral("\u00F1")})
    Teclear(pCaja, s);
  EXPECT_EQ(pCaja->texto(), "ABAAU\xD1");
  EXPECT_EQ(pCaja->posicionCursor(), 6);
  QTest::keyClick(pCaja, Qt::Key_Left);
  QTest::keyClick(pCaja, Qt::Key_Left);
  Escribir(pCaja, QStringLiteral("0,"));
  Teclear(pCaja, QStringLiteral("\u00E7"));
  EXPECT_EQ(pCaja->texto(), "ABAAU\xD1");
  EXPECT_EQ(pCaja->posicionCursor(), 4);
  Escribir(pCaja, QStringLiteral("9 x"));
  EXPECT_EQ(pCaja->texto(), "ABAA9 XU\xD1");
  EXPECT_EQ(pCaja->posicionCursor(), 7);
}

// The "..." buttons open the keyboard under their box; its keys change the box as typing does.
TEST_F(Asistente, TecladoEnPantalla) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("shalom"));
  Pulsar(p->cmdAceptar1);
  ASSERT_TRUE(p->cmdBuscar1->isEnabled());
  EXPECT_FALSE(p->cmdTecladoHeb1->isEnabled());
  AlAbrirseModal([](QWidget* pTeclado) {
    ASSERT_NE(pTeclado, nullptr);
    for (const char* s : {"cmdBorrar", "cmdBorrar", "cmdBorrar", "cmdBorrar", "cmdBorrar", "cmdBorrar",
                          "cmdTecla_9", "cmdTecla_10", "cmdTecla_20", "cmdEsc"})
      QTest::mouseClick(pTeclado->findChild<QPushButton*>(QLatin1String(s)), Qt::LeftButton);
  });
  Pulsar(p->cmdTecladoEsp1);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "PAZ");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), "");
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());
  EXPECT_TRUE(Esperar([&] { return p->txtBusquedaEsp1->hasFocus(); }));

  // The Hebrew keyboard of step 3 puts each letter in front: shin then lamed read shin, lamed.
  Pulsar(p->cmdAceptar1);
  Pulsar(p->cmdBuscar1);
  EXPECT_EQ(gnPaso, 1);  // PAZ is not in the text
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  Pulsar(p->optBusquedaHeb3);
  AlAbrirseModal([](QWidget* pTeclado) {
    ASSERT_NE(pTeclado, nullptr);
    for (const char* s : {"cmdTecla_20", "cmdTecla_26", "cmdEsc"})
      QTest::mouseClick(pTeclado->findChild<QPushButton*>(QLatin1String(s)), Qt::LeftButton);
  });
  Pulsar(p->cmdTecladoHeb3);
  EXPECT_EQ(p->txtBusquedaHeb3->texto(), heb("lw"));
  EXPECT_EQ(p->txtBusquedaHeb3->posicionCursor(), 0);
  EXPECT_TRUE(Esperar([&] { return p->txtBusquedaHeb3->hasFocus(); }));
  Pulsar(p->cmdAceptar3);
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());
  EXPECT_EQ(gnPalabras3, 1);
}

}  // namespace
