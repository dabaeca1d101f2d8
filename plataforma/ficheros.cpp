#include "ficheros.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "error_ejecucion.h"
#include "formatos_numero.h"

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

// The file into datos, whose storage is reused: one read for a regular file, never more bytes
// than the file had when it was opened. With bTruncar only its first lMaximo bytes are read;
// otherwise a file of more than lMaximo bytes is not read at all: a data file far larger than
// its format allows is damaged, and would otherwise take as much memory as its length says.
// The failures name the file: the user must know which one to mend.
void leerEntero(const std::string& sRuta, std::vector<uint8_t>& datos, int64_t lMaximo, bool bTruncar) {
  struct stat st {};
  if (stat(sRuta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw ErrorEjecucion(errores::cnFicheroNoEncontrado, "No se ha encontrado el archivo " + sRuta);
  if (!bTruncar && st.st_size > lMaximo)
    throw ErrorEjecucion(errores::cnFormatoNoValido,
                         "El fichero de datos " + sRuta + " está dañado: tiene " +
                             gsFormatoMiles(static_cast<double>(st.st_size)) + " bytes, y no puede pasar de " +
                             gsFormatoMiles(static_cast<double>(lMaximo)));
  const int nDescriptor = ::open(sRuta.c_str(), O_RDONLY | O_CLOEXEC);
  if (nDescriptor < 0) throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede leer el archivo " + sRuta);
  datos.resize(static_cast<size_t>(std::clamp<int64_t>(lMaximo, 0, st.st_size)));
  size_t nLeidos = 0;
  bool bFallo = false;
  while (nLeidos < datos.size()) {
    const ssize_t n = ::read(nDescriptor, datos.data() + nLeidos, datos.size() - nLeidos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      bFallo = n < 0;
      break;
    }
    nLeidos += static_cast<size_t>(n);
  }
  ::close(nDescriptor);
  if (bFallo) throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede leer el archivo " + sRuta);
  datos.resize(nLeidos);  // a file cut short meanwhile
}

int16_t registrar(ContenidoFichero datos) {
  const int16_t n = numeroLibre();
  gAbiertos[n] = std::move(datos);
  return n;
}
}  // namespace

int16_t gnAbrirFichero(const std::string& sRuta, int64_t lMaximo) {
  auto datos = std::make_shared<std::vector<uint8_t>>();
  leerEntero(sRuta, *datos, lMaximo, true);
  return registrar(std::move(datos));
}

int16_t gnAbrirDatos(const std::string& sRuta, int64_t lMaximo) {
  auto datos = std::make_shared<std::vector<uint8_t>>();
  leerEntero(sRuta, *datos, lMaximo, false);
  return registrar(std::move(datos));
}

int16_t gnAbrirDatos(const std::string& sRuta, int64_t lMaximo, std::shared_ptr<std::vector<uint8_t>>& pBufer) {
  // Someone may still read what the buffer holds: then it is left to them.
  if (!pBufer || pBufer.use_count() > 1) pBufer = std::make_shared<std::vector<uint8_t>>();
  leerEntero(sRuta, *pBufer, lMaximo, false);
  return registrar(pBufer);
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
    throw ErrorEjecucion(errores::cnFicheroNoEncontrado, "No se ha encontrado el archivo " + sRuta);
  return static_cast<int64_t>(st.st_size);
}

int gnEscribirTodo(int fd, const std::string& sBytes) {
  for (size_t nHecho = 0; nHecho < sBytes.size();) {
    const ssize_t n = ::write(fd, sBytes.data() + nHecho, sBytes.size() - nHecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    nHecho += static_cast<size_t>(n);
  }
  return 0;
}
