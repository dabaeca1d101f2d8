#include "resultados/basResultados.h"

#include "resultados/InterfazPrincipal.h"

void gMostrarEstado(const std::string& sTexto, int16_t nIcono) { gPrincipal().ponerEstado(sTexto, nIcono == 1); }
