#include "busqueda/recorrido_primera.h"

#include <algorithm>
#include <cmath>

#include "hebreo/basConstantes.h"

namespace {

// Skips this large always fit the window: the term runs down one column.
constexpr int64_t cnSaltoLejano = cnColumnasPano;

int64_t divisionAbajo(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t divisionArriba(int64_t a, int64_t b) { return -divisionAbajo(-a, b); }

// The level in whole skips: a skip d exceeds 1000.5 exactly when it exceeds 1000.
int64_t nivelEntero(double dNivel) {
  constexpr double cdTope = 1e12;
  if (std::isnan(dNivel)) return static_cast<int64_t>(cdTope);
  return static_cast<int64_t>(std::floor(std::clamp(dNivel, -cdTope, cdTope)));
}

bool estrictamenteCreciente(const std::vector<int32_t>& v) {
  return std::adjacent_find(v.begin(), v.end(), [](int32_t a, int32_t b) { return a >= b; }) == v.end();
}

}  // namespace

RecorridoPrimera::RecorridoPrimera(const std::string& sTermino, std::vector<int32_t> vPosiciones2,
                                   const std::vector<uint8_t>& texto, double dNivel,
                                   const std::string& sEquivalencias, NucleoSimd eNucleo)
    : sTermino_(sTermino),
      n_(static_cast<int64_t>(sTermino.size())),
      vPosiciones2_(std::move(vPosiciones2)),
      texto_(texto),
      lLongitud_(static_cast<int64_t>(texto.size())),
      lNivel_(nivelEntero(dNivel)),
      lSaltoCercano_(n_ > 1 ? (cnColumnasPano - 1) / (n_ - 1) : cnColumnasPano - 1),
      fBarrido_(gFuncionBarrido(eNucleo)) {
  // Letters 3 to n match their own code, or the text letter and the term letter side by side
  // in the equivalences (a letter and its own final form).
  vAcepta_.resize(static_cast<size_t>(std::max<int64_t>(n_, 0)));
  for (int64_t k = 2; k < n_; ++k) {
    const char cTermino = sTermino_[static_cast<size_t>(k)];
    for (int t = 0; t < 256; ++t) {
      const std::string sPar{static_cast<char>(t), cTermino};
      vAcepta_[static_cast<size_t>(k)][static_cast<size_t>(t)] =
          static_cast<char>(t) == cTermino || sEquivalencias.find(sPar) != std::string::npos;
    }
  }

  bRapido_ = n_ >= 2 && estrictamenteCreciente(vPosiciones2_) &&
             (vPosiciones2_.empty() || (vPosiciones2_.front() >= 1 && vPosiciones2_.back() <= lLongitud_));
  if (!bRapido_) return;

  // Filters of letters 2 to min(n, 4): letter k + 1 stands k skips after letter 1.
  const int64_t nFiltros = std::min<int64_t>(n_ - 1, 3);
  vFiltros_.resize(static_cast<size_t>(nFiltros));
  for (int64_t k = 1; k <= nFiltros; ++k) {
    Filtro& f = vFiltros_[static_cast<size_t>(k - 1)];
    f.lPaso = k;
    f.lBloque = lLongitud_ / k + 1 + cnRebaseBarrido;
    f.datos.assign(static_cast<size_t>(k * f.lBloque), 0);
    if (k == 1) {
      for (const int32_t p : vPosiciones2_) f.datos[static_cast<size_t>(p)] = 0xFF;  // from its own file
      continue;
    }
    const auto& acepta = vAcepta_[static_cast<size_t>(k)];
    for (int64_t r = 0; r < k; ++r) {
      uint8_t* pBloque = f.datos.data() + r * f.lBloque;
      for (int64_t m = r == 0 ? 1 : 0, p = k * m + r; p <= lLongitud_; ++m, p += k)
        pBloque[m] = acepta[texto_[static_cast<size_t>(p - 1)]] ? 0xFF : 0;
    }
  }
  vCandidatos_.resize(static_cast<size_t>(std::clamp<int64_t>(lNivel_, 0, lLongitud_) + 1));
}

int64_t RecorridoPrimera::paresFila(int64_t p1) const {
  const int64_t lLimite = p1 + lNivel_;
  const auto c2 = static_cast<int64_t>(vPosiciones2_.size());
  int64_t lHasta;
  if (bRapido_) {
    lHasta = std::upper_bound(vPosiciones2_.begin(), vPosiciones2_.end(), lLimite,
                              [](int64_t v, int32_t p) { return v < p; }) -
             vPosiciones2_.begin();
  } else {
    lHasta = std::find_if(vPosiciones2_.begin(), vPosiciones2_.end(), [&](int32_t p) { return p > lLimite; }) -
             vPosiciones2_.begin();
  }
  return lHasta < c2 ? lHasta + 1 : c2;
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
  const size_t nFiltros = vFiltros_.size();
  for (const auto& tramo : tramos) {
    const int64_t a = std::max(tramo[0], lMenor);
    const int64_t b = std::min(tramo[1], lMayor);
    if (a > b) continue;
    const uint8_t* f[3];
    for (size_t k = 0; k < 3; ++k) {
      const Filtro& filtro = vFiltros_[std::min(k, nFiltros - 1)];
      f[k] = filtro.en(p1 + filtro.lPaso * a);
    }
    const size_t nCandidatos = fBarrido_(f[0], f[1], f[2], b - a + 1, vCandidatos_.data());
    for (size_t i = 0; i < nCandidatos; ++i) {
      const int64_t d = a + vCandidatos_[i];
      bool bCoincide = true;
      for (auto k = static_cast<int64_t>(nFiltros) + 1; k < n_ && bCoincide; ++k)
        bCoincide = aceptaLetra(static_cast<size_t>(k), p1 + k * d);
      if (bCoincide) guardar(p1, d, v);
    }
  }
}

void RecorridoPrimera::coincidenciasPorPares(int64_t p1, std::vector<Coincidencia1>& v) const {
  for (const int32_t p2 : vPosiciones2_) {
    const int64_t d = p2 - p1;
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
