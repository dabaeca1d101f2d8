// The keys of a window as a whole: Enter on a focused button, the keys typed while a mnemonic's
// click is on its way (Qt clicks ~100 ms after the Alt+letter) and right after it, keys held
// down, and command keys in drop-down lists. Keys go through the window, as the window system
// hands them over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "plataforma/qt/lista.h"
#include "plataforma/qt/teclas_retenidas.h"
#include "plataforma/qt/teclas_ventana.h"

namespace {

QPushButton* Boton(QWidget* pVentana, const QString& sTitulo, int* pnClics) {
  auto* p = new QPushButton(sTitulo, pVentana);
  p->setAutoDefault(false);  // as the program's picture buttons
  pVentana->layout()->addWidget(p);
  QObject::connect(p, &QPushButton::clicked, [pnClics] { ++*pnClics; });
  return p;
}

std::unique_ptr<QWidget> Ventana(const char* sNombre) {
  auto p = std::make_unique<QWidget>(nullptr, Qt::Window);
  p->setObjectName(QLatin1String(sNombre));
  p->setWindowTitle(QLatin1String(sNombre));
  new QVBoxLayout(p.get());
  return p;
}

bool Mostrar(QWidget* p) {
  p->show();
  p->activateWindow();
  return QTest::qWaitForWindowActive(p);
}

// nTrasMs: the key is typed that long after the one before, as a person types it (a key let go
// and pressed again at the very same millisecond is the window system repeating it).
void Tecla(QWidget* pVentana, Qt::Key eTecla, Qt::KeyboardModifiers eModificadores = Qt::NoModifier,
           int nTrasMs = 0) {
  QElapsedTimer reloj;
  reloj.start();
  QTest::qWaitFor([&] { return reloj.elapsed() >= nTrasMs; }, nTrasMs + 1000);
  QTest::keyClick(pVentana->windowHandle(), eTecla, eModificadores);
}

// A key held down: its press, auto-repeated presses, its release, as the window system reports
// them; eModificadoresRepetidas are those held during the repeats and the release.
void Sostener(QWidget* pVentana, Qt::Key eTecla, Qt::KeyboardModifiers eModificadores, int nRepeticiones,
              Qt::KeyboardModifiers eModificadoresRepetidas) {
  const QString sTexto = QString(QChar(eTecla)).toLower();
  QTest::simulateEvent(pVentana->windowHandle(), true, eTecla, eModificadores, sTexto, false);
  for (int i = 0; i < nRepeticiones; ++i)
    QTest::simulateEvent(pVentana->windowHandle(), true, eTecla, eModificadoresRepetidas, sTexto, true);
  QTest::simulateEvent(pVentana->windowHandle(), false, eTecla, eModificadoresRepetidas, sTexto, false);
}

void Escribir(QWidget* pVentana, const char* sLetras) {
  for (const char* c = sLetras; *c; ++c) QTest::keyClick(pVentana->windowHandle(), *c);
}

// The replay of held keys works on this Qt: the program's start found Qt's entry for them.
TEST(TeclasVentana, LaEntregaDeTeclasRetenidasFunciona) { EXPECT_TRUE(gbIniciarTeclasRetenidas(qApp)); }

// A window without a default button (the help and lexicon windows): Enter presses the push
// button that has the focus; Enter elsewhere, or on a check box, presses nothing.
TEST(TeclasVentana, EnterPulsaElBotonConElFoco) {
  auto pVentana = Ventana("ventana");
  int nSalir = 0;
  int nIniciar = 0;
  QPushButton* pSalir = Boton(pVentana.get(), QStringLiteral("Salir"), &nSalir);
  QPushButton* pIniciar = Boton(pVentana.get(), QStringLiteral("Iniciar"), &nIniciar);
  auto* pCasilla = new QCheckBox(QStringLiteral("casilla"), pVentana.get());
  pVentana->layout()->addWidget(pCasilla);
  auto* pCaja = new QLineEdit(pVentana.get());
  pVentana->layout()->addWidget(pCaja);
  gPonerBotonCancelar(pVentana.get(), pSalir);
  ASSERT_TRUE(Mostrar(pVentana.get()));

  struct Caso {
    QWidget* pFoco;
    Qt::Key eTecla;
    int nSalir;
    int nIniciar;
  };
  for (const Caso& c : {Caso{pIniciar, Qt::Key_Return, 0, 1}, Caso{pIniciar, Qt::Key_Enter, 0, 1},
                        Caso{pSalir, Qt::Key_Return, 1, 0}, Caso{pCasilla, Qt::Key_Return, 0, 0},
                        Caso{pCaja, Qt::Key_Return, 0, 0}, Caso{pCaja, Qt::Key_Escape, 1, 0}}) {
    SCOPED_TRACE(c.pFoco->metaObject()->className() + std::string(" ") + std::to_string(c.eTecla));
    nSalir = nIniciar = 0;
    c.pFoco->setFocus();
    Tecla(pVentana.get(), c.eTecla);
    EXPECT_EQ(nSalir, c.nSalir);
    EXPECT_EQ(nIniciar, c.nIniciar);
    EXPECT_FALSE(pCasilla->isChecked());
  }
}

// Window A: a box with the focus, "&Abrir" that opens window B, "&Habilitar" that enables
// "&Nuevo", "&Contar", and "Salir" as its Esc button. Window B: a box with the focus and
// "Cerrar" as its Esc button, which closes it.
class AtajoPendiente : public ::testing::Test {
 protected:
  void SetUp() override {
    a = Ventana("a");
    b = Ventana("b");
    cajaA = new QLineEdit(a.get());
    a->layout()->addWidget(cajaA);
    abrir = Boton(a.get(), QStringLiteral("&Abrir"), &nAbrir);
    QObject::connect(abrir, &QPushButton::clicked, [this] {
      b->show();
      b->raise();
      b->activateWindow();
    });
    QPushButton* pHabilitar = Boton(a.get(), QStringLiteral("&Habilitar"), &nHabilitar);
    nuevo = Boton(a.get(), QStringLiteral("&Nuevo"), &nNuevo);
    nuevo->setEnabled(false);
    QObject::connect(pHabilitar, &QPushButton::clicked, [this] { nuevo->setEnabled(true); });
    Boton(a.get(), QStringLiteral("&Contar"), &nContar);
    gPonerBotonCancelar(a.get(), Boton(a.get(), QStringLiteral("Salir"), &nSalirA));

    cajaB = new QLineEdit(b.get());
    b->layout()->addWidget(cajaB);
    QPushButton* pCerrar = Boton(b.get(), QStringLiteral("Cerrar"), &nCerrarB);
    QObject::connect(pCerrar, &QPushButton::clicked, [this] { b->close(); });
    gPonerBotonCancelar(b.get(), pCerrar);
    cajaB->setFocus();

    ASSERT_TRUE(Mostrar(a.get()));
    cajaA->setFocus();
  }

  // Lets the clicks land and the held keys go on until bHecho holds; whether it does.
  static bool Esperar(const std::function<bool()>& bHecho) { return QTest::qWaitFor(bHecho, 5000); }

  std::unique_ptr<QWidget> a, b;
  QLineEdit* cajaA = nullptr;
  QLineEdit* cajaB = nullptr;
  QPushButton* abrir = nullptr;
  QPushButton* nuevo = nullptr;
  int nAbrir = 0, nHabilitar = 0, nNuevo = 0, nContar = 0, nSalirA = 0, nCerrarB = 0;
};

// Keys that reach the old window after the click has shown the new one, before the window
// manager gives the new one the keyboard, belong to the new one: they wait for it.
TEST_F(AtajoPendiente, LaTeclaTrasElClicVaALaVentanaQueAbre) {
  bool bEscrita = false;
  QObject::connect(abrir, &QPushButton::clicked, [&] {
    // The window manager keeps the keyboard in A for a while yet.
    a->activateWindow();
    QTimer::singleShot(300, b.get(), [&] { b->activateWindow(); });
    Tecla(a.get(), Qt::Key_M);
    Tecla(a.get(), Qt::Key_Escape);
    bEscrita = true;
  });
  Tecla(a.get(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(Esperar([&] { return bEscrita && nCerrarB == 1; }));
  EXPECT_EQ(cajaB->text(), QStringLiteral("m"));
  EXPECT_EQ(cajaA->text(), QString());
  EXPECT_EQ(nSalirA, 0);
}

// Esc typed before "&Abrir" clicks closes the window the click opens; A's Esc button stays
// unpressed.
TEST_F(AtajoPendiente, EscVaALaVentanaQueAbreElClic) {
  Tecla(a.get(), Qt::Key_A, Qt::AltModifier);
  Tecla(a.get(), Qt::Key_Escape);
  EXPECT_EQ(nAbrir, 0);  // the click is still to come
  ASSERT_TRUE(Esperar([&] { return nCerrarB == 1; }));
  EXPECT_EQ(nAbrir, 1);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(nSalirA, 0);
}

// The same when the click only brings to the front a window already open behind.
TEST_F(AtajoPendiente, EscVaALaVentanaQueTraeElClic) {
  ASSERT_TRUE(Mostrar(b.get()));
  ASSERT_TRUE(Mostrar(a.get()));
  cajaA->setFocus();
  Tecla(a.get(), Qt::Key_A, Qt::AltModifier);
  Tecla(a.get(), Qt::Key_Escape);
  ASSERT_TRUE(Esperar([&] { return nCerrarB == 1; }));
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(nSalirA, 0);
}

// Letters typed before the click go to the focused box of the window it opened, in order.
TEST_F(AtajoPendiente, LetrasVanTrasElClic) {
  Tecla(a.get(), Qt::Key_A, Qt::AltModifier);
  Escribir(a.get(), "xy");
  EXPECT_EQ(cajaA->text(), QString());
  EXPECT_TRUE(Esperar([&] { return cajaB->text() == QStringLiteral("xy"); })) << cajaB->text().toStdString();
  EXPECT_EQ(nAbrir, 1);
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(cajaA->text(), QString());
}

// A second mnemonic typed before the first click finds the window as that click left it: the
// button the first click enabled, the same button clicked twice.
TEST_F(AtajoPendiente, UnAtajoTrasOtro) {
  Tecla(a.get(), Qt::Key_H, Qt::AltModifier);
  Tecla(a.get(), Qt::Key_N, Qt::AltModifier);
  Tecla(a.get(), Qt::Key_C, Qt::AltModifier);
  Tecla(a.get(), Qt::Key_C, Qt::AltModifier, 5);
  Tecla(a.get(), Qt::Key_Z);
  EXPECT_TRUE(Esperar([&] { return cajaA->text() == QStringLiteral("z"); }));  // after four clicks
  EXPECT_EQ(nHabilitar, 1);
  EXPECT_EQ(nNuevo, 1);
  EXPECT_EQ(nContar, 2);
  EXPECT_EQ(cajaA->text(), QStringLiteral("z"));
}

// Without a mnemonic on its way, keys act at once.
TEST_F(AtajoPendiente, SinAtajoLasTeclasNoEsperan) {
  Escribir(a.get(), "ab");
  EXPECT_EQ(cajaA->text(), QStringLiteral("ab"));
  Tecla(a.get(), Qt::Key_Escape);
  EXPECT_EQ(nSalirA, 1);
}

// A key held down: the mnemonic clicks once however long it is held (its repeats neither click
// again nor reach the window its click opened, also when Alt is let go before the letter); a key
// pressed with Ctrl types nothing when Ctrl is let go first, and goes on acting while Ctrl stays
// down.
TEST_F(AtajoPendiente, TeclaSostenida) {
  struct Caso {
    const char* sNombre;
    Qt::Key eTecla;
    Qt::KeyboardModifiers ePrimera;
    Qt::KeyboardModifiers eRepetidas;
    int nContar;
    int nAbrir;
  };
  for (const Caso& c : {Caso{"Alt+C", Qt::Key_C, Qt::AltModifier, Qt::AltModifier, 1, 0},
                        Caso{"Alt+C, Alt soltada", Qt::Key_C, Qt::AltModifier, Qt::NoModifier, 1, 0},
                        Caso{"Alt+A", Qt::Key_A, Qt::AltModifier, Qt::AltModifier, 0, 1},
                        Caso{"Ctrl+Q, Ctrl soltada", Qt::Key_Q, Qt::ControlModifier, Qt::NoModifier, 0, 0}}) {
    SCOPED_TRACE(c.sNombre);
    nContar = nAbrir = 0;
    cajaA->clear();
    cajaB->clear();
    Sostener(a.get(), c.eTecla, c.ePrimera, 5, c.eRepetidas);
    Tecla(a.get(), Qt::Key_Z);  // after every held key
    ASSERT_TRUE(Esperar([&] { return (cajaA->text() + cajaB->text()).endsWith(QLatin1Char('z')); }));
    EXPECT_EQ(nContar, c.nContar);
    EXPECT_EQ(nAbrir, c.nAbrir);
    // The z typed after the held key, in the window that has the keyboard then; nothing else.
    EXPECT_EQ(cajaA->text(), QString::fromLatin1(c.nAbrir ? "" : "z"));
    EXPECT_EQ(cajaB->text(), QString::fromLatin1(c.nAbrir ? "z" : ""));
    b->hide();
    ASSERT_TRUE(Mostrar(a.get()));
    cajaA->setFocus();
  }
  // Two presses of the mnemonic 5 ms apart, each let go, click twice.
  nContar = 0;
  Tecla(a.get(), Qt::Key_C, Qt::AltModifier, 5);
  Tecla(a.get(), Qt::Key_C, Qt::AltModifier, 5);
  EXPECT_TRUE(Esperar([&] { return nContar == 2; }));
  // Ctrl+Left held moves the caret word by word to the start.
  cajaA->setText(QStringLiteral("uno dos tres"));
  Sostener(a.get(), Qt::Key_Left, Qt::ControlModifier, 3, Qt::ControlModifier);
  EXPECT_EQ(cajaA->cursorPosition(), 0);
}

// Alt, Ctrl or Meta with a letter never picks the item that starts with it in a drop-down list
// (a letter alone does).
TEST(TeclasVentana, ListaSinTeclasDeOrden) {
  auto pVentana = Ventana("ventana");
  auto* pLista = new QComboBox(pVentana.get());
  for (char c = 'A'; c <= 'Z'; ++c) pLista->addItem(QString(QLatin1Char(c)));
  pVentana->layout()->addWidget(pLista);
  ASSERT_TRUE(Mostrar(pVentana.get()));
  pLista->setFocus();
  for (const Qt::KeyboardModifiers e : {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier}) {
    SCOPED_TRACE(static_cast<int>(e));
    Tecla(pVentana.get(), Qt::Key_S, e);
    EXPECT_EQ(pLista->currentText(), QStringLiteral("A"));
  }
  Escribir(pVentana.get(), "t");
  EXPECT_EQ(pLista->currentText(), QStringLiteral("T"));
}

}  // namespace
