/*
 * Whole wall-clock seconds since the epoch, unless a test has installed its own clock function.
 */
#include "reloj.h"

#include <chrono>

namespace {
std::function<int64_t()> gReloj;
}

int64_t glSegundosReloj() {
  if (gReloj) return gReloj();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void gFijarReloj(std::function<int64_t()> fReloj) { gReloj = std::move(fReloj); }
