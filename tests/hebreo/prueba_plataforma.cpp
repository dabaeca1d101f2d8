// Our platform layers: the throttled yield, numbered open files, number patterns.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "EstadoLimpio.h"
#include "plataforma/ceder.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/ficheros.h"
#include "plataforma/formatos_numero.h"

namespace fs = std::filesystem;

namespace {

class Plataforma : public EstadoLimpio {};

// Pumping is throttled by elapsed time: a burst of 100000 calls, far under 15 ms, pumps at most
// once; after a 20 ms pause the next calls pump again.
TEST_F(Plataforma, CederBombeaSoloCuandoPasaElIntervalo) {
  int nBombeos = 0;
  gFijarBomba([&] { ++nBombeos; });
  for (int i = 0; i < 100000; ++i) gCederEventos();
  EXPECT_LE(nBombeos, 1);  // far less than 15 ms of work
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int i = 0; i < 1024; ++i) gCederEventos();
  EXPECT_GE(nBombeos, 1);

  nBombeos = 0;
  // With yielding forced, every call pumps: five calls, five pumps.
  gFijarCederSiempre(true);
  for (int i = 0; i < 5; ++i) gCederEventos();
  EXPECT_EQ(nBombeos, 5);
}

TEST_F(Plataforma, FicherosNumerados) {
  const fs::path ruta = fs::temp_directory_path() / ("zv_fichero_" + std::to_string(::getpid()));
  std::ofstream(ruta, std::ios::binary) << "abc";
  const int16_t n = gnAbrirFichero(ruta.string());
  const int16_t m = gnAbrirFichero(ruta.string());
  EXPECT_NE(n, m);
  // Byte positions start at 1: in the three-byte file 1 is 'a' and 3 is 'c', while 0 and 4 are out
  // of range.
  EXPECT_EQ(gnLeerByte(n, 1), 'a');
  EXPECT_EQ(gnLeerByte(n, 3), 'c');
  EXPECT_EQ(glLongitudFichero(n), 3);
  EXPECT_THROW(gnLeerByte(n, 4), ErrorEjecucion);
  EXPECT_THROW(gnLeerByte(n, 0), ErrorEjecucion);

  // Contents kept by a reader stay valid after every file is closed; reads by number fail.
  const ContenidoFichero datos = gDatosFichero(n);
  gCerrarTodosLosFicheros();
  EXPECT_FALSE(gbFicheroAbierto(n));
  // The kept contents outlive the close and are indexed from 0, unlike gnLeerByte; only the read
  // by number fails, with error 52.
  EXPECT_EQ((*datos)[1], 'b');
  try {
    gnLeerByte(n, 1);
    FAIL();
  } catch (const ErrorEjecucion& e) {
    EXPECT_EQ(e.numero, 52);
  }
  gCerrarFichero(n);  // closing a closed number is no error
  // Opening a file that does not exist throws instead of returning a number.
  EXPECT_THROW(gnAbrirFichero(ruta.string() + ".no"), ErrorEjecucion);
  fs::remove(ruta);
}

TEST_F(Plataforma, PatronesDeNumeros) {
  EXPECT_EQ(gsFormatoMiles(0), "0");
  EXPECT_EQ(gsFormatoMiles(999), "999");
  // Thousands are grouped with a dot.
  EXPECT_EQ(gsFormatoMiles(10000), "10.000");
  EXPECT_EQ(gsFormatoMiles(1234567), "1.234.567");
  EXPECT_EQ(gsFormatoCeros(617, 4), "0617");
  EXPECT_EQ(gsFormatoCeros(5, 2), "05");
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds, each field written with two digits.
  EXPECT_EQ(gsFormatoTiempo(3725), "01 h. 02 m. 05 s.");
  EXPECT_EQ(gsFormatoTiempo(0), "00 h. 00 m. 00 s.");
  EXPECT_EQ(gdRedondearPar(2.5), 2);
  EXPECT_EQ(gdRedondearPar(3.5), 4);
}

}  // namespace
