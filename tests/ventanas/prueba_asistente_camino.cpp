// The wizard's road in the real window: a term typed, accepted and searched, its matches in
// step 3; words or a theme searched around them, the results in step 5; back to 3 and to 1.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "asistente_prueba.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"

namespace {

const QColor ccAmarillo(255, 255, 0);

// The cells of the grid with that background.
int CeldasDeColor(const RejillaLetras* pRejilla, const QColor& cColor) {
  int n = 0;
  for (int f = 0; f < pRejilla->filas(); ++f)
    for (int c = 0; c < pRejilla->columnas(); ++c) n += pRejilla->fondoCelda(f, c) == cColor;
  return n;
}

// A term or word label's caption as the program holds it.
std::string Titulo(const Etiqueta* pEtiqueta) { return gsPantallaAPrograma(pEtiqueta->titulo()); }

// Label b starts right after label a, with the given gap in twips.
void ComprobarTrasDe(const QWidget* a, const QWidget* b, int nHueco) {
  EXPECT_EQ(b->x(), a->x() + a->width() + gnPixeles(nHueco)) << qPrintable(b->objectName());
  EXPECT_EQ(b->y(), a->y()) << qPrintable(b->objectName());
}

// A row of the first term: the Latin and Hebrew captions, both yellow, each part 10 twips apart.
void ComprobarFilaTermino(const Etiqueta* pEsp, const Etiqueta* pSep, const Etiqueta* pHeb, const std::string& sEsp,
                          const std::string& sHeb) {
  EXPECT_EQ(Titulo(pEsp), " " + sEsp + " ");
  EXPECT_EQ(pSep->titulo(), QStringLiteral("  -  "));
  EXPECT_EQ(Titulo(pHeb), " " + sHeb + " ");
  EXPECT_EQ(FondoEtiqueta(pEsp), ccAmarillo);
  EXPECT_EQ(FondoEtiqueta(pHeb), ccAmarillo);
  EXPECT_EQ(pEsp->x(), gnPixeles(3180));
  ComprobarTrasDe(pEsp, pSep, 10);
  ComprobarTrasDe(pSep, pHeb, 10);
  EXPECT_TRUE(pEsp->isVisibleTo(pEsp->parentWidget()) && pHeb->isVisibleTo(pHeb->parentWidget()));
}

TEST_F(Asistente, ShalomDelPaso1AlPaso3) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("  shalom  "));
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "  SHALOM  ");
  EXPECT_FALSE(p->cmdBuscar1->isEnabled());
  Pulsar(p->cmdAceptar1);
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "SHALOM");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), csShalom);
  EXPECT_EQ(gsBusquedaHebAltSE1, csShalomBuscado);
  ASSERT_TRUE(p->cmdBuscar1->isEnabled());
  EXPECT_TRUE(Avisos().empty());

  // Step 2, seen from inside the running search.
  bool bVisto = false;
  AlCeder([] { return gnPaso == 2; },
          [&] {
            bVisto = true;
            EXPECT_TRUE(p->fraPaso2->isVisible());
            EXPECT_FALSE(p->fraPaso1->isVisible());
            EXPECT_TRUE(p->fraBuscando->isVisible());
            ComprobarFilaTermino(p->lblBuscadosEsp2, p->lblBuscadosSep2, p->lblBuscadosHeb2, "SHALOM", csShalom);
            EXPECT_EQ(p->panelEstado(2)->text(), QStringLiteral("Buscando..."));
            EXPECT_EQ(p->botonCancelar(), p->cmdCancelar2);
            EXPECT_TRUE(p->tmrBuscandoAnimado->isActive() && p->tmrIlus->isActive());
          });
  Pulsar(p->cmdBuscar1);
  EXPECT_TRUE(bVisto);

  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(gnCoincidencias1, 2);
  EXPECT_TRUE(Avisos().empty());
  EXPECT_TRUE(p->fraPaso3->isVisible());
  EXPECT_FALSE(p->fraPaso2->isVisible());
  EXPECT_TRUE(p->fraResultados->isVisible());
  EXPECT_EQ(p->lblCoincidencias3->text(), QStringLiteral("2 coincidencias de:"));
  ComprobarFilaTermino(p->lblBuscadosEsp3, p->lblBuscadosSep3, p->lblBuscadosHeb3, "SHALOM", csShalom);
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r2"));
  EXPECT_FALSE(p->cmdAnteriorResultado->isEnabled());
  EXPECT_TRUE(p->cmdSiguienteResultado->isEnabled());
  EXPECT_EQ(gnResultadoActual1, 1);
  // Match 1 drawn: its five letters yellow, its skip beside the grid.
  EXPECT_EQ(CeldasDeColor(p->flxResultados, ccAmarillo), 5);
  EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r1"));
  EXPECT_EQ(p->panelEstado(2)->text(), QString());
  EXPECT_EQ(p->botonCancelar(), p->cmdAtras3);
  EXPECT_FALSE(p->tmrBuscandoAnimado->isActive() || p->tmrIlus->isActive());
  // The second-search entry, reset and ready for typing.
  EXPECT_TRUE(p->txtBusquedaEsp3->hasFocus());
  EXPECT_TRUE(p->optBusquedaEsp3->isChecked());
  EXPECT_EQ(gsModo3, "L");
  EXPECT_TRUE(p->txtBusquedaEsp3->isEnabled() && p->cmdTecladoEsp3->isEnabled());
  EXPECT_FALSE(p->txtBusquedaHeb3->isEnabled() || p->cmdTecladoHeb3->isEnabled());
  EXPECT_EQ(p->cboBusquedaTematica3->currentIndex(), 0);
  EXPECT_FALSE(p->cboBusquedaTematica3->isEnabled());
  EXPECT_EQ(p->cboFechas3->currentIndex(), 0);
  EXPECT_TRUE(p->cboFechas3->isEnabled());
  EXPECT_TRUE(p->cmdAceptar3->isEnabled());
  EXPECT_FALSE(p->cmdBuscar3->isEnabled());
  // The step-1 entry is kept for a later search.
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "SHALOM");
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
}

// One match: the singular, both browse buttons off. A term with no match: the warning, and
// step 1 as it was.
TEST_F(Asistente, UnaCoincidenciaYNinguna) {
  BuscarPrimero(QStringLiteral("qpt"));
  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(p->lblCoincidencias3->text(), QStringLiteral("1 coincidencia de:"));
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r1"));
  EXPECT_FALSE(p->cmdAnteriorResultado->isEnabled());
  EXPECT_FALSE(p->cmdSiguienteResultado->isEnabled());
  EXPECT_EQ(CeldasDeColor(p->flxResultados, ccAmarillo), 3);

  Pulsar(p->cmdAtras3);
  ASSERT_EQ(gnPaso, 1);
  BuscarPrimero(QStringLiteral("nun"));
  EXPECT_EQ(gnPaso, 1);
  EXPECT_EQ(Avisos(), std::vector<std::string>{"No se ha encontrado ninguna coincidencia de los términos buscados. "
                                               "Inténtelo con nuevos términos si lo desea."});
  EXPECT_TRUE(p->fraPaso1->isVisible());
  EXPECT_TRUE(p->fraBiblia->isVisible());
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "NUN");
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
  EXPECT_EQ(p->botonCancelar(), p->cmdSalir1);
}

// Three words typed in Latin letters: step 4 while the search runs and step 5 show the words
// touching, the separator, the Hebrew words touching; a word's two labels share a colour.
TEST_F(Asistente, FilasDePalabrasDeLosPasos4Y5) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);

  auto comprobarFila = [&](MatrizControles<Etiqueta>& aEsp, Etiqueta* pSep, MatrizControles<Etiqueta>& aHeb) {
    const std::vector<std::string> asLatinas = {"BGD", "DGB", "BG"};
    // Hebrew word 1 is the last word typed.
    const std::vector<std::string> asHebreas = {heb("gb"), heb("bgd"), heb("dgb")};
    EXPECT_EQ(aEsp.indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(aHeb.indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(aEsp(0)->isHidden() && aHeb(0)->isHidden());
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Titulo(aEsp(i)), " " + asLatinas[i - 1] + " ");
      EXPECT_EQ(Titulo(aHeb(i)), " " + asHebreas[i - 1] + " ");
      EXPECT_EQ(FondoEtiqueta(aEsp(i)), gColorDesdeLargo(glColores[4 - i]));
      EXPECT_EQ(FondoEtiqueta(aHeb(i)), gColorDesdeLargo(glColores[i]));
      EXPECT_FALSE(aEsp(i)->isHidden() || aHeb(i)->isHidden());
    }
    EXPECT_EQ(aEsp(1)->x(), aEsp(0)->x());
    ComprobarTrasDe(aEsp(1), aEsp(2), 0);
    ComprobarTrasDe(aEsp(2), aEsp(3), 0);
    ComprobarTrasDe(aEsp(3), pSep, 10);
    ComprobarTrasDe(pSep, aHeb(1), 10);
    ComprobarTrasDe(aHeb(1), aHeb(2), 0);
    ComprobarTrasDe(aHeb(2), aHeb(3), 0);
    EXPECT_EQ(pSep->titulo(), QStringLiteral("  -  "));
    EXPECT_FALSE(pSep->isHidden());
  };

  bool bVisto = false;
  AlCeder([&] { return gnPaso == 4 && p->fraPaso4->isVisible(); },
          [&] {
            bVisto = true;
            EXPECT_EQ(p->lblBuscando4->text(), QStringLiteral("Buscando:"));
            comprobarFila(p->lblBuscadosEsp4, p->lblBuscadosSep4, p->lblBuscadosHeb4);
            ComprobarFilaTermino(p->lblBuscadosSobreEsp4, p->lblBuscadosSobreSep4, p->lblBuscadosSobreHeb4, "SHALOM",
                                 csShalom);
            EXPECT_EQ(p->botonCancelar(), p->cmdCancelar4);
            EXPECT_TRUE(p->fraBuscando->isVisible());
            EXPECT_FALSE(p->fraPaso3->isVisible());
            EXPECT_TRUE(p->fraPaso3->isEnabled());
          });
  BuscarSegundo(QStringLiteral("bgd dgb bg"));
  EXPECT_TRUE(bVisto);
  ASSERT_EQ(gnPaso, 5);
  EXPECT_EQ(gnCoincidencias3, 2);
  EXPECT_EQ(p->lblCoincidencias5->text(), QStringLiteral("2 coincidencias de:"));
  EXPECT_EQ(p->lblBuscandoSobre5->text(), QStringLiteral("Asociadas a:"));
  comprobarFila(p->lblBuscadosEsp5, p->lblBuscadosSep5, p->lblBuscadosHeb5);
  ComprobarFilaTermino(p->lblBuscadosSobreEsp5, p->lblBuscadosSobreSep5, p->lblBuscadosSobreHeb5, "SHALOM", csShalom);
  EXPECT_EQ(p->lblTipoBusqueda5b->text(), QStringLiteral("Estándar"));
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r2"));
  EXPECT_FALSE(p->cmdAnteriorResultado->isEnabled());
  EXPECT_TRUE(p->cmdSiguienteResultado->isEnabled());
  EXPECT_EQ(gnResultadoActual3, 1);
  EXPECT_EQ(p->botonCancelar(), p->cmdAtras5);
  EXPECT_TRUE(p->panelEstado(2)->tieneImagen());  // the probability of result 1

  // A search with fewer words: only its words remain in each row.
  Pulsar(p->cmdAtras5);
  ASSERT_EQ(gnPaso, 3);
  BuscarSegundo(QStringLiteral("bg"));
  ASSERT_EQ(gnPaso, 5);
  EXPECT_EQ(p->lblBuscadosEsp5.indices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(p->lblBuscadosHeb4.indices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(p->lblCoincidencias5->text(), QStringLiteral("2 coincidencias de:"));
}

// A theme: step 4 shows its name alone; step 5 the count of results of the theme and the
// words each result holds. A word search afterwards shows the separator and "Buscando:" again.
TEST_F(Asistente, BusquedaTematicaYDespuesDePalabras) {
  BuscarPrimero(QStringLiteral("qpt"));
  ASSERT_EQ(gnPaso, 3);
  Pulsar(p->optBusquedaTematica3);
  p->cboBusquedaTematica3->setCurrentIndex(7);  // Religión
  ASSERT_TRUE(p->cmdBuscar3->isEnabled());
  bool bVisto = false;
  AlCeder([&] { return gnPaso == 4 && p->fraPaso4->isVisible(); },
          [&] {
            bVisto = true;
            EXPECT_EQ(p->lblBuscando4->text(), QStringLiteral("Buscando tema:"));
            Etiqueta* pTema = p->lblBuscadosEsp4(0);
            EXPECT_FALSE(pTema->isHidden());
            EXPECT_EQ(pTema->text(), QStringLiteral(" Religión "));
            EXPECT_EQ(FondoEtiqueta(pTema), gColorDesdeLargo(glColores[1]));
            EXPECT_EQ(pTema->x(), gnPixeles(3180));
            EXPECT_TRUE(p->lblBuscadosSep4->isHidden());
            EXPECT_TRUE(p->lblBuscadosHeb4(0)->isHidden());
            EXPECT_EQ(p->lblBuscadosEsp4.indices(), std::vector<int>{0});
          });
  Pulsar(p->cmdBuscar3);
  EXPECT_TRUE(bVisto);
  EXPECT_EQ(gsTema, "Religi\xF3n");
  EXPECT_EQ(gnTema, 7);
  ASSERT_EQ(gnPaso, 5);
  EXPECT_EQ(gnCoincidencias3, 1);
  EXPECT_EQ(p->lblCoincidencias5->text(), QStringLiteral("1 resultado de 'Religión':"));
  EXPECT_EQ(p->lblBuscandoSobre5->text(), QStringLiteral("Asociados a:"));
  // The drawing of the result shows the theme word it holds.
  ASSERT_TRUE(p->lblBuscadosEsp5.existe(1));
  EXPECT_EQ(Titulo(p->lblBuscadosEsp5(1)), " CRISIS ");

  Pulsar(p->cmdAtras5);
  ASSERT_EQ(gnPaso, 3);
  EXPECT_TRUE(p->optBusquedaTematica3->isChecked());  // the entry is kept
  EXPECT_EQ(p->cboBusquedaTematica3->currentIndex(), 7);
  Pulsar(p->optBusquedaEsp3);
  bVisto = false;
  AlCeder([&] { return gnPaso == 4 && p->fraPaso4->isVisible(); },
          [&] {
            bVisto = true;
            EXPECT_EQ(p->lblBuscando4->text(), QStringLiteral("Buscando:"));
            EXPECT_TRUE(p->lblBuscadosEsp4(0)->isHidden());
            EXPECT_FALSE(p->lblBuscadosSep4->isHidden());
            EXPECT_EQ(Titulo(p->lblBuscadosEsp4(1)), " BGD ");
          });
  BuscarSegundo(QStringLiteral("bgd"));
  EXPECT_TRUE(bVisto);
  EXPECT_EQ(gnPaso, 5);
  EXPECT_EQ(p->lblCoincidencias5->text(), QStringLiteral("1 coincidencia de:"));
}

// A second search without results goes back to step 3 after the warning, the entry as typed;
// "Atrás" from 5 draws again the match that was on show; "Atrás" from 3 keeps step 1's entry.
TEST_F(Asistente, AtrasDe5A3YDe3A1) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  BuscarSegundo(QStringLiteral("nun"));
  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(Avisos().size(), 1u);
  EXPECT_EQ(p->txtBusquedaEsp3->texto(), "NUN");
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("1 de\n\r2"));
  EXPECT_EQ(p->panelEstado(2)->text(), QString());

  // Match 2 on show (as the browse buttons leave it), then a second search and back.
  gnResultadoActual1 = 2;
  BuscarSegundo(QStringLiteral("bgd"));
  ASSERT_EQ(gnPaso, 5);
  EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r1"));  // result 1, near match 1
  ASSERT_FALSE(p->panelEstado(2)->text().isEmpty());
  Pulsar(p->cmdAtras5);
  ASSERT_EQ(gnPaso, 3);
  EXPECT_TRUE(p->fraPaso3->isVisible() && p->fraResultados->isVisible());
  EXPECT_EQ(p->panelEstado(2)->text(), QString());
  EXPECT_FALSE(p->panelEstado(2)->tieneImagen());
  EXPECT_EQ(p->lblDistanciaResultados->titulo(), QStringLiteral("Distancia:\n\r3"));  // match 2 again
  EXPECT_EQ(CeldasDeColor(p->flxResultados, ccAmarillo), 5);
  EXPECT_EQ(p->lblCuentaResultados->titulo(), QStringLiteral("2 de\n\r2"));
  EXPECT_TRUE(p->cmdAnteriorResultado->isEnabled());
  EXPECT_FALSE(p->cmdSiguienteResultado->isEnabled());
  EXPECT_EQ(p->txtBusquedaEsp3->texto(), "BGD");
  EXPECT_TRUE(p->cmdBuscar3->isEnabled());
  EXPECT_EQ(p->botonCancelar(), p->cmdAtras3);

  Pulsar(p->cmdAtras3);
  ASSERT_EQ(gnPaso, 1);
  EXPECT_TRUE(p->fraPaso1->isVisible() && p->fraBiblia->isVisible());
  EXPECT_FALSE(p->fraResultados->isVisible());
  EXPECT_EQ(p->txtBusquedaEsp1->texto(), "SHALOM");
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), csShalom);
  EXPECT_TRUE(p->cmdBuscar1->isEnabled());
  EXPECT_EQ(p->botonCancelar(), p->cmdSalir1);
  // The same search again at once; step 3 starts afresh.
  Pulsar(p->cmdBuscar1);
  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(gnResultadoActual1, 1);
  EXPECT_EQ(p->txtBusquedaEsp3->texto(), "");
}

// A search type other than "Estándar": every Hebrew term label shows the altered letters and
// step 5 names the type.
TEST_F(Asistente, TipoDeBusquedaEnEtiquetas) {
  Escribir(p->txtBusquedaEsp1, QStringLiteral("abg"));
  p->cboTipoBusqueda1->setCurrentIndex(1);  // Atbash
  Pulsar(p->cmdAceptar1);
  ASSERT_TRUE(p->cmdBuscar1->isEnabled());
  EXPECT_EQ(p->txtBusquedaHeb1->texto(), heb("gba"));  // as typed
  const std::string sAlterado = gsAlterarPalabra(heb("gba"), 1);
  // Alef bet gimel become tav shin resh: not in the text.
  Pulsar(p->cmdBuscar1);
  EXPECT_EQ(gnPaso, 1);
  EXPECT_EQ(Titulo(p->lblBuscadosHeb2), " " + sAlterado + " ");

  // Tav shin resh in Atbash are alef bet gimel... and "Letra anterior" of CRISIS is found.
  p->cboTipoBusqueda1->setCurrentIndex(3);
  Vaciar(p->txtBusquedaEsp1);
  const std::string sCrisis = heb("sysyrc");
  // The term whose previous letters are CRISIS' letters: each letter one further on.
  std::string sTermino;
  for (const char c : gsQuitarSofits(sCrisis)) {
    const size_t n = gsAlfabetoHebreo.find(c);
    sTermino += gsAlfabetoHebreo[(n + 1) % gsAlfabetoHebreo.size()];
  }
  ASSERT_EQ(gsAlterarPalabra(sTermino, 3), sCrisis);
  Pulsar(p->optBusquedaHeb1);
  p->txtBusquedaHeb1->ponerTexto(sTermino);
  Pulsar(p->cmdAceptar1);
  Pulsar(p->cmdBuscar1);
  ASSERT_EQ(gnPaso, 3);
  EXPECT_EQ(Titulo(p->lblBuscadosHeb3), " " + sCrisis + " ");
  BuscarSegundo(QStringLiteral("bgd"));
  ASSERT_EQ(gnPaso, 5);
  EXPECT_EQ(p->lblTipoBusqueda5b->text(), QStringLiteral("Letra anterior"));
  EXPECT_EQ(Titulo(p->lblBuscadosSobreHeb5), " " + sCrisis + " ");
  EXPECT_EQ(Titulo(p->lblBuscadosHeb5(1)), " " + gsAlterarPalabra(heb("dgb"), 3) + " ");
}

// What the Hebrew labels draw: the letters in stored order (the final kaf that ends BK in
// reading order is drawn left-most, reaching below the bet) with a space's gap on each side
// inside the coloured label, nothing pushed past its edge.
TEST_F(Asistente, EtiquetasHebreasDibujadas) {
  BuscarPrimero(QStringLiteral("shalom"));
  ASSERT_EQ(gnPaso, 3);
  BuscarSegundo(QStringLiteral("bk"));
  ASSERT_EQ(gnPaso, 5);
  for (Etiqueta* pEtiqueta : {p->lblBuscadosSobreHeb5, p->lblBuscadosHeb5(1)}) {
    SCOPED_TRACE(pEtiqueta->objectName().toStdString());
    const QImage imagen = pEtiqueta->grab().toImage();
    int nIzquierda = -1, nDerecha = -1;
    std::vector<int> anAbajo(static_cast<size_t>(imagen.width()), -1);  // lowest ink of each column
    for (int x = 0; x < imagen.width(); ++x)
      for (int y = 0; y < imagen.height(); ++y)
        if (qGray(imagen.pixel(x, y)) < 100) {
          if (nIzquierda < 0) nIzquierda = x;
          nDerecha = x;
          anAbajo[static_cast<size_t>(x)] = y;
        }
    ASSERT_GE(nIzquierda, 0);
    const int nHuecoDerecho = imagen.width() - 1 - nDerecha;
    EXPECT_GE(nIzquierda, 2);
    EXPECT_GE(nHuecoDerecho, 2);
    EXPECT_LE(std::abs(nIzquierda - nHuecoDerecho), 2);
    if (pEtiqueta != p->lblBuscadosSobreHeb5) {
      const int nMasAbajo = *std::max_element(anAbajo.begin(), anAbajo.end());
      int nColumna = 0;
      while (anAbajo[static_cast<size_t>(nColumna)] != nMasAbajo) ++nColumna;
      EXPECT_LT(nColumna, (nIzquierda + nDerecha) / 2);  // the final kaf's stem, in the left half
    }
  }
}

}  // namespace
