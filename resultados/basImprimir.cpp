#include "resultados/basImprimir.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <optional>

#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/qt/cursor_espera.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/recortar.h"
#include "resultados/frmImpresora.h"
#include "resultados/impresora.h"

namespace {

constexpr const char* csProcedimiento = "gImprimirPano";

// Places on the page, in twips from the top-left corner of the printable area.
constexpr int cnIzquierdaEtiqueta = 1500;
constexpr int cnIzquierdaTermino = 3500;
constexpr int cnArribaTituloPaso5 = 800;
constexpr int cnArribaHebreoPaso5 = 1000;
constexpr int cnArribaTermino = 1400;
constexpr int cnArribaTerminoHebreo = 1600;
constexpr int cnArribaEstado = 10500;
constexpr double cnPuntosTerminos = 12;
constexpr double cnPuntosHebreo = 14;

// A label of the main window by its name; a missing one is the failure of a control that
// does not exist.
QLabel* Etiqueta(QWidget* pVentana, const QString& sNombre) {
  auto* p = pVentana ? pVentana->findChild<QLabel*>(sNombre) : nullptr;
  if (!p) throw ErrorEjecucion(errores::cnElementoNoExiste, "El control '" + sNombre.toStdString() + "' no existe");
  return p;
}

// A label's caption as the program holds it (Windows-1252 letters, Hebrew codes), trimmed.
std::string Titulo(QWidget* pVentana, const QString& sNombre) {
  return gsRecortar(gsPantallaAPrograma(Etiqueta(pVentana, sNombre)->text()));
}

// Elements 1 to n of a label array, each trimmed, joined by single spaces.
std::string Unidas(QWidget* pVentana, const QString& sMatriz, int16_t n) {
  std::string sUnidas;
  for (int k = 1; k <= n; ++k) sUnidas += Titulo(pVentana, sMatriz + QLatin1Char('_') + QString::number(k)) + " ";
  return gsRecortar(sUnidas);
}

}  // namespace

void gImprimirPano(RejillaLetras* flx, const std::string& sTitulo, int16_t nPaso) {
  gbImprimir = false;
  // The printer is chosen as the dialog opens: the page goes to the queue that was the default
  // then, or to a PDF file when there was none. Asking the print server may take a moment.
  FabricaImpresora fCrearImpresora;
  {
    CursorEspera relojArena;
    fCrearImpresora = gElegirImpresora();
  }
  {
    frmImpresora dialogo;
    dialogo.exec();
  }
  if (!gbImprimir) {
    gMostrarAviso("Se ha cancelado la impresión.");
    return;
  }

  // The hourglass from here until the page has gone, but not while the error box waits.
  std::optional<CursorEspera> relojArena;
  relojArena.emplace();
  const auto informar = [&relojArena](const char* sProcedimiento, int32_t nError, const std::string& sDescripcion) {
    relojArena.reset();
    const int16_t nRespuesta = gnMostrarErrorImpresora(sProcedimiento, nError, sDescripcion);
    if (nRespuesta == cnRespuestaReintentar) relojArena.emplace();
    return nRespuesta;
  };
  const auto paso = [&informar](auto&& fPaso) { return gbEjecutarPasoInformando(informar, csProcedimiento, fPaso); };

  QPointer<RejillaLetras> pRejilla(flx);
  QWidget* pVentana = flx ? flx->window() : nullptr;
  std::unique_ptr<Impresora> pImpresora;
  Impresora* impresora = nullptr;
  const QString sFuenteRejilla = flx ? flx->font().family() : QString();

  // One line of text at a place, in a font; the text is read inside the step, so a label that
  // cannot be read is that step's failure and Retry reads it again.
  const auto linea = [&](int nX, int nY, const QString& sFuente, double dPuntos, const auto& fTexto) {
    return paso([&] {
      impresora->ponerPosicion(nX, nY);
      impresora->ponerFuente(sFuente, dPuntos, true);
      impresora->imprimirLinea(fTexto());
    });
  };
  const auto fijo = [](const char* sTexto) { return [sTexto] { return QString::fromUtf8(sTexto); }; };
  const auto latina = [pVentana](const char* sEtiqueta) {
    return [=] { return gsLatinoAPantalla(Titulo(pVentana, QString::fromLatin1(sEtiqueta))); };
  };
  const auto hebrea = [pVentana](const char* sEtiqueta) {
    return [=] { return gsHebreoAPantalla(Titulo(pVentana, QString::fromLatin1(sEtiqueta))); };
  };
  const QString sCourier = QString::fromLatin1(csFuenteCourier);

  bool bBien = paso([&] {
    pImpresora = fCrearImpresora();
    impresora = pImpresora.get();
  });
  bBien = bBien && paso([&] { impresora->ponerOrientacionHorizontal(); }) &&
          paso([&] { impresora->ponerModoColor(gnColorImpresion); }) &&
          paso([&] { impresora->ponerCalidad(gnResolucionImpresion); });

  bBien = bBien && paso([&] {
    const QPixmap logo = Etiqueta(pVentana, QStringLiteral("picLogo1"))->pixmap();
    if (logo.isNull()) throw ErrorEjecucion(481, "La imagen no es válida");
    impresora->pintarDibujo({QSizeF(logo.size()), [logo](QPainter& p) { p.drawPixmap(0, 0, logo); }}, 1500, 0, 3000, 600);
  });
  bBien = bBien && linea(5500, 0, sCourier, 24, [&sTitulo] { return QString::fromStdString(sTitulo); });

  if (bBien && nPaso == 3) {
    bBien = linea(cnIzquierdaEtiqueta, cnArribaTermino, sCourier, cnPuntosTerminos, fijo("Localizado:")) &&
            linea(cnIzquierdaTermino, cnArribaTermino, sCourier, cnPuntosTerminos, latina("lblBuscadosEsp3")) &&
            linea(cnIzquierdaTermino, cnArribaTerminoHebreo, sFuenteRejilla, cnPuntosHebreo, hebrea("lblBuscadosHeb3"));
  } else if (bBien && nPaso == 5) {
    int16_t n = 0;
    bBien = paso([&] {
      n = gsModo3 == "T" ? gaCoincidencias3.at(static_cast<size_t>(gnResultadoActual3)).palabras : gnPalabras3;
    });
    bBien = bBien &&
            linea(cnIzquierdaEtiqueta, cnArribaTituloPaso5, sCourier, cnPuntosTerminos, fijo("Localizado:")) &&
            linea(cnIzquierdaTermino, cnArribaTituloPaso5, sCourier, cnPuntosTerminos,
                  [&] { return gsLatinoAPantalla(Unidas(pVentana, QStringLiteral("lblBuscadosEsp5"), n)); }) &&
            linea(cnIzquierdaTermino, cnArribaHebreoPaso5, sFuenteRejilla, cnPuntosHebreo,
                  [&] { return gsHebreoAPantalla(Unidas(pVentana, QStringLiteral("lblBuscadosHeb5"), n)); }) &&
            linea(cnIzquierdaEtiqueta, cnArribaTermino, sCourier, cnPuntosTerminos, fijo("Junto a:")) &&
            linea(cnIzquierdaTermino, cnArribaTermino, sCourier, cnPuntosTerminos, latina("lblBuscadosSobreEsp5")) &&
            linea(cnIzquierdaTermino, cnArribaTerminoHebreo, sFuenteRejilla, cnPuntosHebreo,
                  hebrea("lblBuscadosSobreHeb5"));
    bBien = bBien && paso([&] {
      const QString sEstado = Etiqueta(pVentana, QStringLiteral("stbEstado_2"))->text();
      if (gsRecortar(sEstado.toStdString()).empty()) return;
      impresora->ponerPosicion(cnIzquierdaEtiqueta, cnArribaEstado);
      impresora->ponerFuente(sCourier, cnPuntosTerminos, true);
      impresora->imprimirLinea(sEstado);
    });
  }

  bBien = bBien && paso([&] {
    if (!pRejilla) throw ErrorEjecucion(errores::cnElementoNoExiste, "El control 'flxResultados' no existe");
    // The selection shrinks to the top-left cell, so that the picture shows no selection.
    pRejilla->ponerCeldaActual(0, 0);
    pRejilla->ponerFinSeleccion(0, 0);
  });
  bBien = bBien && paso([&] {
    if (!pRejilla) throw ErrorEjecucion(errores::cnElementoNoExiste, "El control 'flxResultados' no existe");
    impresora->pintarDibujo({QSizeF(pRejilla->tamanoContenido() + QSize(1, 1)),
                             [pRejilla](QPainter& p) {
                               if (!pRejilla)
                                 throw ErrorEjecucion(errores::cnElementoNoExiste, "El control 'flxResultados' no existe");
                               pRejilla->dibujar(p);
                             }},
                            1500, 2200, 13000, 8000);
  });
  bBien = bBien && paso([&] { impresora->terminarDocumento(); });

  if (!bBien) {
    // Whatever was drawn so far is thrown away on the printer.
    if (impresora) impresora->cancelarDocumento();
    return;
  }
  relojArena.reset();
  gMostrarAviso("Se ha enviado 1 página a la impresora: \r\r" + impresora->nombreDispositivo());
}
