#include "ventanas/basInforme.h"

#include <QDateTime>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "hebreo/carpeta_usuario.h"
#include "plataforma/ficheros.h"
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

// Reasons of our own, beside the system's error numbers.
constexpr int cnNoEsFichero = -1;
constexpr int cnEnlaceAjeno = -2;
constexpr int cnEnlaceEnCarpetaCompartida = -3;
constexpr int cnFicheroAjenoEnCarpetaCompartida = -4;
constexpr int cnEnlaceSinDestino = -5;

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
    case cnNoEsFichero: return "no es un fichero corriente sino una tubería, un dispositivo o un socket";
    case cnEnlaceAjeno: return "es un enlace que ha puesto otro usuario";
    case cnEnlaceEnCarpetaCompartida: return "es un enlace en una carpeta que otros usuarios pueden cambiar";
    case cnFicheroAjenoEnCarpetaCompartida:
      return "es un fichero de otro usuario en una carpeta que otros usuarios pueden cambiar";
    case cnEnlaceSinDestino: return "es un enlace que no lleva a ningún fichero";
    default: return "error " + std::to_string(nError) + " del sistema";
  }
}

// Someone other than the user (and the administrator) can add, remove or rename entries of
// the folder.
bool CarpetaCompartida(const struct stat& carpeta) {
  const bool bDeOtro = carpeta.st_uid != ::geteuid() && carpeta.st_uid != 0;
  return bDeOtro || (carpeta.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A file that another user (not the administrator) owns, found in a folder others can change:
// it may have been put there to collect the user's records, so it is not written to.
bool AjenoEnCarpetaCompartida(const struct stat& fichero, int dirfd) {
  if (fichero.st_uid == ::geteuid() || fichero.st_uid == 0) return false;
  struct stat carpeta {};
  return ::fstat(dirfd, &carpeta) != 0 || CarpetaCompartida(carpeta);
}

// Opens the report in the folder dirfd for appending, creating it when missing. Only a regular
// file is opened, without blocking: a FIFO or a device named like the report would hold the
// program in open() or write somewhere else. A link is followed only when the user made it
// and nobody else can swap it, so that no one can steer the record into another file; in a
// folder others can change, another user's file is not written to either.
// Returns the descriptor, or -1 with the reason in nError.
int AbrirInforme(int dirfd, const char* sNombre, bool& bCreado, int& nError) {
  constexpr int cnModo = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  bCreado = true;
  int fd = ::openat(dirfd, sNombre, cnModo | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd >= 0 || errno != EEXIST) {
    nError = fd < 0 ? errno : 0;
    return fd;
  }
  bCreado = false;
  struct stat enlace {};
  if (::fstatat(dirfd, sNombre, &enlace, AT_SYMLINK_NOFOLLOW) != 0) {
    nError = errno;
    return -1;
  }
  int nSeguir = O_NOFOLLOW;
  if (S_ISLNK(enlace.st_mode)) {
    struct stat carpeta {};
    if (enlace.st_uid != ::geteuid()) {
      nError = cnEnlaceAjeno;
      return -1;
    }
    if (::fstat(dirfd, &carpeta) != 0 || CarpetaCompartida(carpeta)) {
      nError = cnEnlaceEnCarpetaCompartida;
      return -1;
    }
    nSeguir = 0;
  }
  // What the name leads to is looked at before it is opened, so that opening a device has no
  // effect of its own; what was opened is looked at again.
  struct stat destino {};
  if (::fstatat(dirfd, sNombre, &destino, nSeguir ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
    // The folder is there: what is missing is where the link leads (a removed file, a
    // missing folder on its way, or a link that leads back to itself).
    const bool bSinDestino = !nSeguir && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP);
    nError = bSinDestino ? cnEnlaceSinDestino : errno;
    return -1;
  }
  if (S_ISDIR(destino.st_mode)) {
    nError = EISDIR;
    return -1;
  }
  if (!S_ISREG(destino.st_mode)) {
    nError = cnNoEsFichero;
    return -1;
  }
  if (nSeguir && AjenoEnCarpetaCompartida(destino, dirfd)) {
    nError = cnFicheroAjenoEnCarpetaCompartida;
    return -1;
  }
  fd = ::openat(dirfd, sNombre, cnModo | nSeguir);
  if (fd < 0) {
    nError = errno == ELOOP || errno == ENXIO ? cnNoEsFichero : errno;
    return -1;
  }
  struct stat abierto {};
  if (::fstat(fd, &abierto) != 0 || !S_ISREG(abierto.st_mode)) {
    ::close(fd);
    nError = cnNoEsFichero;
    return -1;
  }
  // In a folder others can change, the name may have been swapped since it was looked at.
  if (nSeguir && AjenoEnCarpetaCompartida(abierto, dirfd)) {
    ::close(fd);
    nError = cnFicheroAjenoEnCarpetaCompartida;
    return -1;
  }
  nError = 0;
  return fd;
}

// Appends the bytes to the report in the folder sCarpeta (ending in "/"), creating it when
// missing. On any failure the file is cut back to its former length (or removed, when this
// call created it) and the reason is given.
bool Anadir(const std::string& sCarpeta, const std::string& sBytes, std::string& sMotivo) {
  const int dirfd = ::open(sCarpeta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dirfd < 0) {
    sMotivo = Motivo(errno);
    return false;
  }
  bool bCreado = false;
  int nError = 0;
  const int fd = AbrirInforme(dirfd, csFicheroInforme, bCreado, nError);
  if (fd < 0) {
    ::close(dirfd);
    sMotivo = Motivo(nError);
    return false;
  }
  struct stat st {};
  const bool bRegular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  nError = gnEscribirTodo(fd, sBytes);
  if (nError != 0 && bRegular && ::ftruncate(fd, st.st_size) != 0) {
    // Nothing more can be done: the reason already names the failure.
  }
  if (::close(fd) != 0 && nError == 0) nError = errno;
  if (nError != 0) {
    if (bCreado) ::unlinkat(dirfd, csFicheroInforme, 0);
    ::close(dirfd);
    sMotivo = Motivo(nError);
    return false;
  }
  ::close(dirfd);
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

std::string gsCarpetaInforme() { return gCarpetaUsuario().sRuta; }

void gGuardarInforme() {
  const std::string sCarpeta = gsCarpetaInforme();
  if (sCarpeta.empty()) {
    std::string sPrograma = gsCarpetaPrograma();
    if (sPrograma.empty() || sPrograma.back() != '/') sPrograma += '/';
    gMostrarAviso("Ha ocurrido un error al intentar escribir en la unidad '" + sPrograma + "'.");
    return;
  }
  const std::string sRuta = sCarpeta + csFicheroInforme;
  const bool bExiste = !gsBuscarFichero(sRuta).empty();
  const std::string sBytes = (bExiste ? std::string(csFinLinea) + csFinLinea : std::string()) +
                             gsRegistroInforme(glSegundosReloj());
  std::string sMotivo;
  if (!Anadir(sCarpeta, sBytes, sMotivo)) {
    gMostrarAviso("No se han podido guardar los datos de la búsqueda en el fichero '" + sRuta + "': " + sMotivo + ".");
    return;
  }
  gMostrarInformacion("Los datos de la búsqueda han sido guardados correctamente en el fichero '" +
                      gsRecortar(sRuta) + "'.");
}
