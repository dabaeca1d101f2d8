// Worker threads of the second search: they place the words in the windows ahead of the one
// the program's thread is at, so that a theme search does not keep the user waiting.
//
// The program's thread still walks the windows one by one, in order, exactly as it would
// alone: it reads each window itself (with its yields), tests the abort flag, stores the
// results, shows the progress and stops at 10000 results. Only the placement of the words in
// a window may come from a worker, and only when the worker read the very same window text:
// the placement is a pure function of the window and the words, so its result is the one the
// program's thread would have found. When no worker took a window yet, the program's thread
// places it itself. Workers read only copies made when the search starts and the letter text
// kept alive for them; they never touch a window or a global of the program. The search stops
// them and waits for them before it returns, whatever way it ends.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "busqueda/colocacion_palabras.h"
#include "hebreo/basVariables.h"
#include "plataforma/ficheros.h"

// How many workers a second search starts: -1 as many as the processor has cores besides
// the program's own (none for a search of few windows), 0 none, n exactly n on any processor.
void gFijarAyudantesSegunda(int nAyudantes);
// Workers that are running now (tests check that none outlives its search).
int gnAyudantesVivos();

// What the workers are given when the search starts: copies, never the program's globals.
struct EncargoSegunda {
  ContenidoFichero texto;        // the letter text, kept alive while they read it
  int64_t nLongitud = 0;         // its letters, as the search takes them
  int64_t nLetrasTermino = 0;    // of the first term, for the layout of the windows
  std::vector<Coincidencia1> coincidencias;  // matches 1 to N of the first search
  bool bTema = false;
  std::array<std::string, 11> palabras;      // a word list, words 1 to nPalabras
  int16_t nPalabras = 0;
  PalabrasTema tema;                         // or the words of a theme
};

class AyudantesSegunda {
 public:
  // Starts the workers the setting asks for; none when the encargo is not whole.
  explicit AyudantesSegunda(EncargoSegunda encargo);
  // Stops the workers at once and waits for them.
  ~AyudantesSegunda();
  AyudantesSegunda(const AyudantesSegunda&) = delete;
  AyudantesSegunda& operator=(const AyudantesSegunda&) = delete;

  // For window i (1 to N), whose text sPano the program's thread has just read: true, with
  // the result (word list: 1, 0 or -1; theme: words placed) and the entries, when a worker has
  // placed the words in that same text. False when the program's thread must place them: no
  // worker took the window, or the worker is not done with it soon (it is never waited for
  // long, so a worker the system keeps from running never holds the search up), failed or read
  // another text. While a worker is on the window, this places later windows as a worker
  // would. Runs on the program's thread.
  bool bTomar(int i, const std::string& sPano, int16_t& nResultado, std::string& sEntradas);

 private:
  // A window goes Libre -> Tomada (a worker is on it) -> Hecha (its words placed) -> Cerrada
  // (the program's thread took its result). The program's thread closes it whatever it holds
  // when it gets there; a worker that finds it closed throws its result away.
  enum Estado : int { Libre, Tomada, Hecha, Cerrada };
  // Where a worker reads a window and writes its entries: the windows share a ring of them,
  // window i the one at i modulo their number, their memory taken once per search. A place
  // stays taken from the worker's start on the window until its result is taken or thrown
  // away; a worker that finds its place still taken leaves the window to the program's thread.
  struct Hueco {
    std::atomic<bool> bOcupado{false};
    std::string sPano;
    int16_t nResultado = 0;
    std::string sEntradas;
  };

  void trabajar();
  // Takes the next window within reach and places its words; false when there is none.
  bool bAdelantar(PanoPreparado& pano);
  // Places the words in window i; false when it failed or the search was stopped meanwhile.
  bool bColocar(PanoPreparado& pano, Hueco& h, int i);
  Hueco& hueco(int i) { return huecos_[static_cast<size_t>(i) % huecos_.size()]; }

  const EncargoSegunda encargo_;
  const int nVentanas_;
  int nAdelanto_ = 0;                             // windows the workers may take ahead of the program's thread
  std::unique_ptr<std::atomic<int>[]> estados_;  // of windows 1 to N
  std::vector<Hueco> huecos_;
  std::atomic<int> siguiente_{1};        // the first window no one took
  std::atomic<int> actual_{0};           // the window the program's thread is at
  std::atomic<bool> parar_{false};
  const FuncionParar fParar_;            // the workers' test of the stop
  PanoPreparado panoPrincipal_;          // for the windows the program's thread places ahead
  std::vector<std::thread> hilos_;
};
