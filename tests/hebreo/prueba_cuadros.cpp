// The error reporter, the message boxes and the conversions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EstadoLimpio.h"
#include "hebreo/basFormatos.h"
#include "hebreo/ejecutar_paso.h"
#include "plataforma/ceder.h"

namespace {

// Each test reads the boxes through cuadros from EstadoLimpio: responder queues one answer, each
// box shown takes the next queued answer, and vistos records text, icon, buttons and title.
class Cuadros : public EstadoLimpio {};

TEST_F(Cuadros, TextosIconosYBotones) {
  cuadros.responder(cnRespuestaReintentar);
  // Only this first box takes the queued Retry; the two boxes after it find the queue empty and
  // are answered Cancel.
  EXPECT_EQ(gnMostrarError("gBuscar1", 53, "File not found"), cnRespuestaReintentar);
  EXPECT_EQ(gnMostrarError("x", -2147217900, "Componente"), cnRespuestaCancelar);
  EXPECT_EQ(gnMostrarError("x", 70000, "d"), cnRespuestaCancelar);
  EXPECT_EQ(gnMostrarErrorImpresora("x", 482, "Printer error"), cnRespuestaCancelar);
  gMostrarAviso("aviso");
  gMostrarInformacion("info");
  cuadros.responder(cnRespuestaSi);
  EXPECT_EQ(gnPreguntar("¿Está seguro?"), cnRespuestaSi);
  // The queued Yes went to the question before, so with nothing queued this one is answered No.
  EXPECT_EQ(gnPreguntar("¿Está seguro?"), cnRespuestaNo);

  const auto& v = cuadros.vistos;
  // Four error boxes, one warning, one information box and two questions: eight in all.
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0].texto, "Se ha producido un error 53 (File not found).");
  EXPECT_EQ(v[0].icono, IconoCuadro::Critico);
  EXPECT_EQ(v[0].botones, BotonesCuadro::ReintentarCancelar);
  EXPECT_EQ(v[1].texto, "Se ha producido un error -2147217900 (Componente).");
  EXPECT_EQ(v[2].texto, "Se ha producido un error 70000 (d).");
  // The printer variant keeps the same error sentence and adds where it happened before the final
  // stop.
  EXPECT_EQ(v[3].texto, "Se ha producido un error 482 (Printer error) al enviar el documento a la impresora.");
  EXPECT_EQ(v[4].icono, IconoCuadro::Exclamacion);
  EXPECT_EQ(v[4].botones, BotonesCuadro::Aceptar);
  EXPECT_EQ(v[5].icono, IconoCuadro::Informacion);
  EXPECT_EQ(v[6].icono, IconoCuadro::Pregunta);
  EXPECT_EQ(v[6].botones, BotonesCuadro::SiNo);
  for (const auto& c : v) EXPECT_EQ(c.titulo, "Zarvelin");
}

// Retry runs the failing step again; Cancel ends the procedure.
TEST_F(Cuadros, ConvencionDeErrores) {
  int nIntentos = 0;
  cuadros.responder(cnRespuestaReintentar);
  // The first attempt throws error 53, the queued Retry runs the step again, and the second
  // attempt returns normally, so the step counts as done.
  EXPECT_TRUE(gbEjecutarPaso("p", [&] {
    if (++nIntentos < 2) throw ErrorEjecucion(53, "No se ha encontrado el archivo");
  }));
  EXPECT_EQ(nIntentos, 2);
  // A std::bad_alloc is reported as error 7; with no answer queued the box gets Cancel, so the
  // step fails.
  EXPECT_FALSE(gbEjecutarPaso("p", [&] { throw std::bad_alloc(); }));
  EXPECT_EQ(cuadros.vistos.back().texto, "Se ha producido un error 7 (Memoria insuficiente).");
}

TEST_F(Cuadros, Conversiones) {
  const struct {
    double valor;
    int16_t entero;
  } redondeos[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {32767.4, 32767}, {32767.5, 0}, {-32768, -32768},
                   {-32768.6, 0}, {0.49, 0}};
  for (const auto& r : redondeos) EXPECT_EQ(gnConvertirAEntero(r.valor), r.entero) << r.valor;
  EXPECT_EQ(gnConvertirAEntero("05"), 5);
  EXPECT_EQ(gnConvertirAEntero("abc"), 0);
  EXPECT_EQ(gnConvertirAEntero(""), 0);
  // A comma is the decimal mark, spaces around the number are allowed, and text that is no number
  // gives 0.
  EXPECT_DOUBLE_EQ(gdConvertirADoble("2,5"), 2.5);
  EXPECT_DOUBLE_EQ(gdConvertirADoble("no es un número"), 0);
  EXPECT_DOUBLE_EQ(gdConvertirADoble(" -7 "), -7);

  EXPECT_FALSE(gbEsNumerico(""));
  EXPECT_TRUE(gbEsNumerico("5763"));
  EXPECT_FALSE(gbEsNumerico("57a3"));
  // Only digits count: empty text, a letter or a leading space makes it not numeric.
  EXPECT_FALSE(gbEsNumerico(" 5"));

  // Surrounding spaces are trimmed first, then one space goes at each end: "  abc " becomes " abc
  // ".
  EXPECT_EQ(gsRodearConEspacios("  abc "), " abc ");
  EXPECT_EQ(gsRodearConEspacios(""), "  ");
  // No conversion, even a failed one, shows a box.
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(Cuadros, BuscarFichero) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("zv_buscar_" + std::to_string(::getpid()));
  fs::create_directories(d / "CARPETA");
  std::ofstream(d / "PENTA.H") << "x";
  std::ofstream(d / ".oculto") << "x";
  const std::string s = d.string();
  EXPECT_EQ(gsBuscarFichero(s + "/PENTA.H"), "PENTA.H");
  EXPECT_EQ(gsBuscarFichero(s + "/*.H"), "PENTA.H");
  EXPECT_EQ(gsBuscarFichero(s + "/NADA.H"), "");
  EXPECT_EQ(gsBuscarFichero(s + "/CARPETA"), "");
  // A folder is found only when attribute 16 is asked for.
  EXPECT_EQ(gsBuscarFichero(s + "/CARPETA", 16), "CARPETA");
  EXPECT_EQ(gsBuscarFichero(s + "/.oculto"), "");
  EXPECT_EQ(gsBuscarFichero(s + "/.oculto", 16), "");
  // A name starting with a dot counts as hidden: only attribute 2 finds it, 16 does not.
  EXPECT_EQ(gsBuscarFichero(s + "/.oculto", 2), ".oculto");
  EXPECT_EQ(gsBuscarFichero("/no/existe/esta/unidad/PENTA.H"), "");
  EXPECT_EQ(gsBuscarFichero(""), "");
  EXPECT_TRUE(cuadros.vistos.empty());
  fs::remove_all(d);
}

// Only "*" and "?" are wildcards: brackets and backslashes in a name are its own characters.
TEST_F(Cuadros, BuscarFicheroComodines) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("zv_comodines_" + std::to_string(::getpid()));
  fs::create_directories(d);
  for (const char* sNombre : {"a[1].txt", "b1.txt", "c\\d.txt", "e.txt"}) std::ofstream(d / sNombre) << "x";
  const struct {
    const char* patron;
    const char* encontrado;
  } casos[] = {
      {"a[1].txt", "a[1].txt"},  // was reported missing
      {"b[1].txt", ""},          // was found as b1.txt
      {"[ab]1.txt", ""},
      {"b[0-9].txt", ""},
      {"c\\d.txt", "c\\d.txt"},
      {"e\\.txt", ""},
      {"a?1?.txt", "a[1].txt"},
      {"a*", "a[1].txt"},
      {"*].txt", "a[1].txt"},
      {"b*1*.t*t", "b1.txt"},
      {"b?.txt", "b1.txt"},
      {"b?", ""},
      {"b1.txt*", "b1.txt"},
      {"e.txt?", ""},
      {"*e*.txt", "e.txt"},
  };
  // A trailing "?" needs one more character, so "e.txt?" finds nothing, while a trailing "*" also
  // matches nothing more.
  for (const auto& c : casos) EXPECT_EQ(gsBuscarFichero((d / c.patron).string()), c.encontrado) << c.patron;
  fs::remove_all(d);
}

}  // namespace
