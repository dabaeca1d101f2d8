// The rows of the first search's pair walk, found without visiting every pair.
//
// The search pairs each position p1 of the term's first letter with the positions p2 of its
// second letter, in the order of the second letter's file, and a row ends at the first p2
// beyond p1 + level. A pair can only match when its skip d = p2 - p1 is within the level, is
// allowed by the window layout (the term fits in one row of 41 letters, or d is 41 or more)
// and every letter of the term stands inside the text. So instead of walking the records, a
// row scans those skips directly: bit filters of the term's later letters are compared for
// many skips at once, and only the rare survivors are checked letter by letter.
//
// This relies on the second letter's file being strictly ascending and inside the text, as
// the data folder always has it; for any other file the row is walked pair by pair. Either
// way a row yields exactly the matches of the pair walk, in the same order.
//
// One object serves search after search: its buffers are sized for the text once and reused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "busqueda/barrido_simd.h"
#include "busqueda/comprobar_datos.h"
#include "hebreo/basVariables.h"

class RecorridoPrimera {
 public:
  explicit RecorridoPrimera(NucleoSimd eNucleo = gNucleoPreferido());
  // The same, prepared at once.
  RecorridoPrimera(const std::string& sTermino, Registros posiciones2,
                   const std::vector<uint8_t>& texto, double dNivel, const std::string& sEquivalencias,
                   NucleoSimd eNucleo = gNucleoPreferido());
  RecorridoPrimera(const RecorridoPrimera&) = delete;
  RecorridoPrimera& operator=(const RecorridoPrimera&) = delete;

  // Sets up the walk of one search. sTermino: letters 1 to n; posiciones2: the records of
  // letter 2, and texto: the letter text (both kept alive and unchanged by the caller while the
  // walk runs); dNivel: the largest skip; sEquivalencias: the letter / final-form pairs that
  // letters 3 to n accept.
  void preparar(const std::string& sTermino, Registros posiciones2,
                const std::vector<uint8_t>& texto, double dNivel, const std::string& sEquivalencias) {
    preparar(sTermino, posiciones2, texto.data(), static_cast<int64_t>(texto.size()), dNivel, sEquivalencias);
  }
  // The same on the lLongitud letters from pTexto on: nothing outside them is read.
  void preparar(const std::string& sTermino, Registros posiciones2, const uint8_t* pTexto, int64_t lLongitud,
                double dNivel, const std::string& sEquivalencias);

  // The pairs the walk visits in row p1: the records up to the first one beyond p1 + level,
  // that one included.
  int64_t paresFila(int64_t p1) const;
  // The same for rows taken in ascending order: iCursor, 0 before the first row, only moves
  // forward.
  int64_t paresFila(int64_t p1, size_t& iCursor) const;
  // Appends the matches of row p1 to v, in ascending p2.
  void coincidenciasFila(int64_t p1, std::vector<Coincidencia1>& v) const;

  // The records of letter 2: the pairs of every row.
  int64_t columnas() const { return static_cast<int64_t>(posiciones2_.size()); }
  // The level in whole skips.
  int64_t nivel() const { return lNivel_; }
  bool esRapido() const { return bRapido_; }
  // The kind of vector loop of the scan; a kind this processor lacks gives the preferred one.
  void fijarNucleo(NucleoSimd eNucleo) {
    fBarrido_ = gFuncionBarrido(eNucleo);
    fFiltro_ = gFuncionFiltro(eNucleo);
  }
  // The functions given instead (the tests' other build of them).
  void fijarNucleo(FuncionBarrido fBarrido, FuncionFiltro fFiltro) {
    fBarrido_ = fBarrido;
    fFiltro_ = fFiltro;
  }

 private:
  // Letter k + 1 of the term, which stands k skips after letter 1: bit m of block r set where
  // it may stand at letter number k m + r. For a fixed row, consecutive skips have consecutive
  // bits of one block.
  struct Filtro {
    int64_t lPaso = 1;
    int64_t lPalabrasBloque = 0;  // 64-bit words a block, its margin included
    std::vector<uint64_t> bits;
    // Bit m of block r stands for letter number lPaso m + r.
    const uint8_t* bloque(int64_t r) const {
      return reinterpret_cast<const uint8_t*>(bits.data() + r * lPalabrasBloque);
    }
    static BitsFiltro en(const uint8_t* pBloque, int64_t m) { return {pBloque + m / 8, static_cast<unsigned>(m % 8)}; }
  };

  bool aceptaLetra(size_t k, int64_t lPosicion) const {
    return vAcepta_[k][pTexto_[lPosicion - 1]];
  }
  void prepararFiltro(int64_t k);
  void coincidenciasRapidas(int64_t p1, std::vector<Coincidencia1>& v) const;
  void coincidenciasPorPares(int64_t p1, std::vector<Coincidencia1>& v) const;
  void guardar(int64_t p1, int64_t d, std::vector<Coincidencia1>& v) const;

  std::string sTermino_;
  int64_t n_ = 0;
  Registros posiciones2_;
  const uint8_t* pTexto_ = nullptr;
  int64_t lLongitud_ = 0;
  int64_t lNivel_ = 0;
  int64_t lSaltoCercano_ = 0;  // the largest skip whose term fits in one row
  // For letters 3 to n: accepted[k][text byte].
  std::vector<std::array<bool, 256>> vAcepta_;
  bool bRapido_ = false;
  int nFiltros_ = 0;
  std::array<Filtro, cnMaxFiltros> filtros_;  // letters 2 to nFiltros_ + 1
  FuncionBarrido fBarrido_;
  FuncionFiltro fFiltro_;
  mutable std::vector<int32_t> vCandidatos_;
};

// The kind of vector loop of the program's first search: the widest this processor runs,
// unless tests and benchmarks choose another.
void gFijarNucleoPrimera(NucleoSimd eNucleo);
void gFijarNucleoPrimera(FuncionBarrido fBarrido, FuncionFiltro fFiltro);
