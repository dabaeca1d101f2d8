/*
 * Installs a message-box responder for the object's lifetime that records every box in vistos and
 * answers from the respuestas queue in order.
 */
#include "CuadrosGuionados.h"

CuadrosGuionados::CuadrosGuionados() {
  gFijarRespondedorCuadros([this](IconoCuadro eIcono, BotonesCuadro eBotones, const std::string& sTitulo,
                                  const std::string& sTexto) -> int16_t {
    vistos.push_back({eIcono, eBotones, sTitulo, sTexto});
    if (!respuestas.empty()) {
      const int16_t n = respuestas.front();
      respuestas.pop_front();
      return n;
    }
    // With no scripted answer left, the answer is Cancel for retry/cancel boxes, No for yes/no
    // boxes, and OK otherwise.
    switch (eBotones) {
      case BotonesCuadro::ReintentarCancelar: return cnRespuestaCancelar;
      case BotonesCuadro::SiNo: return cnRespuestaNo;
      case BotonesCuadro::Aceptar: break;
    }
    return cnRespuestaAceptar;
  });
}

// Removes the responder, so later boxes no longer reach a destroyed object.
CuadrosGuionados::~CuadrosGuionados() { gFijarRespondedorCuadros(nullptr); }
