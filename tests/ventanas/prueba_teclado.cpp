// The on-screen keyboard: Latin and Hebrew keys writing into the real term box (its change
// handling running on every key), the key table, Esc, and where the keyboard opens.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <vector>

#include "modal.h"
#include "plataforma/qt/caja_texto.h"
#include "plataforma/qt/texto_pantalla.h"
#include "ventanas/frmTeclado.h"

namespace {

// Letter key i: the template is element 0.
QPushButton* Tecla(QWidget* pTeclado, const char* sMatriz, int i) {
  const QString sNombre = i == 0 ? QLatin1String(sMatriz) : QLatin1String(sMatriz) + QLatin1Char('_') + QString::number(i);
  return pTeclado->findChild<QPushButton*>(sNombre);
}
QPushButton* Boton(QWidget* pTeclado, const char* sNombre) {
  return pTeclado->findChild<QPushButton*>(QLatin1String(sNombre));
}
void Pulsar(QPushButton* pBoton) {
  ASSERT_NE(pBoton, nullptr);
  QTest::mouseClick(pBoton, Qt::LeftButton);
}

// Key indexes of the Latin letters.
enum : int { P = 9, A = 10, F = 13, L = 18, NY = 19, Z = 20, M = 26 };

class Teclado : public ::testing::Test {
 protected:
  Teclado() {
    ventana.setGeometry(100, 100, 500, 200);
    latina.setGeometry(50, 40, 237, 21);
    hebrea.setGeometry(50, 80, 237, 21);
    for (CajaTexto* c : {&latina, &hebrea}) {
      c->setParent(&ventana);
      c->alCambiar = [this, c] { cambios.push_back(c->texto()); };
    }
    ventana.show();
    ventana.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }
  // Opens the keyboard on the box, runs the clicks and closes it with the Esc key.
  void Teclear(CajaTexto& caja, const std::string& sTipo, const std::function<void(QWidget*)>& fTeclas) {
    AlAbrirseModal([&](QWidget* w) {
      ASSERT_NE(w, nullptr);
      fTeclas(w);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    gMostrarTeclado(&caja, sTipo);
    QApplication::processEvents();
  }

  QWidget ventana;
  CajaTexto latina{CajaTexto::Escritura::Latina};
  CajaTexto hebrea{CajaTexto::Escritura::Hebrea};
  std::vector<std::string> cambios;
};

TEST_F(Teclado, LatinoAnadeAlFinal) {
  Teclear(latina, "E", [](QWidget* w) {
    for (int i : {P, A, Z}) Pulsar(Tecla(w, "cmdTecla", i));
    Pulsar(Boton(w, "cmdEspacio"));
    Pulsar(Tecla(w, "cmdNum", 0));
    Pulsar(Tecla(w, "cmdTecla", NY));
    Pulsar(Boton(w, "cmdBorrar"));
    Pulsar(Boton(w, "cmdBorrar"));
  });
  EXPECT_EQ(latina.texto(), "PAZ ");
  // The box's change handling ran for every key.
  EXPECT_EQ(cambios, (std::vector<std::string>{"P", "PA", "PAZ", "PAZ ", "PAZ 1", "PAZ 1\xD1", "PAZ 1", "PAZ "}));
  EXPECT_TRUE(latina.hasFocus());
}

TEST_F(Teclado, HebreoPoneDelanteConLaTablaDeTeclas) {
  Teclear(hebrea, "H", [](QWidget* w) {
    // The key of Z shows shin, that of M lamed: shin then lamed gives lamed, shin in display order.
    Pulsar(Tecla(w, "cmdTecla", Z));
    Pulsar(Tecla(w, "cmdTecla", M));
    Pulsar(Boton(w, "cmdEspacio"));
    for (int i : {F, L, NY}) Pulsar(Tecla(w, "cmdTecla", i));
  });
  EXPECT_EQ(hebrea.texto(), "\xFA\xEA\xE5 \xEC\xF9");  // tav, final kaf, vav, space, lamed, shin

  cambios.clear();
  Teclear(hebrea, "H", [](QWidget* w) {
    for (int i = 0; i < 7; ++i) Pulsar(Boton(w, "cmdBorrar"));
  });
  EXPECT_EQ(cambios, (std::vector<std::string>{"\xEA\xE5 \xEC\xF9", "\xE5 \xEC\xF9", " \xEC\xF9", "\xEC\xF9", "\xF9", ""}));
  EXPECT_TRUE(hebrea.hasFocus());
}

TEST_F(Teclado, CaptionsDeLasTeclasPorTipo) {
  // Q..P, A..Ñ, Z..M as the Hebrew letters their keys type.
  const std::string sHebreas =
      "\xEF\xF5\xE4\xF1\xF4\xF8\xF3\xE8\xED\xF0"
      "\xE0\xF2\xE3\xE5\xE6\xE7\xE9\xEB\xEA\xFA"
      "\xF9\xF7\xE2\xF6\xE1\xEE\xEC";
  const std::string sLatinas = "QWERTYUIOPASDFGHJKL\xD1ZXCVBNM";
  Teclear(hebrea, "H", [&](QWidget* w) {
    for (int i = 0; i < 27; ++i) EXPECT_EQ(gsPantallaAPrograma(Tecla(w, "cmdTecla", i)->text()), sHebreas.substr(i, 1)) << i;
    for (int i = 0; i < 9; ++i) {
      EXPECT_TRUE(Tecla(w, "cmdNum", i)->text().isEmpty());
      EXPECT_FALSE(Tecla(w, "cmdNum", i)->isEnabled());
    }
  });
  // A fresh keyboard after the Hebrew one: Latin captions and the digits back.
  Teclear(latina, "E", [&](QWidget* w) {
    for (int i = 0; i < 27; ++i) EXPECT_EQ(gsPantallaAPrograma(Tecla(w, "cmdTecla", i)->text()), sLatinas.substr(i, 1)) << i;
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(Tecla(w, "cmdNum", i)->text(), QString::number(i + 1));
      EXPECT_TRUE(Tecla(w, "cmdNum", i)->isEnabled());
    }
    // The blank keys: no caption, inactive.
    for (int i = 0; i < 36; ++i) {
      QPushButton* pHueco = Tecla(w, "cmdNada", i);
      ASSERT_NE(pHueco, nullptr) << i;
      EXPECT_TRUE(pHueco->text().isEmpty() && !pHueco->isEnabled() && pHueco->isVisible()) << i;
    }
  });
  EXPECT_TRUE(cambios.empty());
}

TEST_F(Teclado, SinTextoYCajaInhabilitada) {
  Teclear(latina, "E", [](QWidget* w) { Pulsar(Boton(w, "cmdBorrar")); });
  EXPECT_TRUE(cambios.empty());
  // A disabled box gets no keyboard: the call returns without opening one.
  latina.setEnabled(false);
  bool bAbierto = false;
  AlAbrirseModal([&](QWidget* w) { bAbierto = w != nullptr; });
  gMostrarTeclado(&latina, "E");
  QApplication::processEvents();
  EXPECT_FALSE(bAbierto);
}

TEST_F(Teclado, ElBotonEscCierraYDevuelveElFoco) {
  AlAbrirseModal([](QWidget* w) { Pulsar(Boton(w, "cmdEsc")); });
  gMostrarTeclado(&latina, "E");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(latina.hasFocus());
}

TEST_F(Teclado, SeAbreBajoLaCajaYDentroDeLaPantalla) {
  const QRect rPantalla = ventana.screen()->availableGeometry();
  struct Caso {
    QPoint ventana;
    bool bEncima;  // no room under the box
  };
  for (const Caso c : {Caso{QPoint(100, 100), false}, Caso{QPoint(rPantalla.right() - 200, 100), false},
                       Caso{QPoint(100, rPantalla.bottom() - 150), true}}) {
    ventana.move(c.ventana);
    QApplication::processEvents();
    const QRect rCaja(hebrea.mapToGlobal(QPoint(0, 0)), hebrea.size());
    QRect rTeclado;
    Teclear(hebrea, "H", [&](QWidget* w) { rTeclado = w->frameGeometry(); });
    EXPECT_TRUE(rPantalla.contains(rTeclado)) << rTeclado.x() << "," << rTeclado.y();
    if (c.bEncima) {
      EXPECT_EQ(rTeclado.bottom() + 1, rCaja.top());
    } else {
      EXPECT_EQ(rTeclado.top(), rCaja.bottom() + 1);
    }
    if (rCaja.left() + rTeclado.width() <= rPantalla.right() + 1) {
      EXPECT_EQ(rTeclado.left(), rCaja.left());
    } else {
      EXPECT_EQ(rTeclado.right(), rPantalla.right());
    }
  }
}

}  // namespace
