// The placement of words in a letter window as the program did it before it compared many
// steps at once: the yardstick of the benchmark, never part of the program.
//
// A letter window prepared once for all the words searched in it: final forms folded, and for
// every letter the ascending list of the cells that hold it. Placing a word then visits only
// the cells of its first two letters, as the forward searches of the window text would, and
// finds the same first accepted placement, without copying or folding the window per word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hebreo/basConstantes.h"

class PanoIndexado {
 public:
  explicit PanoIndexado(const std::string& sPano);
  PanoIndexado(const PanoIndexado&) = delete;
  PanoIndexado& operator=(const PanoIndexado&) = delete;

  // Places a word, or the word read backwards (final forms are folded here): 1 placed, with
  // its first cell and step (step 0 for one letter); 0 when its letters do not occur in the
  // window in their order; -1 when they do but no placement lies on a straight line of the
  // window. Once the abort flag is set it gives up and returns 0.
  int16_t colocar(const std::string& sPalabra, bool bInvertida, int& nPos, int& nSalto) const;

 private:
  int16_t colocarPlegada(const uint8_t* w, int n, int& nPos, int& nSalto) const;
  // First cell at or after nDesde that holds letter c, or 0.
  int siguiente(uint8_t c, int nDesde) const;

  int longitud_ = 0;
  const uint8_t* texto_ = nullptr;  // cell k is texto_[k], k from 1
  const int16_t* celdas_ = nullptr;  // cells of letter c: celdas_[inicio_[c]] .. celdas_[inicio_[c + 1] - 1]
  std::array<int32_t, 257> inicio_{};

// The word list and the theme of the second search in one window, placed with PanoIndexado:
// the same results and entries as gnBuscarPalabrasEnPano and gnBuscarPalabrasEnPanoTem.
int16_t gnBuscarPalabrasPorPares(const std::string& sPano, const std::array<std::string, 11>& asPalabras,
                                 int16_t nPalabras, std::string& sResultado);
int16_t gnBuscarTemaPorPares(const std::string& sPano, const std::array<std::array<std::string, 4>, 29>& palabras,
                             std::string& sResultado);

  // A window of the usual size lives in the object; a longer text only comes from a direct
  // call and goes to the heap.
  std::array<uint8_t, cnCeldasPano + 1> textoFijo_;
  std::array<int16_t, cnCeldasPano> celdasFijas_;
  std::vector<uint8_t> textoLargo_;
  std::vector<int16_t> celdasLargas_;
};

// The word list and the theme of the second search in one window, placed with PanoIndexado:
// the same results and entries as gnBuscarPalabrasEnPano and gnBuscarPalabrasEnPanoTem.
int16_t gnBuscarPalabrasPorPares(const std::string& sPano, const std::array<std::string, 11>& asPalabras,
                                 int16_t nPalabras, std::string& sResultado);
int16_t gnBuscarTemaPorPares(const std::string& sPano, const std::array<std::array<std::string, 4>, 29>& palabras,
                             std::string& sResultado);
