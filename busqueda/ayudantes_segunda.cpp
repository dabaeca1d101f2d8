#include "busqueda/ayudantes_segunda.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "hebreo/basConstantes.h"
#include "resultados/basResultados.h"

namespace {

std::atomic<int> gnAjuste{-1};
std::atomic<int> gnVivos{0};

// Left to itself, a search of fewer windows is over before threads would pay for themselves.
constexpr int cnVentanasMinimas = 64;
constexpr int cnMaxAyudantes = 7;
constexpr int cnAdelantoPorAyudante = 16;
// A worker far enough ahead of the program's thread sleeps this long before it looks again.
constexpr auto cPausa = std::chrono::microseconds(100);
// The longest the program's thread waits for a window a worker is placing.
constexpr auto cEsperaMaxima = std::chrono::microseconds(40);
// Entries of four theme words of 30 letters, of 11 characters each: more than a window gives.
constexpr size_t cnEntradasReservadas = 4 * 30 * 11;

int nAyudantesPara(int nVentanas) {
  const int nAjuste = gnAjuste;
  if (nAjuste >= 0) return nAjuste;
  if (nVentanas < cnVentanasMinimas) return 0;
  const unsigned nNucleos = std::thread::hardware_concurrency();
  return nNucleos > 1 ? std::min(static_cast<int>(nNucleos) - 1, cnMaxAyudantes) : 0;
}

}  // namespace

void gFijarAyudantesSegunda(int nAyudantes) { gnAjuste = nAyudantes; }

int gnAyudantesVivos() { return gnVivos; }

AyudantesSegunda::AyudantesSegunda(EncargoSegunda encargo)
    : encargo_(std::move(encargo)),
      nVentanas_(static_cast<int>(encargo_.coincidencias.size())),
      fParar_([this](uint32_t) { return parar_.load(std::memory_order_relaxed); }) {
  const bool bTexto = encargo_.texto && encargo_.nLongitud >= 1 &&
                      static_cast<int64_t>(encargo_.texto->size()) >= encargo_.nLongitud;
  const int nAyudantes = nAyudantesPara(nVentanas_);
  if (!bTexto || nVentanas_ == 0 || nAyudantes == 0) return;
  nAdelanto_ = cnAdelantoPorAyudante * nAyudantes;
  estados_ = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(nVentanas_) + 1);
  // A window is taken only up to nAdelanto_ ahead of the program's thread, and the program's
  // thread gives back each place it passes unless a worker is still on it: so many places
  // leave a place taken only behind a worker that the system keeps from running.
  huecos_ = std::vector<Hueco>(static_cast<size_t>(nAdelanto_ + 2 * nAyudantes + 2));
  for (Hueco& h : huecos_) {
    h.sPano.reserve(cnCeldasPano);
    h.sEntradas.reserve(cnEntradasReservadas);
  }
  hilos_.reserve(static_cast<size_t>(nAyudantes));  // no allocation once a thread runs
  try {
    for (int k = 0; k < nAyudantes; ++k) hilos_.emplace_back([this] { trabajar(); });
  } catch (const std::system_error&) {
    // The system gave fewer threads: those started do the work.
  }
}

AyudantesSegunda::~AyudantesSegunda() {
  parar_ = true;
  for (std::thread& h : hilos_) h.join();
}

void AyudantesSegunda::trabajar() {
  ++gnVivos;
  try {
    PanoPreparado pano;
    while (!parar_ && siguiente_ <= nVentanas_)
      if (!bAdelantar(pano)) std::this_thread::sleep_for(cPausa);
  } catch (const std::exception&) {
    // No memory for a window of its own: the program's thread places what this one did not.
  }
  --gnVivos;
}

bool AyudantesSegunda::bAdelantar(PanoPreparado& pano) {
  int i = siguiente_;
  if (i > nVentanas_ || i > actual_ + nAdelanto_) return false;
  if (!siguiente_.compare_exchange_strong(i, i + 1)) return true;  // another took it: look again
  std::atomic<int>& estado = estados_[static_cast<size_t>(i)];
  int nLibre = Libre;
  if (!estado.compare_exchange_strong(nLibre, Tomada)) return true;  // the program's thread got there first
  Hueco& h = hueco(i);
  bool bLibre = false;
  if (!h.bOcupado.compare_exchange_strong(bLibre, true)) {
    // Its place still holds an earlier window: the program's thread places this one.
    estado = Cerrada;
    return true;
  }
  const bool bBien = bColocar(pano, h, i);
  int nTomada = Tomada;
  if (!bBien || !estado.compare_exchange_strong(nTomada, Hecha)) {
    // Of no use: the program's thread places the window itself, or already did.
    estado = Cerrada;
    h.bOcupado = false;
  }
  return true;
}

bool AyudantesSegunda::bColocar(PanoPreparado& pano, Hueco& h, int i) {
  try {
    const Coincidencia1& c = encargo_.coincidencias[static_cast<size_t>(i - 1)];
    const DisposicionPano d = gDisponerPano(c.posicion, c.salto, encargo_.nLetrasTermino);
    h.sPano.clear();
    for (int64_t r = 0; r < cnFilasPano; ++r) gLeerFilaPano(encargo_.texto->data(), encargo_.nLongitud, d, r, h.sPano);
    pano.preparar(h.sPano);
    h.nResultado = encargo_.bTema ? gnColocarTema(pano, encargo_.tema, h.sEntradas, fParar_)
                                  : gnColocarLista(pano, encargo_.palabras, encargo_.nPalabras, h.sEntradas, fParar_);
    return !parar_;
  } catch (const std::exception&) {
    // Out of memory, or a list longer than its words: the program's thread meets the same
    // failure and reports it.
    return false;
  }
}

bool AyudantesSegunda::bTomar(int i, const std::string& sPano, int16_t& nResultado, std::string& sEntradas) {
  if (hilos_.empty() || i < 1 || i > nVentanas_) return false;
  actual_ = i;
  // A window no worker took yet is the program's thread's own.
  for (int nSiguiente = siguiente_; nSiguiente <= i;)
    if (siguiente_.compare_exchange_weak(nSiguiente, i + 1)) return false;

  std::atomic<int>& estado = estados_[static_cast<size_t>(i)];
  // While a worker is on this window, the program's thread places a later one, as a worker
  // would: with few workers it does its share instead of waiting.
  try {
    while (estado < Hecha && bAdelantar(panoPrincipal_)) {
    }
  } catch (const std::exception&) {
    // No memory for the placement: the window is left as it was, for the workers.
  }
  // A window being placed is usually done in less time than placing it again would take; a
  // worker the system has stopped is not waited for longer than that.
  const auto limite = std::chrono::steady_clock::now() + cEsperaMaxima;
  while (estado < Hecha && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  // Closed from now on, whatever it held: a worker still on it throws its result away.
  if (estado.exchange(Cerrada) != Hecha) return false;
  // Taken once: asked again (a step run again after a failure), the program's thread does it.
  Hueco& h = hueco(i);
  const bool bMisma = h.sPano == sPano;
  if (bMisma) {
    nResultado = h.nResultado;
    sEntradas.assign(h.sEntradas);
  }
  h.bOcupado = false;
  return bMisma;
}
