// The first search: every place where the term's letters stand at one constant skip.
//
// The walk pairs each position of the term's first letter (a row) with the positions of its
// second letter; RecorridoPrimera finds a row's matches without visiting each pair, but the
// rows, the matches and their order, the stop at the 10000th match and the pairs counted
// for the progress are those of the pair-by-pair walk. Before each row the search yields to
// the event loop, and then looks whether it was stopped or its files were closed meanwhile.
// Before the walk, the three files it reads are checked: a damaged data folder is a failure,
// never a list of wrong matches. What a search reads and builds is kept for the next one, so
// that searches after the first take no memory from the system.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "busqueda/basBusquedas.h"
#include "busqueda/comprobar_datos.h"
#include "busqueda/recorrido_primera.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "resultados/InterfazPrincipal.h"
#include "resultados/basResultados.h"

namespace {

constexpr const char* csProcedimiento = "gBuscar1";
constexpr int16_t cnPasoBusqueda = 2;
constexpr int32_t cnMaximoProgreso = 100;

std::string rutaBiblia(const std::string& sNombre) {
  return gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + sNombre);
}

// The position file of one letter code: "224.H" for alef.
std::string rutaLetra(char cLetra) {
  return rutaBiblia(gsFormatoCeros(static_cast<uint8_t>(cLetra), 3) + csExtensionPosiciones);
}

bool existe(const std::string& sRuta) { return !gsBuscarFichero(sRuta).empty(); }

int64_t registros(const std::string& sRuta) { return glLongitudRuta(sRuta) / 4; }

// Anchors the walk on the end of the term whose two letters give fewer pairs. False when one
// of the four position files is missing.
bool elegirExtremo() {
  std::string& sTermino = gsBusquedaHebAltSE1;
  if (sTermino.size() < 2)
    throw ErrorEjecucion(errores::cnLlamadaNoValida, "Llamada a procedimiento o argumento no válidos");
  const size_t n = sTermino.size();
  const std::string rutas[4] = {rutaLetra(sTermino[0]), rutaLetra(sTermino[1]), rutaLetra(sTermino[n - 1]),
                                rutaLetra(sTermino[n - 2])};
  if (!std::all_of(std::begin(rutas), std::end(rutas), existe)) return false;
  if (registros(rutas[0]) * registros(rutas[1]) > registros(rutas[2]) * registros(rutas[3]))
    sTermino = gsInvertirTexto(sTermino);
  return true;
}

// The memory of a search, kept for the next: sized for the text by the first search, then
// only written again.
struct Memoria {
  std::shared_ptr<std::vector<uint8_t>> letra1, letra2, texto;  // the files as read
  RecorridoPrimera filas;
};

Memoria& memoria() {
  static Memoria m;
  return m;
}

// The three files of a run, held in memory from the moment they are opened.
struct Ficheros {
  int16_t nLetra1 = 0;
  int16_t nLetra2 = 0;
  int16_t nTexto = 0;
  std::string sRuta1, sRuta2, sRutaTexto;

  // Opens the files of letters 1 and 2 and the letter text; false when one is missing.
  bool abrir() {
    const std::string& sTermino = gsBusquedaHebAltSE1;
    sRuta1 = rutaLetra(sTermino[0]);
    sRuta2 = rutaLetra(sTermino[1]);
    Memoria& m = memoria();
    if (existe(sRuta1) && existe(sRuta2)) {
      nLetra1 = gnAbrirDatos(sRuta1, clMaximoBytesPosiciones, m.letra1);
      nLetra2 = gnAbrirDatos(sRuta2, clMaximoBytesPosiciones, m.letra2);
    }
    sRutaTexto = rutaBiblia(csFicheroTexto);
    if (existe(sRutaTexto)) nTexto = gnAbrirDatos(sRutaTexto, clMaximoBytesTexto, m.texto);
    return nLetra1 && nLetra2 && nTexto;
  }

  // A read through a file that was closed meanwhile fails, as the platform's would.
  void comprobarAbiertos() const {
    if (!gbFicheroAbierto(nLetra1) || !gbFicheroAbierto(nLetra2) || !gbFicheroAbierto(nTexto))
      throw ErrorEjecucion(errores::cnFicheroIncorrecto, "Nombre o número de archivo incorrecto");
  }

  // Closing a file that is no longer open is not an error.
  void cerrar() {
    for (int16_t* n : {&nLetra1, &nLetra2, &nTexto}) {
      gCerrarFichero(*n);
      *n = 0;
    }
  }
};

// The step-2 progress controls: the percentage after every row, the time left at most once
// per second of elapsed time. A control is written only when what it shows changes. The
// clock is read after the first row and then every cnFilasReloj rows: a row takes about a
// microsecond, so the refresh comes well within its second.
class Progreso {
 public:
  explicit Progreso(double dTotal) : dTotal_(dTotal), lInicio_(glSegundosReloj()) {}

  void mostrar(double dHechos, double dVisitados) {
    const int16_t nPorcentaje = gnConvertirAEntero(dHechos * 100 / dTotal_);
    if (nPorcentaje != nPorcentaje_) {
      nPorcentaje_ = nPorcentaje;
      InterfazPrincipal& principal = gPrincipal();
      principal.ponerValorProgreso(cnPasoBusqueda, nPorcentaje);
      principal.ponerPorcentaje(cnPasoBusqueda, std::to_string(nPorcentaje) + " %");
    }
    if (nFilas_++ % cnFilasReloj != 0) return;
    const int64_t lTranscurridos = glSegundosReloj() - lInicio_;
    if (lTranscurridos <= lUltimoRefresco_) return;
    lUltimoRefresco_ = lTranscurridos;
    const double dRestantes = static_cast<double>(lTranscurridos) / dVisitados * (dTotal_ - dHechos);
    if (dRestantes / 3600 > 99 || dRestantes < 0) return;
    gPrincipal().ponerTiempo(cnPasoBusqueda, gsFormatoTiempo(static_cast<int64_t>(gdRedondearPar(dRestantes))));
  }

 private:
  static constexpr uint32_t cnFilasReloj = 256;
  double dTotal_;
  int64_t lInicio_;
  int64_t lUltimoRefresco_ = 0;
  int16_t nPorcentaje_ = 0;
  uint32_t nFilas_ = 0;
};

// The walk over the rows, resumable: after a failure answered with Retry it goes on with the
// row that failed. Made from the open files once they have passed their check.
class Recorrido {
 public:
  explicit Recorrido(const Ficheros& ficheros)
      : ficheros_(ficheros),
        texto_(textoComprobado(ficheros)),
        letra1_(gDatosFichero(ficheros.nLetra1)),
        letra2_(gDatosFichero(ficheros.nLetra2)),
        filas_(memoria().filas),
        vFilas_(*letra1_) {
    gComprobarPosiciones(*letra1_, gsBusquedaHebAltSE1[0], *texto_, ficheros.sRuta1);
    gComprobarPosiciones(*letra2_, gsBusquedaHebAltSE1[1], *texto_, ficheros.sRuta2);
    filas_.preparar(gsBusquedaHebAltSE1, Registros(*letra2_), *texto_, gdDistanciaMaxima, gsEquivalencias);
    lColumnas_ = filas_.columnas();
    progreso_.emplace(static_cast<double>(vFilas_.size()) * static_cast<double>(lColumnas_));
    // A row scans up to twice the level's skips: counted as one pass of the yield per
    // cnSaltosPorPaso of its level, the yield reads its clock every few hundred rows at the
    // highest level, and about as often in time at any other.
    const int64_t lSaltos = std::clamp<int64_t>(filas_.nivel(), 0, static_cast<int64_t>(texto_->size()));
    nPesoFila_ = static_cast<uint32_t>(1 + lSaltos / cnSaltosPorPaso);
  }

  void seguir() {
    if (lColumnas_ == 0) return;  // no pair at all
    bool bComprobar = true;  // the first row, and the row a Retry takes up again
    while (iFila_ < vFilas_.size() && !bTope_ && !gbAbortar) {
      const int64_t p1 = vFilas_[iFila_];
      const int64_t lPares = filas_.paresFila(p1, iCursor_);
      const uint64_t lBombeos = glBombeos();
      gCederEventos(nPesoFila_);
      if (gbAbortar) return;
      // Files are closed only by a handler the event loop ran.
      if (bComprobar || glBombeos() != lBombeos) ficheros_.comprobarAbiertos();
      bComprobar = false;

      vFila_.clear();
      filas_.coincidenciasFila(p1, vFila_);
      if (!vFila_.empty()) guardar(vFila_);
      if (bTope_) return;  // the 10000th match ends the walk at once

      dHechos_ += static_cast<double>(lColumnas_);  // the rest of a cut row counts as done
      dVisitados_ += static_cast<double>(lPares);
      ++iFila_;
      progreso_->mostrar(dHechos_, dVisitados_);
    }
  }

 private:
  static constexpr int64_t cnSaltosPorPaso = 2048;

  static ContenidoFichero textoComprobado(const Ficheros& ficheros) {
    ContenidoFichero texto = gDatosFichero(ficheros.nTexto);
    gComprobarTextoLetras(*texto, ficheros.sRutaTexto);
    return texto;
  }
  void guardar(const std::vector<Coincidencia1>& vFila) {
    for (const Coincidencia1& c : vFila) {
      gaCoincidencias1[static_cast<size_t>(++gnCoincidencias1)] = c;
      if (gnCoincidencias1 >= cnMaxCoincidencias) {
        bTope_ = true;
        break;
      }
    }
    gPrincipal().ponerCoincidencias(cnPasoBusqueda, "Coincidencias: " + gsFormatoMiles(gnCoincidencias1));
  }

  const Ficheros& ficheros_;
  ContenidoFichero texto_, letra1_, letra2_;  // held while the walk reads them
  RecorridoPrimera& filas_;
  Registros vFilas_;
  int64_t lColumnas_ = 0;
  std::optional<Progreso> progreso_;
  uint32_t nPesoFila_ = 1;
  size_t iFila_ = 0;
  size_t iCursor_ = 0;
  std::vector<Coincidencia1> vFila_;
  double dHechos_ = 0;
  double dVisitados_ = 0;
  bool bTope_ = false;
};

void terminar(Ficheros& ficheros) {
  InterfazPrincipal& principal = gPrincipal();
  principal.ponerValorProgreso(cnPasoBusqueda, cnMaximoProgreso);
  principal.ponerPorcentaje(cnPasoBusqueda, "100 %");
  ficheros.cerrar();
  principal.detenerTemporizadoresBusqueda();
  if (!gbAbortar) {
    if (gnCoincidencias1 == 0) {
      gMostrarAviso(csNingunaCoincidencia);
      principal.CambiarPaso(cnPasoBusqueda, 1);
    } else {
      principal.CambiarPaso(cnPasoBusqueda, 3);
    }
  }
  gMostrarEstado("", 0);
}

}  // namespace

void gFijarNucleoPrimera(NucleoSimd eNucleo) { memoria().filas.fijarNucleo(eNucleo); }
void gFijarNucleoPrimera(FuncionBarrido fBarrido, FuncionFiltro fFiltro) { memoria().filas.fijarNucleo(fBarrido, fFiltro); }

void gBuscar1() {
  gMostrarEstado("Buscando...", 0);
  gbAbortar = false;
  Ficheros ficheros;
  auto fallar = [&] {
    ficheros.cerrar();
    gMostrarEstado("", 0);
  };

  bool bCuatro = false;
  bool bAbiertos = false;
  std::optional<Recorrido> recorrido;
  if (!gbEjecutarPaso(csProcedimiento, [&] { bCuatro = elegirExtremo(); })) return fallar();
  // Opened, checked and prepared in one step, so that Retry reads the files again (the user
  // may have put sound ones in their place). From the check on, this run has no match yet.
  if (!gbEjecutarPaso(csProcedimiento, [&] {
        recorrido.reset();
        ficheros.cerrar();
        bAbiertos = ficheros.abrir();
        if (!bCuatro || !bAbiertos) return;
        gnCoincidencias1 = 0;
        recorrido.emplace(ficheros);
      }))
    return fallar();
  if (!bCuatro || !bAbiertos) {
    gnCoincidencias1 = 0;
    return terminar(ficheros);
  }
  gnCoincidencias1 = 0;
  InterfazPrincipal& principal = gPrincipal();
  principal.ponerMaximoProgreso(cnPasoBusqueda, cnMaximoProgreso);
  principal.ponerValorProgreso(cnPasoBusqueda, 0);
  principal.ponerPorcentaje(cnPasoBusqueda, "0 %");
  principal.ponerCoincidencias(cnPasoBusqueda, "Coincidencias: 0");

  if (!gbEjecutarPaso(csProcedimiento, [&] { recorrido->seguir(); })) return fallar();
  terminar(ficheros);
}
