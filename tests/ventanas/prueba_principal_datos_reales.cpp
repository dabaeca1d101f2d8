// The main window over the real data folder: the letter text's length, Genesis 1 in Hebrew
// at load, and the last chapter of every book in both languages read to its end.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "EstadoLimpio.h"
#include "hebreo/basVariables.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"

namespace {

class PrincipalDatosReales : public EstadoLimpio {
 protected:
  PrincipalDatosReales() {
    gFijarCarpetaPrograma(ZV_CARPETA_COMPILACION);
    p = new frmPrincipal;
    p->Form_Load();
  }
  ~PrincipalDatosReales() override {
    delete p;
    gFijarCarpetaPrograma("");
  }
  static int Lineas(const QPlainTextEdit* pCaja) { return pCaja->document()->blockCount(); }
  frmPrincipal* p;
};

TEST_F(PrincipalDatosReales, GenesisUnoEnHebreoAlCargar) {
  EXPECT_EQ(gdLongitudTexto, 304850);
  const QString sTexto = p->txtBibliaHeb->toPlainText();
  // In reading order the box begins with the first words of the Torah.
  EXPECT_TRUE(sTexto.startsWith(QStringLiteral("בראשית ברא אלהים את השמים ואת הארץ"))) << sTexto.left(40).toStdString();
  EXPECT_EQ(Lineas(p->txtBibliaHeb), 31);
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(PrincipalDatosReales, UltimoCapituloDeCadaLibro) {
  struct Caso {
    int nCapitulos, nVersiculos;
  };
  const Caso casos[] = {{50, 26}, {40, 38}, {27, 34}, {36, 13}, {34, 12}};
  for (int nIdioma = 0; nIdioma < 2; ++nIdioma) {
    p->cboIdiomaLibro->setCurrentIndex(nIdioma);
    const QPlainTextEdit* pCaja = nIdioma == 0 ? p->txtBibliaHeb : p->txtBibliaEsp;
    for (int nLibro = 0; nLibro < 5; ++nLibro) {
      SCOPED_TRACE(testing::Message() << "idioma " << nIdioma << " libro " << nLibro);
      p->cboLibros->setCurrentIndex(nLibro);
      ASSERT_EQ(p->cboCapituloLibro->count(), casos[nLibro].nCapitulos);
      p->cboCapituloLibro->setCurrentIndex(casos[nLibro].nCapitulos - 1);
      EXPECT_FALSE(pCaja->isHidden());
      EXPECT_EQ(Lineas(pCaja), casos[nLibro].nVersiculos);
    }
  }
  EXPECT_TRUE(p->txtBibliaEsp->toPlainText().startsWith(QStringLiteral("1 Y SUBIÓ Moisés de los campos de Moab")));
}

// SHALOM over the real text stops at the 10000th match: the count with its thousands
// separator in step 3, and "Siguiente" on.
TEST_F(PrincipalDatosReales, DiezMilCoincidencias) {
  p->txtBusquedaEsp1->ponerTexto("SHALOM");
  p->cmdAceptar1->click();
  p->cmdBuscar1->click();
  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(gnCoincidencias1, 10000);
  EXPECT_EQ(p->lblCoincidencias3->text(), QStringLiteral("10.000 coincidencias de:"));
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r10.000"));
  EXPECT_TRUE(p->cmdSiguienteResultado->isEnabled());
  EXPECT_FALSE(p->cmdAnteriorResultado->isEnabled());
  EXPECT_TRUE(cuadros.vistos.empty());
}

}  // namespace
