#include "ventanas/basInforme.h"

#include <QDateTime>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/formatos_numero.h"
#include "plataforma/recortar.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "plataforma/windows1252.h"

namespace {

constexpr const char* csFicheroInforme = "ZARVELIN.TXT";
constexpr const char* csFinLinea = "\r\n";
// Level-1 lines (date, time, the sub-headings) start in column 5, level-2 lines in column 10.
const std::string csSangria1(4, ' ');
const std::string csSangria2(9, ' ');

// A fixed text of the program (UTF-8) in the report's code page.
std::string W(const char* sTexto) { return gsAWindows1252(QString::fromUtf8(sTexto)); }

std::string NombreTipo(int16_t nTipo) {
  constexpr int16_t cnTipos = static_cast<int16_t>(std::size(csNombresTipos));
  return nTipo >= 0 && nTipo < cnTipos ? W(csNombresTipos[nTipo]) : std::string();
}

std::string NombreNivel(double dDistancia) {
  for (size_t i = 0; i < std::size(cdNiveles); ++i)
    if (cdNiveles[i] == dDistancia) return W(csNombresNiveles[i]);
  return {};
}

// A folder counts as usable when a listing of it finds at least one entry.
bool Usable(const std::string& sCarpeta) { return !gsBuscarFichero(sCarpeta + "*", 16 | 2).empty(); }

std::string ConBarra(std::string sCarpeta) {
  if (sCarpeta.empty() || sCarpeta.back() != '/') sCarpeta += '/';
  return sCarpeta;
}

std::string Motivo(int nError) {
  switch (nError) {
    case EACCES:
    case EPERM: return "no hay permiso para escribir en él";
    case EROFS: return "está en un disco de solo lectura";
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    case EISDIR: return "ese nombre es el de una carpeta";
    case ENOENT:
    case ENOTDIR: return "su carpeta no existe";
    default: return "error " + std::to_string(nError) + " del sistema";
  }
}

// Appends the bytes to the file, creating it when missing. On any failure the file is cut back
// to its former length (or removed, when this call created it) and the reason is given.
bool Anadir(const std::string& sRuta, const std::string& sBytes, std::string& sMotivo) {
  bool bCreado = true;
  int fd = ::open(sRuta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    bCreado = false;
    fd = ::open(sRuta.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  if (fd < 0) {
    sMotivo = Motivo(errno);
    return false;
  }
  struct stat st {};
  const bool bRegular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  int nError = 0;
  for (size_t nHecho = 0; nHecho < sBytes.size();) {
    const ssize_t n = ::write(fd, sBytes.data() + nHecho, sBytes.size() - nHecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      nError = n < 0 ? errno : EIO;
      break;
    }
    nHecho += static_cast<size_t>(n);
  }
  if (nError != 0 && bRegular && ::ftruncate(fd, st.st_size) != 0) {
    // Nothing more can be done: the reason already names the failure.
  }
  if (::close(fd) != 0 && nError == 0) nError = errno;
  if (nError != 0) {
    if (bCreado) ::unlink(sRuta.c_str());
    sMotivo = Motivo(nError);
    return false;
  }
  return true;
}

}  // namespace

std::string gsRegistroInforme(int64_t lMomento) {
  const QDateTime momento = QDateTime::fromSecsSinceEpoch(lMomento);
  std::string s;
  const auto linea = [&s](const std::string& sSangria, const std::string& sTexto) {
    s += sSangria + sTexto + csFinLinea;
  };
  linea("", W("Búsqueda"));
  linea(csSangria1, "Fecha:      " + momento.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
  linea(csSangria1, "Hora:       " + momento.toString(QStringLiteral("HH:mm")).toStdString());
  linea(csSangria1, "Busqueda 1:");
  linea(csSangria2, "Texto:             '" + gsBusquedaEsp1 + "'");
  linea(csSangria2, W("Tipo de búsqueda:  ") + NombreTipo(gnTipoBusqueda));
  linea(csSangria2, W("Nivel de búsqueda: ") + NombreNivel(gdDistanciaMaxima));
  linea(csSangria2, "Resultados:        " + gsFormatoMiles(gnCoincidencias1));
  if (gnPaso == 5) {
    linea(csSangria1, "Busqueda 2:");
    if (gsModo3 == "T") {
      linea(csSangria2, "Tema:              '" + gsTema + "'");
    } else {
      std::string sPalabras;
      for (int i = 1; i <= gnPalabras3 && i < static_cast<int>(gsPalabrasEsp3.size()); ++i)
        sPalabras += (i > 1 ? " " : "") + gsPalabrasEsp3[static_cast<size_t>(i)];
      linea(csSangria2, "Texto:             '" + sPalabras + "'");
    }
    linea(csSangria2, "Resultados:        " + gsFormatoMiles(gnCoincidencias3));
  }
  return s;
}

std::string gsCarpetaInforme() {
  // The user's home folder stands where the root of the program's drive stood, the program's
  // own folder where "C:\" stood.
  const char* sCasa = std::getenv("HOME");
  if (sCasa && *sCasa && Usable(ConBarra(sCasa))) return ConBarra(sCasa);
  const std::string sPrograma = ConBarra(gsCarpetaPrograma());
  return Usable(sPrograma) ? sPrograma : std::string();
}

void gGuardarInforme() {
  const std::string sCarpeta = gsCarpetaInforme();
  if (sCarpeta.empty()) {
    gMostrarAviso("Ha ocurrido un error al intentar escribir en la unidad '" + ConBarra(gsCarpetaPrograma()) + "'.");
    return;
  }
  const std::string sRuta = sCarpeta + csFicheroInforme;
  const bool bExiste = !gsBuscarFichero(sRuta).empty();
  const std::string sBytes = (bExiste ? std::string(csFinLinea) + csFinLinea : std::string()) +
                             gsRegistroInforme(glSegundosReloj());
  std::string sMotivo;
  if (!Anadir(sRuta, sBytes, sMotivo)) {
    gMostrarAviso("No se han podido guardar los datos de la búsqueda en el fichero '" + sRuta + "': " + sMotivo + ".");
    return;
  }
  gMostrarInformacion("Los datos de la búsqueda han sido guardados correctamente en el fichero '" +
                      gsRecortar(sRuta) + "'.");
}
