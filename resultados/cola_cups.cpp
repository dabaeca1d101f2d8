#include "resultados/cola_cups.h"

#include <QSizeF>
#include <cups/cups.h>
#include <memory>

#include "plataforma/error_ejecucion.h"

namespace {

struct LiberarDestino {
  void operator()(cups_dest_t* p) const { cupsFreeDests(1, p); }
};
using Destino = std::unique_ptr<cups_dest_t, LiberarDestino>;

Destino BuscarDestino(const char* sNombre) { return Destino(cupsGetNamedDest(CUPS_HTTP_DEFAULT, sNombre, nullptr)); }

ErrorEjecucion ErrorCola(const std::string& sCola, const std::string& sQue) {
  return ErrorEjecucion(errores::cnErrorImpresora, "La impresora '" + sCola + "' " + sQue);
}

std::string UltimoError() {
  const char* s = cupsLastErrorString();
  return s && *s ? std::string(s) : "error " + std::to_string(static_cast<int>(cupsLastError()));
}

// The printer's own codes (1 monochrome, 2 colour) and dots per inch, as a queue's job options:
// the standard colour mode and resolution, the resolution under the name printer drivers read,
// and the quality they stand for (draft, normal, high).
int OpcionesDelTrabajo(int16_t nModoColor, int16_t nCalidad, cups_option_t** ppOpciones) {
  int n = 0;
  n = cupsAddOption("print-color-mode", nModoColor == 1 ? "monochrome" : "color", n, ppOpciones);
  if (nCalidad > 0) {
    const std::string sPuntos = std::to_string(nCalidad) + "dpi";
    n = cupsAddOption("printer-resolution", sPuntos.c_str(), n, ppOpciones);
    n = cupsAddOption("Resolution", sPuntos.c_str(), n, ppOpciones);
    n = cupsAddOption("print-quality", nCalidad < 300 ? "3" : nCalidad < 600 ? "4" : "5", n, ppOpciones);
  }
  return n;
}

}  // namespace

std::string gsColaPredeterminada() {
  const Destino destino = BuscarDestino(nullptr);
  return destino ? std::string(destino->name) : std::string();
}

PapelCola gPapelCola(const std::string& sCola) {
  PapelCola papel{QPageSize(QPageSize::A4), QMarginsF()};
  const Destino destino = BuscarDestino(sCola.c_str());
  if (!destino) return papel;
  cups_dinfo_t* pInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destino.get());
  // The queue's default paper by name ("iso_a4_210x297mm"), then its printable area.
  const char* sPapel = ippGetString(cupsFindDestDefault(CUPS_HTTP_DEFAULT, destino.get(), pInfo, "media"), 0, nullptr);
  const pwg_media_t* pPapel = sPapel ? pwgMediaForPWG(sPapel) : nullptr;
  if (pPapel && pPapel->width > 0 && pPapel->length > 0) {
    // CUPS gives hundredths of a millimetre.
    papel.tamano = QPageSize(QSizeF(pPapel->width / 100.0, pPapel->length / 100.0), QPageSize::Millimeter);
    cups_size_t tamano{};
    if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, destino.get(), pInfo, sPapel, 0, &tamano))
      papel.margenes = QMarginsF(tamano.left / 100.0, tamano.top / 100.0, tamano.right / 100.0, tamano.bottom / 100.0);
  }
  cupsFreeDestInfo(pInfo);
  return papel;
}

void gEnviarACola(const std::string& sCola, const QString& sPdf, const std::string& sTitulo, int16_t nModoColor,
                  int16_t nCalidad) {
  // The queue as it is now: it may have gone, or been stopped, since it was chosen.
  const Destino destino = BuscarDestino(sCola.c_str());
  if (!destino) throw ErrorCola(sCola, "no está disponible (" + UltimoError() + ")");
  const char* sEstado = cupsGetOption("printer-state", destino->num_options, destino->options);
  if (sEstado && std::string(sEstado) == "5") throw ErrorCola(sCola, "está detenida");

  cups_option_t* pOpciones = nullptr;
  const int nOpciones = OpcionesDelTrabajo(nModoColor, nCalidad, &pOpciones);
  const int nTrabajo = cupsPrintFile2(CUPS_HTTP_DEFAULT, destino->name, sPdf.toLocal8Bit().constData(),
                                      sTitulo.c_str(), nOpciones, pOpciones);
  cupsFreeOptions(nOpciones, pOpciones);
  if (nTrabajo <= 0 || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
    throw ErrorCola(sCola, "no ha aceptado el documento (" + UltimoError() + ")");
}
