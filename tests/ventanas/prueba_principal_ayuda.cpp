// What the main window opens: help by F1 and by status panel 3 (topic by step), the lexicon
// and the date converter from every step frame. The calls reach recorders of the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <tuple>

#include "hebreo/basVariables.h"
#include "ventana_principal_prueba.h"

namespace {
std::vector<std::tuple<int, bool, bool>> gAyuda;
std::vector<std::pair<std::string, bool>> gLexico;
int gnFechas = 0;
}  // namespace

extern "C" void __wrap__Z12MostrarAyudasbb(int16_t nTema, bool bSU, bool bDesdeFuera) {
  gAyuda.emplace_back(nTema, bSU, bDesdeFuera);
}
extern "C" void __wrap__Z13MostrarLexicoRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb(
    const std::string& sLetra, bool bDesdeFuera) {
  gLexico.emplace_back(sLetra, bDesdeFuera);
}
extern "C" void __wrap__Z14gMostrarFechasv() { ++gnFechas; }

namespace {

class Abre : public VentanaPrincipal {
 protected:
  void SetUp() override {
    gAyuda.clear();
    gLexico.clear();
    gnFechas = 0;
    Cargar();
    p->show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  }
};

TEST_F(Abre, F1YPanelDeAyudaSegunElPaso) {
  const struct {
    int16_t nPaso;
    int nTema;  // -1: nothing
  } casos[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {0, -1}, {6, -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nPaso);
    gnPaso = c.nPaso;
    gAyuda.clear();
    // Whatever control has the focus, whatever the shift keys.
    p->txtBusquedaEsp1->setFocus();
    QTest::keyClick(p->txtBusquedaEsp1, Qt::Key_F1);
    p->cboLibros->setFocus();
    QTest::keyClick(p->cboLibros, Qt::Key_F1, Qt::ShiftModifier);
    QTest::mouseClick(p->panelEstado(3), Qt::LeftButton);
    if (c.nTema < 0) {
      EXPECT_TRUE(gAyuda.empty());
    } else {
      // Once for each: the key is seen once, whatever control has the focus.
      ASSERT_EQ(gAyuda.size(), 3u);
      for (const auto& llamada : gAyuda) EXPECT_EQ(llamada, std::make_tuple(c.nTema, false, true));
    }
  }
  gnPaso = 1;
  gAyuda.clear();
  for (int n : {1, 2, 4}) QTest::mouseClick(p->panelEstado(n), Qt::LeftButton);
  QTest::keyClick(p->txtBusquedaEsp1, Qt::Key_F2);
  EXPECT_TRUE(gAyuda.empty());
}

TEST_F(Abre, LexicoYFechasDesdeCadaPaso) {
  for (int i = 0; i < 5; ++i) {
    p->cmdLexico(i)->click();
    p->cmdFechas1(i)->click();
  }
  ASSERT_EQ(gLexico.size(), 5u);
  for (const auto& llamada : gLexico) EXPECT_EQ(llamada, std::make_pair(std::string("A"), true));
  EXPECT_EQ(gnFechas, 5);
  EXPECT_TRUE(gAyuda.empty());
}

}  // namespace
