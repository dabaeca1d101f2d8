#include "datos/preparacion.h"

#include <swversion.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "datos/bloqueo.h"
#include "datos/borrar_carpeta.h"
#include "datos/colocar_carpeta.h"
#include "datos/diccionario_strong.h"
#include "datos/escritura.h"
#include "datos/ficheros_datos.h"
#include "datos/ilustraciones.h"
#include "datos/lexico.h"
#include "datos/motivo_carpeta.h"
#include "datos/paginas_lexico.h"
#include "datos/reina_valera.h"
#include "datos/sello.h"
#include "datos/texto_hebreo.h"

namespace {

// Raise it whenever the files produced change for a reason the stamp cannot see.
constexpr const char* csVersionDatos = "2";
// How every stamp this tool writes begins: a folder whose SELLO.TXT begins so is one it made.
constexpr const char* csInicioSello = "datos ";

// Where every file comes from and under which licence, for whoever receives the folder.
constexpr const char* csFuentesYLicencias =
    "Fuentes y licencias:\n"
    "  BIBLIA, INFO/L?H.TXT: Open Scriptures Hebrew Bible (bibledit-data): texto del WLC, dominio público; "
    "morfología OSHB, CC BY 4.0\n"
    "  INFO/L?E.TXT: Reina-Valera 1909, módulo SWORD spaRV1909eb (sword-text-sparv), dominio público\n"
    "  INFO/LEXICO_*.RTF: generadas de la Reina-Valera 1909 (spaRV1909eb, dominio público, con sus números de "
    "Strong) y de HebrewStrong.xml del Open Scriptures Hebrew Lexicon (bibledit-data): CC BY 4.0, Open Scriptures "
    "Hebrew Bible Project; el texto del diccionario de Strong es de dominio público\n"
    "  INFO/ILUS_*.BMP: dibujadas con la fuente Stam Ashkenaz CLM (culmus), GPL 2 con excepción para fuentes\n"
    "  AYUDA/AYUDA_*.RTF: escritas para el programa (datos/ayuda)\n";

constexpr int cnPaginasAyuda = 6;

const char* const caLibrosOsis[5] = {"Gen", "Exod", "Lev", "Num", "Deut"};
constexpr int caCapitulos[5] = {50, 40, 27, 36, 34};

QString FicheroOsis(const FuentesDatos& fuentes, int nLibro) {
  return QDir(fuentes.sCarpetaOsis).filePath(QString(caLibrosOsis[nLibro]) + ".xml");
}

QString PaginaAyuda(int nTema) { return QString("AYUDA_%1.RTF").arg(nTema, 2, 10, QChar('0')); }

std::string Cabecera(const FuentesDatos& fuentes, const QString& sHerramienta) {
  QStringList ficheros{sHerramienta, fuentes.sFicheroFuente};
  for (int nLibro = 0; nLibro < 5; ++nLibro) ficheros << FicheroOsis(fuentes, nLibro);
  ficheros << fuentes.sDiccionarioStrong;
  for (int nTema = 0; nTema < cnPaginasAyuda; ++nTema) ficheros << QDir(fuentes.sCarpetaAyuda).filePath(PaginaAyuda(nTema));
  const QDir sword(QString::fromStdString(fuentes.sCarpetaSword));
  ficheros << sword.filePath(QString("mods.d/%1.conf").arg(csModuloReinaValera));
  const QDir modulo(sword.filePath(QString("modules/texts/ztext/") + csModuloReinaValera));
  for (const QString& sNombre : modulo.entryList(QDir::Files, QDir::Name)) ficheros << modulo.filePath(sNombre);
  return std::string(csInicioSello) + csVersionDatos + ", Qt " + qVersion() + ", SWORD " +
         sword::SWVersion::currentVersion.getText() + "\n" + csFuentesYLicencias + gsDescribirFicheros(ficheros);
}

// The reader lists a fixed number of chapters per book: sources that differ are refused.
void ComprobarCapitulos(const Libro& libro, int nLibro, const char* sIdioma) {
  int nCapitulo = 0;
  bool bEnOrden = true;
  for (const Versiculo& versiculo : libro) {
    bEnOrden = bEnOrden && (versiculo.nCapitulo == nCapitulo || versiculo.nCapitulo == nCapitulo + 1);
    nCapitulo = versiculo.nCapitulo;
  }
  if (!bEnOrden || nCapitulo != caCapitulos[nLibro]) {
    throw std::runtime_error(std::string("el texto ") + sIdioma + " del libro " + caLibrosOsis[nLibro] +
                             " no trae los capítulos 1 a " + std::to_string(caCapitulos[nLibro]) + " en orden");
  }
}

Libro LeerLibroHebreo(const FuentesDatos& fuentes, int nLibro) {
  QFile fichero(FicheroOsis(fuentes, nLibro));
  if (!fichero.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("no se puede leer " + fichero.fileName().toStdString() + " (paquete bibledit-data)");
  }
  try {
    return gLeerLibroOsis(fichero);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fichero.fileName().toStdString() + ": " + e.what());
  }
}

// The help pages are written by hand in datos/ayuda; they go into the folder unchanged.
void CopiarAyuda(const QDir& ayuda, const FuentesDatos& fuentes) {
  for (int nTema = 0; nTema < cnPaginasAyuda; ++nTema) {
    QFile fuente(QDir(fuentes.sCarpetaAyuda).filePath(PaginaAyuda(nTema)));
    if (!fuente.open(QIODevice::ReadOnly)) throw std::runtime_error("no se puede leer " + fuente.fileName().toStdString());
    gEscribirFichero(ayuda.filePath(PaginaAyuda(nTema)), fuente.readAll().toStdString());
  }
}

// The lexicon's 27 pages from the Strong's numbers of the Spanish text and the dictionary.
size_t EscribirLexico(const QDir& info, const FuentesDatos& fuentes) {
  QFile fichero(fuentes.sDiccionarioStrong);
  if (!fichero.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("no se puede leer " + fichero.fileName().toStdString() + " (paquete bibledit-data)");
  }
  std::unordered_map<int, LemaHebreo> diccionario;
  try {
    diccionario = gLeerDiccionarioStrong(fichero);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fichero.fileName().toStdString() + ": " + e.what());
  }

  Lexico lexico;
  for (const QString& sOsis : gaReinaValeraOsis(fuentes.sCarpetaSword)) {
    for (const FraseTraducida& frase : gaFrasesTraducidas(sOsis)) lexico.Anadir(frase);
  }
  size_t nEntradas = 0;
  for (const char16_t* sLetra : caLetrasLexico) {
    const QString sLetraPagina = QString::fromUtf16(sLetra);
    const std::vector<EntradaLexico> entradas = lexico.Entradas(sLetraPagina);
    nEntradas += entradas.size();
    gEscribirFichero(info.filePath(gsFicheroLexico(sLetraPagina)),
                     gsPaginaLexico(sLetraPagina, entradas, diccionario));
  }
  return nEntradas;
}

// Creates the folder sNombre in carpeta; when it cannot, says why.
void CrearCarpeta(const QDir& carpeta, const QString& sNombre) {
  if (::mkdir(QFile::encodeName(carpeta.filePath(sNombre)).constData(), 0777) != 0) {
    throw std::runtime_error("no se pueden crear las carpetas en " + carpeta.path().toStdString() + ": " +
                             gsMotivoCarpeta(QFile::encodeName(carpeta.path()), errno));
  }
}

// Everything the program reads, written into the empty folder sCarpeta.
ResumenPreparacion PrepararEn(const QDir& carpeta, const FuentesDatos& fuentes) {
  for (const char* sNombre : {"BIBLIA", "INFO", "AYUDA"}) CrearCarpeta(carpeta, sNombre);
  const QDir biblia(carpeta.filePath("BIBLIA"));
  const QDir info(carpeta.filePath("INFO"));
  ResumenPreparacion resumen;

  std::string sLetras;
  for (int nLibro = 0; nLibro < 5; ++nLibro) {
    const Libro libro = LeerLibroHebreo(fuentes, nLibro);
    ComprobarCapitulos(libro, nLibro, "hebreo");
    const std::string sLetrasLibro = gsLetrasDelLibro(libro);
    resumen.aLetrasLibro[nLibro] = sLetrasLibro.size();
    sLetras += sLetrasLibro;
    gEscribirFichero(info.filePath(QString("L%1H.TXT").arg(nLibro + 1)), gsFicheroLibro(libro, gsLineaHebrea));
  }
  gEscribirFichero(biblia.filePath("PENTA.H"), sLetras);
  const auto aPosiciones = gaFicherosPosiciones(sLetras);
  for (int i = 0; i < cnCodigos; ++i) {
    gEscribirFichero(biblia.filePath(QString("%1.H").arg(cnPrimerCodigo + i)), aPosiciones[i]);
  }

  const std::vector<Libro> espanol = gLeerReinaValera(fuentes.sCarpetaSword);
  for (int nLibro = 0; nLibro < 5; ++nLibro) {
    ComprobarCapitulos(espanol[nLibro], nLibro, "español");
    gEscribirFichero(info.filePath(QString("L%1E.TXT").arg(nLibro + 1)),
                     gsFicheroLibro(espanol[nLibro], gsLineaEspanola));
  }

  for (int n = 1; n <= cnIlustraciones; ++n) {
    const QString sRuta = info.filePath(QString("ILUS_%1.BMP").arg(n, 2, 10, QChar('0')));
    // Drawn into memory and written checked: the picture writer does not see a full disk.
    QByteArray bmp;
    QBuffer memoria(&bmp);
    if (!memoria.open(QIODevice::WriteOnly) || !gImagenIlustracion(n, fuentes.sFicheroFuente).save(&memoria, "BMP")) {
      throw std::runtime_error("no se puede dibujar " + sRuta.toStdString());
    }
    gEscribirFichero(sRuta, bmp.toStdString());
  }
  resumen.nEntradasLexico = EscribirLexico(info, fuentes);
  CopiarAyuda(QDir(carpeta.filePath("AYUDA")), fuentes);
  return resumen;
}

// Whether a link may be followed: only when nobody but the user and root could have put it
// there or can swap it, that is, when it is theirs, in a folder of theirs that others may
// not write to, or only with the sticky bit, which leaves each entry to its owner. Empty when
// it may; why not, otherwise.
std::string Desconfianza(const struct stat& enlace, const struct stat& carpeta) {
  const auto deConfianza = [](uid_t uDueno) { return uDueno == ::geteuid() || uDueno == 0; };
  if (!deConfianza(enlace.st_uid)) return "es un enlace de otro usuario";
  if (!deConfianza(carpeta.st_uid) || ((carpeta.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(carpeta.st_mode & S_ISVTX)))
    return "es un enlace en una carpeta que otros usuarios pueden cambiar";
  return {};
}

// The path as the system takes it: absolute, without a trailing slash, with a "." or ".."
// at its end resolved.
QByteArray Absoluta(const QByteArray& dado) {
  QByteArray ruta = dado;
  if (!ruta.startsWith('/')) {
    char* sActual = ::getcwd(nullptr, 0);
    if (!sActual) throw std::runtime_error(std::string("no se puede saber la carpeta actual: ") + std::strerror(errno));
    ruta = QByteArray(sActual) + '/' + ruta;
    std::free(sActual);
  }
  while (ruta.size() > 1 && ruta.endsWith('/')) ruta.chop(1);
  const QByteArray nombre = ruta.mid(ruta.lastIndexOf('/') + 1);
  if (nombre.isEmpty() || nombre == "." || nombre == "..") {
    char* sReal = ::realpath(ruta.constData(), nullptr);
    if (!sReal) throw std::runtime_error(dado.toStdString() + ": " + std::strerror(errno));
    ruta = sReal;
    std::free(sReal);
  }
  return ruta;
}

// The folder to prepare. One reached through links is prepared where they lead, and the
// links stay, when every link on the way is one the user can trust (see Desconfianza). A
// link someone else could have put or changed is refused: following it would replace a
// folder of their choosing.
QByteArray CarpetaDestino(const QByteArray& dado, const QByteArray& sRuta) {
  struct stat st {};
  if (::lstat(sRuta.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return sRuta;
  const auto noLleva = [&] {
    return std::runtime_error(dado.toStdString() + " es un enlace que no lleva a ninguna carpeta: no se toca nada");
  };
  // From the folder of the first link, as the system reaches it, each name is looked at by
  // itself, so that every link on the way, in the last name or in a folder's, is met.
  const qsizetype nBarra = sRuta.lastIndexOf('/');
  char* sReal = ::realpath(nBarra == 0 ? "/" : sRuta.left(nBarra).constData(), nullptr);
  if (!sReal) throw noLleva();
  std::string sHecha = sReal;
  std::free(sReal);
  std::vector<std::string> pendientes{sRuta.mid(nBarra + 1).toStdString()};  // next last
  int nEnlaces = 0;
  while (!pendientes.empty()) {
    const std::string sNombre = pendientes.back();
    pendientes.pop_back();
    if (sNombre.empty() || sNombre == ".") continue;
    if (sNombre == "..") {
      sHecha = sHecha.substr(0, std::max<size_t>(1, sHecha.rfind('/')));
      continue;
    }
    const std::string sSiguiente = (sHecha == "/" ? "" : sHecha) + "/" + sNombre;
    struct stat enlace {}, carpeta {};
    if (::lstat(sSiguiente.c_str(), &enlace) != 0) throw noLleva();
    if (!S_ISLNK(enlace.st_mode)) {
      sHecha = sSiguiente;
      continue;
    }
    if (::stat(sHecha.c_str(), &carpeta) != 0) throw noLleva();
    const std::string sMotivo = Desconfianza(enlace, carpeta);
    if (!sMotivo.empty()) {
      const std::string sCual = nEnlaces == 0 ? dado.toStdString() : dado.toStdString() + " lleva a " + sSiguiente + ", que";
      throw std::runtime_error(sCual + " " + sMotivo + ": no se prepara la carpeta a la que lleva");
    }
    if (++nEnlaces > 40) throw noLleva();
    std::string sDestinoEnlace(static_cast<size_t>(enlace.st_size) + 1, '\0');
    const ssize_t nLargo = ::readlink(sSiguiente.c_str(), sDestinoEnlace.data(), sDestinoEnlace.size());
    if (nLargo <= 0 || static_cast<size_t>(nLargo) >= sDestinoEnlace.size()) throw noLleva();
    sDestinoEnlace.resize(static_cast<size_t>(nLargo));
    if (sDestinoEnlace[0] == '/') sHecha = "/";
    for (size_t nFin = sDestinoEnlace.size(); nFin != std::string::npos && nFin > 0;) {
      const size_t nBarraEnlace = sDestinoEnlace.rfind('/', nFin - 1);
      const size_t nInicio = nBarraEnlace == std::string::npos ? 0 : nBarraEnlace + 1;
      pendientes.push_back(sDestinoEnlace.substr(nInicio, nFin - nInicio));
      nFin = nBarraEnlace;
    }
  }
  if (::stat(sHecha.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw noLleva();
  return QByteArray::fromStdString(sHecha);
}

// Only a folder that does not exist, an empty one or one this tool prepared (its stamp)
// may be prepared: anything else would be replaced by the data, and what was there lost.
// sNombrada is how the messages name it.
void ComprobarDestino(const QByteArray& destino, const std::string& sNombrada) {
  const std::string sNoSeToca = ": no se toca nada. Solo se prepara una carpeta que no existe, una vacía o una que "
                                "ya preparó esta herramienta (con su " + std::string(csFicheroSello) + ")";
  struct stat st {};
  if (::lstat(destino.constData(), &st) != 0) {
    const int nError = errno;
    if (nError == ENOENT) return;
    throw std::runtime_error("no se puede ver " + sNombrada + ": " +
                             (nError == ENOTDIR  ? std::string("una carpeta del camino es un fichero")
                              : nError == EACCES ? std::string("no hay permiso para entrar en una carpeta del camino")
                                                 : std::strerror(nError)));
  }
  if (S_ISREG(st.st_mode)) throw std::runtime_error(sNombrada + " es un fichero, no una carpeta" + sNoSeToca);
  if (!S_ISDIR(st.st_mode)) throw std::runtime_error(sNombrada + " no es una carpeta" + sNoSeToca);
  const int fd = ::open(destino.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* carpeta = fd < 0 ? nullptr : ::fdopendir(fd);
  if (!carpeta) {
    const int nError = errno;
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("no se puede ver qué hay en " + sNombrada + ": " +
                             (nError == EACCES ? std::string("no hay permiso para leerla") : std::strerror(nError)));
  }
  bool bVacia = true;
  while (const dirent* entrada = ::readdir(carpeta)) {
    if (std::strcmp(entrada->d_name, ".") != 0 && std::strcmp(entrada->d_name, "..") != 0) {
      bVacia = false;
      break;
    }
  }
  bool bSello = false;
  if (!bVacia) {
    const int fdSello = ::openat(::dirfd(carpeta), csFicheroSello, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat sello {};
    char aInicio[8] = {};
    const size_t nInicio = std::strlen(csInicioSello);
    bSello = fdSello >= 0 && ::fstat(fdSello, &sello) == 0 && S_ISREG(sello.st_mode) &&
             ::read(fdSello, aInicio, nInicio) == static_cast<ssize_t>(nInicio) &&
             std::memcmp(aInicio, csInicioSello, nInicio) == 0;
    if (fdSello >= 0) ::close(fdSello);
  }
  ::closedir(carpeta);
  if (!bVacia && !bSello) {
    throw std::runtime_error(sNombrada + " no es una carpeta de datos de esta herramienta: tiene otras cosas y no su " +
                             csFicheroSello + sNoSeToca);
  }
}

// Creates the folder and those above it that are missing.
void CrearCamino(const QByteArray& carpeta, const QByteArray& compilacion) {
  for (qsizetype nBarra = carpeta.indexOf('/', 1);; nBarra = carpeta.indexOf('/', nBarra + 1)) {
    const QByteArray parte = nBarra < 0 ? carpeta : carpeta.left(nBarra);
    if (::mkdir(parte.constData(), 0777) != 0 && errno != EEXIST) {
      const qsizetype nArriba = parte.lastIndexOf('/');
      throw std::runtime_error("no se puede crear " + parte.toStdString() + ": " +
                               gsMotivoCarpeta(nArriba == 0 ? QByteArray("/") : parte.left(nArriba), errno, compilacion));
    }
    if (nBarra < 0) break;
  }
}

// A folder for Qt's file classes, which take paths as text. A path whose bytes are not text
// (a name in another encoding) would come back from the text as other bytes, and the data
// would go to another folder: such a folder is reached through the system's name for it
// while it is open, and messages get its own path back.
class CarpetaQt {
 public:
  explicit CarpetaQt(const QByteArray& ruta) : ruta_(ruta) {
    if (QFile::encodeName(QFile::decodeName(ruta)) == ruta) {
      sRuta_ = QFile::decodeName(ruta);
      return;
    }
    fd_ = ::open(ruta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0) sRuta_ = QString("/proc/self/fd/%1").arg(fd_);
  }
  ~CarpetaQt() {
    if (fd_ >= 0) ::close(fd_);
  }
  CarpetaQt(const CarpetaQt&) = delete;
  CarpetaQt& operator=(const CarpetaQt&) = delete;
  // Empty when the folder cannot be reached.
  const QString& ruta() const { return sRuta_; }
  std::string Mensaje(std::string sMensaje) const {
    if (fd_ < 0) return sMensaje;
    const std::string sAlias = sRuta_.toStdString();
    for (size_t n = sMensaje.find(sAlias); n != std::string::npos; n = sMensaje.find(sAlias, n)) {
      const size_t nFin = n + sAlias.size();
      if (nFin < sMensaje.size() && std::isdigit(static_cast<unsigned char>(sMensaje[nFin]))) {
        n = nFin;
        continue;
      }
      sMensaje.replace(n, sAlias.size(), ruta_.toStdString());
      n += static_cast<size_t>(ruta_.size());
    }
    return sMensaje;
  }

 private:
  QByteArray ruta_;
  QString sRuta_;
  int fd_ = -1;
};

}  // namespace

FuentesDatos gFuentesInstaladas() {
  FuentesDatos fuentes;
  fuentes.sFicheroFuente = csFuenteIlustraciones;
  fuentes.sCarpetaAyuda = ZV_CARPETA_AYUDA;
  return fuentes;
}

ResumenPreparacion gPrepararDatos(const QByteArray& dado, const FuentesDatos& fuentes, const QString& sHerramienta,
                                  const std::function<void(const std::string&)>& fAviso) {
  const QByteArray absoluta = Absoluta(dado);
  const QByteArray destino = CarpetaDestino(dado, absoluta);
  const qsizetype nBarra = destino.lastIndexOf('/');
  const QByteArray padre = nBarra == 0 ? QByteArray("/") : destino.left(nBarra);
  const QByteArray nombre = destino.mid(nBarra + 1);
  const std::string sNombrada =
      destino == absoluta ? dado.toStdString() : dado.toStdString() + " (lleva a " + destino.toStdString() + ")";
  if (nombre.isEmpty()) throw std::runtime_error(sNombrada + " no es una carpeta de datos: no se toca nada");
  // Looked at before anything is made beside it, and again once the lock is taken: another
  // run may have changed it meanwhile.
  ComprobarDestino(destino, sNombrada);
  const QByteArray compilacion = QFile::encodeName(QFileInfo(sHerramienta).absolutePath());
  CrearCamino(padre, compilacion);

  const BloqueoPreparacion bloqueo(destino, fAviso, compilacion);
  ComprobarDestino(destino, sNombrada);

  // Leftovers of runs that were killed before they could clean up, removed on every run,
  // also when the folder is current. Others may write to the parent folder: whatever bears
  // such a name is removed, a link as itself. One that cannot be removed (another user's, a
  // folder made read-only) is named with the reason, every time.
  const QByteArray prefijo = nombre + ".preparando-";
  QByteArrayList restos;
  if (DIR* carpeta = ::opendir(padre.constData())) {
    while (const dirent* entrada = ::readdir(carpeta)) {
      if (QByteArray(entrada->d_name).startsWith(prefijo)) restos << (nBarra == 0 ? "" : padre) + '/' + entrada->d_name;
    }
    ::closedir(carpeta);
  }
  for (const QByteArray& resto : restos) {
    const std::string sMotivo = gsBorrarSinSeguirEnlaces(resto);
    if (!sMotivo.empty() && fAviso) {
      fAviso("no se puede borrar " + resto.toStdString() + ", resto de una preparación interrumpida (" + sMotivo +
             "): queda ahí hasta que se borre a mano");
    }
  }

  const std::string sCabecera = Cabecera(fuentes, sHerramienta);
  struct stat st {};
  if (::lstat(destino.constData(), &st) == 0) {
    const CarpetaQt actual(destino);
    if (!actual.ruta().isEmpty() && gbCarpetaAlDia(actual.ruta(), sCabecera)) return ResumenPreparacion{true, {}, 0};
  }

  QByteArray temporal = (nBarra == 0 ? QByteArray() : padre) + '/' + prefijo + "XXXXXX";
  if (!::mkdtemp(temporal.data())) {
    throw std::runtime_error("no se puede crear una carpeta temporal en " + padre.toStdString() + ": " +
                             gsMotivoCarpeta(padre, errno, compilacion));
  }
  // Removed at the end, whatever happens, without following a link: after the exchange it
  // holds the old folder.
  const struct Borrar {
    QByteArray ruta;
    ~Borrar() { gsBorrarSinSeguirEnlaces(ruta); }
  } borrar{temporal};
  // A temporary folder is private; the data folder is an ordinary one, as the user's umask
  // makes new folders. Never its parent's: under a world-writable parent (/tmp) anyone could
  // then change the letters.
  const mode_t nMascara = ::umask(0);
  ::umask(nMascara);
  if (::chmod(temporal.constData(), 0777 & ~nMascara) != 0)
    throw std::runtime_error("no se pueden fijar los permisos de " + temporal.toStdString());
  ResumenPreparacion resumen;
  {
    const CarpetaQt nueva(temporal);
    try {
      if (nueva.ruta().isEmpty()) throw std::runtime_error("no se puede abrir " + temporal.toStdString());
      resumen = PrepararEn(QDir(nueva.ruta()), fuentes);
      gEscribirSello(nueva.ruta(), sCabecera);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(nueva.Mensaje(e.what()));
    }
  }
  gColocarCarpeta(temporal, destino);
  return resumen;
}
