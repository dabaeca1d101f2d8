#include "busqueda/pano_preparado.h"

#include <algorithm>

#include "busqueda/linea_recta.h"
#include "busqueda/plegado.h"
#include "plataforma/error_ejecucion.h"

namespace {

// Cells are 16-bit numbers.
constexpr size_t cnMaxLongitud = 32767;

// Expected full matches of a word in the window from which the pair walk is taken: one of the
// first few first cells is then likely to be accepted.
constexpr float cfMuchasCoincidencias = 1.0f;

// What an anchor cell costs besides its passes, in passes.
constexpr float cfCosteAncla = 3;
// What checking a step that passed the vectors costs, in passes.
constexpr float cfCosteSuperviviente = 3;

// Around an anchor with a letters before it and b after it (n = a + b + 1), the steps that
// keep the word inside a window of L cells, as given or read backwards, reach on average
// L (1 / (n - 1) - 1 / (4 max(a, b))): this is that bracket.
float fAlcanceMedio(int n, int a) {
  constexpr int cnTabla = 32;
  static const auto tabla = [] {
    std::array<std::array<float, cnTabla>, cnTabla> t{};
    for (int nn = 2; nn < cnTabla; ++nn)
      for (int aa = 0; aa < nn; ++aa) t[nn][aa] = 1.0f / (nn - 1) - 1.0f / (4.0f * std::max(aa, nn - 1 - aa));
    return t;
  }();
  if (n < cnTabla) return tabla[static_cast<size_t>(n)][static_cast<size_t>(a)];
  return 1.0f / (n - 1) - 1.0f / (4.0f * std::max(a, n - 1 - a));
}

}  // namespace

PanoPreparado::PanoPreparado(NucleoSimd eNucleo) : PanoPreparado(gNucleoAnclas(eNucleo)) {}

PanoPreparado::PanoPreparado(const NucleoAnclas& nucleo) : nucleo_(nucleo) { preparar(""); }

void PanoPreparado::preparar(std::string_view sPano) {
  if (sPano.size() > cnMaxLongitud) throw ErrorEjecucion(errores::cnDesbordamiento, "Desbordamiento");
  const int L = static_cast<int>(sPano.size());

  // Six arrays, each with its margins: the scan reads them up to index 2 L + cnMargenAnclas,
  // and the text read backwards comes, past its end, from the margin before t[1]. With the
  // same length as the last window, only the cells change: the margins are still zeros.
  const size_t nTramo = 2 * static_cast<size_t>(L) + 1 + 2 * cnMargenAnclas;
  if (L != L_ || bytes_.empty()) bytes_.assign(6 * nTramo, 0);
  L_ = L;
  fInversaL_ = L > 0 ? 1.0f / static_cast<float>(L) : 0.0f;
  uint8_t* base[6];
  for (size_t i = 0; i < 6; ++i) base[i] = bytes_.data() + i * nTramo + cnMargenAnclas;
  uint8_t* t = base[0];
  uint8_t* const t2[2] = {base[2], base[3]};
  uint8_t* const r2[2] = {base[4], base[5]};
  nucleo_.preparar(L, reinterpret_cast<const uint8_t*>(sPano.data()), t, base[1], t2, r2);
  textos_ = {L, t, base[1], {t2[0], t2[1]}, {r2[0], r2[1]}};

  for (const uint8_t c : marcadas_) letras_[c] = Letra{};
  marcadas_.clear();
  mapas_.clear();
  // Every cell holds one letter: the lists of all letters fit in L cells.
  if (listas_.size() < static_cast<size_t>(L + cnHolguraCeldas)) listas_.resize(static_cast<size_t>(L + cnHolguraCeldas));
  nListas_ = 0;
  nPalabrasMapa_ = L / 32 + 1;
}

uint32_t PanoPreparado::tomarTrabajo() {
  const uint32_t n = nTrabajo_;
  nTrabajo_ = 0;
  return n;
}

void PanoPreparado::marcar(uint8_t c) {
  Letra& l = letras_[c];
  marcadas_.push_back(c);
  l.nMapa = static_cast<int>(mapas_.size());
  mapas_.resize(mapas_.size() + static_cast<size_t>(nPalabrasMapa_));
  l.nCuenta = nucleo_.marcar(L_, textos_.t, c, mapas_.data() + l.nMapa);
  nTrabajo_ += static_cast<uint32_t>(nPalabrasMapa_);
}

int PanoPreparado::celdaDesde(const uint32_t* m, int nDesde) const {
  int i = nDesde / 32;
  if (i >= nPalabrasMapa_) return 0;
  uint32_t bits = m[i] & (~0u << (nDesde % 32));
  while (bits == 0) {
    if (++i == nPalabrasMapa_) return 0;
    bits = m[i];
  }
  return 32 * i + __builtin_ctz(bits);
}

int PanoPreparado::siguiente(uint8_t c, int nDesde) {
  const int nMapa = letra(c).nMapa;  // before the maps are read: marking may move them
  return celdaDesde(mapas_.data() + nMapa, nDesde);
}

// Each letter at or after the cell of the previous one (the same cell may serve a doubled letter).
bool PanoPreparado::bEnOrden(const uint8_t* w, int n) {
  nTrabajo_ += static_cast<uint32_t>(n);
  for (int m = 0, nCelda = 1; m < n; ++m) {
    nCelda = siguiente(w[m], nCelda);
    if (nCelda == 0) return false;
  }
  return true;
}

ConsultaAnclas PanoPreparado::consulta(const uint8_t* w, int n, int a) {
  // The letters the vectors do not compare, in the word's order: a step that kept four
  // neighbours rarely keeps the next letter too, whichever it is.
  orden_.resize(static_cast<size_t>(n));
  int nOrden = 0;
  for (int m = 0; m < n; ++m) {
    orden_[static_cast<size_t>(nOrden)] = m;
    nOrden += static_cast<unsigned>(m - a + 2) > 4u;  // outside a - 2 .. a + 2
  }
  ConsultaAnclas c;
  c.w = w;
  c.n = n;
  c.a = a;
  const Letra& l = letra(w[a]);  // before the maps are read: marking may move them
  const int16_t* pCeldas = celdas(w[a]);
  c.nPalabrasAnclas = nPalabrasMapa_;
  c.anclas = mapas_.data() + l.nMapa;
  c.celdasAnclas = pCeldas;
  c.nCeldasAnclas = l.nCuenta;
  c.orden = orden_.data();
  c.nOrden = nOrden;
  return c;
}

// True when the word is expected to have full matches enough here that the pair walk meets one
// among the first cells: expected matches = first cells times the steps that fit on average
// times the chance that the other letters match, from how often its letters occur.
bool PanoPreparado::bParesConvienen(int n) const {
  if (n <= 2) return true;
  const float fEsperadas =
      static_cast<float>(cuentas_[0]) * static_cast<float>(L_) / (2.0f * static_cast<float>(n - 1)) * fProductoResto_;
  return fEsperadas >= cfMuchasCoincidencias;
}

const int16_t* PanoPreparado::celdas(uint8_t c) {
  Letra& l = letras_[c];
  if (l.nLista < 0) {
    const int nMapa = letra(c).nMapa;
    l.nLista = nListas_;
    nucleo_.listar(L_, mapas_.data() + nMapa, listas_.data() + nListas_);
    nListas_ += l.nCuenta;
    nTrabajo_ += static_cast<uint32_t>(nPalabrasMapa_);
  }
  return listas_.data() + l.nLista;
}

int16_t PanoPreparado::colocarPorPares(const uint8_t* w, int n, int& nPos, int& nSalto) {
  letra(w[0]);  // both marked before either is read: marking one may move the other's map
  letra(w[1]);
  const int16_t* primeras = celdas(w[0]);
  const int16_t* finPrimeras = primeras + letra(w[0]).nCuenta;
  const int16_t* segundas = celdas(w[1]);
  const int16_t* finSegundas = segundas + letra(w[1]).nCuenta;
  uint32_t nPeso = 0;
  int16_t nResultado = -1;
  for (const int16_t* q1 = primeras; q1 != finPrimeras && nResultado == -1; ++q1) {
    const int p1 = *q1;
    // The word placed from p1 ends at p1 + (n - 1) x step, inside the window: the largest
    // step worth trying. Later first cells have less room.
    const int nPasoMaximo = (L_ - p1) / (n - 1);
    if (nPasoMaximo == 0) break;
    // The second cells of p1 start after it; p1 only grows, so does this start.
    while (segundas != finSegundas && *segundas <= p1) ++segundas;
    for (const int16_t* q2 = segundas; q2 != finSegundas; ++q2) {
      const int d = *q2 - p1;
      if (d > nPasoMaximo) break;
      int m = 2;
      while (m < n && textos_.t[p1 + m * d] == w[m]) ++m;
      nPeso += static_cast<uint32_t>(m);
      if (m < n) continue;
      // Only the first full match of p1 is judged; when it is rejected, p1 has no other.
      if (gbEnLineaRecta(p1, d, n)) {
        nPos = p1;
        nSalto = d;
        nResultado = 1;
      }
      break;
    }
  }
  nTrabajo_ += nPeso;
  return nResultado;
}

// The anchor that costs least: its cells times the vector passes each needs, and the steps
// that pass them.
void PanoPreparado::buscarTodas(const uint8_t* w, int n) {
  int a = 0;
  float fMejor = 0;
  const float fAncho = static_cast<float>(nucleo_.nAncho);
  const int nPasadasIguales = gnPasadasIguales(nucleo_.nAncho, L_, n);
  for (int m = 0; m < n; ++m) {
    // The chance that a step passes the vectors: its neighbours all match.
    const float* f = vecinas_.data() + m + 2;
    const float fPasa = f[-2] * f[-1] * f[1] * f[2];
    const float fVueltas = nPasadasIguales >= 0 ? static_cast<float>(nPasadasIguales)
                                               : static_cast<float>(L_) * fAlcanceMedio(n, m) / fAncho;
    const float fCoste = static_cast<float>(cuentas_[static_cast<size_t>(m)]) *
                         (fVueltas * (1 + 2 * fAncho * fPasa * cfCosteSuperviviente) + cfCosteAncla);
    if (m == 0 || fCoste < fMejor) {
      fMejor = fCoste;
      a = m;
    }
  }
  hallazgos_.adelante.clear();
  hallazgos_.atras.clear();
  hallazgos_.nVueltas = 0;
  nucleo_.barrer(textos_, consulta(w, n, a), hallazgos_);
  nTrabajo_ += hallazgos_.nVueltas;
}

bool PanoPreparado::bElegir(std::vector<Colocacion>& v, int n, int& nPos, int& nSalto) {
  std::sort(v.begin(), v.end(), [](const Colocacion& x, const Colocacion& y) {
    return x.nPos != y.nPos ? x.nPos < y.nPos : x.nSalto < y.nSalto;
  });
  for (size_t i = 0; i < v.size(); ++i) {
    // Only the smallest step of a first cell is judged; when it is rejected, the cell has no other.
    if (i > 0 && v[i].nPos == v[i - 1].nPos) continue;
    if (gbEnLineaRecta(v[i].nPos, v[i].nSalto, n)) {
      nPos = v[i].nPos;
      nSalto = v[i].nSalto;
      return true;
    }
  }
  return false;
}

void PalabraPreparada::preparar(const std::string& s) {
  sPalabra = s;
  const size_t n = s.size();
  adelante.resize(n);
  atras.resize(n);
  for (size_t m = 0; m < n; ++m) {
    adelante[m] = kPlegado[static_cast<uint8_t>(s[m])];
    atras[n - 1 - m] = adelante[m];
  }
}

const PalabraPreparada& PanoPreparado::palabra(size_t nLugar, const std::string& sPalabra) {
  PalabraPreparada& p = palabras_.at(nLugar);
  if (p.sPalabra != sPalabra) p.preparar(sPalabra);
  return p;
}

const uint8_t* PanoPreparado::contar(const PalabraPreparada& palabra, bool bInvertida) {
  const uint8_t* w = (bInvertida ? palabra.atras : palabra.adelante).data();
  const size_t n = palabra.adelante.size();
  cuentas_.resize(n);
  vecinas_.resize(n + 4);
  float* f = vecinas_.data() + 2;
  f[-2] = f[-1] = f[n] = f[n + 1] = 1.0f;
  float fProducto = 1.0f;
  for (size_t m = 0; m < n; ++m) {
    cuentas_[m] = letra(w[m]).nCuenta;
    f[m] = static_cast<float>(cuentas_[m]) * fInversaL_;
    fProducto *= m > 0 ? f[m] : 1.0f;
  }
  fProductoResto_ = fProducto;
  return w;
}

int16_t PanoPreparado::colocar(const std::string& sPalabra, bool bInvertida, int& nPos, int& nSalto) {
  suelta_.preparar(sPalabra);
  return colocar(suelta_, bInvertida, nPos, nSalto);
}

int16_t PanoPreparado::colocarEnAlgunSentido(const std::string& sPalabra, bool bExacto, int& nPos, int& nSalto) {
  suelta_.preparar(sPalabra);
  return colocarEnAlgunSentido(suelta_, bExacto, nPos, nSalto);
}

int16_t PanoPreparado::colocar(const PalabraPreparada& palabra, bool bInvertida, int& nPos, int& nSalto) {
  const uint8_t* w = contar(palabra, bInvertida);
  const int n = nLetras(palabra);
  // A word without letters has nothing to place.
  if (n == 0 || !bEnOrden(w, n)) return 0;
  if (n == 1) {
    nPos = siguiente(w[0], 1);
    nSalto = 0;
    return 1;
  }
  if (bParesConvienen(n)) return colocarPorPares(w, n, nPos, nSalto);
  buscarTodas(w, n);
  return bElegir(hallazgos_.adelante, n, nPos, nSalto) ? 1 : -1;
}

int16_t PanoPreparado::colocarEnAlgunSentido(const PalabraPreparada& palabra, bool bExacto, int& nPos, int& nSalto) {
  const uint8_t* w = contar(palabra, false);
  const int n = nLetras(palabra);
  if (n <= 1 || bParesConvienen(n)) {
    const int16_t nResultado = colocar(palabra, false, nPos, nSalto);
    return nResultado == -1 ? colocar(palabra, true, nPos, nSalto) : nResultado;
  }

  // Both ways read at once. A full match implies the letters in order, so the order of the
  // letters is asked only when it decides the result.
  buscarTodas(w, n);
  if (bElegir(hallazgos_.adelante, n, nPos, nSalto)) return 1;
  if (!hallazgos_.atras.empty() || bExacto) {
    // Read backwards only when the letters occur in order as given.
    if (!bEnOrden(w, n)) return 0;
    if (bElegir(hallazgos_.atras, n, nPos, nSalto)) return 1;
  }
  if (!bExacto) return -1;
  return bEnOrden(palabra.atras.data(), n) ? -1 : 0;
}
