// muestra_impresion: prints sample pages of steps 3 and 5, in colour and in black and white,
// to PDF files, from a real search on the data folder beside the executable, with the main
// window as the wizard leaves it; measures the page (from "Aceptar" in the print dialog to the
// confirmation) and the saved record; and, with -c, takes pictures of the print dialog and of
// the window in step 5.
//
//   muestra_impresion [-c] CARPETA_SALIDA [TERMINO PALABRAS]
//
// The pages go to CARPETA_SALIDA/Documents (as the home folder's documents folder), the
// report to CARPETA_SALIDA/ZARVELIN.TXT, the pictures to CARPETA_SALIDA/ventana_paso5.png and
// CARPETA_SALIDA/dialogo_impresion.png.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/rutas.h"
#include "resultados/basImprimir.h"
#include "resultados/basResultados.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"
#include "ventanas/basInforme.h"
#include "ventanas/cuenta_resultados.h"
#include "ventanas/frmPrincipal.h"

namespace {

using Fila5 = InterfazPrincipal::Fila5;

// The term rows and the step-5 word row as the wizard fills them.
void FilasDeTerminos(frmPrincipal& v) {
  for (Etiqueta* p : {v.lblBuscadosEsp3, v.lblBuscadosSobreEsp5}) p->ponerTitulo(gsLatinoAPantalla(gsRodearConEspacios(gsBusquedaEsp1)));
  for (Etiqueta* p : {v.lblBuscadosHeb3, v.lblBuscadosSobreHeb5}) p->ponerTitulo(gsHebreoAPantalla(gsRodearConEspacios(gsBusquedaHeb1)));
  const int16_t n = gnPalabras3;
  for (int16_t i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    v.crearEtiqueta5(Fila5::Latina, i, gsRodearConEspacios(gsPalabrasEsp3[k]), glColores[static_cast<size_t>(n - i + 1)]);
    v.crearEtiqueta5(Fila5::Hebrea, i, gsRodearConEspacios(gsPalabrasHeb3[k]), glColores[k]);
    v.colocarEtiqueta5(Fila5::Latina, i, i == 1 ? v.izquierdaEtiqueta5(Fila5::Latina, 0) : v.derechaEtiqueta5(Fila5::Latina, i - 1));
    v.mostrarEtiqueta5(Fila5::Latina, i);
  }
  v.ponerSeparador5(csSeparador);
  v.colocarSeparador5(v.derechaEtiqueta5(Fila5::Latina, n) + cnSeparacionEtiquetas);
  for (int16_t i = 1; i <= n; ++i) {
    v.colocarEtiqueta5(Fila5::Hebrea, i, i == 1 ? v.derechaSeparador5() + cnSeparacionEtiquetas : v.derechaEtiqueta5(Fila5::Hebrea, i - 1));
    v.mostrarEtiqueta5(Fila5::Hebrea, i);
  }
}

// Shows a results step with its result 1 drawn, as the wizard enters it.
void Entrar(frmPrincipal& v, int16_t nPaso) {
  gnPaso = nPaso;
  v.fraPaso1->hide();
  (nPaso == 3 ? v.fraPaso5 : v.fraPaso3)->hide();
  (nPaso == 3 ? v.fraPaso3 : v.fraPaso5)->show();
  v.fraBiblia->hide();
  v.fraResultados->show();
  const int16_t n = nPaso == 3 ? gnCoincidencias1 : gnCoincidencias3;
  v.lblCuentaResultados->ponerTitulo(gsUtf8(gsCuentaResultados(1, n)));
  v.cmdAnteriorResultado->setEnabled(false);
  v.cmdSiguienteResultado->setEnabled(n > 1);
  (nPaso == 3 ? gnResultadoActual1 : gnResultadoActual3) = 1;
  if (nPaso == 3) gMostrarResultado1(1);
  else gMostrarResultado3(1);
}

// Where the picture of the print dialog goes, when one is asked for (it is taken once).
QString gsCapturaDialogo;

void Imprimir(frmPrincipal& v, int16_t nColor) {
  QElapsedTimer reloj;
  double dMilisegundos = 0;
  QTimer::singleShot(0, [&reloj, nColor] {
    auto* d = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget());
    if (!d) return;
    if (!gsCapturaDialogo.isEmpty()) {
      QApplication::processEvents();
      d->window()->grab().save(gsCapturaDialogo);
      gsCapturaDialogo.clear();
    }
    (nColor == 1 ? d->optColor2 : d->optColor1)->setChecked(true);
    reloj.start();
    d->cmdAceptar->click();
  });
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro, const std::string&, const std::string& sTexto) -> int16_t {
    if (reloj.isValid()) dMilisegundos = reloj.nsecsElapsed() / 1e6;
    std::printf("%s\n", QString::fromStdString(sTexto).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
    return cnRespuestaCancelar;
  });
  v.cmdImprimirResultado->click();
  std::printf("  pagina del paso %d (%s): %.1f ms desde Aceptar\n", gnPaso, nColor == 1 ? "grises" : "color", dMilisegundos);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int i = 1;
  const bool bCaptura = i < argc && std::strcmp(argv[i], "-c") == 0;
  if (bCaptura) ++i;
  if (argc - i != 1 && argc - i != 3) {
    std::fprintf(stderr, "uso: muestra_impresion [-c] CARPETA_SALIDA [TERMINO PALABRAS]\n");
    return 1;
  }
  const QString sSalida = QDir(QString::fromLocal8Bit(argv[i])).absolutePath();
  // A home folder as a user's, with a settings folder: an empty one would not be used.
  QDir().mkpath(sSalida + QStringLiteral("/.config"));
  qputenv("HOME", sSalida.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (sSalida + QStringLiteral("/.config")).toLocal8Bit());
  gFijarFabricaImpresora([] { return gpCrearImpresoraPdf(); });
  gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro, const std::string&, const std::string& s) -> int16_t {
    std::fprintf(stderr, "%s\n", s.c_str());
    return cnRespuestaCancelar;
  });

  frmPrincipal v;
  v.Form_Load();
  if (gdLongitudTexto == 0) {
    std::fprintf(stderr, "falta el texto de letras en %s\n", gsCarpetaPrograma().c_str());
    return 1;
  }
  gdDistanciaMaxima = 1000;
  const std::string sTermino = argc - i == 3 ? argv[i + 1] : "TORA";
  const std::string sPalabras = argc - i == 3 ? argv[i + 2] : "MOSHE AARON";
  std::string sAviso = gsTraducirTerminos1(gsModo1, sTermino);
  if (sAviso.empty()) sAviso = gsTraducirTerminos3(gsModo3, sPalabras, "");
  if (!sAviso.empty()) {
    std::fprintf(stderr, "%s\n", sAviso.c_str());
    return 2;
  }
  // The searches run with the window's step changes left out: the steps are entered here.
  gnPaso = 2;
  gBuscar1();
  gnPaso = 4;
  if (gnCoincidencias1 > 0) gBuscar3();
  std::printf("%s: %d coincidencias; %s: %d resultados\n", sTermino.c_str(), gnCoincidencias1, sPalabras.c_str(),
              gnCoincidencias3);
  if (gnCoincidencias3 == 0) return 2;

  v.resize(1400, 900);
  v.show();
  if (bCaptura) gsCapturaDialogo = sSalida + QStringLiteral("/dialogo_impresion.png");
  FilasDeTerminos(v);
  Entrar(v, 3);
  for (int16_t nColor : {2, 1}) Imprimir(v, nColor);
  Entrar(v, 5);
  for (int16_t nColor : {2, 1}) Imprimir(v, nColor);
  if (bCaptura) {
    QApplication::processEvents();
    v.grab().save(sSalida + QStringLiteral("/ventana_paso5.png"));
  }

  // The saved record: the best and the worst of many saves (the first creates the file).
  gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro, const std::string&, const std::string&) -> int16_t {
    return cnRespuestaAceptar;
  });
  double dMejor = 1e9, dPeor = 0;
  for (int n = 0; n < 200; ++n) {
    QElapsedTimer reloj;
    reloj.start();
    v.cmdGuardarResultado->click();
    const double d = reloj.nsecsElapsed() / 1e6;
    dMejor = std::min(dMejor, d);
    dPeor = std::max(dPeor, d);
  }
  std::printf("  registro guardado en %s: mejor %.3f ms, peor %.3f ms (200 veces)\n", gsCarpetaInforme().c_str(), dMejor, dPeor);
  return 0;
}
