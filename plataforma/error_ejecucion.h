// A run-time failure: what the error reporter shows as number and description.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class ErrorEjecucion : public std::runtime_error {
 public:
  ErrorEjecucion(int32_t nNumero, const std::string& sDescripcion)
      : std::runtime_error(sDescripcion), numero(nNumero) {}
  int32_t numero;
};

// The failures this system raises, numbered as its users know them.
namespace errores {
constexpr int32_t cnLlamadaNoValida = 5;
constexpr int32_t cnDesbordamiento = 6;
constexpr int32_t cnSinMemoria = 7;
constexpr int32_t cnFueraDeIntervalo = 9;
constexpr int32_t cnDivisionPorCero = 11;
constexpr int32_t cnFicheroIncorrecto = 52;
constexpr int32_t cnDiscoLleno = 61;
constexpr int32_t cnFicheroNoEncontrado = 53;
constexpr int32_t cnLecturaTrasFinal = 62;
constexpr int32_t cnAccesoRuta = 75;
constexpr int32_t cnFormatoNoValido = 321;  // a data file that is not what its format promises
constexpr int32_t cnElementoNoExiste = 340;
constexpr int32_t cnErrorImpresora = 482;
}  // namespace errores
