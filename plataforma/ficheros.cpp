#include "ficheros.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include "error_ejecucion.h"

namespace {
std::map<int16_t, ContenidoFichero> gAbiertos;

const ContenidoFichero& abierto(int16_t nFichero) {
  const auto it = gAbiertos.find(nFichero);
  if (it == gAbiertos.end())
    throw ErrorEjecucion(errores::cnFicheroIncorrecto, "Nombre o número de archivo incorrecto");
  return it->second;
}

// Numbers are not handed out again at once: a reader that kept a number whose file was
// closed (and another opened) must find it closed, not someone else's file.
int16_t gnUltimoNumero = 0;

int16_t numeroLibre() {
  do {
    gnUltimoNumero = static_cast<int16_t>(gnUltimoNumero == INT16_MAX ? 1 : gnUltimoNumero + 1);
  } while (gAbiertos.count(gnUltimoNumero));
  return gnUltimoNumero;
}
}  // namespace

int16_t gnAbrirFichero(const std::string& sRuta, int64_t lMaximo) {
  struct stat st {};
  if (stat(sRuta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw ErrorEjecucion(errores::cnFicheroNoEncontrado, "No se ha encontrado el archivo");
  std::ifstream f(sRuta, std::ios::binary);
  if (!f) throw ErrorEjecucion(errores::cnAccesoRuta, "Error de acceso a la ruta o al archivo");
  auto datos = std::make_shared<std::vector<uint8_t>>();
  if (lMaximo >= static_cast<int64_t>(st.st_size)) {
    datos->reserve(static_cast<size_t>(st.st_size));
    datos->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } else {
    datos->resize(static_cast<size_t>(std::max<int64_t>(lMaximo, 0)));
    f.read(reinterpret_cast<char*>(datos->data()), static_cast<std::streamsize>(datos->size()));
    datos->resize(static_cast<size_t>(f.gcount()));
  }
  const int16_t n = numeroLibre();
  gAbiertos[n] = std::move(datos);
  return n;
}

bool gbFicheroAbierto(int16_t nFichero) { return gAbiertos.count(nFichero) != 0; }

ContenidoFichero gDatosFichero(int16_t nFichero) { return abierto(nFichero); }

uint8_t gnLeerByte(int16_t nFichero, int64_t lPosicion) {
  const auto& datos = *abierto(nFichero);
  if (lPosicion < 1 || lPosicion > static_cast<int64_t>(datos.size()))
    throw ErrorEjecucion(errores::cnLecturaTrasFinal, "Se ha leído más allá del final del archivo");
  return datos[static_cast<size_t>(lPosicion - 1)];
}

int64_t glLongitudFichero(int16_t nFichero) { return static_cast<int64_t>(abierto(nFichero)->size()); }

void gCerrarFichero(int16_t nFichero) { gAbiertos.erase(nFichero); }

void gCerrarTodosLosFicheros() { gAbiertos.clear(); }

int64_t glLongitudRuta(const std::string& sRuta) {
  struct stat st {};
  if (stat(sRuta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw ErrorEjecucion(errores::cnFicheroNoEncontrado, "No se ha encontrado el archivo");
  return static_cast<int64_t>(st.st_size);
}
