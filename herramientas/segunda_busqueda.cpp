// segunda_busqueda: the first and the second search of the program, run from the command
// line on a data folder, with the terms typed in Latin letters as in steps 1 and 3.
//
//   segunda_busqueda [-v] FOLDER LEVEL TYPE TERM (--texto "WORDS" [--fecha YEAR] | --tema N) [--ayudantes K]
//
// Prints "first N1 second N3 ms T" (T: milliseconds of the second search); with -v then every
// second-search result as "posicion salto letras", and in a theme search its number of words.
// Arguments it cannot use end it with 1; a term rejected by the checks of "&Aceptar" prints the
// warning and exits with 2; a data file that a search finds missing, damaged or unreadable
// ends it with 3, naming the file, and no count is printed. --ayudantes sets the worker
// threads of the second search (0: none); by default, as the program does.
#include <QString>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <string>

#include "busqueda/ayudantes_segunda.h"
#include "busqueda/basBusquedas.h"
#include "busqueda/terminos.h"
#include "argumentos.h"
#include "carpeta_biblia.h"
#include "fallos_carpeta.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/ficheros.h"
#include "plataforma/rutas.h"

namespace {

constexpr int cnPrimerAno = 5660;
constexpr int cnUltimoAno = 5860;
constexpr long cnMaxAyudantesHerramienta = 64;

int uso(const char* sMotivo) {
  std::fprintf(stderr,
               "%s\nuso: segunda_busqueda [-v] CARPETA NIVEL TIPO TERMINO (--texto \"PALABRAS\" [--fecha ANO] | "
               "--tema N) [--ayudantes K]\n"
               "  CARPETA  la que contiene PENTA.H y los ficheros de posiciones\n"
               "  NIVEL    el salto mayor; TIPO 0 a 3; ANO de %d a %d; N de 1 a 9\n"
               "  K        hilos auxiliares de la segunda búsqueda, 0 a 64 (sin la opción, los del programa)\n",
               sMotivo, cnPrimerAno, cnUltimoAno);
  return cnSalidaUso;
}

// What a Latin term box keeps of typed text: upper case, the accented vowels as plain ones,
// the letters A to Z and Ñ, the digits 1 to 9 and the space; in Windows-1252.
std::string sComoEnLaCaja(const char* sUtf8) {
  static const QString csConAcento = QStringLiteral("ÁÂÀÄÉËÊÈÍÏÎÌÓÖÔÒÚÜÛÙ");
  static const QString csSinAcento = QStringLiteral("AAAAEEEEIIIIOOOOUUUU");
  std::string s;
  for (const QChar c : QString::fromUtf8(sUtf8).toUpper()) {
    const int nAcento = csConAcento.indexOf(c);
    if (nAcento >= 0)
      s += csSinAcento[nAcento].toLatin1();
    else if ((c >= u'A' && c <= u'Z') || (c >= u'1' && c <= u'9') || c == u' ' || c == u'Ñ')
      s += c.toLatin1();
  }
  return s;
}

struct Argumentos {
  bool bDetalle = false;
  const char* sCarpeta = nullptr;
  long lNivel = 0, lTipo = 0, lTema = 0, lAyudantes = -1;
  const char* sTermino = nullptr;
  const char* sTexto = nullptr;
  std::string sFecha;
};

// Empty text when the arguments are usable, else what is wrong with them.
std::string sLeerArgumentos(int argc, char** argv, Argumentos& a) {
  int i = 1;
  if (i < argc && std::strcmp(argv[i], "-v") == 0) {
    a.bDetalle = true;
    ++i;
  }
  if (argc - i < 4) return "faltan argumentos";
  a.sCarpeta = argv[i++];
  if (!bEntero(argv[i++], a.lNivel) || a.lNivel < 1) return "NIVEL ha de ser un entero positivo";
  if (!bEntero(argv[i++], a.lTipo) || a.lTipo < 0 || a.lTipo > 3) return "TIPO ha de ser 0, 1, 2 o 3";
  a.sTermino = argv[i++];
  for (; i < argc; ++i) {
    const std::string sOpcion = argv[i];
    if (i + 1 >= argc) return "falta el valor de " + sOpcion;
    const char* sValor = argv[++i];
    long lAno = 0;
    if (sOpcion == "--texto" && !a.sTexto)
      a.sTexto = sValor;
    else if (sOpcion == "--fecha" && a.sFecha.empty() && std::strlen(sValor) == 4 && bEntero(sValor, lAno) &&
             lAno >= cnPrimerAno && lAno <= cnUltimoAno)
      a.sFecha = sValor;
    else if (sOpcion == "--tema" && a.lTema == 0 && bEntero(sValor, a.lTema) && a.lTema >= 1 && a.lTema <= cnTemas)
      ;
    else if (sOpcion == "--ayudantes" && a.lAyudantes < 0 && bEntero(sValor, a.lAyudantes) && a.lAyudantes >= 0 &&
             a.lAyudantes <= cnMaxAyudantesHerramienta)
      ;
    else
      return "opción no válida: " + sOpcion + " " + sValor;
  }
  if ((a.sTexto != nullptr) == (a.lTema != 0)) return "se necesita --texto o --tema, uno de los dos";
  if (a.lTema != 0 && !a.sFecha.empty()) return "--fecha solo acompaña a --texto";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  Argumentos a;
  const std::string sError = sLeerArgumentos(argc, argv, a);
  if (!sError.empty()) return uso(sError.c_str());

  std::error_code ec;
  if (!std::filesystem::is_directory(a.sCarpeta, ec)) return uso("CARPETA no es una carpeta");
  const CarpetaBiblia carpeta(a.sCarpeta);
  const FallosBusqueda fallos(a.sCarpeta);

  // What the main window's load and the choices of step 1 leave.
  gRellenarTemas();
  const std::string sTexto = gsRutaPrograma(std::string(csCarpetaBiblia) + "\\" + csFicheroTexto);
  gdLongitudTexto = gsBuscarFichero(sTexto).empty() ? 0 : static_cast<double>(glLongitudRuta(sTexto));
  gdDistanciaMaxima = static_cast<double>(a.lNivel);
  gnTipoBusqueda = static_cast<int16_t>(a.lTipo);
  gFijarAyudantesSegunda(static_cast<int>(a.lAyudantes));

  // Both "&Aceptar" buttons, before any search runs.
  gsModo1 = csModoLatino;
  std::string sAviso = gsTraducirTerminos1(gsModo1, sComoEnLaCaja(a.sTermino));
  if (sAviso.empty() && a.sTexto) {
    gsModo3 = csModoLatino;
    sAviso = gsTraducirTerminos3(gsModo3, sComoEnLaCaja(a.sTexto), a.sFecha);
  } else if (sAviso.empty()) {
    gsModo3 = "T";
    gnTema = static_cast<int16_t>(a.lTema);
    gsTema = csNombresTemas[gnTema];
  }
  if (!sAviso.empty()) {
    std::printf("%s\n", sAviso.c_str());
    return cnSalidaTerminoRechazado;
  }

  // The files the first search reads, and the letter text the second reads too.
  const std::string sFalta = gsFicheroQueFalta(a.sCarpeta, gsBusquedaHebAltSE1);
  if (!sFalta.empty()) {
    std::fprintf(stderr, "segunda_busqueda: falta el fichero de datos %s\n", sFalta.c_str());
    return cnSalidaCarpetaDanada;
  }

  // No window listens: the step changes the searches ask for change nothing, and a first
  // search that found nothing would have gone back to step 1.
  gnPaso = 2;
  gBuscar1();
  long long lMilisegundos = 0;
  if (gnCoincidencias1 > 0 && !fallos.hayFallo()) {
    gnPaso = 4;
    const auto inicio = std::chrono::steady_clock::now();
    if (gsModo3 == "T")
      gBuscarTem3();
    else
      gBuscar3();
    lMilisegundos = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
                        .count();
  } else {
    gnCoincidencias3 = 0;
  }
  if (fallos.hayFallo()) {
    std::fprintf(stderr, "segunda_busqueda: %s\n", fallos.sFallo().c_str());
    return cnSalidaCarpetaDanada;
  }

  std::printf("first %d second %d ms %lld\n", gnCoincidencias1, gnCoincidencias3, lMilisegundos);
  if (a.bDetalle)
    for (size_t k = 1; k <= static_cast<size_t>(gnCoincidencias3); ++k) {
      const Coincidencia3& r = gaCoincidencias3[k];
      std::printf("%.0f %.0f %s", r.posicion, r.salto, r.letras.c_str());
      if (gsModo3 == "T") std::printf(" %d", r.palabras);
      std::printf("\n");
    }
  return 0;
}
