/*
 * Lists the SIMD kernels that the tests run and gives each one its scan, filter and anchor
 * functions. These come from the program's own build or from the SIMDe copy, depending on bSimde.
 * The list holds the four native kernels and then SIMDe copies of AVX2 and AVX-512, six entries in
 * all.
 */
#include "NucleosPrueba.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <utility>

// The functions of the copy built on SIMDe (zarvelin_nucleos_simde); the same declarations as
// those of barrido_simd.h and barrido_anclas.h, in that copy's namespace.
namespace zv_simde {
FuncionBarrido gFuncionBarrido(NucleoSimd eNucleo);
FuncionFiltro gFuncionFiltro(NucleoSimd eNucleo);
const NucleoAnclas& gNucleoAnclas(NucleoSimd eNucleo);
}  // namespace zv_simde

// bSimde picks the copy declared in zv_simde; otherwise the program's own function for the same
// kernel is used.
FuncionBarrido NucleoPrueba::barrido() const {
  return bSimde ? zv_simde::gFuncionBarrido(eNucleo) : gFuncionBarrido(eNucleo);
}

FuncionFiltro NucleoPrueba::filtro() const {
  return bSimde ? zv_simde::gFuncionFiltro(eNucleo) : gFuncionFiltro(eNucleo);
}

const NucleoAnclas& NucleoPrueba::anclas() const {
  return bSimde ? zv_simde::gNucleoAnclas(eNucleo) : gNucleoAnclas(eNucleo);
}

std::string NucleoPrueba::descripcion() const {
  // Notes when this processor lacks the kernel, so a report shows which runs used an unavailable
  // instruction set.
  return sNombre + (bSimde ? ": copia en SIMDe" : ": núcleo del programa") +
         (gbNucleoDisponible(eNucleo) ? "" : " (este procesador no lo tiene)");
}

void NucleoPrueba::anunciar() const {
  ::testing::Test::RecordProperty("nucleo", descripcion());
  std::cout << "Núcleo " << descripcion() << std::endl;
}

std::vector<NucleoPrueba> gNucleosPrueba() {
  std::vector<NucleoPrueba> v;
  const std::pair<const char*, NucleoSimd> tipos[] = {{"portable", NucleoSimd::Portable},
                                                      {"sse2", NucleoSimd::Sse2},
                                                      {"avx2", NucleoSimd::Avx2},
                                                      {"avx512", NucleoSimd::Avx512}};
  // The third value is true when this processor lacks the kernel.
  for (const auto& [sNombre, e] : tipos) v.push_back({sNombre, e, !gbNucleoDisponible(e)});
  // Only AVX2 and AVX-512 get an extra "_simde" entry, with the third value always true.
  for (const auto& [sNombre, e] : tipos)
    if (e == NucleoSimd::Avx2 || e == NucleoSimd::Avx512) v.push_back({std::string(sNombre) + "_simde", e, true});
  return v;
}

// The buffer holds cnGuarda guard bytes of value nGuarda on each side of the text. The text is
// copied into the middle.
TextoConGuardas::TextoConGuardas(const void* pTexto, size_t nLongitud, uint8_t nGuarda)
    : bytes_(nLongitud + 2 * cnGuarda, nGuarda) {
  // Skipped for an empty text, so pTexto is never read when nLongitud is 0.
  if (nLongitud) std::memcpy(bytes_.data() + cnGuarda, pTexto, nLongitud);
}
