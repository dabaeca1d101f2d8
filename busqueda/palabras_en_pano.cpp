#include <memory>
#include <vector>

#include "busqueda/basBusquedas.h"
#include "busqueda/colocacion_palabras.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"

namespace {

constexpr int16_t cnMaxPalabrasTemaHalladas = 4;
constexpr size_t cnFormaEspanol = 1;
constexpr size_t cnFormaAlterada = 3;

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

// A prepared window for one call, taken from those this thread keeps and given back at the
// end, so that its memory serves the next window. A call made from inside a yield of another
// one takes a window of its own.
class PanoDeReserva {
 public:
  PanoDeReserva() {
    auto& v = reserva();
    if (v.empty()) {
      // Room to give every window back without allocating.
      v.reserve(v.capacity() + 1);
      pano_ = std::make_unique<PanoPreparado>();
    } else {
      pano_ = std::move(v.back());
      v.pop_back();
    }
  }
  ~PanoDeReserva() { reserva().push_back(std::move(pano_)); }
  PanoDeReserva(const PanoDeReserva&) = delete;
  PanoDeReserva& operator=(const PanoDeReserva&) = delete;

  PanoPreparado& preparar(const std::string& sPano) {
    pano_->preparar(sPano);
    return *pano_;
  }

 private:
  static std::vector<std::unique_ptr<PanoPreparado>>& reserva() {
    thread_local std::vector<std::unique_ptr<PanoPreparado>> v;
    return v;
  }
  std::unique_ptr<PanoPreparado> pano_;
};

// The program's own thread: a yield weighted by the work done, then the abort flag.
bool bCederYAbortar(uint32_t nTrabajo) {
  gCederEventos(nTrabajo + 1);
  return gbAbortar;
}

}  // namespace

void gAnadirEntradas(std::string& sResultado, size_t nLetras, int nPos, int nSalto, int nPalabra, int nOrden) {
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

int16_t gnColocarLista(PanoPreparado& pano, const std::array<std::string, 11>& asPalabras, int16_t nPalabras,
                       std::string& sResultado, const FuncionParar& fParar) {
  sResultado.clear();
  int16_t nResultado = -1;
  bool bParada = false;
  for (int16_t i = 1; i <= nPalabras; ++i) {
    if ((bParada = fParar(pano.tomarTrabajo()))) break;
    const std::string& sPalabra = asPalabras.at(static_cast<size_t>(i));
    int nPos = 0, nSalto = 0;
    // A word whose letters do not even occur in order (0) is not tried backwards.
    nResultado = pano.colocarEnAlgunSentido(pano.palabra(static_cast<size_t>(i), sPalabra), true, nPos, nSalto);
    if (nResultado != 1) break;
    gAnadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, i, 0);
  }
  if (!bParada) bParada = fParar(pano.tomarTrabajo());
  if (nResultado != 1 || bParada) sResultado.clear();
  return nResultado;
}

int16_t gnColocarTema(PanoPreparado& pano, const PalabrasTema& palabras, std::string& sResultado,
                      const FuncionParar& fParar) {
  sResultado.clear();
  int16_t nHalladas = 0;
  bool bParada = false;
  // The theme's words in table order; the first four that can be placed are taken.
  for (size_t w = 1; w < palabras.size(); ++w) {
    if ((bParada = fParar(pano.tomarTrabajo()))) break;
    const auto& formas = palabras[w];
    if (formas[cnFormaEspanol].find_first_not_of(' ') == std::string::npos) continue;
    const std::string& sPalabra = formas[cnFormaAlterada];
    int nPos = 0, nSalto = 0;
    if (pano.colocarEnAlgunSentido(pano.palabra(w, sPalabra), false, nPos, nSalto) != 1) continue;
    gAnadirEntradas(sResultado, sPalabra.size(), nPos, nSalto, static_cast<int>(w), nHalladas + 1);
    if (++nHalladas == cnMaxPalabrasTemaHalladas) break;
  }
  if (!bParada) bParada = fParar(pano.tomarTrabajo());
  if (nHalladas == 0 || bParada) sResultado.clear();
  return nHalladas;
}

int16_t gnBuscarUnaPalabraEnPano(const std::string& sPano, const std::string& sPalabra, int16_t& nPos,
                                 int16_t& nSalto) {
  nPos = 0;
  nSalto = 0;
  int16_t nResultado = -1;
  int nPosHallada = 0, nSaltoHallado = 0;
  const bool bBien = gbEjecutarPaso("gnBuscarUnaPalabraEnPano", [&] {
    PanoDeReserva reserva;
    PanoPreparado& pano = reserva.preparar(sPano);
    nResultado = pano.colocar(sPalabra, false, nPosHallada, nSaltoHallado);
    // Once the search is stopped the result has no meaning.
    if (bCederYAbortar(pano.tomarTrabajo())) nResultado = 0;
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
    PanoDeReserva reserva;
    nResultado = gnColocarLista(reserva.preparar(sPano), asPalabras, nPalabras, sResultado, bCederYAbortar);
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
    const auto& palabras = gsTemas.at(static_cast<size_t>(nTemaBuscado)).at(static_cast<size_t>(nGrupo));
    PanoDeReserva reserva;
    nHalladas = gnColocarTema(reserva.preparar(sPano), palabras, sResultado, bCederYAbortar);
  });
  if (!bBien) {
    sResultado.clear();
    return 0;
  }
  return nHalladas;
}
