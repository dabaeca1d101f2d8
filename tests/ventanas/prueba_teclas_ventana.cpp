// The keys of a window as a whole: Enter on a focused button, and the keys typed while a
// mnemonic's click is on its way (Qt clicks ~100 ms after the Alt+letter). Keys go through the
// window, as the window system hands them over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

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

void Tecla(QWidget* pVentana, Qt::Key eTecla, Qt::KeyboardModifiers eModificadores = Qt::NoModifier) {
  QTest::keyClick(pVentana->windowHandle(), eTecla, eModificadores);
}

void Escribir(QWidget* pVentana, const char* sLetras) {
  for (const char* c = sLetras; *c; ++c) QTest::keyClick(pVentana->windowHandle(), *c);
}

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
    QPushButton* pAbrir = Boton(a.get(), QStringLiteral("&Abrir"), &nAbrir);
    QObject::connect(pAbrir, &QPushButton::clicked, [this] {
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
  QPushButton* nuevo = nullptr;
  int nAbrir = 0, nHabilitar = 0, nNuevo = 0, nContar = 0, nSalirA = 0, nCerrarB = 0;
};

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
  Tecla(a.get(), Qt::Key_C, Qt::AltModifier);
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

}  // namespace
