/*
 * Does the slow half of gCederEventos. Once the inline counter reaches its limit, it resets the
 * count and pumps events only when 15 ms have passed since the last pump, unless tests asked for a
 * pump on every call.
 */
#include "ceder.h"

#include <QCoreApplication>
#include <chrono>

namespace {
constexpr uint32_t cnLlamadasPorLectura = 1024;
constexpr auto cIntervaloBombeo = std::chrono::milliseconds(15);

using Reloj = std::chrono::steady_clock;
Reloj::time_point gUltimoBombeo = Reloj::now();
bool gbSiempre = false;
uint64_t gBombeos = 0;

void bombaPredeterminada() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
std::function<void()> gBomba = bombaPredeterminada;

void bombear() {
  ++gBombeos;
  gBomba();
}
}  // namespace

namespace zv::detalle {
uint32_t gnCuentaCeder = 0;
uint32_t gnLimiteCeder = cnLlamadasPorLectura;

void cederLento() {
  gnCuentaCeder = 0;
  if (gbSiempre) {
    bombear();
    return;
  }
  const auto ahora = Reloj::now();
  if (ahora - gUltimoBombeo < cIntervaloBombeo) return;
  gUltimoBombeo = ahora;
  bombear();
}
}  // namespace zv::detalle

// A null function restores the default pump, so gBomba is never left empty.
void gFijarBomba(std::function<void()> fBomba) { gBomba = fBomba ? std::move(fBomba) : bombaPredeterminada; }

void gFijarCederSiempre(bool bSiempre) {
  gbSiempre = bSiempre;
  zv::detalle::gnCuentaCeder = 0;
  // With a limit of 1, every gCederEventos call reaches cederLento, which then pumps at once.
  zv::detalle::gnLimiteCeder = bSiempre ? 1 : cnLlamadasPorLectura;
}

uint64_t glBombeos() { return gBombeos; }

void gReiniciarCeder() {
  gFijarBomba(nullptr);
  gFijarCederSiempre(false);
  gUltimoBombeo = Reloj::now();
}
