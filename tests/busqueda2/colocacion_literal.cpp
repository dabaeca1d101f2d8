/*
 * Checks whether a word fits in a letter window of 41-cell rows, and builds the entry strings the
 * tests compare against. colocar folds both texts and checks that the word's letters occur in
 * order. Then, for each cell holding the first letter, it keeps the first equal-step run that
 * spells the word and accepts it only if the straight-line rule passes. colocarLista and
 * colocarTema call it for each word, retrying the reversed word only after -1, and append one
 * entry per letter.
 */
#include "colocacion_literal.h"

#include <cstdio>

namespace literal {
namespace {

std::string plegar(std::string s) {
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    // Moves five byte values up by one, so the final kaf, mem and nun of the test letters match
    // their plain forms.
    if (u == 0xEA || u == 0xED || u == 0xEF || u == 0xF3 || u == 0xF5) c = static_cast<char>(u + 1);
  }
  return s;
}

// InStr(nDesde, sTexto, c): 1-based position of c at or after nDesde, 0 when there is none.
int enCadena(int nDesde, const std::string& sTexto, char c) {
  if (nDesde > static_cast<int>(sTexto.size())) return 0;
  const auto p = sTexto.find(c, static_cast<size_t>(nDesde - 1));
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Cells are 1-based: cell 42 is row 1, column 0.
int fila(int p) { return (p - 1) / 41; }
int columna(int p) { return (p - 1) % 41; }

// For p1 162 and d 42, a is 40 and b is 0, so the columns must not rise; 38, 39, 40 rise and are
// rejected.
bool aceptada(int p1, int d, int n) {
  if (fila(p1) == fila(p1 + (n - 1) * d)) return true;
  const int a = (p1 + d) % 41;
  const int b = (p1 + 2 * d) % 41;
  for (int m = 2; m <= n; ++m) {
    const int antes = columna(p1 + (m - 2) * d), ahora = columna(p1 + (m - 1) * d);
    if (a < b && ahora < antes) return false;
    if (a > b && ahora > antes) return false;
  }
  return true;
}

// For example, 617, 1, 0 gives "-0617.01".
std::string entrada(int nCelda, int nPalabra, int nOrden) {
  char s[32];
  if (nOrden > 0)
    std::snprintf(s, sizeof s, "-%04d.%02d.%02d", nCelda, nPalabra, nOrden);
  else
    std::snprintf(s, sizeof s, "-%04d.%02d", nCelda, nPalabra);
  return s;
}

int colocarEnAlgunSentido(const std::string& sPano, const std::string& sPalabra, int& nPos, int& nSalto) {
  int r = colocar(sPano, sPalabra, nPos, nSalto);
  // Only -1 retries reversed; 0 means the letters were not even in order.
  if (r != 1 && r != 0) r = colocar(sPano, std::string(sPalabra.rbegin(), sPalabra.rend()), nPos, nSalto);
  return r;
}

}  // namespace

int colocar(const std::string& sPano, const std::string& sPalabra, int& nPos, int& nSalto) {
  nPos = 0;
  nSalto = 0;
  const std::string t = plegar(sPano), w = plegar(sPalabra);
  const int n = static_cast<int>(w.size()), largo = static_cast<int>(t.size());
  if (n == 0) return 0;

  int actual = 1;
  for (int m = 1; m <= n; ++m) {
    // Each search starts at the cell just found, so a doubled letter passes on one cell.
    actual = enCadena(actual, t, w[static_cast<size_t>(m - 1)]);
    if (actual == 0) return 0;
  }

  for (int p1 = enCadena(1, t, w[0]); p1 != 0; p1 = enCadena(p1 + 1, t, w[0])) {
    if (n == 1) {
      nPos = p1;
      return 1;
    }
    int d = 0;
    // Only the first second cell that completes the word is kept for this first cell.
    for (int p2 = enCadena(p1 + 1, t, w[1]); p2 != 0; p2 = enCadena(p2 + 1, t, w[1])) {
      bool todas = true;
      for (int m = 3; m <= n && todas; ++m) {
        const int celda = p1 + (m - 1) * (p2 - p1);
        // A cell past the window's end fails the match.
        todas = celda <= largo && t[static_cast<size_t>(celda - 1)] == w[static_cast<size_t>(m - 1)];
      }
      if (todas) {
        d = p2 - p1;
        break;
      }
    }
    if (d != 0 && aceptada(p1, d, n)) {
      nPos = p1;
      nSalto = d;
      return 1;
    }
  }
  return -1;
}

int colocarLista(const std::string& sPano, const std::array<std::string, 11>& asPalabras, int nPalabras,
                 std::string& sResultado) {
  sResultado.clear();
  int r = -1;
  for (int i = 1; i <= nPalabras; ++i) {
    // Words are indexed from 1; entry 0 is not read.
    const std::string& w = asPalabras[static_cast<size_t>(i)];
    int nPos, nSalto;
    r = colocarEnAlgunSentido(sPano, w, nPos, nSalto);
    if (r != 1) break;
    for (int k = 0; k < static_cast<int>(w.size()); ++k) sResultado += entrada(nSalto * k + nPos, i, 0);
  }
  // A failing list leaves no entries, even for words placed before.
  if (r != 1) sResultado.clear();
  return r;
}

int colocarTema(const std::string& sPano, const std::array<std::string, 29>& asEspanol,
                const std::array<std::string, 29>& asAlterada, std::string& sResultado) {
  sResultado.clear();
  int nHalladas = 0;
  for (int w = 1; w <= 28 && nHalladas < 4; ++w) {
    if (asEspanol[static_cast<size_t>(w)].find_first_not_of(' ') == std::string::npos) continue;
    const std::string& sPalabra = asAlterada[static_cast<size_t>(w)];
    int nPos, nSalto;
    if (colocarEnAlgunSentido(sPano, sPalabra, nPos, nSalto) != 1) continue;
    // The order number counts the words placed so far.
    ++nHalladas;
    for (int k = 0; k < static_cast<int>(sPalabra.size()); ++k)
      sResultado += entrada(nSalto * k + nPos, w, nHalladas);
  }
  return nHalladas;
}

}  // namespace literal
