// muestra_impresion: prints sample pages of steps 3 and 5, in colour and in black and white,
// to PDF files, from a real search on the data folder beside the executable, and measures
// the page (from "Aceptar" in the print dialog to the confirmation) and the saved record.
//
//   muestra_impresion CARPETA_SALIDA [TERMINO PALABRAS]
//
// The pages go to CARPETA_SALIDA/Documents (as the home folder's documents folder), the
// report to CARPETA_SALIDA/ZARVELIN.TXT. The grid is filled here the way the results panel
// shows a match: the letter window with the term in yellow and the words in their colours.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "PrincipalSimulada.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/rutas.h"
#include "resultados/basImprimir.h"
#include "resultados/basResultados.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"
#include "ventanas/basInforme.h"

namespace {

const QColor cColorTermino(255, 255, 0);
const QColor acColores[11] = {QColor(),          QColor(0, 255, 0),   QColor(0, 255, 255), QColor(255, 128, 255),
                              QColor(255, 158, 0), QColor(192, 192, 0), QColor(192, 128, 255), QColor(0, 192, 0),
                              QColor(0, 128, 255), QColor(255, 64, 64), QColor(0, 192, 192)};
const QColor cColorDoble(180, 180, 180);

// The letter window of a match in the grid: the term yellow, the words of a result in their
// colours, a cell marked twice grey.
void Dibujar(PrincipalSimulada& v, int16_t nBusqueda, int16_t nIndice) {
  const int16_t nFichero = gnAbrirFichero(gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto));
  int16_t nInicio = 0, nSalto = 0;
  v.ponerPano(gsCalcularPanoCentrado(nBusqueda, nFichero, gdLongitudTexto, nIndice, nInicio, nSalto));
  gCerrarFichero(nFichero);
  std::vector<int> anMarcas(1272, 0);
  std::vector<QColor> acCelda(1272);
  const auto marcar = [&](int k, const QColor& c) {
    if (k < 1 || k > 1271) return;
    acCelda[static_cast<size_t>(k)] = ++anMarcas[static_cast<size_t>(k)] > 1 ? cColorDoble : c;
  };
  for (size_t j = 0; j < gsBusquedaHebAltSE1.size(); ++j) marcar(nInicio + static_cast<int>(j) * nSalto, cColorTermino);
  if (nBusqueda == 3) {
    const std::string& s = gaCoincidencias3[static_cast<size_t>(nIndice)].letras;
    for (size_t i = 0; i + 8 <= s.size(); i += 8) marcar(std::atoi(s.substr(i + 1, 4).c_str()), acColores[std::atoi(s.substr(i + 6, 2).c_str())]);
  }
  for (int k = 1; k <= 1271; ++k)
    if (anMarcas[static_cast<size_t>(k)] > 0) v.colorearCelda(k, acCelda[static_cast<size_t>(k)]);
}

double gdMilisegundosPagina = 0;

void Imprimir(PrincipalSimulada& v, int16_t nPaso, int16_t nColor) {
  QElapsedTimer reloj;
  QTimer::singleShot(0, [&reloj, nColor] {
    auto* d = dynamic_cast<frmImpresora*>(QApplication::activeModalWidget());
    if (!d) return;
    (nColor == 1 ? d->optColor2 : d->optColor1)->setChecked(true);
    reloj.start();
    d->cmdAceptar->click();
  });
  gFijarRespondedorCuadros([&reloj](IconoCuadro, BotonesCuadro, const std::string&, const std::string& sTexto) -> int16_t {
    if (reloj.isValid()) gdMilisegundosPagina = reloj.nsecsElapsed() / 1e6;
    std::printf("%s\n", QString::fromStdString(sTexto).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
    return cnRespuestaCancelar;
  });
  gImprimirPano(v.flxResultados, csTitulo, nPaso);
  std::printf("  pagina del paso %d (%s): %.1f ms desde Aceptar\n", nPaso, nColor == 1 ? "grises" : "color",
              gdMilisegundosPagina);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "uso: muestra_impresion CARPETA_SALIDA [TERMINO PALABRAS]\n");
    return 1;
  }
  const QString sSalida = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(sSalida);
  qputenv("HOME", sSalida.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (sSalida + QStringLiteral("/.config")).toLocal8Bit());
  gFijarFabricaImpresora([] { return gpCrearImpresoraPdf(); });

  const std::string sTexto = gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto);
  if (gsBuscarFichero(sTexto).empty()) {
    std::fprintf(stderr, "falta %s\n", sTexto.c_str());
    return 1;
  }
  gdLongitudTexto = static_cast<double>(glLongitudRuta(sTexto));
  gRellenarTemas();
  gdDistanciaMaxima = 1000;
  gsModo1 = csModoLatino;
  gsModo3 = csModoLatino;
  const std::string sTermino = argc == 4 ? argv[2] : "TORA";
  const std::string sPalabras = argc == 4 ? argv[3] : "MOSHE AARON";
  std::string sAviso = gsTraducirTerminos1(gsModo1, sTermino);
  if (sAviso.empty()) sAviso = gsTraducirTerminos3(gsModo3, sPalabras, "");
  if (!sAviso.empty()) {
    std::fprintf(stderr, "%s\n", sAviso.c_str());
    return 2;
  }
  gnPaso = 2;
  gBuscar1();
  gnPaso = 4;
  if (gnCoincidencias1 > 0) gBuscar3();
  std::printf("%s: %d coincidencias; %s: %d resultados\n", sTermino.c_str(), gnCoincidencias1, sPalabras.c_str(),
              gnCoincidencias3);
  if (gnCoincidencias3 == 0) return 2;

  PrincipalSimulada v;
  v.ponerTermino(gsBusquedaEsp1, gsBusquedaHeb1);
  std::vector<std::string> asLatinas, asHebreas;
  for (int i = 1; i <= gnPalabras3; ++i) {
    asLatinas.push_back(gsPalabrasEsp3[static_cast<size_t>(i)]);
    asHebreas.push_back(gsPalabrasHeb3[static_cast<size_t>(i)]);
  }
  v.ponerPalabras(asLatinas, asHebreas);

  gnPaso = 3;
  gnResultadoActual1 = 1;
  Dibujar(v, 1, 1);
  for (int16_t nColor : {2, 1}) Imprimir(v, 3, nColor);

  gnPaso = 5;
  gnResultadoActual3 = 1;
  Dibujar(v, 3, 1);
  v.ponerEstado(QStringLiteral("La probabilidad de que este resultado sea casual es de 1 entre 2.345.678"));
  for (int16_t nColor : {2, 1}) Imprimir(v, 5, nColor);

  // The saved record: the best of many saves (the first creates the file).
  gFijarRespondedorCuadros([](IconoCuadro, BotonesCuadro, const std::string&, const std::string&) -> int16_t {
    return cnRespuestaAceptar;
  });
  double dMejor = 1e9, dPeor = 0;
  for (int i = 0; i < 200; ++i) {
    QElapsedTimer reloj;
    reloj.start();
    gGuardarInforme();
    const double d = reloj.nsecsElapsed() / 1e6;
    dMejor = std::min(dMejor, d);
    dPeor = std::max(dPeor, d);
  }
  std::printf("  registro guardado en %s: mejor %.3f ms, peor %.3f ms (200 veces)\n", gsCarpetaInforme().c_str(),
              dMejor, dPeor);
  return 0;
}
