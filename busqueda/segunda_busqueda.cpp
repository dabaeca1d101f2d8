#include <algorithm>
#include <memory>

#include "busqueda/ayudantes_segunda.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/comprobar_datos.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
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

constexpr int16_t cnPaso = 4;
constexpr int16_t cnPasoResultados = 5;
constexpr int16_t cnPasoEntrada = 3;
constexpr size_t cnGrupo = 1;
constexpr size_t cnFormaHebreo = 2;
constexpr size_t cnFormaAlterada = 3;
constexpr int64_t cnMaxHorasTiempo = 99;

// The two searches differ only in what they look for inside each window.
struct Busqueda {
  const char* sProcedimiento;
  bool bTema;
};

std::string sPorcentaje(int nHechas, int nTotal) {
  const double dPorcentaje = gdRedondearPar(static_cast<double>(nHechas) * 100 / nTotal);
  return std::to_string(static_cast<long long>(dPorcentaje)) + " %";
}

// Time left from the matches searched so far, shown at most once per elapsed second.
class TiempoRestante {
 public:
  TiempoRestante() : lInicio_(glSegundosReloj()) {}

  void mostrar(int nHechas, int nTotal) {
    const int64_t lTranscurrido = glSegundosReloj() - lInicio_;
    if (lTranscurrido <= lMostrado_) return;
    lMostrado_ = lTranscurrido;
    const float fProporcion = static_cast<float>(nTotal) / static_cast<float>(nHechas);
    const double dResto = static_cast<double>(lTranscurrido) * fProporcion - static_cast<double>(lTranscurrido);
    const auto lSegundos = static_cast<int64_t>(gdRedondearPar(dResto));
    // From 100 hours on the label keeps what it shows.
    if (lSegundos / 3600 <= cnMaxHorasTiempo) gPrincipal().ponerTiempo(cnPaso, gsFormatoTiempo(lSegundos));
  }

 private:
  int64_t lInicio_;
  int64_t lMostrado_ = 0;
};

// Workers for the windows ahead, with copies of what they read; none when a copy fails (the
// search then runs alone and meets, and reports, that failure itself).
std::unique_ptr<AyudantesSegunda> ayudantes(const Busqueda& busqueda, int16_t nFichero, double dLongitud,
                                            int16_t nCoincidencias) {
  EncargoSegunda encargo;
  try {
    encargo.texto = gDatosFichero(nFichero);
    encargo.nLongitud = static_cast<int64_t>(dLongitud);
    encargo.nLetrasTermino = static_cast<int64_t>(gsBusquedaHebAltSE1.size());
    // Never past the array: the windows beyond it are the program's thread's, which reports them.
    const auto nCopiadas = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(nCoincidencias, 0)),
                                            gaCoincidencias1.size() - 1);
    encargo.coincidencias.assign(gaCoincidencias1.begin() + 1, gaCoincidencias1.begin() + 1 + static_cast<long>(nCopiadas));
    encargo.bTema = busqueda.bTema;
    if (busqueda.bTema) {
      encargo.tema = gsTemas.at(static_cast<size_t>(gnTema)).at(static_cast<size_t>(gnGrupoTema));
    } else {
      encargo.palabras = gsPalabrasHebAlt3;
      encargo.nPalabras = gnPalabras3;
    }
    return std::make_unique<AyudantesSegunda>(std::move(encargo));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Searches the window of match i and stores a result when the window holds the words.
void buscarEnVentana(const Busqueda& busqueda, int16_t nFichero, double dLongitud, int16_t i,
                     AyudantesSegunda* pAyudantes, std::string& sEntradas) {
  int16_t nInicio = 0, nSalto = 0;
  const std::string sPano = gsCalcularPanoCentrado(1, nFichero, dLongitud, i, nInicio, nSalto);
  int16_t nResultado = 0;
  if (!pAyudantes || !pAyudantes->bTomar(i, sPano, nResultado, sEntradas))
    nResultado = busqueda.bTema ? gnBuscarPalabrasEnPanoTem(sPano, gnTema, gnGrupoTema, sEntradas)
                                : gnBuscarPalabrasEnPano(sPano, gsPalabrasHebAlt3, gnPalabras3, sEntradas);
  const int16_t nPalabrasTema = busqueda.bTema ? nResultado : 0;
  const bool bHallada = busqueda.bTema ? nResultado > 0 : nResultado == 1;
  // Nothing is stored once the search has been stopped, not even what this window held.
  if (!bHallada || gbAbortar) return;

  const Coincidencia1& coincidencia = gaCoincidencias1.at(static_cast<size_t>(i));
  ++gnCoincidencias3;
  gPrincipal().ponerCoincidencias(cnPaso, "Coincidencias: " + gsFormatoMiles(gnCoincidencias3));
  Coincidencia3& resultado = gaCoincidencias3[static_cast<size_t>(gnCoincidencias3)];
  resultado.posicion = coincidencia.posicion;
  resultado.salto = coincidencia.salto;
  resultado.letras = sEntradas;
  if (busqueda.bTema) resultado.palabras = nPalabrasTema;
}

// Walks the windows of the first-search matches. False when a failure was answered with Cancel.
bool bRecorrerCoincidencias(const Busqueda& busqueda) {
  InterfazPrincipal& principal = gPrincipal();
  auto paso = [&](auto&& fPaso) { return gbEjecutarPaso(busqueda.sProcedimiento, fPaso); };

  gMostrarEstado("Buscando...", 0);
  gbAbortar = false;
  gnCoincidencias3 = 0;

  const std::string sRuta = gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto);
  if (gsBuscarFichero(sRuta).empty()) return true;

  TiempoRestante tiempo;
  double dLongitud = 0;
  if (!paso([&] { dLongitud = static_cast<double>(glLongitudRuta(sRuta)); })) return false;

  const int16_t nCoincidencias = gnCoincidencias1;  // read once
  principal.ponerMaximoProgreso(cnPaso, nCoincidencias);
  principal.ponerValorProgreso(cnPaso, 0);
  principal.ponerPorcentaje(cnPaso, "0 %");
  principal.ponerCoincidencias(cnPaso, "Coincidencias: 0");
  // Read and checked in one step, so that Retry reads the text again: a damaged text would
  // give windows whose words are not in the text.
  int16_t nFichero = 0;
  if (!paso([&] {
        gCerrarFichero(nFichero);
        nFichero = gnAbrirDatos(sRuta, clMaximoBytesTexto);
        gComprobarTextoLetras(*gDatosFichero(nFichero), sRuta);
        dLongitud = static_cast<double>(glLongitudFichero(nFichero));
      })) {
    gCerrarFichero(nFichero);
    return false;
  }
  bool bParar = false;
  principal.ponerTiempo(cnPaso, "");

  if (busqueda.bTema) {
    // The theme's words in the letters of the current search type.
    const bool bBien = paso([&] {
      auto& palabras = gsTemas.at(static_cast<size_t>(gnTema)).at(cnGrupo);
      for (size_t w = 1; w <= cnPalabrasTema; ++w) {
        gCederEventos();
        palabras[w][cnFormaAlterada] = gsAlterarPalabra(palabras[w][cnFormaHebreo], gnTipoBusqueda);
      }
    });
    if (!bBien) return false;
    gnGrupoTema = static_cast<int16_t>(cnGrupo);
  }

  // Stopped and waited for whatever way the walk ends.
  const std::unique_ptr<AyudantesSegunda> pAyudantes = ayudantes(busqueda, nFichero, dLongitud, nCoincidencias);
  std::string sEntradas;
  for (int i = 1; i <= nCoincidencias; ++i) {
    gCederEventos();
    if (gbAbortar || bParar) break;
    const auto nIndice = static_cast<int16_t>(i);
    if (!paso([&] { buscarEnVentana(busqueda, nFichero, dLongitud, nIndice, pAyudantes.get(), sEntradas); }))
      return false;
    if (gnCoincidencias3 >= cnMaxCoincidencias) {
      bParar = true;
      break;
    }
    principal.ponerValorProgreso(cnPaso, i);
    principal.ponerPorcentaje(cnPaso, sPorcentaje(i, nCoincidencias));
    tiempo.mostrar(i, nCoincidencias);
  }

  principal.ponerValorProgreso(cnPaso, nCoincidencias);
  principal.ponerPorcentaje(cnPaso, "100 %");
  gCerrarFichero(nFichero);
  return true;
}

void buscarSegunda(const Busqueda& busqueda) {
  if (gnPaso == cnPaso && !bRecorrerCoincidencias(busqueda)) {
    // A failure answered with Cancel: the wizard stays in step 4 until the user cancels.
    gMostrarEstado("", 0);
    return;
  }

  gPrincipal().detenerTemporizadoresBusqueda();
  if (gbAbortar) {
    // The stop answer has already changed the step. "Buscando..." would linger in steps 1
    // and 3; in step 5 the panel already shows the probability of the result on show.
    if (gnPaso != cnPasoResultados) gMostrarEstado("", 0);
    return;
  }
  if (gnCoincidencias3 == 0) {
    gMostrarAviso(csNingunaCoincidencia);
    gPrincipal().CambiarPaso(cnPaso, cnPasoEntrada);
    gMostrarEstado("", 0);
  } else {
    gPrincipal().CambiarPaso(cnPaso, cnPasoResultados);
  }
}

}  // namespace

void gBuscar3() { buscarSegunda({"gBuscar3", false}); }

void gBuscarTem3() { buscarSegunda({"gBuscarTem3", true}); }
