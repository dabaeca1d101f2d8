#include "datos/preparacion.h"

#include <swversion.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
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
  return std::string("datos ") + csVersionDatos + ", Qt " + qVersion() + ", SWORD " +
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
                             gsMotivoCarpeta(carpeta.path(), errno));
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

// The folder to prepare. One reached through links is prepared where they lead, and the
// links stay, when every link on the way is one the user can trust (see Desconfianza). A
// link someone else could have put or changed is refused: following it would replace a
// folder of their choosing.
QString CarpetaDestino(const QString& sDestino) {
  const QString sRuta = QFileInfo(sDestino).absoluteFilePath();
  struct stat st {};
  if (::lstat(QFile::encodeName(sRuta).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return sRuta;
  const auto noLleva = [&] {
    return std::runtime_error(sDestino.toStdString() + " es un enlace que no lleva a ninguna carpeta");
  };
  // From the folder of the first link, as the system reaches it, each name is looked at by
  // itself, so that every link on the way, in the last name or in a folder's, is met.
  std::string sHecha = QFile::encodeName(QFileInfo(QFileInfo(sRuta).path()).canonicalFilePath()).toStdString();
  if (sHecha.empty()) throw noLleva();
  std::vector<std::string> pendientes{QFile::encodeName(QFileInfo(sRuta).fileName()).toStdString()};  // next last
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
      const std::string sEnlace = QFile::decodeName(QByteArray::fromStdString(sSiguiente)).toStdString();
      const std::string sCual = nEnlaces == 0 ? sDestino.toStdString()
                                              : sDestino.toStdString() + " lleva a " + sEnlace + ", que";
      throw std::runtime_error(sCual + " " + sMotivo + ": no se prepara la carpeta a la que lleva");
    }
    if (++nEnlaces > 40) throw noLleva();
    std::string sDestinoEnlace(static_cast<size_t>(enlace.st_size) + 1, '\0');
    const ssize_t nLargo = ::readlink(sSiguiente.c_str(), sDestinoEnlace.data(), sDestinoEnlace.size());
    if (nLargo <= 0 || static_cast<size_t>(nLargo) >= sDestinoEnlace.size()) throw noLleva();
    sDestinoEnlace.resize(static_cast<size_t>(nLargo));
    if (sDestinoEnlace[0] == '/') sHecha = "/";
    for (size_t nFin = sDestinoEnlace.size(); nFin != std::string::npos && nFin > 0;) {
      const size_t nBarra = sDestinoEnlace.rfind('/', nFin - 1);
      const size_t nInicio = nBarra == std::string::npos ? 0 : nBarra + 1;
      pendientes.push_back(sDestinoEnlace.substr(nInicio, nFin - nInicio));
      nFin = nBarra;
    }
  }
  if (::stat(sHecha.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw noLleva();
  return QFile::decodeName(QByteArray::fromStdString(sHecha));
}

}  // namespace

FuentesDatos gFuentesInstaladas() {
  FuentesDatos fuentes;
  fuentes.sFicheroFuente = csFuenteIlustraciones;
  fuentes.sCarpetaAyuda = ZV_CARPETA_AYUDA;
  return fuentes;
}

ResumenPreparacion gPrepararDatos(const QString& sDestino, const FuentesDatos& fuentes, const QString& sHerramienta,
                                  const std::function<void(const std::string&)>& fEspera) {
  const QFileInfo destino(CarpetaDestino(sDestino));
  const QDir padre = destino.absoluteDir();
  if (!padre.mkpath(".")) throw std::runtime_error("no se puede crear " + padre.path().toStdString());

  const BloqueoPreparacion bloqueo(destino.absoluteFilePath(), fEspera);

  // Leftovers of runs that were killed before they could clean up, removed on every run,
  // also when the folder is current. Others may write to the parent folder: whatever bears
  // such a name is removed, a link as itself.
  const QString sPrefijo = destino.fileName() + ".preparando-";
  for (const QString& sResto : padre.entryList({sPrefijo + "*"}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
    gbBorrarSinSeguirEnlaces(padre.filePath(sResto));
  }

  const std::string sCabecera = Cabecera(fuentes, sHerramienta);
  if (gbCarpetaAlDia(destino.filePath(), sCabecera)) return ResumenPreparacion{true, {}};

  QTemporaryDir temporal(padre.filePath(sPrefijo + "XXXXXX"));
  if (!temporal.isValid()) throw std::runtime_error("no se puede crear una carpeta temporal en " + padre.path().toStdString());
  // Removed at the end, whatever happens, without following a link: after the exchange it
  // holds the old folder.
  temporal.setAutoRemove(false);
  const struct Borrar {
    QString sRuta;
    ~Borrar() { gbBorrarSinSeguirEnlaces(sRuta); }
  } borrar{temporal.path()};
  // A temporary folder is private; the data folder is an ordinary one, as the user's umask
  // makes new folders. Never its parent's: under a world-writable parent (/tmp) anyone could
  // then change the letters.
  const mode_t nMascara = ::umask(0);
  ::umask(nMascara);
  if (::chmod(QFile::encodeName(temporal.path()).constData(), 0777 & ~nMascara) != 0)
    throw std::runtime_error("no se pueden fijar los permisos de " + temporal.path().toStdString());
  const ResumenPreparacion resumen = PrepararEn(QDir(temporal.path()), fuentes);
  gEscribirSello(temporal.path(), sCabecera);
  gColocarCarpeta(temporal.path(), destino.filePath());
  return resumen;
}
