// The kinds of vector kernel as the tests run them: each kind its own named instance on every
// machine, whatever the processor runs.
//
// A kind runs the program's own kernels where this processor has it, and otherwise the copy of
// the same sources built on SIMDe, portable versions of the intrinsics (busqueda/intrinsecos.h);
// the instances named *_simde always run that copy, so that it is checked on every machine too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "busqueda/barrido_anclas.h"

struct NucleoPrueba {
  std::string sNombre;  // the instance's name: "portable", "sse2", "avx2", "avx512", "avx2_simde"...
  NucleoSimd eNucleo;
  bool bSimde;  // the SIMDe copy runs

  // The first search's row scan and filter builder.
  FuncionBarrido barrido() const;
  FuncionFiltro filtro() const;
  // The second search's placement.
  const NucleoAnclas& anclas() const;
  // What runs, for the test's output: "núcleo del programa" or "copia en SIMDe".
  std::string descripcion() const;
  // Says so in the running test's output and its report.
  void anunciar() const;
};

// portable, sse2, avx2, avx512, avx2_simde, avx512_simde: the same list on every machine.
std::vector<NucleoPrueba> gNucleosPrueba();

// A text for a kernel, between guard bytes that are all one code the kernel accepts: a read
// before its first byte or after its last, which memory around a text of its own would hide,
// changes what the kernel finds.
class TextoConGuardas {
 public:
  // More than the widest vector the kernels load at once.
  static constexpr size_t cnGuarda = 128;
  TextoConGuardas(const void* pTexto, size_t nLongitud, uint8_t nGuarda);
  const uint8_t* data() const { return bytes_.data() + cnGuarda; }
  size_t size() const { return bytes_.size() - 2 * cnGuarda; }
  std::string_view vista() const { return {reinterpret_cast<const char*>(data()), size()}; }

 private:
  std::vector<uint8_t> bytes_;
};

// The instance's name, for INSTANTIATE_TEST_SUITE_P.
struct NombreNucleoPrueba {
  template <class Info>
  std::string operator()(const Info& i) const {
    return i.param.sNombre;
  }
};

// GoogleTest prints the parameter into the test list: its name alone, the same on every machine.
inline void PrintTo(const NucleoPrueba& n, std::ostream* os) { *os << n.sNombre; }
