// The rows of the first search's pair walk, found without visiting every pair.
//
// The search pairs each position p1 of the term's first letter with the positions p2 of its
// second letter, in the order of the second letter's file, and a row ends at the first p2
// beyond p1 + level. A pair can only match when its skip d = p2 - p1 is within the level, is
// allowed by the window layout (the term fits in one row of 41 letters, or d is 41 or more)
// and every letter of the term stands inside the text. So instead of walking the records, a
// row scans those skips directly: filters of the second, third and fourth letters
// are compared for many skips at once, and only the rare survivors are checked letter by letter.
//
// This relies on the second letter's file being strictly ascending and inside the text, as
// the data folder always has it; for any other file the row is walked pair by pair. Either
// way a row yields exactly the matches of the pair walk, in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "busqueda/barrido_simd.h"
#include "hebreo/basVariables.h"

class RecorridoPrimera {
 public:
  // sTermino: letters 1 to n; vPosiciones2: the records of letter 2; texto: the letter text
  // (kept alive by the caller); dNivel: the largest skip; sEquivalencias: the letter /
  // final-form pairs that letters 3 to n accept.
  RecorridoPrimera(const std::string& sTermino, std::vector<int32_t> vPosiciones2, const std::vector<uint8_t>& texto,
                   double dNivel, const std::string& sEquivalencias, NucleoSimd eNucleo = gNucleoPreferido());

  // The pairs the walk visits in row p1: the records up to the first one beyond p1 + level,
  // that one included.
  int64_t paresFila(int64_t p1) const;
  // Appends the matches of row p1 to v, in ascending p2.
  void coincidenciasFila(int64_t p1, std::vector<Coincidencia1>& v) const;

  // The records of letter 2: the pairs of every row.
  int64_t columnas() const { return static_cast<int64_t>(vPosiciones2_.size()); }
  bool esRapido() const { return bRapido_; }

 private:
  // Letter k of the term (k from 2) at stride k - 1: 0xFF where it may stand. Positions with
  // the same remainder modulo the stride lie in one block, so a row's skips are consecutive.
  struct Filtro {
    int64_t lPaso = 1;
    int64_t lBloque = 0;
    std::vector<uint8_t> datos;
    const uint8_t* en(int64_t lPosicion) const {
      return datos.data() + (lPosicion % lPaso) * lBloque + lPosicion / lPaso;
    }
  };

  bool aceptaLetra(size_t k, int64_t lPosicion) const {
    return vAcepta_[k][texto_[static_cast<size_t>(lPosicion - 1)]];
  }
  void coincidenciasRapidas(int64_t p1, std::vector<Coincidencia1>& v) const;
  void coincidenciasPorPares(int64_t p1, std::vector<Coincidencia1>& v) const;
  void guardar(int64_t p1, int64_t d, std::vector<Coincidencia1>& v) const;

  std::string sTermino_;
  int64_t n_;
  std::vector<int32_t> vPosiciones2_;
  const std::vector<uint8_t>& texto_;
  int64_t lLongitud_;
  int64_t lNivel_;
  int64_t lSaltoCercano_;  // the largest skip whose term fits in one row
  // For letters 3 to n: accepted[k][text byte].
  std::vector<std::array<bool, 256>> vAcepta_;
  bool bRapido_ = false;
  std::vector<Filtro> vFiltros_;  // letters 2 to min(n, 4)
  FuncionBarrido fBarrido_;
  mutable std::vector<int32_t> vCandidatos_;
};
