// The drawing of a result into the main window's grid: cell letters and colours, the box of
// marked cells and the probability, the theme word row, the distance label, the step guard,
// missing or damaged data and drawings nested through the event loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "EstadoLimpio.h"
#include "PrincipalGrabador.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "resultados/basResultados.h"
#include "tests/busqueda/datos_prueba.h"

namespace {

using Fila5 = InterfazPrincipal::Fila5;
constexpr int cnLatina = static_cast<int>(Fila5::Latina);
constexpr int cnHebrea = static_cast<int>(Fila5::Hebrea);

constexpr int64_t N = 40000;
const int32_t clAmarillo = glRGB(255, 255, 0);
const int32_t clVerde = glRGB(0, 255, 0);
const int32_t clCian = glRGB(0, 255, 255);
const int32_t clRosa = glRGB(255, 128, 255);

// Grid row and column (from 0) of window cell k (from 1).
int Fila(int k) { return (k - 1) / 41; }
int Columna(int k) { return (k - 1) % 41; }

class Dibujo : public EstadoLimpio {
 protected:
  Dibujo() {
    for (int64_t p = 1; p <= N; ++p) sTexto.push_back(static_cast<char>(0xE0 + (p * 7 + p / 97) % 27));
    datos.escribir(sTexto);
    gRellenarColores();
    gdLongitudTexto = 300000;
    gsBusquedaHebAltSE1 = heb("abg");
  }
  // Letter p (from 1) of the fixture text.
  std::string letra(int64_t p) const { return sTexto.substr(static_cast<size_t>(p - 1), 1); }
  int32_t fondo(int k) const { return principal.rejilla[Fila(k)][Columna(k)].fondo; }
  // The cells whose background is not white.
  std::map<int, int32_t> celdasColoreadas() const {
    std::map<int, int32_t> m;
    for (int k = 1; k <= 1271; ++k)
      if (fondo(k) != clColorBlanco) m[k] = fondo(k);
    return m;
  }
  // A second-search result near a match at 1000 with skip 1: the term in row 16, columns 20 to 22
  // (cells 635 to 637).
  void resultado(size_t n, const std::string& sLetras, double dSalto = 1) {
    gaCoincidencias3[n] = {1000, dSalto, sLetras, 0};
    if (gnCoincidencias3 < static_cast<int16_t>(n)) gnCoincidencias3 = static_cast<int16_t>(n);
  }

  DatosPrueba datos;
  PrincipalGrabador principal;
  std::string sTexto;
};

TEST_F(Dibujo, FueraDeSuPasoNoHaceNada) {
  gaCoincidencias1[1] = {1000, 1};
  resultado(1, "-0001.01");
  struct Caso {
    int16_t nPaso;
    void (*fDibujar)(int16_t);
  };
  for (const Caso c : {Caso{5, gMostrarResultado1}, Caso{4, gMostrarResultado1}, Caso{3, gMostrarResultado3},
                       Caso{1, gMostrarResultado3}}) {
    gnPaso = c.nPaso;
    gbAbortar = false;
    const int16_t nFichero = gnAbrirFichero((datos.biblia() / "PENTA.H").string());
    c.fDibujar(1);
    EXPECT_TRUE(principal.registro.empty()) << c.nPaso;
    EXPECT_FALSE(gbAbortar);
    EXPECT_TRUE(gbFicheroAbierto(nFichero));
    EXPECT_EQ(principal.rejilla[15][20].fondo, -1);
    gCerrarFichero(nFichero);
  }
}

TEST_F(Dibujo, PrimeraBusquedaTerminoEnAmarilloYDistancia) {
  struct Caso {
    double posicion;
    double salto;
    std::string termino;
    std::string distancia;
    std::set<int> celdasTermino;
  };
  const Caso casos[] = {
      {1000, 1, heb("abg"), "Distancia:\n\r1", {635, 636, 637}},
      {1000, 19, heb("abg"), "Distancia:\n\r19", {617, 636, 655}},
      // Down the middle column from row 14.
      {20000, 1234, heb("abgd"), "Distancia:\n\r1.234", {554, 595, 636, 677}},
  };
  for (const Caso& c : casos) {
    principal.registro.clear();
    gnPaso = 3;
    gsBusquedaHebAltSE1 = c.termino;
    gaCoincidencias1[2] = {c.posicion, c.salto};
    const int16_t nAjeno = gnAbrirFichero((datos.biblia() / "PENTA.H").string());
    gMostrarResultado1(2);
    EXPECT_EQ(principal.registro,
              (std::vector<std::string>{"ocultar rejilla", "distancia " + c.distancia, "mostrar rejilla"}));
    EXPECT_TRUE(gbAbortar);
    EXPECT_FALSE(gbFicheroAbierto(nAjeno));

    std::map<int, int32_t> esperadas;
    for (int k : c.celdasTermino) esperadas[k] = clAmarillo;
    EXPECT_EQ(celdasColoreadas(), esperadas) << c.salto;
    // The yellow cells hold the term's letters in the text, and every cell holds one letter.
    int t = 0;
    for (int k : c.celdasTermino)
      EXPECT_EQ(principal.rejilla[Fila(k)][Columna(k)].texto, letra(static_cast<int64_t>(c.posicion + c.salto * t++)));
    for (const auto& fila : principal.rejilla)
      for (const auto& celda : fila) EXPECT_EQ(celda.texto.size(), 1u);
  }
}

TEST_F(Dibujo, ColoresDePalabrasGrisYCaja) {
  gnPaso = 5;
  gsModo3 = "L";
  gnPalabras3 = 3;
  gsBusquedaHeb3 = heb("abg dx zxy");
  // Word 1 down column 5 in rows 10 to 12; word 2 in cells 100, 101 and the term's 635; word 3
  // in 101 again, 102 and 103.
  resultado(1, "-0374.01-0415.01-0456.01-0100.02-0101.02-0635.02-0101.03-0102.03-0103.03");
  gMostrarResultado3(1);

  const std::map<int, int32_t> esperadas = {
      {374, clVerde}, {415, clVerde}, {456, clVerde}, {100, clCian}, {101, clColorRepetido},
      {102, clRosa},  {103, clRosa},  {635, clColorRepetido}, {636, clAmarillo}, {637, clAmarillo}};
  EXPECT_EQ(celdasColoreadas(), esperadas);
  // Box: columns 5 to 22, rows 3 to 16 (252 cells); 3 + 8 letters, 3 words + the term, 1 result.
  EXPECT_EQ(principal.ultima("estado"), "estado Probabilidad 1:1.309.524 (Fiabilidad muy alta). 1");
  EXPECT_EQ(principal.registro.back(), "mostrar rejilla");
}

TEST_F(Dibujo, CajaDelEjemploYDistanciaDelResultado) {
  gnPaso = 5;
  gnPalabras3 = 1;
  gsBusquedaHeb3 = heb("ab gdh");
  gnCoincidencias3 = 50;
  resultado(1, "-0374.01-0415.01-0456.01", 7);
  resultado(2, "-0374.01-0415.01-0456.01");
  gMostrarResultado3(2);
  // Columns 5 to 22 and rows 10 to 16: 18 x 7 = 126 cells.
  EXPECT_EQ(principal.ultima("estado"), "estado Probabilidad 1:76.190 (Fiabilidad media). 1");
  EXPECT_EQ(principal.ultima("distancia"), "distancia Distancia:\n\r1");
  gMostrarResultado3(1);
  EXPECT_EQ(principal.ultima("distancia"), "distancia Distancia:\n\r7");
}

TEST_F(Dibujo, FilaDePalabrasDeUnTemaEnElOrdenHallado) {
  gnPaso = 5;
  gsModo3 = "T";
  gnTema = 2;
  gnGrupoTema = 1;
  auto& palabras = gsTemas[2][1];
  palabras[4] = {"", "LUZ", heb("rva"), heb("Tva")};
  palabras[17] = {"", "AGUA", heb("Mym"), heb("Cyx")};
  // Labels left by an earlier result with more words; the templates at 300 twips.
  for (int nFila : {cnLatina, cnHebrea}) {
    principal.etiquetas5[nFila][0].izquierda = 300;
    for (int k = 1; k <= 5; ++k) principal.etiquetas5[nFila][k] = {"X", 0, 0, true};
  }

  struct Caso {
    int16_t nTipo;
    std::string sHebreo4;
    std::string sHebreo17;
  };
  for (const Caso& c : {Caso{0, heb("rva"), heb("Mym")}, Caso{1, heb("Tva"), heb("Cyx")}}) {
    gnTipoBusqueda = c.nTipo;
    resultado(1, "-0100.04.01-0101.04.01-0102.04.01-0200.17.02-0201.17.02");
    gMostrarResultado3(1);

    const auto& latina = principal.etiquetas5[cnLatina];
    const auto& hebrea = principal.etiquetas5[cnHebrea];
    ASSERT_EQ(latina.size(), 3u);
    ASSERT_EQ(hebrea.size(), 3u);
    EXPECT_EQ(latina.at(1).titulo, " LUZ ");
    EXPECT_EQ(latina.at(2).titulo, " AGUA ");
    EXPECT_EQ(hebrea.at(1).titulo, " " + c.sHebreo4 + " ");
    EXPECT_EQ(hebrea.at(2).titulo, " " + c.sHebreo17 + " ");
    for (const auto* fila : {&latina, &hebrea}) {
      EXPECT_EQ(fila->at(1).fondo, clVerde);
      EXPECT_EQ(fila->at(2).fondo, clCian);
      EXPECT_TRUE(fila->at(1).visible && fila->at(2).visible);
    }
    // Latin labels touch from the template's edge; the separator 10 twips after them; the Hebrew
    // labels from the last word at the left to the first at the right.
    EXPECT_EQ(latina.at(1).izquierda, 300);
    EXPECT_EQ(latina.at(2).izquierda, principal.derechaEtiqueta5(Fila5::Latina, 1));
    EXPECT_EQ(principal.separador5, "  -  ");
    EXPECT_EQ(principal.izquierdaSeparador5, principal.derechaEtiqueta5(Fila5::Latina, 2) + 10);
    EXPECT_EQ(hebrea.at(2).izquierda, principal.derechaSeparador5() + 10);
    EXPECT_EQ(hebrea.at(1).izquierda, principal.derechaEtiqueta5(Fila5::Hebrea, 2));

    const std::map<int, int32_t> esperadas = {{100, clVerde}, {101, clVerde},    {102, clVerde},
                                              {200, clCian},  {201, clCian},     {635, clAmarillo},
                                              {636, clAmarillo}, {637, clAmarillo}};
    EXPECT_EQ(celdasColoreadas(), esperadas);
    // 3 + 6 letters, 2 words + the term, a box of columns 18 to 37 and rows 3 to 16.
    EXPECT_EQ(principal.ultima("estado"), "estado Probabilidad 1:1.285.714 (Fiabilidad muy alta). 1");
  }
}

TEST_F(Dibujo, SinTextoDeLetras) {
  datos.borrar("PENTA.H");
  gaCoincidencias1[1] = {1000, 1};
  gnPaso = 3;
  gMostrarResultado1(1);
  EXPECT_EQ(principal.registro, (std::vector<std::string>{"ocultar rejilla", "mostrar rejilla"}));
  EXPECT_EQ(principal.rejilla[15][20].fondo, -1);

  // A theme result: no word row, and the odds of the term alone on one cell.
  principal.registro.clear();
  gnPaso = 5;
  gsModo3 = "T";
  gnTema = 1;
  gnGrupoTema = 1;
  resultado(1, "-0100.01.01");
  gMostrarResultado3(1);
  EXPECT_EQ(principal.registro, (std::vector<std::string>{"ocultar rejilla",
                                                          "estado Probabilidad 1:360.000.000 (Fiabilidad muy alta). 1",
                                                          "mostrar rejilla"}));
  EXPECT_TRUE(principal.etiquetas5[cnLatina].empty());
  EXPECT_TRUE(cuadros.vistos.empty());
}

// A letter text larger than the five books' can be is refused from its length, before it is
// read: the drawing's box names it, and no letter of it is shown.
TEST_F(Dibujo, TextoMayorDeLoQuePuedeSer) {
  std::filesystem::resize_file(datos.biblia() / "PENTA.H", clMaximoBytesTexto + 1);
  gaCoincidencias1[1] = {1000, 1};
  gnPaso = 3;
  gMostrarResultado1(1);  // answered with Cancel
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 321 (El fichero de datos " +
                                         (datos.biblia() / "PENTA.H").string() +
                                         " está dañado: tiene 1.000.001 bytes, y no puede pasar de 1.000.000).");
  for (const auto& fila : principal.rejilla)
    for (const auto& celda : fila) EXPECT_EQ(celda.texto, "");
}

TEST_F(Dibujo, VentanaVaciaTrasUnFalloDelTexto) {
  datos.escribirFichero("PENTA.H", {});
  gnPaso = 5;
  gnPalabras3 = 1;
  gsBusquedaHeb3 = heb("ab");
  resultado(1, "-0100.01");
  gMostrarResultado3(1);  // the window's failure answered with Cancel
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(celdasColoreadas(), (std::map<int, int32_t>{{100, clVerde}}));
  for (const auto& fila : principal.rejilla)
    for (const auto& celda : fila) EXPECT_EQ(celda.texto, "");
  // 3 + 2 letters, 2 terms, one result, one cell.
  EXPECT_EQ(principal.ultima("estado"), "estado Probabilidad 1:300.000.000 (Fiabilidad muy alta). 1");
}

TEST_F(Dibujo, IndiceFueraDeLosResultadosSoloDaElErrorDelPrograma) {
  gnPaso = 3;
  gMostrarResultado1(-5);  // both reports answered with Cancel
  ASSERT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(cuadros.vistos[1].texto, "Se ha producido un error 9 (El subíndice está fuera del intervalo).");
  // The drawing ends where it failed: the grid stays hidden until a later drawing completes.
  EXPECT_EQ(principal.registro, std::vector<std::string>{"ocultar rejilla"});

  // Cancel for the window, Retry for the drawing's own step, which fails again: Cancel.
  cuadros.responder(2);
  cuadros.responder(4);
  gMostrarResultado1(20000);
  EXPECT_EQ(cuadros.vistos.size(), 5u);
  EXPECT_EQ(principal.lineas("mostrar").size(), 0u);
  gaCoincidencias1[1] = {1000, 1};
  gMostrarResultado1(1);
  EXPECT_EQ(principal.registro.back(), "mostrar rejilla");
}

TEST_F(Dibujo, UnDibujoAnidadoDejaLaRejillaDelMasNuevo) {
  gnPaso = 3;
  gaCoincidencias1[1] = {1000, 1};
  gaCoincidencias1[2] = {5000, 19};
  gFijarCederSiempre(true);
  int nBombeos = 0;
  gFijarBomba([&] {
    // "Siguiente" pressed while the first drawing is half way through its cells.
    if (++nBombeos == 2000) gMostrarResultado1(2);
  });
  gMostrarResultado1(1);
  gFijarBomba(nullptr);
  gFijarCederSiempre(false);

  EXPECT_EQ(principal.registro, (std::vector<std::string>{"ocultar rejilla", "distancia Distancia:\n\r1",
                                                          "ocultar rejilla", "distancia Distancia:\n\r19",
                                                          "mostrar rejilla"}));
  // The grid is what match 2 alone draws.
  const auto* pPrimera = &principal.rejilla[0][0];
  const std::vector<PrincipalGrabador::Celda> anidada(pPrimera, pPrimera + 31 * 41);
  gMostrarResultado1(2);
  for (size_t k = 0; k < anidada.size(); ++k) {
    EXPECT_EQ(anidada[k].texto, pPrimera[k].texto) << k;
    EXPECT_EQ(anidada[k].fondo, pPrimera[k].fondo) << k;
  }
}

TEST_F(Dibujo, UnCambioDePasoDuranteElDibujoLoDetiene) {
  gnPaso = 5;
  gnPalabras3 = 1;
  resultado(1, "-0100.01");
  gFijarCederSiempre(true);
  int nBombeos = 0;
  gFijarBomba([&] {
    if (++nBombeos == 500) {
      // "Atrás" to step 3 empties the status text and draws the match on show.
      gnPaso = 3;
      gMostrarEstado("", 0);
    }
  });
  gMostrarResultado3(1);
  gFijarBomba(nullptr);
  gFijarCederSiempre(false);
  // No probability written into step 3.
  EXPECT_EQ(principal.ultima("estado"), "estado  0");
  EXPECT_EQ(principal.lineas("mostrar").size(), 0u);
}

TEST(Colores, TablaDelPrograma) {
  gRellenarColores();
  EXPECT_EQ(glColorTermino, 0x00FFFF);
  const int anRGB[10][3] = {{0, 255, 0},   {0, 255, 255},   {255, 128, 255}, {255, 158, 0}, {192, 192, 0},
                            {192, 128, 255}, {0, 192, 0}, {0, 128, 255},   {255, 64, 64}, {0, 192, 192}};
  for (int k = 1; k <= 10; ++k) {
    const int* c = anRGB[k - 1];
    EXPECT_EQ(glColores[static_cast<size_t>(k)], c[0] + 256 * c[1] + 65536 * c[2]) << k;
  }
  EXPECT_EQ(clColorRepetido, 180 * 0x010101);
}

TEST(Estado, TextoConYSinImagen) {
  PrincipalGrabador principal;
  gMostrarEstado("Buscando...", 0);
  gMostrarEstado("Probabilidad 1:1.000 (Fiabilidad baja).", 1);
  gMostrarEstado("", 2);
  EXPECT_EQ(principal.registro, (std::vector<std::string>{"estado Buscando... 0",
                                                          "estado Probabilidad 1:1.000 (Fiabilidad baja). 1",
                                                          "estado  0"}));
}

}  // namespace
