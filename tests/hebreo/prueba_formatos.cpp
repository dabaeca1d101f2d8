// Letter tables and the seven text services.
#include <gtest/gtest.h>

#include "EstadoLimpio.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"

namespace {

class Formatos : public EstadoLimpio {};

TEST_F(Formatos, TablasDeLetras) {
  ASSERT_EQ(gsLetrasHeb.size(), 27u);
  ASSERT_EQ(gsLetrasEsp.size(), 27u);
  ASSERT_EQ(gsAlfabetoHebreo.size(), 22u);
  EXPECT_EQ(gsLetrasHeb.substr(10, 2), "\xEB\xEA");  // kaf, then final kaf
  EXPECT_EQ(gsLetrasEsp.back(), '\xD1');
  EXPECT_EQ(gsAlfabetoHebreo.find('\xEA'), std::string::npos);
  // A letter and its own final form occur together in either order; two other letters never do.
  for (const char* par : {"\xEB\xEA", "\xEA\xEB", "\xF5\xF6", "\xF6\xF5", "\xEE\xED", "\xEF\xF0", "\xF3\xF4"})
    EXPECT_NE(gsEquivalencias.find(par), std::string::npos) << par;
  for (const char* par : {"\xEB\xEE", "\xEA\xED", "\xF0\xF4", "\xEA\xEE"})
    EXPECT_EQ(gsEquivalencias.find(par), std::string::npos) << par;
}

struct Caso {
  std::string entrada;
  std::string esperado;
};

TEST_F(Formatos, DeEspanolAHebreo) {
  const Caso casos[] = {
      {"", ""},
      {"SHALOM", "\xED\xE5\xEC\xE0\xF9"},
      {"ABC DEF", "\xF3\xE0\xE3 \xF5\xE1\xE0"},  // final tsadi before the space, final pe at the end
      {"abc", ""},
      {"A0B", "\xE1\xE0"},
      {"HASH", "\xF9\xE0\xE4"},
      {"\xD1", "\xE9\xF0"},
      {"X", "\xF1\xEB"},
      {"CK", "\xEA\xF6"},  // only the last letter takes a final form
      {"123456789", "\xE8\xE7\xE6\xE5\xE4\xE3\xE2\xE1\xE0"},
      {"S", "\xF1"},
      {"SH", "\xF9"},
      {"UVWO", "\xE5\xE5\xE5\xE5"},
      {"MN NM", "\xED\xF0 \xEF\xEE"},
  };
  for (const auto& c : casos) EXPECT_EQ(gsDeEspanolAHebreo(c.entrada), c.esperado) << c.entrada;
}

TEST_F(Formatos, DeHebreoAEspanol) {
  const Caso casos[] = {
      {"", ""},
      {"\xED\xE5\xEC\xE0\xF9", "SHALVM"},
      {"\xF5\xF6 \xFA\xE8", "TT TSTS"},  // read from the last character
      {"A\xE0", "A"},                   // unknown characters give nothing
  };
  for (const auto& c : casos) EXPECT_EQ(gsDeHebreoAEspanol(c.entrada), c.esperado) << c.entrada;
}

TEST_F(Formatos, AnosEnNumeralesHebreos) {
  const Caso casos[] = {
      {"5763", "\xE2\xF1\xF9\xFA\xE4"},
      {"5660", "\xF1\xF8\xFA\xE4"},
      {"5700", "\xF9\xFA\xE4"},
      {"5715", "\xE4\xE9\xF9\xFA\xE4"},  // no special form for 15
      {"5860", "\xF1\xFA\xFA\xE4"},
      {"5900", "\xF7\xFA\xFA\xE4"},
      {"5400", "\xFA\xE4"},
      {"57a3", ""},
      {"", ""},
      {" 5763", "\xE5\xF2\xF7\xFA"},  // passes the test trimmed, read one place late
  };
  for (const auto& c : casos) EXPECT_EQ(gsTraducirFechaAlHebreo(c.entrada), c.esperado) << c.entrada;
}

TEST_F(Formatos, AlterarPalabra) {
  const std::string sShalom = "\xED\xE5\xEC\xE0\xF9";
  EXPECT_EQ(gsAlterarPalabra(sShalom, 0), "\xEE\xE5\xEC\xE0\xF9");
  EXPECT_EQ(gsAlterarPalabra(sShalom, 1), "\xE9\xF4\xEB\xFA\xE1");
  EXPECT_EQ(gsAlterarPalabra(sShalom, 2), "\xF0\xE6\xEE\xE1\xFA");
  EXPECT_EQ(gsAlterarPalabra(sShalom, 3), "\xEC\xE4\xEB\xFA\xF8");
  EXPECT_EQ(gsAlterarPalabra("\xE0\xE1\xE2\xEC", 1), "\xFA\xF9\xF8\xEB");
  EXPECT_EQ(gsAlterarPalabra("\xFA\xF0", 2), "\xE0\xF1");
  EXPECT_EQ(gsAlterarPalabra("\xE0", 3), "\xFA");
  EXPECT_EQ(gsAlterarPalabra("\xEF\xE0", 0), "\xF0\xE0");
  EXPECT_EQ(gsAlterarPalabra("A \xE0Z", 2), "A \xE1Z");  // spaces and Latin letters stay
  EXPECT_EQ(gsAlterarPalabra("", 1), "");
  // No altered word ever holds a final form.
  for (int16_t nTipo = 0; nTipo <= 3; ++nTipo)
    EXPECT_EQ(gsAlterarPalabra(gsLetrasHeb, nTipo).find_first_of("\xEA\xED\xEF\xF3\xF5"), std::string::npos);
}

TEST_F(Formatos, QuitarSofitsEspaciosEInvertir) {
  EXPECT_EQ(gsQuitarSofits("\xEA\xED\xEF\xF3\xF5 \xE0"), "\xEB\xEE\xF0\xF4\xF6 \xE0");
  EXPECT_EQ(gsQuitarSofits("\xE0\xE1"), "\xE0\xE1");
  EXPECT_EQ(gsQuitarEspacios(" a b\tc "), "ab\tc");
  EXPECT_EQ(gsInvertirTexto("x"), "x");
  EXPECT_EQ(gsInvertirTexto("abc"), "cba");
  EXPECT_EQ(gsInvertirTexto(gsInvertirTexto("\xE0\xE1 \xE2")), "\xE0\xE1 \xE2");
  for (auto f : {gsQuitarSofits, gsQuitarEspacios, gsInvertirTexto}) EXPECT_EQ(f(""), "");
}

// A text longer than the 16-bit position counter fails: Cancel gives the input back, Retry asks again.
TEST_F(Formatos, TextoDemasiadoLargo) {
  const std::string sLargo(40000, 'A');
  cuadros.responder(cnRespuestaReintentar);
  cuadros.responder(cnRespuestaCancelar);
  EXPECT_EQ(gsQuitarEspacios(sLargo), sLargo);
  ASSERT_EQ(cuadros.vistos.size(), 2u);
  EXPECT_EQ(cuadros.vistos[0].texto, "Se ha producido un error 6 (Desbordamiento).");
  EXPECT_EQ(gsTraducirFechaAlHebreo(std::string(40000, '5')), "");
  EXPECT_EQ(gsDeEspanolAHebreo(sLargo), sLargo);
}

}  // namespace
