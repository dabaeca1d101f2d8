/*
 * Sends each box to the installed responder and returns its answer; without one, prints the title
 * and text to the standard error and answers by the button set.
 */
#include "cuadros.h"

#include <cstdio>

namespace {
RespondedorCuadros gRespondedor;
}

void gFijarRespondedorCuadros(RespondedorCuadros fRespondedor) { gRespondedor = std::move(fRespondedor); }

int16_t gnMostrarCuadro(IconoCuadro eIcono, BotonesCuadro eBotones, const std::string& sTitulo,
                        const std::string& sTexto) {
  if (gRespondedor) return gRespondedor(eIcono, eBotones, sTitulo, sTexto);
  std::fprintf(stderr, "%s: %s\n", sTitulo.c_str(), sTexto.c_str());
  // With no responder, retry/cancel gives cancel, yes/no gives no, and OK gives OK.
  switch (eBotones) {
    case BotonesCuadro::ReintentarCancelar: return cnRespuestaCancelar;
    case BotonesCuadro::SiNo: return cnRespuestaNo;
    case BotonesCuadro::Aceptar: break;
  }
  return cnRespuestaAceptar;
}
