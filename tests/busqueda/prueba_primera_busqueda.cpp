// The first search on small letter texts that show each rule, and what it tells the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "EstadoLimpio.h"
#include "PrincipalGrabador.h"
#include "busqueda/basBusquedas.h"
#include "datos_prueba.h"
#include "hebreo/basConstantes.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/cuadros.h"
#include "plataforma/ficheros.h"
#include "plataforma/reloj.h"
#include "primera_literal.h"

namespace {

struct Hallazgo {
  int64_t posicion;
  int64_t salto;
  bool operator==(const Hallazgo& o) const { return posicion == o.posicion && salto == o.salto; }
};

std::ostream& operator<<(std::ostream& os, const Hallazgo& h) { return os << "{" << h.posicion << ", " << h.salto << "}"; }

// A text of nLongitud filler letters (samekh, never in a term).
std::string relleno(size_t nLongitud) { return std::string(nLongitud, 's'); }

// Puts the letters one skip apart from the 1-based position lPosicion, in text order.
void colocar(std::string& sTexto, int64_t lPosicion, const std::string& sLetras, int64_t lSalto) {
  for (size_t j = 0; j < sLetras.size(); ++j) sTexto.at(static_cast<size_t>(lPosicion - 1 + static_cast<int64_t>(j) * lSalto)) = sLetras[j];
}

class PrimeraBusqueda : public EstadoLimpio {
 protected:
  // Runs the search of the term (Latin stand-ins) on the text, at the level.
  std::vector<Hallazgo> buscar(const std::string& sTexto, const std::string& sTermino, double dNivel) {
    datos.escribir(heb(sTexto));
    return buscar(sTermino, dNivel);
  }
  std::vector<Hallazgo> buscar(const std::string& sTermino, double dNivel) {
    gsBusquedaHebAltSE1 = heb(sTermino);
    gdDistanciaMaxima = dNivel;
    gnPaso = 2;
    gBuscar1();
    return hallazgos();
  }
  static std::vector<Hallazgo> hallazgos() {
    std::vector<Hallazgo> v;
    for (int i = 1; i <= gnCoincidencias1; ++i)
      v.push_back({static_cast<int64_t>(gaCoincidencias1[static_cast<size_t>(i)].posicion),
                   static_cast<int64_t>(gaCoincidencias1[static_cast<size_t>(i)].salto)});
    return v;
  }
  // The same search walked pair by pair.
  std::vector<Hallazgo> referencia(const std::string& sTermino, double dNivel) const {
    std::vector<Hallazgo> v;
    for (const auto& c : gRecorridoLiteral(gCargarDatosPrimera(datos.biblia().string()), heb(sTermino), dNivel,
                                           gsEquivalencias)
                             .coincidencias)
      v.push_back({static_cast<int64_t>(c.posicion), static_cast<int64_t>(c.salto)});
    return v;
  }

  DatosPrueba datos;
  PrincipalGrabador principal;
};

using Hallazgos = std::vector<Hallazgo>;

TEST_F(PrimeraBusqueda, EligeElExtremoDeMenosPares) {
  struct Caso {
    const char* texto;
    const char* termino;
    const char* esperado;  // the term after the cost choice
  };
  const Caso casos[] = {
      {"aabgggs", "abg", "abg"},    // 2 x 1 < 3 x 1
      {"aaabgs", "abg", "gba"},     // 3 x 1 > 1 x 1: the rarer last letter anchors the walk
      {"aabggs", "abg", "abg"},     // equal products leave the term as it is
      {"aabbbgddddddsss", "abgd", "abgd"},  // 2 x 3 = 6 x 1
      {"aabbbgdddddsss", "abgd", "dgba"},   // 2 x 3 > 5 x 1
      {"aabbbggdddsss", "abgd", "abgd"},    // 6 = 3 x 2
  };
  for (const auto& c : casos) {
    buscar(c.texto, c.termino, 10);
    EXPECT_EQ(gsBusquedaHebAltSE1, heb(c.esperado)) << c.texto << " " << c.termino;
  }
}

TEST_F(PrimeraBusqueda, SaltoHastaElNivelEnAmbosSentidos) {
  struct Caso {
    int64_t salto;  // negative: the term stands backwards in the text
    Hallazgos esperado;
  };
  const Caso casos[] = {
      {50, {{100, 50}}}, {51, {}}, {-50, {{100, 50}}}, {-51, {}},
  };
  for (const auto& c : casos) {
    std::string t = relleno(400);
    colocar(t, 100, c.salto > 0 ? "abg" : "gba", c.salto > 0 ? c.salto : -c.salto);
    EXPECT_EQ(buscar(t, "abg", 50), c.esperado) << c.salto;
  }

  // A pair beyond minus the level is passed over, and the row goes on to the pairs after it.
  std::string t = relleno(400);
  colocar(t, 98, "gba", 51);   // a at 200, b at 149: skip -51
  colocar(t, 205, "bg", 5);    // b at 205, g at 210: skip +5 from the same a
  EXPECT_EQ(buscar(t, "abg", 50), (Hallazgos{{200, 5}}));
}

TEST_F(PrimeraBusqueda, SoloSaltosQueCabenEnLaVentana) {
  const std::string sLargo = "abgdhvzxtyklmnepqrwTabgdh";  // 25 letters
  struct Caso {
    std::string termino;
    int64_t salto;
    bool encontrado;
  };
  const Caso casos[] = {
      {"abg", 1, true},     {"abg", 20, true},    {"abg", 21, false},   {"abg", 40, false},
      {"abg", 41, true},    {"abg", -20, true},   {"abg", -21, false},  {"abg", -41, true},
      {sLargo, 1, true},    {sLargo, 2, false},   {sLargo, 40, false},  {sLargo, 41, true},
      {sLargo, -1, true},   {sLargo, -2, false},  {sLargo, -41, true},
  };
  for (const auto& c : casos) {
    const int64_t s = c.salto > 0 ? c.salto : -c.salto;
    std::string t = relleno(static_cast<size_t>(s * 25 + 100));
    const std::string sEnTexto = c.salto > 0 ? c.termino : std::string(c.termino.rbegin(), c.termino.rend());
    colocar(t, 10, sEnTexto, s);
    const Hallazgos esperado = c.encontrado ? Hallazgos{{10, s}} : Hallazgos{};
    EXPECT_EQ(buscar(t, c.termino, 100), esperado) << c.termino.size() << " letras, salto " << c.salto;
  }
}

TEST_F(PrimeraBusqueda, SaltoCeroNuncaEsUnaPareja) {
  // With equal first letters a position pairs with itself; a letter is never a sequence.
  EXPECT_EQ(buscar("sssassss", "aaa", 10), Hallazgos{});
  EXPECT_EQ(buscar("ssasasasss", "aaa", 10), (Hallazgos{{3, 2}, {3, 2}}));
}

TEST_F(PrimeraBusqueda, NadaDaLaVueltaAlTexto) {
  // a and b at the last two letters, g at letter 1 would be the next one round the end.
  EXPECT_EQ(buscar("gsssssssab", "abg", 5), Hallazgos{});
  // b, a at the first two letters read backwards; g at the last letter would come before 1.
  EXPECT_EQ(buscar("basssssssg", "abg", 5), Hallazgos{});
  // The same letters inside the text are found.
  EXPECT_EQ(buscar("sabgssssss", "abg", 5), (Hallazgos{{2, 1}}));
}

TEST_F(PrimeraBusqueda, FormasFinalesDesdeLaTerceraLetra) {
  // Each text holds the term's end letters equally often, so the term is walked as written.
  struct Caso {
    const char* texto;
    const char* termino;
    Hallazgos esperado;
  };
  const Caso casos[] = {
      {"sabKsssk", "abk", {{2, 1}}},    // final kaf in the text for kaf at letter 3
      {"sabksssK", "abK", {{2, 1}}},    // and the reverse
      {"sabgkKss", "abgkk", {{2, 1}}},  // at any letter from the third on
      {"sKabsssk", "kab", {}},          // letter 1 comes from its own file: exact code only
      {"saKbsssk", "akb", {}},          // so does letter 2
      {"sabKsssm", "abm", {}},          // another letter's final form
  };
  for (const auto& c : casos) EXPECT_EQ(buscar(c.texto, c.termino, 10), c.esperado) << c.texto << " " << c.termino;
}

TEST_F(PrimeraBusqueda, SaltoNegativoGuardadoDesdeLaUltimaLetra) {
  std::string t = relleno(60);
  colocar(t, 10, "gba", 7);  // a at 24, b at 17, g at 10
  EXPECT_EQ(buscar(t, "abg", 10), (Hallazgos{{10, 7}}));
  t = relleno(60);
  colocar(t, 10, "abg", 7);
  EXPECT_EQ(buscar(t, "abg", 10), (Hallazgos{{10, 7}}));
}

TEST_F(PrimeraBusqueda, PalindromoEncontradoDosVeces) {
  std::string t = relleno(60);
  colocar(t, 10, "aba", 5);
  EXPECT_EQ(buscar(t, "aba", 10), (Hallazgos{{10, 5}, {10, 5}}));
  // A final form at one end: only the direction that starts on the ordinary form finds it.
  t = relleno(60);
  colocar(t, 10, "kbK", 5);
  EXPECT_EQ(buscar(t, "kbk", 10), (Hallazgos{{10, 5}}));
}

TEST_F(PrimeraBusqueda, LaCoincidenciaDiezMilTerminaLaBusqueda) {
  datos.escribir(heb(std::string(700, 'a')));  // about 20 matches per letter at level 10
  const auto v = buscar("aaa", 10);
  ASSERT_EQ(gnCoincidencias1, cnMaxCoincidencias);
  EXPECT_EQ(v, referencia("aaa", 10));
  // Right after it comes the end block: no progress is shown for that pair.
  const std::vector<std::string> fin(principal.registro.end() - 6, principal.registro.end());
  EXPECT_EQ(fin, (std::vector<std::string>{"coincidencias 2 Coincidencias: 10.000", "valor 2 100", "porcentaje 2 100 %",
                                            "temporizadores", "CambiarPaso 2 3", "estado  0"}));
}

TEST_F(PrimeraBusqueda, FicheroQueFaltaEsBusquedaSinCoincidencias) {
  std::string t = relleno(40);
  colocar(t, 5, "abgd", 3);
  for (const std::string sFalta : {"PENTA.H", "224.H", "225.H", "226.H", "227.H"}) {
    datos.escribir(heb(t));
    datos.borrar(sFalta);
    gnCoincidencias1 = 5;
    principal.registro.clear();
    cuadros.vistos.clear();
    EXPECT_EQ(buscar("abgd", 10), Hallazgos{}) << sFalta;
    ASSERT_EQ(cuadros.vistos.size(), 1u) << sFalta;
    EXPECT_EQ(cuadros.vistos[0].texto, csNingunaCoincidencia);
    EXPECT_EQ(principal.lineas("CambiarPaso"), std::vector<std::string>{"CambiarPaso 2 1"}) << sFalta;
    EXPECT_EQ(principal.registro.back(), "estado  0");
  }
  // A letter inside the term is read from the text, never from its file.
  t = relleno(40);
  colocar(t, 5, "abgdh", 3);
  datos.escribir(heb(t));
  datos.borrar("226.H");
  EXPECT_EQ(buscar("abgdh", 10), (Hallazgos{{5, 3}}));
  EXPECT_EQ(buscar("abg", 10), Hallazgos{});  // there g is an end letter
}

// A damaged data folder stops the search on the error reporter, naming the file and what
// is wrong with it, before any pair is walked: never wrong matches, never a silent "no match".
// Cancel ends the search as a failure does: no step change, the status panel emptied.
TEST_F(PrimeraBusqueda, DatosDanados) {
  // alef at 5 and 30, bet at 8, gimel at 11 and four more places: the one match {5, 3}, and
  // the walk stays on alef and bet whatever their files hold below five records.
  std::string t = relleno(60);
  colocar(t, 5, "abg", 3);
  t[29] = 'a';
  for (const size_t i : {39, 44, 49, 54}) t[i] = 'g';
  const std::string sHebreo = heb(t);
  const std::vector<uint8_t> sano(sHebreo.begin(), sHebreo.end());
  auto con = [&](size_t i, uint8_t b) {
    auto v = sano;
    v[i - 1] = b;
    return v;
  };
  const struct {
    const char* fichero;
    std::vector<uint8_t> contenido;
    const char* detalle;  // "" for a sound file
  } casos[] = {
      {"PENTA.H", con(17, 'A'), "su byte 17 vale 65, que no es ninguna letra hebrea"},
      {"PENTA.H", con(60, ' '), "su byte 60 vale 32, que no es ninguna letra hebrea"},
      {"PENTA.H", con(1, 0xDF), "su byte 1 vale 223, que no es ninguna letra hebrea"},
      {"PENTA.H", con(2, 0xFB), "su byte 2 vale 251, que no es ninguna letra hebrea"},
      {"224.H", DatosPrueba::registros({0, 5, 30}), "su registro 1 señala la letra 0, fuera del texto de 60 letras"},
      {"224.H", DatosPrueba::registros({-3, 5, 30}), "su registro 1 señala la letra -3, fuera del texto de 60 letras"},
      {"224.H", DatosPrueba::registros({5, 30, 61}), "su registro 3 señala la letra 61, fuera del texto de 60 letras"},
      {"225.H", DatosPrueba::registros({8, 100000}),
       "su registro 2 señala la letra 100.000, fuera del texto de 60 letras"},
      {"224.H", DatosPrueba::registros({30, 5}), "su registro 2 (letra 5) no va después del anterior (letra 30)"},
      {"224.H", DatosPrueba::registros({5, 5, 30}), "su registro 2 (letra 5) no va después del anterior (letra 5)"},
      {"224.H", DatosPrueba::registros({5, 31}),
       "su registro 2 señala la letra 31 del texto, que tiene el código 241 y no el 224 de este fichero"},
      {"225.H", DatosPrueba::registros({11}),
       "su registro 1 señala la letra 11 del texto, que tiene el código 226 y no el 225 de este fichero"},
      {"224.H", DatosPrueba::registros({5}), "lista solo 1 de las 2 apariciones de su letra en el texto"},
      {"225.H", {}, "lista solo 0 de las 1 apariciones de su letra en el texto"},
      // Trailing bytes are no record, and a file the cost choice only weighs is not read.
      {"224.H", {5, 0, 0, 0, 30, 0, 0, 0, 7}, ""},
      {"226.H", DatosPrueba::registros({11, 11, 0, 99}), ""},
  };
  for (const auto& c : casos) {
    datos.escribir(sHebreo);
    datos.escribirFichero(c.fichero, c.contenido);
    gnCoincidencias1 = 7;
    principal.registro.clear();
    cuadros.vistos.clear();
    const Hallazgos v = buscar("abg", 10);
    if (*c.detalle == '\0') {
      EXPECT_EQ(v, (Hallazgos{{5, 3}})) << c.fichero;
      EXPECT_TRUE(cuadros.vistos.empty()) << c.fichero;
      continue;
    }
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.detalle;
    EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Critico);
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 321 (El fichero de datos " +
                                           (datos.biblia() / c.fichero).string() + " está dañado: " + c.detalle + ").");
    EXPECT_EQ(gnCoincidencias1, 0) << c.detalle;
    EXPECT_TRUE(principal.lineas("CambiarPaso").empty()) << c.detalle;
    EXPECT_TRUE(principal.lineas("temporizadores").empty()) << c.detalle;
    EXPECT_TRUE(principal.lineas("coincidencias").empty()) << c.detalle;
    EXPECT_EQ(principal.registro.back(), "estado  0") << c.detalle;
  }
}

// A data file larger than its format allows (the letter text of the five books has 304,850
// letters; a position file lists at most every one of them) is damaged: refused from its length,
// before anything is read, whatever size it claims (a sparse file of 4 GiB costs no disk). At
// the bound itself the file is read, and its contents are checked as always.
TEST_F(PrimeraBusqueda, FicheroDeDatosMayorDeLoQuePuedeSer) {
  std::string t = relleno(60);
  colocar(t, 5, "abg", 3);
  const std::string sHebreo = heb(t);
  constexpr uintmax_t cnCuatroGiB = uintmax_t{4} << 30;
  const struct {
    const char* fichero;
    uintmax_t nBytes;
    std::string detalle;
  } casos[] = {
      {"PENTA.H", clMaximoBytesTexto, "su byte 61 vale 0, que no es ninguna letra hebrea"},
      {"PENTA.H", clMaximoBytesTexto + 1, "tiene 1.000.001 bytes, y no puede pasar de 1.000.000"},
      {"PENTA.H", cnCuatroGiB, "tiene 4.294.967.296 bytes, y no puede pasar de 1.000.000"},
      // Bet's, which the cost choice weighs on both sides and so keeps on the walk.
      {"225.H", clMaximoBytesPosiciones + 1, "tiene 4.000.004 bytes, y no puede pasar de 4.000.003"},
      {"225.H", cnCuatroGiB, "tiene 4.294.967.296 bytes, y no puede pasar de 4.000.003"},
  };
  for (const auto& c : casos) {
    datos.escribir(sHebreo);
    std::filesystem::resize_file(datos.biblia() / c.fichero, c.nBytes);
    cuadros.vistos.clear();
    principal.registro.clear();
    EXPECT_EQ(buscar("abg", 10), Hallazgos{}) << c.detalle;
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.detalle;
    EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 321 (El fichero de datos " +
                                           (datos.biblia() / c.fichero).string() + " está dañado: " + c.detalle + ").");
    EXPECT_TRUE(principal.lineas("CambiarPaso").empty()) << c.detalle;
  }
}

// Retry reads the files again: a folder mended meanwhile gives its matches.
TEST_F(PrimeraBusqueda, ReintentarLeeDeNuevoLosDatos) {
  std::string t = relleno(40);
  colocar(t, 5, "abg", 3);
  datos.escribir(heb(t));
  datos.escribirFichero("PENTA.H", std::vector<uint8_t>(40, 'x'));
  std::vector<std::string> textos;
  gFijarRespondedorCuadros([&](IconoCuadro, BotonesCuadro, const std::string&, const std::string& sTexto) -> int16_t {
    textos.push_back(sTexto);
    if (textos.size() > 1) return cnRespuestaCancelar;
    datos.escribir(heb(t));
    return cnRespuestaReintentar;
  });
  EXPECT_EQ(buscar("abg", 10), (Hallazgos{{5, 3}}));
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_NE(textos[0].find("PENTA.H está dañado"), std::string::npos) << textos[0];
  EXPECT_EQ(principal.lineas("CambiarPaso"), std::vector<std::string>{"CambiarPaso 2 3"});
}

TEST_F(PrimeraBusqueda, LoQueVeLaVentana) {
  std::string t = relleno(40);
  colocar(t, 5, "abg", 3);
  buscar(t, "abg", 10);
  const std::vector<std::string> inicio(principal.registro.begin(), principal.registro.begin() + 5);
  EXPECT_EQ(inicio, (std::vector<std::string>{"estado Buscando... 0", "maximo 2 100", "valor 2 0", "porcentaje 2 0 %",
                                               "coincidencias 2 Coincidencias: 0"}));
  const std::vector<std::string> fin(principal.registro.end() - 5, principal.registro.end());
  EXPECT_EQ(fin, (std::vector<std::string>{"valor 2 100", "porcentaje 2 100 %", "temporizadores", "CambiarPaso 2 3",
                                            "estado  0"}));
  EXPECT_TRUE(cuadros.vistos.empty());
  EXPECT_EQ(principal.ultima("coincidencias"), "coincidencias 2 Coincidencias: 1");
}

TEST_F(PrimeraBusqueda, PorcentajeRedondeadoAlPar) {
  // 40 rows: after row i the walk is 2.5 i % done.
  std::string t = relleno(400);
  for (int i = 0; i < 40; ++i) t[static_cast<size_t>(10 * i)] = 'a';
  t[5] = 'b';
  buscar(t, "aba", 10);
  const auto v = principal.lineas("porcentaje");
  auto hay = [&](const std::string& s) { return std::find(v.begin(), v.end(), "porcentaje 2 " + s) != v.end(); };
  EXPECT_TRUE(hay("2 %"));  // 2.5
  EXPECT_FALSE(hay("3 %"));
  EXPECT_TRUE(hay("8 %"));  // 7.5
  EXPECT_FALSE(hay("7 %"));
  EXPECT_TRUE(hay("12 %"));  // 12.5
  EXPECT_FALSE(hay("13 %"));
  EXPECT_EQ(principal.ultima("valor"), "valor 2 100");

  // 14 rows: row 1 is 7.14 %.
  t = relleno(400);
  for (int i = 0; i < 14; ++i) t[static_cast<size_t>(10 * i)] = 'a';
  t[5] = 'b';
  principal.registro.clear();
  buscar(t, "aba", 10);
  EXPECT_EQ(principal.lineas("porcentaje").at(1), "porcentaje 2 7 %");
  EXPECT_EQ(principal.lineas("valor").at(1), "valor 2 7");
}

TEST_F(PrimeraBusqueda, TiempoRestante) {
  // Four rows of seven pairs; the first row visits five of them (the fifth is beyond the
  // level and ends it). When the clock has moved on by E seconds after that row, the time
  // left is E / 5 x (28 - 7) seconds.
  std::string t = relleno(500);
  for (const int p : {20, 200, 300, 400}) t[static_cast<size_t>(p - 1)] = 'a';
  for (const int p : {21, 22, 23, 24, 100, 110, 120}) t[static_cast<size_t>(p - 1)] = 'b';
  datos.escribir(heb(t));
  struct Caso {
    int64_t segundos;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {887, {"tiempo 2 01 h. 02 m. 05 s."}},  // 3725.4 s
      {0, {}},                                 // the clock never moved: no refresh
      {85000, {}},                             // 357000 s, over 99 hours: left as it was
  };
  for (const auto& c : casos) {
    bool bPrimera = true;
    gFijarReloj([&] {
      const int64_t l = bPrimera ? 0 : c.segundos;
      bPrimera = false;
      return l;
    });
    principal.registro.clear();
    buscar("aba", 10);
    EXPECT_EQ(principal.lineas("tiempo"), c.esperado) << c.segundos;
    gFijarReloj(nullptr);
  }
}

class PrimeraBusquedaDetenida : public PrimeraBusqueda {
 protected:
  void SetUp() override {
    datos.escribir(heb(std::string(300, 'a')));
    gFijarCederSiempre(true);
  }
  // Runs fAccion at the yield number nYield.
  void alCeder(int nYield, std::function<void()> fAccion) {
    gFijarBomba([=, n = 0]() mutable {
      if (++n == nYield) fAccion();
    });
  }
};

TEST_F(PrimeraBusquedaDetenida, AbortarEnUnaCesion) {
  alCeder(40, [] { gbAbortar = true; });
  const auto v = buscar("aaa", 3);
  const auto completa = referencia("aaa", 3);
  ASSERT_GT(v.size(), 0u);
  ASSERT_LT(v.size(), completa.size());
  EXPECT_TRUE(std::equal(v.begin(), v.end(), completa.begin()));  // what was stored stays
  EXPECT_TRUE(principal.lineas("CambiarPaso").empty());
  EXPECT_TRUE(cuadros.vistos.empty());
  const std::vector<std::string> fin(principal.registro.end() - 4, principal.registro.end());
  EXPECT_EQ(fin, (std::vector<std::string>{"valor 2 100", "porcentaje 2 100 %", "temporizadores", "estado  0"}));
}

TEST_F(PrimeraBusquedaDetenida, DetenerYMostrar) {
  // The stop dialog's "stop and show": the handler changes the step itself and the drawing
  // closes every file. The search adds nothing.
  alCeder(40, [&] {
    gbAbortar = true;
    principal.CambiarPaso(2, 3);
    gCerrarTodosLosFicheros();
  });
  const auto v = buscar("aaa", 3);
  EXPECT_GT(v.size(), 0u);
  EXPECT_EQ(principal.lineas("CambiarPaso"), std::vector<std::string>{"CambiarPaso 2 3"});
  EXPECT_TRUE(cuadros.vistos.empty());
  EXPECT_EQ(principal.registro.back(), "estado  0");
}

TEST_F(PrimeraBusquedaDetenida, FicherosCerradosSinAbortar) {
  // A read through a closed file is a run-time failure: Retry fails again, Cancel ends the
  // search where it stands, without the end block or a step change.
  alCeder(40, [] { gCerrarTodosLosFicheros(); });
  cuadros.responder(cnRespuestaReintentar);
  cuadros.responder(cnRespuestaCancelar);
  const auto v = buscar("aaa", 3);
  ASSERT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 52 (Nombre o número de archivo incorrecto).");
  EXPECT_GT(v.size(), 0u);
  EXPECT_TRUE(principal.lineas("CambiarPaso").empty());
  EXPECT_TRUE(principal.lineas("temporizadores").empty());
  EXPECT_NE(principal.ultima("porcentaje"), "porcentaje 2 100 %");
  EXPECT_EQ(principal.registro.back(), "estado  0");
}

}  // namespace
