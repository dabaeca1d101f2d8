// The one way every long loop lets the event loop run.
//
// Searches call gCederEventos() hundreds of millions of times, so the call must be nearly
// free: it only counts, reads a monotonic clock every 1024 calls, and pumps pending events
// when about 15 ms have passed since the last pump. Timers, the Cancel button and other
// windows are therefore still served many times a second.
#pragma once

#include <cstdint>
#include <functional>

namespace zv::detalle {
extern uint32_t gnCuentaCeder;
extern uint32_t gnLimiteCeder;
void cederLento();
}  // namespace zv::detalle

// One yield to the event loop. `nPeso` counts a loop pass that stands for several.
inline void gCederEventos(uint32_t nPeso = 1) {
  zv::detalle::gnCuentaCeder += nPeso;
  if (__builtin_expect(zv::detalle::gnCuentaCeder >= zv::detalle::gnLimiteCeder, 0))
    zv::detalle::cederLento();
}

// What a pump does. By default QCoreApplication::processEvents() when an application exists.
void gFijarBomba(std::function<void()> fBomba);
// Tests: pump at every call, without throttling, so that an event can be placed at an exact yield.
void gFijarCederSiempre(bool bSiempre);
// Number of pumps so far (benchmarks measure how often the event loop was served).
uint64_t glBombeos();
// Back to the default pump and throttling.
void gReiniciarCeder();
