/*
 * Loads a data folder's letter text and its per-letter position files as raw bytes, then walks
 * every pair of positions of a term's first two letters. It treats each pair's difference as a
 * step, checks the rest of the term along it, and records each match. gCargarDatosPrimera fills
 * the DatosPrimera that gRecorridoLiteral reads. Positions in the files and cells of the text
 * count from 1.
 */
#include "primera_literal.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector, so its letter has no records.
std::vector<uint8_t> leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const std::vector<uint8_t>* fichero(const DatosPrimera& datos, char cLetra) {
  const auto it = datos.ficherosLetra.find(static_cast<uint8_t>(cLetra));
  return it == datos.ficherosLetra.end() ? nullptr : &it->second;
}

// Record r (from 1): a 4-byte little-endian integer at offset 4(r - 1).
int32_t registro(const std::vector<uint8_t>& f, size_t r) {
  const size_t o = 4 * (r - 1);
  return static_cast<int32_t>(f[o] | f[o + 1] << 8 | f[o + 2] << 16 | static_cast<uint32_t>(f[o + 3]) << 24);
}

// Counts whole records only: a trailing 1 to 3 bytes are ignored.
double registros(const std::vector<uint8_t>& f) { return static_cast<double>(f.size() / 4); }

}  // namespace

DatosPrimera gCargarDatosPrimera(const std::string& sCarpeta) {
  namespace fs = std::filesystem;
  DatosPrimera datos;
  if (fs::is_regular_file(fs::path(sCarpeta) / "PENTA.H")) datos.texto = leer(fs::path(sCarpeta) / "PENTA.H");
  for (int c = 0; c < 256; ++c) {
    char sNombre[8];
    std::snprintf(sNombre, sizeof sNombre, "%03d.H", c);
    const fs::path ruta = fs::path(sCarpeta) / sNombre;
    if (fs::is_regular_file(ruta)) datos.ficherosLetra[static_cast<uint8_t>(c)] = leer(ruta);
  }
  return datos;
}

ResultadoLiteral gRecorridoLiteral(const DatosPrimera& datos, std::string sTermino, double dNivel,
                                   const std::string& sEquivalencias) {
  ResultadoLiteral r;
  const size_t n = sTermino.size();
  // Cost choice: anchor on the end whose two letters give fewer pairs.
  const auto* f1 = fichero(datos, sTermino[0]);
  const auto* f2 = fichero(datos, sTermino[1]);
  const auto* fn = fichero(datos, sTermino[n - 1]);
  const auto* fn1 = fichero(datos, sTermino[n - 2]);
  // Example: 500 by 300 positions for the first two letters against 40 by 60 for the last two
  // reverses the term, so the pair walk makes 2400 pairs instead of 150000.
  if (f1 && f2 && fn && fn1 &&
      static_cast<uint64_t>(f1->size() / 4) * (f2->size() / 4) > static_cast<uint64_t>(fn->size() / 4) * (fn1->size() / 4))
    sTermino = std::string(sTermino.rbegin(), sTermino.rend());
  r.sTermino = sTermino;
  f1 = fichero(datos, sTermino[0]);
  f2 = fichero(datos, sTermino[1]);
  // fn and fn1 were looked up before the reversal but name the same four letters, so this still
  // requires all four files.
  if (!f1 || !f2 || !fn || !fn1 || !datos.texto) return r;

  const std::vector<uint8_t>& texto = *datos.texto;
  const double N = static_cast<double>(texto.size());
  const double c1 = registros(*f1), c2 = registros(*f2);
  for (double i = 1; i <= c1; ++i) {
    const double p1 = registro(*f1, static_cast<size_t>(i));
    for (double j = 1; j <= c2; ++j) {
      const double p2 = registro(*f2, static_cast<size_t>(j));
      const double d = p2 - p1;
      // The break takes the second letter's positions as ascending: once d passes the level, every
      // later d passes it too. A d that is too negative only skips to the next position.
      if (d > dNivel) break;
      if (std::fabs(d) > dNivel) continue;
      const double s = std::fabs(d);
      // A skip is kept only if it is at least 41 or the whole term spans at most 41 cells. With 5
      // letters, skip 10 spans 41 cells and is kept; skip 11 spans 45 and is dropped.
      if (!(s >= 41 || (static_cast<double>(n) - 1) * s + 1 <= 41)) continue;
      if (d == 0) continue;
      bool bCoincide = true;
      double q = p2;
      for (size_t k = 3; k <= n && bCoincide; ++k) {
        q = p2 + static_cast<double>(k - 2) * d;
        if (q <= 0 || q > N) {
          bCoincide = false;
          break;
        }
        // Text cell q is byte q - 1.
        const char cTexto = static_cast<char>(texto[static_cast<size_t>(q) - 1]);
        const char cTermino = sTermino[k - 1];
        // sEquivalencias is searched for the text letter followed by the term letter, side by
        // side.
        bCoincide = cTexto == cTermino || sEquivalencias.find(std::string{cTexto, cTermino}) != std::string::npos;
      }
      if (!bCoincide) continue;
      // A backward match is stored at q, its last letter's cell, which is the lowest of its cells.
      r.coincidencias.push_back({d > 0 ? p1 : q, s});
      if (r.coincidencias.size() == 10000) return r;
    }
  }
  return r;
}
