#include "busqueda/basBusquedas.h"
#include "busqueda/pano_indexado.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"

namespace {

constexpr int16_t cnMaxPalabrasTemaHalladas = 4;
constexpr size_t cnFormaEspanol = 1;
constexpr size_t cnFormaAlterada = 3;

// The word as held, and when it is not there in that order, the word read backwards. A word
// whose letters do not even occur in order (0) is not tried backwards.
int16_t nColocarEnAlgunSentido(const PanoIndexado& pano, const std::string& sPalabra, int& nPos, int& nSalto) {
  int16_t n = pano.colocar(sPalabra, false, nPos, nSalto);
  if (n != 1 && n != 0) n = pano.colocar(sPalabra, true, nPos, nSalto);
  return n;
}

// Decimal digits of a number that is not negative, at least nDigitos of them.
void anadirCeros(std::string& s, int nValor, int nDigitos) {
  char digitos[12];
  int n = 0;
  do {
    digitos[n++] = static_cast<char>('0' + nValor % 10);
    nValor /= 10;
  } while (nValor > 0);
  for (int k = n; k < nDigitos; ++k) s += '0';
  while (n > 0) s += digitos[--n];
}

// One entry per letter of a placed word, lowest cell first: "-cccc.ww", and in a theme
// ".oo" with the order in which the word was found (nOrden 0: a word list).
void anadirEntradas(std::string& sResultado, size_t nLetras, int nPos, int nSalto, int nPalabra, int nOrden) {
  gCederEventos(static_cast<uint32_t>(nLetras));
  for (size_t k = 0; k < nLetras; ++k) {
    sResultado += '-';
    anadirCeros(sResultado, nSalto * static_cast<int>(k) + nPos, 4);
    sResultado += '.';
    anadirCeros(sResultado, nPalabra, 2);
    if (nOrden > 0) {
      sResultado += '.';
      anadirCeros(sResultado, nOrden, 2);
    }
  }
}

}  // namespace

int16_t gnBuscarUnaPalabraEnPano(const std::string& sPano, const std::string& sPalabra, int16_t& nPos,
                                 int16_t& nSalto) {
  nPos = 0;
  nSalto = 0;
  int16_t nResultado = -1;
  int nPosHallada = 0, nSaltoHallado = 0;
  const bool bBien = gbEjecutarPaso("gnBuscarUnaPalabraEnPano", [&] {
    const PanoIndexado pano(sPano);
    nResultado = pano.colocar(sPalabra, false, nPosHallada, nSaltoHallado);
  });
  if (!bBien) return -1;
  if (nResultado == 1) {
    nPos = static_cast<int16_t>(nPosHallada);
    nSalto = static_cast<int16_t>(nSaltoHallado);
  }
  return nResultado;
}

int16_t gnBuscarPalabrasEnPano(const std::string& sPano, const std::array<std::string, 11>& asPalabras,
                               int16_t nPalabras, std::string& sResultado) {
  int16_t nResultado = -1;
  const bool bBien = gbEjecutarPaso("gnBuscarPalabrasEnPano", [&] {
    sResultado.clear();
    nResultado = -1;
    const PanoIndexado pano(sPano);
    for (int16_t i = 1; i <= nPalabras; ++i) {
      gCederEventos();
      if (gbAbortar) break;
      const std::string& sPalabra = asPalabras.at(static_cast<size_t>(i));
      int nPos = 0, nSalto = 0;
      nResultado = nColocarEnAlgunSentido(pano, sPalabra, nPos, nSalto);
      if (nResultado != 1) break;
      anadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, i, 0);
    }
    if (nResultado != 1 || gbAbortar) sResultado.clear();
  });
  if (!bBien) {
    sResultado.clear();
    return -1;
  }
  return nResultado;
}

int16_t gnBuscarPalabrasEnPanoTem(const std::string& sPano, int16_t nTemaBuscado, int16_t nGrupo,
                                  std::string& sResultado) {
  int16_t nHalladas = 0;
  const bool bBien = gbEjecutarPaso("gnBuscarPalabrasEnPanoTem", [&] {
    sResultado.clear();
    nHalladas = 0;
    const auto& palabras = gsTemas.at(static_cast<size_t>(nTemaBuscado)).at(static_cast<size_t>(nGrupo));
    const PanoIndexado pano(sPano);
    // The theme's words in table order; the first four that can be placed are taken.
    for (size_t w = 1; w < palabras.size(); ++w) {
      gCederEventos();
      if (gbAbortar) break;
      const auto& formas = palabras[w];
      if (formas[cnFormaEspanol].find_first_not_of(' ') == std::string::npos) continue;
      const std::string& sPalabra = formas[cnFormaAlterada];
      int nPos = 0, nSalto = 0;
      if (nColocarEnAlgunSentido(pano, sPalabra, nPos, nSalto) != 1) continue;
      anadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, static_cast<int>(w), nHalladas + 1);
      if (++nHalladas == cnMaxPalabrasTemaHalladas) break;
    }
    if (nHalladas == 0 || gbAbortar) sResultado.clear();
  });
  if (!bBien) {
    sResultado.clear();
    return 0;
  }
  return nHalladas;
}
