// The drawing of one match of the first search (step 3) or one result of the second search
// (step 5) into the main window's grid.
#include <optional>
#include <string>

#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/recortar.h"
#include "plataforma/rutas.h"
#include "resultados/InterfazPrincipal.h"
#include "resultados/basEstadisticas.h"
#include "resultados/basResultados.h"

namespace {

using Fila5 = InterfazPrincipal::Fila5;

constexpr int16_t cnPasoResultados1 = 3;
constexpr int16_t cnPasoResultados3 = 5;
constexpr size_t cnFormaEspanol = 1;
constexpr size_t cnFormaHebreo = 2;
constexpr size_t cnFormaAlterada = 3;
// Places inside a letter entry "-cccc.ww.oo", counted from its hyphen.
constexpr size_t cnDesplazamientoPalabra = 6;
constexpr size_t cnDesplazamientoOrden = 9;

// Drawings never nest. A drawing asked for while another one runs (a button pressed, or a step
// changed, during its yields) is remembered, only the latest such request; the running drawing
// gives way at its next yield and the request remembered is drawn after it, at the same depth
// of the call stack. However fast the buttons are pressed, the stack holds one drawing and the
// grid ends with the last result asked for. A drawing also gives way when the wizard has left
// its step: the cells it would still set belong to a result that is no longer on show.
struct Peticion {
  int16_t nBusqueda;
  int16_t nIndice;
};
std::optional<Peticion> gPeticionPendiente;
bool gbDibujando = false;
struct DibujoSuperado {};

// Characters of a text read like the platform's Mid: nothing beyond its end.
std::string sMedio(const std::string& sTexto, size_t nDesde, size_t nCuantos) {
  return nDesde < sTexto.size() ? sTexto.substr(nDesde, nCuantos) : std::string();
}

// The two-digit number at a place of the letter entry that starts at nGuion; 0 for anything else.
int16_t nNumeroEntrada(const std::string& sLetras, size_t nGuion, size_t nDesplazamiento) {
  return gnConvertirAEntero(sMedio(sLetras, nGuion + nDesplazamiento, 2));
}

// The smallest box holding every marked cell, columns and rows from 1; all 0 while none is.
struct Caja {
  int16_t nColMin = 0;
  int16_t nFilaMin = 0;
  int16_t nColMax = 0;
  int16_t nFilaMax = 0;

  void incluir(int16_t nFila, int16_t nColumna) {
    if (nColMin == 0 || nColumna < nColMin) nColMin = nColumna;
    if (nFilaMin == 0 || nFila < nFilaMin) nFilaMin = nFila;
    if (nColumna > nColMax) nColMax = nColumna;
    if (nFila > nFilaMax) nFilaMax = nFila;
  }
};

class Dibujo {
 public:
  Dibujo(int16_t nBusqueda, int16_t nIndice)
      : nBusqueda_(nBusqueda),
        nPaso_(nBusqueda == 3 ? cnPasoResultados3 : cnPasoResultados1),
        nIndice_(nIndice),
        sProcedimiento_(nBusqueda == 3 ? "gMostrarResultado3" : "gMostrarResultado1") {}

  void dibujar();

 private:
  bool paso5() const { return nPaso_ == cnPasoResultados3; }
  // One yield to the event loop, after which a drawing overtaken meanwhile ends.
  void ceder() const {
    gCederEventos();
    comprobarVigente();
  }
  void comprobarVigente() const {
    if (gPeticionPendiente || gnPaso != nPaso_) throw DibujoSuperado{};
  }
  template <class Paso>
  bool paso(Paso&& fPaso) {
    return gbEjecutarPaso(sProcedimiento_, fPaso);
  }

  bool leerVentana(const std::string& sRuta);
  bool reconstruirFilaPalabras();
  void entradaFilaPalabras(size_t nGuion, int16_t& nUltimaPalabra);
  bool dibujarCeldas();
  void dibujarCelda(int16_t nFila, int16_t nColumna);
  void mostrarProbabilidad();

  const int16_t nBusqueda_;
  const int16_t nPaso_;
  const int16_t nIndice_;
  const char* const sProcedimiento_;

  std::string sPano_;
  int16_t nInicio_ = 0;
  int16_t nSalto_ = 0;
  std::string sLetras_;
  Caja caja_;
  // The theme word row: label pairs built and the Hebrew letters of their words.
  int16_t nPares_ = 0;
  std::string sLetrasHalladas_;
};

void Dibujo::dibujar() {
  if (gnPaso != nPaso_) return;
  caja_ = Caja{};
  // A search paused underneath in the event loop stops here and loses its files.
  gbAbortar = true;
  gCerrarTodosLosFicheros();
  InterfazPrincipal& principal = gPrincipal();
  principal.ocultarRejilla();

  const std::string sRuta = gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto);
  if (!gsBuscarFichero(sRuta).empty()) {
    if (!leerVentana(sRuta)) return;
    if (paso5() && gsModo3 == "T" && !reconstruirFilaPalabras()) return;
    if (!dibujarCeldas()) return;
  }
  if (paso5()) mostrarProbabilidad();
  principal.mostrarRejilla();
}

bool Dibujo::leerVentana(const std::string& sRuta) {
  double dLongitud = 0;
  if (!paso([&] { dLongitud = static_cast<double>(glLongitudRuta(sRuta)); })) return false;
  int16_t nFichero = 0;
  if (!paso([&] { nFichero = gnAbrirDatos(sRuta, clMaximoBytesTexto); })) return false;
  // The letter text is closed on every way out of here.
  struct Cierre {
    int16_t n;
    ~Cierre() { gCerrarFichero(n); }
  } cierre{nFichero};

  sPano_ = gsCalcularPanoCentrado(nBusqueda_, nFichero, dLongitud, nIndice_, nInicio_, nSalto_);
  comprobarVigente();
  return paso([&] {
    const auto n = static_cast<size_t>(nIndice_);
    const double dSalto = paso5() ? gaCoincidencias3.at(n).salto : gaCoincidencias1.at(n).salto;
    if (paso5()) sLetras_ = gaCoincidencias3.at(n).letras;
    gPrincipal().ponerDistancia("Distancia:\n\r" + gsFormatoMiles(dSalto));
  });
}

// The step-5 word row of a theme result: each theme word found, in the order found, once in
// Latin letters from the template's left edge and once in Hebrew letters after the separator,
// the Hebrew labels running from the last word at the left to the first at the right.
bool Dibujo::reconstruirFilaPalabras() {
  InterfazPrincipal& principal = gPrincipal();
  for (int16_t k = 1; k <= cnMaxPalabras3; ++k) {
    ceder();
    principal.quitarEtiqueta5(Fila5::Latina, k);
    principal.quitarEtiqueta5(Fila5::Hebrea, k);
  }
  principal.ponerSeparador5(csSeparador);

  int16_t nUltimaPalabra = 0;
  for (size_t p = sLetras_.find('-'); p != std::string::npos; p = sLetras_.find('-', p + 1)) {
    if (!paso([&] { entradaFilaPalabras(p, nUltimaPalabra); })) return false;
    ceder();
  }

  principal.colocarSeparador5(principal.derechaEtiqueta5(Fila5::Latina, nPares_) + cnSeparacionEtiquetas);
  for (int16_t k = nPares_; k >= 1; --k) {
    ceder();
    const int32_t lIzquierda = k == nPares_ ? principal.derechaSeparador5() + cnSeparacionEtiquetas
                                            : principal.derechaEtiqueta5(Fila5::Hebrea, static_cast<int16_t>(k + 1));
    principal.colocarEtiqueta5(Fila5::Hebrea, k, lIzquierda);
    principal.mostrarEtiqueta5(Fila5::Hebrea, k);
  }
  return true;
}

// One letter entry: the first entry of a word with a higher number than the last word
// labelled starts a new label pair.
void Dibujo::entradaFilaPalabras(size_t nGuion, int16_t& nUltimaPalabra) {
  const int16_t w = nNumeroEntrada(sLetras_, nGuion, cnDesplazamientoPalabra);
  const int16_t o = nNumeroEntrada(sLetras_, nGuion, cnDesplazamientoOrden);
  if (w <= nUltimaPalabra) return;
  const auto& palabra = gsTemas.at(static_cast<size_t>(gnTema)).at(static_cast<size_t>(gnGrupoTema)).at(static_cast<size_t>(w));
  const int32_t lFondo = glColores.at(static_cast<size_t>(o));
  // A search type applied shows the letters that were searched, else the plain transliteration.
  const std::string& sHebreo = palabra.at(gnTipoBusqueda > 0 ? cnFormaAlterada : cnFormaHebreo);

  InterfazPrincipal& principal = gPrincipal();
  const auto n = static_cast<int16_t>(nPares_ + 1);
  principal.crearEtiqueta5(Fila5::Latina, n, gsRodearConEspacios(palabra.at(cnFormaEspanol)), lFondo);
  principal.crearEtiqueta5(Fila5::Hebrea, n, gsRodearConEspacios(sHebreo), lFondo);
  sLetrasHalladas_ += gsRecortar(sHebreo);
  principal.colocarEtiqueta5(Fila5::Latina, n,
                             n == 1 ? principal.izquierdaEtiqueta5(Fila5::Latina, 0)
                                    : principal.derechaEtiqueta5(Fila5::Latina, static_cast<int16_t>(n - 1)));
  principal.mostrarEtiqueta5(Fila5::Latina, n);
  nPares_ = n;
  nUltimaPalabra = w;
}

bool Dibujo::dibujarCeldas() {
  for (int16_t r = 0; r < cnFilasPano; ++r) {
    for (int16_t j = 0; j < cnColumnasPano; ++j) {
      if (!paso([&] { dibujarCelda(r, j); })) return false;
    }
  }
  return true;
}

// A cell takes the first term's colour, or its word's colour, or grey when it is marked more
// than once; white when nothing marks it.
void Dibujo::dibujarCelda(int16_t nFila, int16_t nColumna) {
  ceder();
  const int i = nFila * cnColumnasPano + nColumna + 1;
  const auto nFilaCaja = static_cast<int16_t>(nFila + 1);
  const auto nColumnaCaja = static_cast<int16_t>(nColumna + 1);
  int32_t lFondo = clColorBlanco;
  bool bMarcada = false;

  const auto nLetrasTermino = static_cast<int>(gsBusquedaHebAltSE1.size());
  for (int t = 1; t <= nLetrasTermino; ++t) {
    ceder();
    if (nInicio_ + nSalto_ * (t - 1) == i) {
      lFondo = glColorTermino;
      bMarcada = true;
      if (paso5()) caja_.incluir(nFilaCaja, nColumnaCaja);
      break;
    }
  }

  if (paso5()) {
    const std::string sEntrada = "-" + gsFormatoCeros(i, 4);
    size_t p = sLetras_.find(sEntrada);
    ceder();
    while (p != std::string::npos) {
      if (bMarcada) {
        lFondo = clColorRepetido;
      } else {
        const int16_t w = nNumeroEntrada(sLetras_, p, cnDesplazamientoPalabra);
        const int16_t m = gsModo3 == "T" ? nNumeroEntrada(sLetras_, p, cnDesplazamientoOrden) : w;
        if (w > 0) lFondo = glColores.at(static_cast<size_t>(m));
      }
      caja_.incluir(nFilaCaja, nColumnaCaja);
      bMarcada = true;
      p = sLetras_.find(sEntrada, p + 1);
      ceder();
    }
  }

  const std::string sLetra = sMedio(sPano_, static_cast<size_t>(i - 1), 1);
  gPrincipal().ponerCelda(nFila, nColumna, sLetra, lFondo);
}

void Dibujo::mostrarProbabilidad() {
  const auto nLetrasTermino = static_cast<int>(gsBusquedaHebAltSE1.size());
  int nLetras;
  int nTerminos;
  if (gsModo3 == "T") {
    nLetras = nLetrasTermino + static_cast<int>(gsQuitarEspacios(sLetrasHalladas_).size());
    nTerminos = nPares_ + 1;
  } else {
    // A chosen year is one of the words, but its letters are not in the typed text.
    nLetras = nLetrasTermino + static_cast<int>(gsQuitarEspacios(gsBusquedaHeb3).size());
    nTerminos = gnPalabras3 + 1;
  }
  comprobarVigente();
  const std::string sTexto =
      gsProbabilidad(static_cast<int16_t>(nLetras), static_cast<int16_t>(nTerminos), gnCoincidencias3, caja_.nColMin,
                     caja_.nFilaMin, caja_.nColMax, caja_.nFilaMax);
  gMostrarEstado(sTexto, 1);
}

void dibujarResultado(int16_t nBusqueda, int16_t nIndice) {
  if (gbDibujando) {
    if (gnPaso != (nBusqueda == 3 ? cnPasoResultados3 : cnPasoResultados1)) return;
    // A search paused underneath stops at once, as under a drawing that starts.
    gbAbortar = true;
    gCerrarTodosLosFicheros();
    gPeticionPendiente = Peticion{nBusqueda, nIndice};
    return;
  }
  gbDibujando = true;
  struct Fin {
    ~Fin() {
      gbDibujando = false;
      gPeticionPendiente.reset();
    }
  } fin;
  gPeticionPendiente = Peticion{nBusqueda, nIndice};
  while (gPeticionPendiente) {
    const Peticion peticion = *gPeticionPendiente;
    gPeticionPendiente.reset();
    try {
      Dibujo(peticion.nBusqueda, peticion.nIndice).dibujar();
    } catch (const DibujoSuperado&) {
      // A newer request or a step change came inside one of this drawing's yields.
    }
  }
}

}  // namespace

void gMostrarResultado1(int16_t nIndice) { dibujarResultado(1, nIndice); }

void gMostrarResultado3(int16_t nIndice) { dibujarResultado(3, nIndice); }
