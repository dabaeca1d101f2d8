#include "busqueda/recorrido_primera.h"

#include <algorithm>
#include <cmath>

#include "hebreo/basConstantes.h"

namespace {

// Skips this large always fit the window: the term runs down one column.
constexpr int64_t cnSaltoLejano = cnColumnasPano;

// Words kept readable past the end of a filter's block, for the scan's last steps.
constexpr int64_t cnPalabrasMargen = (cnRebaseBarrido + 7) / 8 + 1;

int64_t divisionAbajo(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t divisionArriba(int64_t a, int64_t b) { return -divisionAbajo(-a, b); }

// The level in whole skips: a skip d exceeds 1000.5 exactly when it exceeds 1000.
int64_t nivelEntero(double dNivel) {
  constexpr double cdTope = 1e12;
  if (std::isnan(dNivel)) return static_cast<int64_t>(cdTope);
  return static_cast<int64_t>(std::floor(std::clamp(dNivel, -cdTope, cdTope)));
}

bool estrictamenteCreciente(const Registros& v) {
  for (size_t r = 1; r < v.size(); ++r)
    if (v[r - 1] >= v[r]) return false;
  return true;
}

}  // namespace

RecorridoPrimera::RecorridoPrimera(NucleoSimd eNucleo) { fijarNucleo(eNucleo); }

RecorridoPrimera::RecorridoPrimera(const std::string& sTermino, Registros posiciones2,
                                   const std::vector<uint8_t>& texto, double dNivel,
                                   const std::string& sEquivalencias, NucleoSimd eNucleo)
    : RecorridoPrimera(eNucleo) {
  preparar(sTermino, posiciones2, texto, dNivel, sEquivalencias);
}

void RecorridoPrimera::preparar(const std::string& sTermino, Registros posiciones2, const uint8_t* pTexto,
                                int64_t lLongitud, double dNivel, const std::string& sEquivalencias) {
  sTermino_ = sTermino;
  n_ = static_cast<int64_t>(sTermino.size());
  posiciones2_ = posiciones2;
  pTexto_ = pTexto;
  lLongitud_ = lLongitud;
  lNivel_ = nivelEntero(dNivel);
  lSaltoCercano_ = n_ > 1 ? (cnColumnasPano - 1) / (n_ - 1) : cnColumnasPano - 1;

  // Letters 3 to n match their own code, or the text letter and the term letter side by side
  // in the equivalences (a letter and its own final form).
  vAcepta_.resize(static_cast<size_t>(n_));
  for (int64_t k = 2; k < n_; ++k) {
    const char cTermino = sTermino_[static_cast<size_t>(k)];
    auto& acepta = vAcepta_[static_cast<size_t>(k)];
    acepta.fill(false);
    acepta[static_cast<uint8_t>(cTermino)] = true;
    for (size_t i = 0; i + 1 < sEquivalencias.size(); ++i)
      if (sEquivalencias[i + 1] == cTermino) acepta[static_cast<uint8_t>(sEquivalencias[i])] = true;
  }

  const Registros& v = posiciones2_;
  bRapido_ = n_ >= 2 && estrictamenteCreciente(v) && (v.empty() || (v[0] >= 1 && v[v.size() - 1] <= lLongitud_));
  nFiltros_ = 0;
  if (!bRapido_) return;
  nFiltros_ = static_cast<int>(std::min<int64_t>(n_ - 1, cnMaxFiltros));
  for (int64_t k = 1; k <= nFiltros_; ++k) prepararFiltro(k);
  vCandidatos_.resize(static_cast<size_t>(std::clamp<int64_t>(lNivel_, 0, lLongitud_) + 1));
}

// Letter k + 1 at stride k. Letter 2 comes from its own file (exact code), the later ones from
// the text through what they accept.
void RecorridoPrimera::prepararFiltro(int64_t k) {
  Filtro& f = filtros_[static_cast<size_t>(k - 1)];
  f.lPaso = k;
  const int64_t lPalabrasUtiles = (lLongitud_ / k + 1 + 63) / 64;
  f.lPalabrasBloque = lPalabrasUtiles + cnPalabrasMargen;
  // Once as large as the text asks; later searches only write it again.
  f.bits.resize(static_cast<size_t>(k * f.lPalabrasBloque));
  uint64_t* pBits = f.bits.data();
  if (k == 1) {
    std::fill(f.bits.begin(), f.bits.end(), 0);
    for (size_t r = 0; r < posiciones2_.size(); ++r) {
      const int32_t p = posiciones2_[r];
      pBits[p / 64] |= uint64_t{1} << (p % 64);
    }
    return;
  }
  fFiltro_(pTexto_, lLongitud_, vAcepta_[static_cast<size_t>(k)].data(), k, pBits, f.lPalabrasBloque);
}

int64_t RecorridoPrimera::paresFila(int64_t p1) const {
  const int64_t lLimite = p1 + lNivel_;
  const auto c2 = static_cast<int64_t>(posiciones2_.size());
  int64_t lHasta = 0;  // the first record beyond the limit
  if (bRapido_) {
    for (int64_t lFin = c2; lHasta < lFin;) {
      const int64_t lMitad = lHasta + (lFin - lHasta) / 2;
      if (posiciones2_[static_cast<size_t>(lMitad)] <= lLimite)
        lHasta = lMitad + 1;
      else
        lFin = lMitad;
    }
  } else {
    while (lHasta < c2 && posiciones2_[static_cast<size_t>(lHasta)] <= lLimite) ++lHasta;
  }
  return lHasta < c2 ? lHasta + 1 : c2;
}

int64_t RecorridoPrimera::paresFila(int64_t p1, size_t& iCursor) const {
  if (!bRapido_) return paresFila(p1);
  // Ascending records and rows: the first record beyond the row's limit only moves forward.
  const int64_t lLimite = p1 + lNivel_;
  const size_t c2 = posiciones2_.size();
  while (iCursor < c2 && posiciones2_[iCursor] <= lLimite) ++iCursor;
  return static_cast<int64_t>(iCursor < c2 ? iCursor + 1 : c2);
}

void RecorridoPrimera::coincidenciasFila(int64_t p1, std::vector<Coincidencia1>& v) const {
  if (bRapido_)
    coincidenciasRapidas(p1, v);
  else
    coincidenciasPorPares(p1, v);
}

void RecorridoPrimera::guardar(int64_t p1, int64_t d, std::vector<Coincidencia1>& v) const {
  // A negative skip reads the term backwards: its lowest letter is letter n.
  const int64_t lPosicion = d > 0 ? p1 : p1 + (n_ - 1) * d;
  v.push_back({static_cast<double>(lPosicion), static_cast<double>(d > 0 ? d : -d)});
}

void RecorridoPrimera::coincidenciasRapidas(int64_t p1, std::vector<Coincidencia1>& v) const {
  const int64_t lMaximo = std::min(lNivel_, lLongitud_);
  if (lMaximo < 1) return;
  // Letters 2 and n inside the text, and so every letter between them.
  const int64_t lMenor = std::max({-lMaximo, 1 - p1, divisionArriba(1 - p1, n_ - 1)});
  const int64_t lMayor = std::min({lMaximo, lLongitud_ - p1, divisionAbajo(lLongitud_ - p1, n_ - 1)});
  // The skips the layout allows, in ascending order; skip 0 is never a pair of two letters.
  const int64_t tramos[4][2] = {{-lMaximo, -cnSaltoLejano},
                                {-lSaltoCercano_, -1},
                                {1, lSaltoCercano_},
                                {cnSaltoLejano, lMaximo}};
  // Letter k + 1 stands at p1 + k d = k (q + d) + r, with p1 = k q + r and 0 <= r < k: bit
  // q + d of block r. (A damaged first file may give a row p1 below 1.)
  const uint8_t* pBloques[cnMaxFiltros];
  int64_t lBase[cnMaxFiltros];
  for (int k = 0; k < nFiltros_; ++k) {
    const Filtro& filtro = filtros_[static_cast<size_t>(k)];
    lBase[k] = divisionAbajo(p1, filtro.lPaso);
    pBloques[k] = filtro.bloque(p1 - filtro.lPaso * lBase[k]);
  }
  BitsFiltro f[cnMaxFiltros];
  for (const auto& tramo : tramos) {
    const int64_t a = std::max(tramo[0], lMenor);
    const int64_t b = std::min(tramo[1], lMayor);
    if (a > b) continue;
    // Every letter of the filters stands inside the text from skip a on.
    for (int k = 0; k < nFiltros_; ++k) f[k] = Filtro::en(pBloques[k], lBase[k] + a);
    const size_t nCandidatos = fBarrido_(f, nFiltros_, b - a + 1, vCandidatos_.data());
    for (size_t i = 0; i < nCandidatos; ++i) {
      const int64_t d = a + vCandidatos_[i];
      bool bCoincide = true;
      for (int64_t k = nFiltros_ + 1; k < n_ && bCoincide; ++k)
        bCoincide = aceptaLetra(static_cast<size_t>(k), p1 + k * d);
      if (bCoincide) guardar(p1, d, v);
    }
  }
}

void RecorridoPrimera::coincidenciasPorPares(int64_t p1, std::vector<Coincidencia1>& v) const {
  for (size_t r = 0; r < posiciones2_.size(); ++r) {
    const int64_t d = posiciones2_[r] - p1;
    if (d > lNivel_) return;
    const int64_t s = d < 0 ? -d : d;
    if (s > lNivel_ || (s < cnSaltoLejano && s > lSaltoCercano_) || d == 0) continue;
    bool bCoincide = true;
    for (int64_t k = 2; k < n_ && bCoincide; ++k) {
      const int64_t q = p1 + k * d;
      bCoincide = q >= 1 && q <= lLongitud_ && aceptaLetra(static_cast<size_t>(k), q);
    }
    if (bCoincide) guardar(p1, d, v);
  }
}
