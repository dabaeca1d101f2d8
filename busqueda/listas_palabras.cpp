#include "busqueda/basBusquedas.h"
#include "plataforma/recortar.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"

namespace {

constexpr int16_t cnDemasiadasPalabras = cnMaxPalabras3 + 1;
constexpr int16_t cnPocasLetras = -1;
constexpr int16_t cnMuchasLetras = -2;

using ListaPalabras = std::array<std::string, cnMaxPalabras3 + 1>;

void vaciarListas() {
  for (size_t k = 1; k <= cnMaxPalabras3; ++k) {
    gCederEventos();
    gsPalabrasEsp3[k].clear();
    gsPalabrasHeb3[k].clear();
    gsPalabrasHebAlt3[k].clear();
  }
}

// Splits the trimmed text at runs of spaces into entries 1 to n of the list and returns n, or
// 11 when an eleventh word begins. Counts the characters that are not spaces in nLetras.
int16_t nPartir(const std::string& sTexto, ListaPalabras& asLista, int& nLetras) {
  const std::string s = gsRecortar(sTexto);
  int16_t n = 0;
  bool bTrasEspacio = true;
  for (const char c : s) {
    gCederEventos();
    if (c == ' ') {
      // The text is trimmed, so this space is followed by an eleventh word.
      if (n == cnMaxPalabras3) return cnDemasiadasPalabras;
      bTrasEspacio = true;
      continue;
    }
    if (bTrasEspacio) ++n;
    bTrasEspacio = false;
    asLista[static_cast<size_t>(n)] += c;
    ++nLetras;
  }
  return n;
}

}  // namespace

int16_t gnRellenarPalabras(const std::string& sLatino, const std::string& sHebreo,
                           const std::string& sHebreoAlterado, const std::string& sFecha) {
  int16_t n = 0;
  const bool bBien = gbEjecutarPaso("gnRellenarPalabras", [&] {
    vaciarListas();
    int nLetras = 0;
    n = nPartir(sLatino, gsPalabrasEsp3, nLetras);
    if (n != cnDemasiadasPalabras) n = nPartir(sHebreo, gsPalabrasHeb3, nLetras);
    if (n != cnDemasiadasPalabras) {
      // Only the letters of the altered text count: spaces excluded, a chosen year not included.
      nLetras = 0;
      n = nPartir(sHebreoAlterado, gsPalabrasHebAlt3, nLetras);
      if (n != cnDemasiadasPalabras) {
        if (nLetras < cnMinLetrasPalabras)
          n = cnPocasLetras;
        else if (nLetras > cnMaxLetrasPalabras)
          n = cnMuchasLetras;
      }
    }
    const bool bFallo = n == cnDemasiadasPalabras || n < 1;
    if (!bFallo && !gsQuitarEspacios(sFecha).empty()) {
      if (n < cnMaxPalabras3) {
        ++n;
        // The year is Latin word 1 and Hebrew word n: the Hebrew lists read in display order.
        for (size_t k = static_cast<size_t>(n); k >= 2; --k) gsPalabrasEsp3[k] = gsPalabrasEsp3[k - 1];
        gsPalabrasEsp3[1] = "<Fecha: " + sFecha + ">";
        gsPalabrasHeb3[static_cast<size_t>(n)] = gsTraducirFechaAlHebreo(sFecha);
        gsPalabrasHebAlt3[static_cast<size_t>(n)] =
            gsAlterarPalabra(gsPalabrasHeb3[static_cast<size_t>(n)], gnTipoBusqueda);
      } else {
        n = cnDemasiadasPalabras;
      }
    }
    if (n == cnDemasiadasPalabras || n < 1) vaciarListas();
  });
  return bBien ? n : cnPocasLetras;
}
