// The preparation of the data folder: its stamp, the swap into place, and whole runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DiscoPequeno.h"
#include "SinPrivilegios.h"

#include "datos/colocar_carpeta.h"
#include "datos/preparacion.h"
#include "datos/sello.h"

namespace {

// The tool as a user runs it: started, then its exit code (-1 when it did not end by itself)
// and its output.
struct Salida {
  int nCodigo = -1;
  QString sTexto;
};
void Iniciar(QProcess& proceso, const QString& sDestino) {
  proceso.setProcessChannelMode(QProcess::MergedChannels);
  proceso.start(ZV_PREPARAR_DATOS, {sDestino});
}
Salida Esperar(QProcess& proceso, int nMilisegundos = 600'000) {
  if (!proceso.waitForFinished(nMilisegundos)) {
    proceso.kill();
    proceso.waitForFinished();
  }
  Salida salida;
  if (proceso.exitStatus() == QProcess::NormalExit && proceso.state() == QProcess::NotRunning)
    salida.nCodigo = proceso.exitCode();
  salida.sTexto = QString::fromLocal8Bit(proceso.readAll());
  return salida;
}
Salida Preparar(const QString& sDestino, int nMilisegundos = 600'000) {
  QProcess proceso;
  Iniciar(proceso, sDestino);
  return Esperar(proceso, nMilisegundos);
}

// The executable sHerramienta run in the folder sCarpeta with these arguments, bytes as a
// shell passes them (a name that is not text stays as it is). What it writes goes to the
// files sSalida and sErrores. Its exit code, -1 when it did not end by itself.
int Ejecutar(const std::string& sHerramienta, const std::vector<std::string>& argumentos, const std::string& sCarpeta,
             const std::string& sSalida, const std::string& sErrores) {
  std::vector<char*> argv{const_cast<char*>(sHerramienta.c_str())};
  for (const std::string& sArgumento : argumentos) argv.push_back(const_cast<char*>(sArgumento.c_str()));
  argv.push_back(nullptr);
  const pid_t hijo = ::fork();
  if (hijo < 0) return -1;
  if (hijo == 0) {
    const int fdSalida = ::open(sSalida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErrores = ::open(sErrores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fdSalida < 0 || fdErrores < 0 || ::dup2(fdSalida, 1) < 0 || ::dup2(fdErrores, 2) < 0 ||
        ::chdir(sCarpeta.c_str()) != 0)
      ::_exit(126);
    ::execv(sHerramienta.c_str(), argv.data());
    ::_exit(127);
  }
  int nEstado = 0;
  while (::waitpid(hijo, &nEstado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(nEstado) ? WEXITSTATUS(nEstado) : -1;
}

// A run of the tool (by default the one built; sHerramienta names a copy) from the folder
// sCarpeta, as the current user or, with otro, as the user SinPrivilegios drops to.
struct SalidaOrden {
  int nCodigo = -1;
  QByteArray salida, errores;
  std::string Todo() const { return "salida: " + salida.toStdString() + "\nerrores: " + errores.toStdString(); }
};
SalidaOrden Orden(const std::vector<std::string>& argumentos, const std::string& sCarpeta,
                  const std::string& sHerramienta = ZV_PREPARAR_DATOS, const SinPrivilegios* otro = nullptr) {
  QTemporaryDir salidas;
  if (otro) otro->ceder(salidas.path().toStdString());
  const std::string sSalida = salidas.filePath("salida").toStdString();
  const std::string sErrores = salidas.filePath("errores").toStdString();
  SalidaOrden orden;
  if (otro) {
    orden.nCodigo = otro->ejecutar([&] {
      ::unsetenv("XDG_RUNTIME_DIR");  // the tests' own is not that user's
      return Ejecutar(sHerramienta, argumentos, sCarpeta, sSalida, sErrores);
    });
  } else {
    orden.nCodigo = Ejecutar(sHerramienta, argumentos, sCarpeta, sSalida, sErrores);
  }
  for (const auto& [sFichero, bytes] : {std::pair{sSalida, &orden.salida}, std::pair{sErrores, &orden.errores}}) {
    QFile fichero(QString::fromStdString(sFichero));
    if (fichero.open(QIODevice::ReadOnly)) *bytes = fichero.readAll();
  }
  return orden;
}

// Everything below a folder as the system holds it, links not followed: for each entry its
// kind, owner, permissions and date, and where a link leads or what a file holds.
std::map<std::string, std::string> Instantanea(const std::filesystem::path& raiz) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entradas;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(raiz)) {
    struct stat st {};
    if (::lstat(e.path().c_str(), &st) != 0) {
      entradas[e.path().string()] = "?";
      continue;
    }
    std::string s = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " +
                    std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode)) s += " -> " + fs::read_symlink(e.path()).string();
    if (S_ISREG(st.st_mode)) {
      std::ifstream fichero(e.path(), std::ios::binary);
      s += " " + std::string(std::istreambuf_iterator<char>(fichero), {});
    }
    entradas[fs::relative(e.path(), raiz).string()] = s;
  }
  return entradas;
}

// A folder's files by relative path, with their contents.
using Arbol = std::map<QString, QByteArray>;

Arbol LeerArbol(const QString& sCarpeta) {
  Arbol arbol;
  const QDir carpeta(sCarpeta);
  for (QDirIterator it(sCarpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
    QFile fichero(it.next());
    arbol[carpeta.relativeFilePath(fichero.fileName())] = fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : "?";
  }
  return arbol;
}

// The paths whose contents differ between the two, for a failure message.
std::string Diferencias(const Arbol& a, const Arbol& b) {
  std::string s;
  for (const auto& [sRuta, bytes] : a) {
    const auto it = b.find(sRuta);
    if (it == b.end() || it->second != bytes) s += " " + sRuta.toStdString();
  }
  for (const auto& [sRuta, bytes] : b)
    if (!a.count(sRuta)) s += " +" + sRuta.toStdString();
  return s;
}

class Preparacion : public ::testing::Test {
 protected:
  QTemporaryDir temporal;

  QString Ruta(const QString& sRelativa) const { return QDir(temporal.path()).filePath(sRelativa); }

  void Escribir(const QString& sRelativa, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(Ruta(sRelativa)).path());
    QFile fichero(Ruta(sRelativa));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
  }

  QByteArray Leer(const QString& sRelativa) const {
    QFile fichero(Ruta(sRelativa));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("(falta)");
  }

  // Every file below the folder, relative to it, sorted.
  QStringList Ficheros(const QString& sRelativa) const {
    const QDir carpeta(Ruta(sRelativa));
    QStringList ficheros;
    for (QDirIterator it(carpeta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
      ficheros << carpeta.relativeFilePath(it.next());
    }
    ficheros.sort();
    return ficheros;
  }
};

TEST_F(Preparacion, SelloAlDiaSoloConLaMismaCabeceraYSusFicherosEnteros) {
  Escribir("DATOS/BIBLIA/PENTA.H", "abc");
  Escribir("DATOS/INFO/L1H.TXT", "01 x\r\n");
  gEscribirSello(Ruta("DATOS"), "fuentes 1\n");
  EXPECT_TRUE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 1\n"));
  EXPECT_FALSE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 2\n"));
  EXPECT_FALSE(gbCarpetaAlDia(Ruta("NINGUNA"), "fuentes 1\n"));

  Escribir("DATOS/INFO/ORM.INI", "[AYUDA]\r\nSTARTUP=N\r\n");  // written later by the program
  EXPECT_TRUE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 1\n"));
  Escribir("DATOS/BIBLIA/PENTA.H", "ab");  // cut short
  EXPECT_FALSE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 1\n"));
  Escribir("DATOS/BIBLIA/PENTA.H", "abc");
  ASSERT_TRUE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 1\n"));
  QFile::remove(Ruta("DATOS/INFO/L1H.TXT"));
  EXPECT_FALSE(gbCarpetaAlDia(Ruta("DATOS"), "fuentes 1\n"));
}

TEST_F(Preparacion, DescripcionDeLasFuentesCambiaConEllas) {
  Escribir("fuente.xml", "<osis/>");
  const std::string sAntes = gsDescribirFicheros({Ruta("fuente.xml")});
  QFile fichero(Ruta("fuente.xml"));
  ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
  ASSERT_TRUE(fichero.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
  fichero.close();
  EXPECT_NE(gsDescribirFicheros({Ruta("fuente.xml")}), sAntes);
  EXPECT_EQ(gsDescribirFicheros({Ruta("otra.xml")}), Ruta("otra.xml").toStdString() + " falta\n");
}

TEST_F(Preparacion, ColocarSinCarpetaAnteriorRenombra) {
  Escribir("NUEVA/BIBLIA/PENTA.H", "nuevo");
  gColocarCarpeta(QFile::encodeName(Ruta("NUEVA")), QFile::encodeName(Ruta("DATOS")));
  EXPECT_EQ(Leer("DATOS/BIBLIA/PENTA.H"), "nuevo");
  EXPECT_FALSE(QFileInfo::exists(Ruta("NUEVA")));
}

TEST_F(Preparacion, ColocarConservaLoQueLaNuevaNoTrae) {
  Escribir("DATOS/BIBLIA/PENTA.H", "viejo");
  Escribir("DATOS/INFO/ORM.INI", "[AYUDA]\r\nSTARTUP=N\r\n");
  Escribir("DATOS/AYUDA/AYUDA_00.RTF", "{\\rtf1}");
  Escribir("NUEVA/BIBLIA/PENTA.H", "nuevo");
  gColocarCarpeta(QFile::encodeName(Ruta("NUEVA")), QFile::encodeName(Ruta("DATOS")));
  EXPECT_EQ(Leer("DATOS/BIBLIA/PENTA.H"), "nuevo");
  EXPECT_EQ(Leer("DATOS/INFO/ORM.INI"), "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_00.RTF"), "{\\rtf1}");
  EXPECT_EQ(Leer("NUEVA/BIBLIA/PENTA.H"), "viejo");  // the old folder, for the caller to remove
}

// In the old folder, a file of another user's (the settings written by the program run as
// root) cannot get a second name from this user: it is copied with its permissions and dates,
// and another user's link is made again as a link. Nothing becomes a copy of what a link
// leads to.
TEST(PreparacionColocar, LoDeOtroUsuarioSeCopiaTalCual) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) GTEST_SKIP() << "poner ficheros de otro usuario requiere ser root";
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  QTemporaryDir temporal;
  const fs::path raiz = temporal.path().toStdString();
  fs::create_directories(raiz / "DATOS" / "INFO");
  fs::create_directories(raiz / "NUEVA" / "BIBLIA");
  std::ofstream(raiz / "NUEVA" / "BIBLIA" / "PENTA.H") << "nuevo";
  std::ofstream(raiz / "DATOS" / "INFO" / "ORM.INI") << "[AYUDA]\r\nSTARTUP=N\r\n";
  fs::permissions(raiz / "DATOS" / "INFO" / "ORM.INI", fs::perms::owner_read | fs::perms::owner_write |
                                                            fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink("ORM.INI", raiz / "DATOS" / "INFO" / "ENLACE.INI");
  const struct timespec aFechas[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  for (const char* sRuta : {"DATOS/INFO/ORM.INI", "DATOS/INFO/ENLACE.INI"})
    ASSERT_EQ(::utimensat(AT_FDCWD, (raiz / sRuta).c_str(), aFechas, AT_SYMLINK_NOFOLLOW), 0);
  // All but the two files of root's are the user's.
  for (const char* sRuta : {"", "DATOS", "DATOS/INFO", "NUEVA", "NUEVA/BIBLIA", "NUEVA/BIBLIA/PENTA.H"})
    otro.ceder(raiz / sRuta);
  const int nCodigo = otro.ejecutar([&] {
    try {
      gColocarCarpeta(QFile::encodeName(QString::fromStdString((raiz / "NUEVA").string())),
                      QFile::encodeName(QString::fromStdString((raiz / "DATOS").string())));
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  });
  ASSERT_EQ(nCodigo, 0) << otro.descripcion();
  const fs::path info = raiz / "DATOS" / "INFO";
  std::ifstream fichero(info / "ORM.INI", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichero), {}), "[AYUDA]\r\nSTARTUP=N\r\n");
  struct stat ajustes {}, enlace {};
  ASSERT_EQ(::lstat((info / "ORM.INI").c_str(), &ajustes), 0);
  EXPECT_TRUE(S_ISREG(ajustes.st_mode));
  EXPECT_EQ(ajustes.st_mode & 07777, 0644u);
  EXPECT_EQ(ajustes.st_mtim.tv_sec, 1'000'000'000);
  ASSERT_EQ(::lstat((info / "ENLACE.INI").c_str(), &enlace), 0);
  EXPECT_TRUE(S_ISLNK(enlace.st_mode));
  EXPECT_EQ(fs::read_symlink(info / "ENLACE.INI"), "ORM.INI");
  EXPECT_EQ(enlace.st_mtim.tv_sec, 1'000'000'000);
  std::ifstream nuevo(raiz / "DATOS" / "BIBLIA" / "PENTA.H");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(nuevo), {}), "nuevo");
}

// A disk that fills up while the tool writes its last files: at every point of each, the run
// either fails, says so and leaves the old folder byte for byte, or gives a complete folder.
TEST(PreparacionDiscoLleno, FallaYConservaLaCarpetaAnterior) {
  constexpr uint64_t cnDisco = 96 << 20;  // room for two folders of 36 MB
  Arbol completa;
  {
    DiscoPequeno disco(cnDisco);
    if (!disco.montado()) GTEST_SKIP() << disco.motivo();
    const QString sDatos = QString::fromStdString((disco.ruta() / "DATOS").string());
    const Salida primera = Preparar(sDatos);
    ASSERT_EQ(primera.nCodigo, 0) << primera.sTexto.toStdString();
    completa = LeerArbol(sDatos);
  }
  // The old folder is complete but comes from an older preparation: its stamp differs, so
  // the tool prepares it again. With the program's settings in it, they are kept in the new
  // folder last, as a second name of the same file: that takes no room.
  Arbol antigua = completa;
  antigua["SELLO.TXT"].insert(std::strlen("datos "), "0");
  const QByteArray ajustes = "[AYUDA]\r\nSTARTUP=N\r\n";
  Arbol antiguaConAjustes = antigua, completaConAjustes = completa;
  antiguaConAjustes["INFO/ORM.INI"] = completaConAjustes["INFO/ORM.INI"] = ajustes;

  struct Caso {
    std::string sCorte;
    uint64_t nLibres;
    const Arbol& antigua;
    const Arbol& completa;
    bool bCabe = false;  // the new files fit: the run must succeed
  };
  std::vector<Caso> casos;
  // The space the run takes before each of its last files, in pages: the lock, then every
  // file in the order written.
  const QStringList ultimos{"INFO/LEXICO_W.RTF", "INFO/LEXICO_X.RTF", "INFO/LEXICO_Y.RTF", "INFO/LEXICO_Z.RTF",
                            "AYUDA/AYUDA_00.RTF", "AYUDA/AYUDA_01.RTF", "AYUDA/AYUDA_02.RTF", "AYUDA/AYUDA_03.RTF",
                            "AYUDA/AYUDA_04.RTF", "AYUDA/AYUDA_05.RTF", "SELLO.TXT"};
  const uint64_t nPagina = DiscoPequeno::pagina();
  const auto paginas = [&](const QByteArray& b) { return (static_cast<uint64_t>(b.size()) + nPagina - 1) / nPagina; };
  uint64_t nAntes = 1;
  for (const auto& [sRuta, bytes] : completa)
    if (!ultimos.contains(sRuta)) nAntes += paginas(bytes);
  for (const QString& sUltimo : ultimos) {
    // Cut in its middle; a file of one page gets none of it.
    casos.push_back({sUltimo.toStdString(), (nAntes + paginas(completa.at(sUltimo)) / 2) * nPagina, antigua, completa});
    nAntes += paginas(completa.at(sUltimo));
  }
  // Room for the new files and nothing more: the settings still reach the new folder.
  casos.push_back({"INFO/ORM.INI", nAntes * nPagina, antiguaConAjustes, completaConAjustes, true});
  casos.push_back({"", (nAntes + 16) * nPagina, antiguaConAjustes, completaConAjustes, true});  // room enough

  // Four runs at a time, each on a disk of its own.
  constexpr size_t cnALaVez = 4;
  for (size_t nPrimero = 0; nPrimero < casos.size(); nPrimero += cnALaVez) {
    const size_t nFin = std::min(casos.size(), nPrimero + cnALaVez);
    std::vector<std::unique_ptr<DiscoPequeno>> discos;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (size_t i = nPrimero; i < nFin; ++i) {
      discos.push_back(std::make_unique<DiscoPequeno>(cnDisco));
      ASSERT_TRUE(discos.back()->montado()) << discos.back()->motivo();
      const QDir datos(QString::fromStdString((discos.back()->ruta() / "DATOS").string()));
      for (const auto& [sRuta, bytes] : casos[i].antigua) {
        ASSERT_TRUE(datos.mkpath(QFileInfo(sRuta).path()));
        QFile fichero(datos.filePath(sRuta));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly) && fichero.write(bytes) == bytes.size());
      }
      discos.back()->llenar(casos[i].nLibres);
      procesos.push_back(std::make_unique<QProcess>());
      Iniciar(*procesos.back(), datos.path());
    }
    for (size_t i = nPrimero; i < nFin; ++i) {
      const Caso& caso = casos[i];
      const DiscoPequeno& disco = *discos[i - nPrimero];
      const Salida salida = Esperar(*procesos[i - nPrimero]);
      const std::string sCaso = (caso.sCorte.empty() ? "sin corte"
                                 : caso.bCabe    ? "sin sitio para " + caso.sCorte
                                                 : caso.sCorte + " cortado") +
                                ": " + salida.sTexto.toStdString();
      const Arbol despues = LeerArbol(QString::fromStdString((disco.ruta() / "DATOS").string()));
      if (caso.bCabe) {
        EXPECT_EQ(salida.nCodigo, 0) << sCaso;
        EXPECT_TRUE(salida.sTexto.contains("preparada")) << sCaso;
      } else {
        EXPECT_NE(salida.nCodigo, 0) << sCaso;
      }
      if (salida.nCodigo != 0) {
        EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("el disco está lleno"))) << sCaso;
        EXPECT_TRUE(despues == caso.antigua) << sCaso << "; cambian:" << Diferencias(caso.antigua, despues);
      } else {
        EXPECT_TRUE(despues == caso.completa) << sCaso << "; incompletos:" << Diferencias(caso.completa, despues);
      }
      EXPECT_EQ(QDir(QString::fromStdString(disco.ruta().string()))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList({".relleno", "DATOS"}))
          << sCaso;
    }
  }
}

// Links that another user plants in a parent folder that anyone may write to, as /tmp: one
// at the leftover name of a preparation, and one in the place of DATOS itself. Nothing
// outside the folders is removed or written. The user's own link is followed: the folder
// it points to is prepared and the link stays.
TEST(PreparacionEnlaces, NadaFueraDeLasCarpetas) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) GTEST_SKIP() << "plantar los enlaces de otro usuario requiere ser root";
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  const auto crear = [](const std::string& sNombre, fs::perms permisos) {
    std::string s = (fs::temp_directory_path() / (sNombre + "XXXXXX")).string();
    if (!::mkdtemp(s.data())) throw std::runtime_error("mkdtemp");
    fs::permissions(s, permisos);
    return fs::path(s);
  };
  const fs::path padre = crear("zv_padre_", fs::perms::all | fs::perms::sticky_bit);
  const fs::path ajena = crear("zv_ajena_", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  const fs::path propia = crear("zv_propia_", fs::perms::owner_all);
  const struct Limpiar {
    std::vector<fs::path> carpetas;
    ~Limpiar() {
      for (const fs::path& p : carpetas) fs::remove_all(p);  // removes links, never follows them
    }
  } limpiar{{padre, ajena, propia}};
  fs::create_directories(ajena / "sub");
  std::ofstream(ajena / "carta.txt") << "de otro";
  std::ofstream(ajena / "sub" / "nota.txt") << "nota";
  const Arbol ajenaAntes = LeerArbol(QString::fromStdString(ajena.string()));
  const auto plantar = [&](const fs::path& enlace) {
    return otro.ejecutar([&] { return ::symlink(ajena.c_str(), enlace.c_str()) == 0 ? 0 : 1; });
  };
  const QString sDatos = QString::fromStdString((padre / "DATOS").string());

  ASSERT_EQ(plantar(padre / "DATOS.preparando-Ab12Cd"), 0);
  Salida salida = Preparar(sDatos);
  EXPECT_EQ(salida.nCodigo, 0) << salida.sTexto.toStdString();
  EXPECT_TRUE(LeerArbol(QString::fromStdString(ajena.string())) == ajenaAntes) << "resto de una preparación";
  EXPECT_FALSE(fs::exists(fs::symlink_status(padre / "DATOS.preparando-Ab12Cd")));
  EXPECT_TRUE(fs::is_regular_file(padre / "DATOS" / "BIBLIA" / "PENTA.H"));

  fs::remove_all(padre / "DATOS");
  ASSERT_EQ(plantar(padre / "DATOS"), 0);
  salida = Preparar(sDatos);
  EXPECT_NE(salida.nCodigo, 0) << salida.sTexto.toStdString();
  EXPECT_TRUE(salida.sTexto.contains("es un enlace de otro usuario")) << salida.sTexto.toStdString();
  EXPECT_TRUE(LeerArbol(QString::fromStdString(ajena.string())) == ajenaAntes) << "DATOS de otro usuario";
  EXPECT_TRUE(fs::is_symlink(padre / "DATOS"));

  fs::remove_all(padre / "DATOS");
  // A data folder of an older preparation, with the program's settings.
  fs::create_directories(propia / "REAL" / "INFO");
  std::ofstream(propia / "REAL" / "SELLO.TXT") << "datos 0\n--\n";
  std::ofstream(propia / "REAL" / "INFO" / "ORM.INI") << "[AYUDA]\nSTARTUP=N\n";
  fs::create_directory_symlink(propia / "REAL", padre / "DATOS");
  salida = Preparar(sDatos);
  EXPECT_EQ(salida.nCodigo, 0) << salida.sTexto.toStdString();
  EXPECT_TRUE(fs::is_symlink(padre / "DATOS"));
  EXPECT_TRUE(fs::is_regular_file(propia / "REAL" / "BIBLIA" / "PENTA.H"));
  EXPECT_TRUE(fs::is_regular_file(propia / "REAL" / "INFO" / "ORM.INI"));
  EXPECT_TRUE(LeerArbol(QString::fromStdString(ajena.string())) == ajenaAntes) << "DATOS propio";
  std::vector<std::string> aPropia, aPadre;
  for (const auto& e : fs::directory_iterator(propia)) aPropia.push_back(e.path().filename().string());
  for (const auto& e : fs::directory_iterator(padre)) aPadre.push_back(e.path().filename().string());
  EXPECT_EQ(aPropia, std::vector<std::string>{"REAL"});
  EXPECT_EQ(aPadre, std::vector<std::string>{"DATOS"});
}

// A chain of links to the folder: each link on the way is judged as the first one is. One
// that another user put, or one in a folder that others may change, refuses the run before
// anything is touched; a chain of the user's and root's own links in folders only they can
// change is followed.
TEST(PreparacionEnlaces, CadaEnlaceDeLaCadena) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) GTEST_SKIP() << "plantar los enlaces de otro usuario requiere ser root";
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  QTemporaryDir temporal;
  const fs::path raiz = temporal.path().toStdString();
  fs::permissions(raiz, fs::perms::owner_all | fs::perms::others_exec);  // the other user plants below it
  // build/ is the user's; compartida/ is world-writable and sticky, as /tmp; abierta/ is
  // world-writable without the sticky bit; ajena/ holds another user's folder.
  for (const char* sCarpeta : {"build", "compartida", "abierta", "ajena/DATOS/sub", "propia"})
    fs::create_directories(raiz / sCarpeta);
  fs::permissions(raiz / "compartida", fs::perms::all | fs::perms::sticky_bit);
  fs::permissions(raiz / "abierta", fs::perms::all);
  std::ofstream(raiz / "ajena" / "DATOS" / "carta.txt") << "de otro";
  std::ofstream(raiz / "ajena" / "DATOS" / "sub" / "privada.txt") << "privada";
  fs::permissions(raiz / "ajena" / "DATOS" / "sub" / "privada.txt", fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& e : fs::recursive_directory_iterator(raiz / "ajena")) otro.ceder(e.path());
  otro.ceder(raiz / "ajena");
  const QString sAjena = QString::fromStdString((raiz / "ajena").string());
  const Arbol ajenaAntes = LeerArbol(sAjena);
  const auto plantar = [&](const fs::path& destino, const fs::path& enlace) {
    return otro.ejecutar([&] { return ::symlink(destino.c_str(), enlace.c_str()) == 0 ? 0 : 1; });
  };

  struct Caso {
    std::string sNombre;
    std::function<void()> fPreparar;  // every link but build/DATOS, which leads to compartida/DATOS
    std::string sMensaje;             // empty: prepared in propia/DATOS
  };
  const std::vector<Caso> casos{
      {"el segundo enlace es de otro usuario",
       [&] { ASSERT_EQ(plantar(raiz / "ajena" / "DATOS", raiz / "compartida" / "DATOS"), 0); },
       "compartida/DATOS, que es un enlace de otro usuario"},
      {"una carpeta del camino es un enlace de otro usuario",
       [&] {
         ASSERT_EQ(plantar(raiz / "ajena", raiz / "compartida" / "via"), 0);
         fs::create_symlink("via/DATOS", raiz / "compartida" / "DATOS");
       },
       "compartida/via, que es un enlace de otro usuario"},
      {"un enlace propio en una carpeta que otros pueden cambiar",
       [&] {
         fs::create_symlink(raiz / "ajena" / "DATOS", raiz / "abierta" / "DATOS");
         fs::create_symlink("../abierta/DATOS", raiz / "compartida" / "DATOS");
       },
       "abierta/DATOS, que es un enlace en una carpeta que otros usuarios pueden cambiar"},
      {"todos propios", [&] { fs::create_symlink(raiz / "propia", raiz / "compartida" / "DATOS"); }, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sNombre);
    for (const char* sCarpeta : {"build", "compartida", "abierta"}) {
      for (const auto& e : fs::directory_iterator(raiz / sCarpeta)) fs::remove_all(e.path());
    }
    fs::create_symlink("../compartida/DATOS", raiz / "build" / "DATOS");
    caso.fPreparar();
    const Salida salida = Preparar(QString::fromStdString((raiz / "build" / "DATOS").string()));
    const std::string sTexto = salida.sTexto.toStdString();
    EXPECT_TRUE(LeerArbol(sAjena) == ajenaAntes) << sTexto << "; cambian:" << Diferencias(ajenaAntes, LeerArbol(sAjena));
    EXPECT_TRUE(fs::is_symlink(raiz / "build" / "DATOS"));
    EXPECT_TRUE(fs::is_symlink(raiz / "compartida" / "DATOS"));
    if (caso.sMensaje.empty()) {
      EXPECT_EQ(salida.nCodigo, 0) << sTexto;
      EXPECT_TRUE(fs::is_regular_file(raiz / "propia" / "BIBLIA" / "PENTA.H")) << sTexto;
    } else {
      EXPECT_NE(salida.nCodigo, 0) << sTexto;
      EXPECT_TRUE(salida.sTexto.contains(QString::fromStdString(caso.sMensaje))) << sTexto;
      EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("no se prepara la carpeta a la que lleva"))) << sTexto;
      EXPECT_EQ(std::distance(fs::directory_iterator(raiz / "build"), fs::directory_iterator()), 1) << sTexto;
    }
  }
}

// Runs on a folder that is already prepared and current: each takes a moment, so a run that
// does not end within seconds is one that waits.
class PreparacionAlDia : public ::testing::Test {
 protected:
  static constexpr int cnLimite = 20'000;  // ms, many times what such a run takes
  static inline std::unique_ptr<QTemporaryDir> temporal;

  static void SetUpTestSuite() {
    temporal = std::make_unique<QTemporaryDir>();
    const Salida salida = Preparar(sDatos());
    ASSERT_EQ(salida.nCodigo, 0) << salida.sTexto.toStdString();
  }
  static void TearDownTestSuite() { temporal.reset(); }
  static QString Ruta(const QString& sNombre) { return QDir(temporal->path()).filePath(sNombre); }
  static QString sDatos() { return Ruta("DATOS"); }
  static QStringList Entradas() {
    return QDir(temporal->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

// Killed while it removed the old folder, a run leaves it under the temporary name. The next
// run removes it, also when the folder is current and nothing else is done.
TEST_F(PreparacionAlDia, BorraLosRestosDeUnaEjecucionInterrumpida) {
  const Arbol datosAntes = LeerArbol(sDatos());
  ASSERT_TRUE(QDir(sDatos()).mkpath("../DATOS.preparando-Xy12Zw/INFO"));
  QFile resto(Ruta("DATOS.preparando-Xy12Zw/INFO/L1H.TXT"));
  ASSERT_TRUE(resto.open(QIODevice::WriteOnly) && resto.write(QByteArray(1 << 20, 'x')) == 1 << 20);
  resto.close();
  const Salida salida = Preparar(sDatos(), cnLimite);
  EXPECT_EQ(salida.nCodigo, 0) << salida.sTexto.toStdString();
  EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("ya está al día"))) << salida.sTexto.toStdString();
  EXPECT_EQ(Entradas(), QStringList{"DATOS"});
  EXPECT_TRUE(LeerArbol(sDatos()) == datosAntes);
}

// What lies at the lock's place when a run starts. A lock of the user's own that no process
// holds (its run was killed) is taken over at once; one a live process holds is waited for,
// saying so at once; anything else is refused with the reason and left as it is.
TEST_F(PreparacionAlDia, Bloqueo) {
  namespace fs = std::filesystem;
  const fs::path bloqueo = Ruta("DATOS.bloqueo").toStdString();
  const fs::path otroFichero = Ruta("otro.txt").toStdString();
  const SinPrivilegios otro;
  struct Caso {
    std::string sNombre;
    std::function<void()> fPoner;
    bool bAjeno;           // needs another user: root only
    bool bRetenido;        // a live process holds it
    std::string sMensaje;  // empty: taken, the run goes on
  };
  const std::vector<Caso> casos{
      {"propio, de una ejecución muerta", [&] { std::ofstream(bloqueo) << ""; }, false, false, ""},
      {"propio, de una ejecución muerta con su número", [&] { std::ofstream(bloqueo) << "999999999\n"; }, false, false, ""},
      {"propio, retenido por un proceso vivo", [&] { std::ofstream(bloqueo) << ""; }, false, true, ""},
      {"un enlace",
       [&] {
         std::ofstream(otroFichero) << "otro";
         fs::create_symlink(otroFichero, bloqueo);
       },
       false, false, "DATOS.bloqueo es un enlace"},
      {"una tubería", [&] { ASSERT_EQ(::mkfifo(bloqueo.c_str(), 0600), 0); }, false, false,
       "DATOS.bloqueo no es un fichero corriente"},
      {"de otro usuario",
       [&] {
         std::ofstream(bloqueo) << "1\n";
         otro.ceder(bloqueo);
       },
       true, false, "DATOS.bloqueo es del usuario nobody"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sNombre);
    if (caso.bAjeno && (::geteuid() != 0 || !otro.disponible())) continue;  // a file of another user needs root
    caso.fPoner();
    struct stat antes {};
    ASSERT_EQ(::lstat(bloqueo.c_str(), &antes), 0);
    int fdRetenido = -1;
    if (caso.bRetenido) {
      fdRetenido = ::open(bloqueo.c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_EQ(::flock(fdRetenido, LOCK_EX), 0);
    }
    QProcess proceso;
    Iniciar(proceso, sDatos());
    if (caso.bRetenido) {
      // It says what it waits for at once, and waits while the lock is held.
      QByteArray aviso;
      QElapsedTimer reloj;
      reloj.start();
      while (!aviso.contains("esperando") && proceso.state() != QProcess::NotRunning && reloj.elapsed() < cnLimite) {
        proceso.waitForReadyRead(200);
        aviso += proceso.readAll();
      }
      EXPECT_TRUE(aviso.contains(QString::fromUtf8("esperando a que termine otra preparación de ").toUtf8() +
                                 QFile::encodeName(sDatos())))
          << aviso.toStdString();
      EXPECT_EQ(proceso.state(), QProcess::Running) << aviso.toStdString();
      ::close(fdRetenido);
    }
    const Salida salida = Esperar(proceso, cnLimite);
    const std::string sTexto = salida.sTexto.toStdString();
    if (caso.sMensaje.empty()) {
      EXPECT_EQ(salida.nCodigo, 0) << sTexto;
      EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("ya está al día"))) << sTexto;
      if (!caso.bRetenido) {
        EXPECT_FALSE(salida.sTexto.contains("esperando")) << sTexto;
      }
      EXPECT_FALSE(fs::exists(fs::symlink_status(bloqueo))) << sTexto;
    } else {
      EXPECT_NE(salida.nCodigo, 0) << sTexto;
      EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("no se puede bloquear ") + sDatos() + ": " +
                                         Ruta(QString::fromStdString(caso.sMensaje))))
          << sTexto;
      struct stat despues {};
      EXPECT_TRUE(::lstat(bloqueo.c_str(), &despues) == 0 && despues.st_ino == antes.st_ino &&
                  despues.st_uid == antes.st_uid)
          << "el bloqueo se ha tocado";
    }
    fs::remove(bloqueo);
    fs::remove(otroFichero);
    EXPECT_EQ(Entradas(), QStringList{"DATOS"});
  }
}

// A folder the user may not write to: the message names it and gives the reason. Only the
// tool's own build folder, left to root by ./ejecutar.sh run as root, gets the order that
// gives it back: the same order on any other folder of root's (/usr, /) would break the
// system.
TEST(PreparacionSinPermiso, DiceElMotivo) {
  namespace fs = std::filesystem;
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  QTemporaryDir temporal;
  const fs::path raiz = temporal.path().toStdString();
  fs::permissions(raiz, fs::perms::owner_all | fs::perms::others_exec);
  const fs::path build = raiz / "build", otra = raiz / "otra";
  fs::create_directory(build);
  fs::create_directory(otra);
  // A copy of the tool in its build folder, as cmake leaves it.
  const fs::path herramienta = build / "preparar_datos";
  fs::copy_file(ZV_PREPARAR_DATOS, herramienta);
  const auto soloLectura = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(herramienta, soloLectura);
  for (const fs::path& carpeta : {build, otra}) fs::permissions(carpeta, soloLectura);
  const struct Devolver {
    std::vector<fs::path> carpetas;
    ~Devolver() {
      for (const fs::path& carpeta : carpetas) fs::permissions(carpeta, fs::perms::owner_all);
    }
  } devolver{{build, otra}};

  for (const fs::path& carpeta : {build, otra}) {
    SCOPED_TRACE(carpeta.string());
    const SalidaOrden salida = Orden({(carpeta / "DATOS").string()}, raiz.string(), herramienta.string(), &otro);
    const QByteArray errores = salida.errores;
    const std::string sTexto = salida.Todo() + " (" + otro.descripcion() + ")";
    EXPECT_EQ(salida.nCodigo, 1) << sTexto;
    EXPECT_TRUE(errores.contains(QByteArray::fromStdString("no se puede bloquear " + (carpeta / "DATOS").string() +
                                                           ": no hay permiso para escribir en " + carpeta.string())))
        << sTexto;
    if (::geteuid() == 0) {
      EXPECT_TRUE(errores.contains(", que es del usuario root")) << sTexto;
    }
    if (carpeta == build && ::geteuid() == 0) {
      EXPECT_TRUE(errores.contains(QByteArray::fromStdString("sudo chown -R nobody: " + build.string()))) << sTexto;
    }
    if (carpeta == otra) {
      EXPECT_FALSE(errores.contains("chown")) << sTexto;
    }
    EXPECT_FALSE(fs::exists(carpeta / "DATOS"));
  }
}

// What the tool is pointed at. It prepares only a folder that does not exist, an empty one or
// one it prepared itself (its stamp); anything else, however it is reached, is refused with
// the reason and left exactly as it was, with nothing made beside it. In a folder it
// prepared, what the program or the user put there stays as it is: a link as a link, dates
// and all. The name is used as given, also one that is not text.
TEST(PreparacionDestinos, SoloUnaCarpetaVaciaONuevaOLaSuya) {
  namespace fs = std::filesystem;
  QTemporaryDir temporal;
  const fs::path raiz = fs::canonical(temporal.path().toStdString());
  const struct Borrar {
    fs::path raiz;
    ~Borrar() { fs::remove_all(raiz); }  // names that are not text, which QTemporaryDir cannot remove
  } borrar{raiz};
  // A user's folder of documents: a letter, an empty folder, a link to a file and one to a
  // folder.
  const auto documentos = [](const fs::path& carpeta) {
    fs::create_directories(carpeta / "vacia");
    std::ofstream(carpeta / "carta.txt") << "Querida Ana:";
    fs::create_symlink(carpeta / "carta.txt", carpeta / "enlace_carta");
    fs::create_directory_symlink("/usr/share/doc", carpeta / "enlace_doc");
  };
  // A data folder of an older preparation, with the program's settings file as a link and
  // what the user added.
  const auto suya = [](const fs::path& carpeta) {
    fs::create_directories(carpeta / "INFO");
    fs::create_directories(carpeta / "MIA" / "vacia");
    std::ofstream(carpeta / "SELLO.TXT") << "datos 0, Qt 1\n--\n";
    std::ofstream(carpeta / ".." / "ajustes.ini") << "[AYUDA]\r\nSTARTUP=N\r\n";
    fs::create_symlink("../../ajustes.ini", carpeta / "INFO" / "ORM.INI");
    std::ofstream(carpeta / "MIA" / "nota.txt") << "nota";
    const struct timespec aFechas[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    for (const char* sRuta : {"INFO/ORM.INI", "MIA/vacia", "MIA/nota.txt", "MIA"})
      ::utimensat(AT_FDCWD, (carpeta / sRuta).c_str(), aFechas, AT_SYMLINK_NOFOLLOW);
  };
  const std::string sNoEsSuya =
      " no es una carpeta de datos de esta herramienta: tiene otras cosas y no su SELLO.TXT: no se toca nada. Solo se "
      "prepara una carpeta que no existe, una vacía o una que ya preparó esta herramienta (con su SELLO.TXT)";
  struct Caso {
    std::string sNombre;
    std::function<void(const fs::path&)> fPoner;  // what lies in the case's folder
    std::string sDestino;                          // as given, from the case's folder
    std::vector<std::string> mensaje;              // empty: prepared
  };
  const std::vector<Caso> casos{
      {"una carpeta con documentos", [&](const fs::path& c) { documentos(c / "Documentos"); }, "Documentos",
       {"Documentos" + sNoEsSuya}},
      {"un enlace propio a una carpeta con documentos",
       [&](const fs::path& c) {
         documentos(c / "Documentos");
         fs::create_directory_symlink("Documentos", c / "DATOS");
       },
       "DATOS",
       {"DATOS (lleva a ", "/Documentos)" + sNoEsSuya}},
      {"un enlace a un fichero",
       [&](const fs::path& c) {
         std::ofstream(c / "notas.txt") << "notas";
         fs::create_symlink("notas.txt", c / "DATOS");
       },
       "DATOS",
       {"DATOS es un enlace que no lleva a ninguna carpeta"}},
      {"un fichero", [&](const fs::path& c) { std::ofstream(c / "notas.txt") << "notas"; }, "notas.txt",
       {"notas.txt es un fichero, no una carpeta: no se toca nada"}},
      {"una carpeta con un SELLO.TXT que no es suyo",
       [&](const fs::path& c) {
         fs::create_directories(c / "DATOS");
         std::ofstream(c / "DATOS" / "SELLO.TXT") << "sello de correos";
       },
       "DATOS",
       {"DATOS" + sNoEsSuya}},
      {"una carpeta vacía", [&](const fs::path& c) { fs::create_directories(c / "DATOS"); }, "DATOS", {}},
      {"una carpeta que preparó", [&](const fs::path& c) { suya(c / "DATOS"); }, "DATOS", {}},
      {"un nombre que no es texto", [&](const fs::path& c) { fs::create_directories(c / "b\xff\xfe"); },
       "b\xff\xfe/DATOS", {}},
  };
  for (size_t i = 0; i < casos.size(); ++i) {
    const Caso& caso = casos[i];
    SCOPED_TRACE(caso.sNombre);
    const fs::path carpeta = raiz / std::to_string(i);
    fs::create_directory(carpeta);
    caso.fPoner(carpeta);
    const auto antes = Instantanea(carpeta);
    const SalidaOrden salida = Orden({caso.sDestino}, carpeta.string());
    const std::string sTexto = salida.Todo();
    if (!caso.mensaje.empty()) {
      EXPECT_EQ(salida.nCodigo, 1) << sTexto;
      for (const std::string& sParte : caso.mensaje)
        EXPECT_TRUE(salida.errores.contains(QByteArray::fromStdString(sParte))) << sTexto;
      EXPECT_TRUE(salida.errores.contains("no se toca nada")) << sTexto;
      EXPECT_TRUE(Instantanea(carpeta) == antes) << sTexto;
      continue;
    }
    EXPECT_EQ(salida.nCodigo, 0) << sTexto;
    EXPECT_TRUE(salida.salida.startsWith(QByteArray::fromStdString(caso.sDestino + " preparada en "))) << sTexto;
    EXPECT_TRUE(fs::is_regular_file(carpeta / caso.sDestino / "BIBLIA" / "PENTA.H")) << sTexto;
    EXPECT_EQ(fs::file_size(carpeta / caso.sDestino / "BIBLIA" / "PENTA.H"), 304850u) << sTexto;
    // Nothing else beside it: no other folder, no temporary one, no lock.
    std::vector<std::string> entradas;
    for (const auto& e : fs::directory_iterator((carpeta / caso.sDestino).parent_path()))
      entradas.push_back(e.path().filename().string());
    std::sort(entradas.begin(), entradas.end());
    const std::vector<std::string> esperadas =
        (carpeta / caso.sDestino).parent_path() == carpeta && fs::exists(carpeta / "ajustes.ini")
            ? std::vector<std::string>{"DATOS", "ajustes.ini"}
            : std::vector<std::string>{"DATOS"};
    EXPECT_EQ(entradas, esperadas) << sTexto;
    // What was in it that the data do not bring stays as it was.
    const auto despues = Instantanea(carpeta);
    for (const auto& [sRuta, sDescripcion] : antes) {
      if (sRuta.find("MIA") != std::string::npos || sRuta.find("ORM.INI") != std::string::npos ||
          sRuta == "ajustes.ini") {
        EXPECT_EQ(despues.count(sRuta) ? despues.at(sRuta) : "(falta)", sDescripcion) << sRuta;
      }
    }
  }
}

// The usage text on request; an argument that begins with "-" is never a folder: an unknown
// option gets the usage text and the exit code 2, and nothing is made.
TEST(PreparacionOrden, AyudaYOpcionesDesconocidas) {
  QTemporaryDir temporal;
  struct Caso {
    std::vector<std::string> argumentos;
    int nCodigo;
    std::string sAviso;  // before the usage text, on the error channel
  };
  const std::vector<Caso> casos{
      {{"--help"}, 0, ""},
      {{"-h"}, 0, ""},
      {{"-x"}, 2, "preparar_datos: opción desconocida: -x\n"},
      {{"--"}, 2, "preparar_datos: opción desconocida: --\n"},
      {{"--datos=DATOS"}, 2, "preparar_datos: opción desconocida: --datos=DATOS\n"},
      {{}, 2, ""},
      {{"DATOS", "OTRA"}, 2, ""},
  };
  const QByteArray uso = "uso: preparar_datos CARPETA_DATOS\n";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos.empty() ? "(sin argumentos)" : caso.argumentos[0]);
    const SalidaOrden salida = Orden(caso.argumentos, temporal.path().toStdString());
    EXPECT_EQ(salida.nCodigo, caso.nCodigo) << salida.Todo();
    const QByteArray& canal = caso.nCodigo == 0 ? salida.salida : salida.errores;
    EXPECT_TRUE(canal.startsWith(QByteArray::fromStdString(caso.sAviso) + uso)) << salida.Todo();
    EXPECT_TRUE(canal.contains("-h, --help")) << salida.Todo();
    EXPECT_TRUE((caso.nCodigo == 0 ? salida.errores : salida.salida).isEmpty()) << salida.Todo();
    EXPECT_TRUE(QDir(temporal.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  }
}

// Leftovers of interrupted runs that the tool cannot remove, an old folder made read-only
// and (as root) another user's, are named with the reason on every run, and left as they are.
TEST(PreparacionRestos, LosQueNoPuedeBorrarLosNombra) {
  namespace fs = std::filesystem;
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  QTemporaryDir temporal;
  const fs::path raiz = temporal.path().toStdString();
  fs::permissions(raiz, fs::perms::owner_all | fs::perms::others_exec);
  const fs::path herramienta = raiz / "preparar_datos";
  fs::copy_file(ZV_PREPARAR_DATOS, herramienta);
  fs::permissions(herramienta, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path carpeta = raiz / "w";
  const fs::path soloLectura = carpeta / "DATOS.preparando-Ab12Cd", ajeno = carpeta / "DATOS.preparando-Ef34Gh";
  fs::create_directories(soloLectura / "BIBLIA");
  std::ofstream(soloLectura / "BIBLIA" / "PENTA.H") << std::string(1000, 'b');
  for (const fs::path& p : {carpeta, soloLectura, soloLectura / "BIBLIA", soloLectura / "BIBLIA" / "PENTA.H"})
    otro.ceder(p);
  std::vector<std::string> avisos{"no se puede borrar " + soloLectura.string() +
                                  ", resto de una preparación interrumpida (no hay permiso para escribir en " +
                                  (soloLectura / "BIBLIA").string() + "): queda ahí hasta que se borre a mano"};
  if (::geteuid() == 0) {
    fs::create_directories(ajeno / "x");
    std::ofstream(ajeno / "x" / "f") << "de root";
    avisos.push_back("no se puede borrar " + ajeno.string() + ", resto de una preparación interrumpida (no hay permiso " +
                     "para escribir en " + (ajeno / "x").string() + ", que es del usuario root)");
  }
  fs::permissions(soloLectura / "BIBLIA", fs::perms::owner_read | fs::perms::owner_exec);
  const struct Devolver {
    fs::path carpeta;
    ~Devolver() { fs::permissions(carpeta, fs::perms::owner_all); }
  } devolver{soloLectura / "BIBLIA"};
  const auto antes = Instantanea(carpeta);

  // The first run prepares the folder, the second finds it current: both say it.
  for (int nVez = 0; nVez < 2; ++nVez) {
    SCOPED_TRACE(nVez);
    const SalidaOrden salida = Orden({(carpeta / "DATOS").string()}, raiz.string(), herramienta.string(), &otro);
    const std::string sTexto = salida.Todo() + " (" + otro.descripcion() + ")";
    for (const std::string& sAviso : avisos)
      EXPECT_TRUE(salida.salida.contains(QByteArray::fromStdString(sAviso))) << sTexto;
    const auto despues = Instantanea(carpeta);
    for (const auto& [sRuta, sDescripcion] : antes) {
      EXPECT_EQ(despues.count(sRuta) ? despues.at(sRuta) : "(falta)", sDescripcion) << sRuta;
    }
  }
}

// A disk that can take no more folders when the preparation makes its own: the reason is given.
TEST(PreparacionDiscoLleno, CarpetasConElMotivo) {
  // The disk's root, the lock and the temporary folder: nothing more.
  DiscoPequeno disco(16 << 20, 3);
  if (!disco.montado()) GTEST_SKIP() << disco.motivo();
  const Salida salida = Preparar(QString::fromStdString((disco.ruta() / "DATOS").string()));
  EXPECT_NE(salida.nCodigo, 0) << salida.sTexto.toStdString();
  EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8("no se pueden crear las carpetas en ") +
                                     QString::fromStdString((disco.ruta() / "DATOS.preparando-").string())))
      << salida.sTexto.toStdString();
  EXPECT_TRUE(salida.sTexto.contains(QString::fromUtf8(": el disco está lleno"))) << salida.sTexto.toStdString();
  EXPECT_EQ(QDir(QString::fromStdString(disco.ruta().string())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
}

// Real runs over the installed packages (a couple of seconds each).
TEST_F(Preparacion, PreparaUnaVezYRehaceSoloLoQueFalta) {
  int nArgumentos = 1;
  char sNombre[] = "pruebas_datos";
  char* aArgumentos[] = {sNombre, nullptr};
  QGuiApplication aplicacion(nArgumentos, aArgumentos);  // the pictures draw text

  Escribir("preparar_datos", "herramienta");
  // A world-writable parent, as /tmp is: the data folder takes the user's umask, not that.
  namespace fs = std::filesystem;
  fs::permissions(temporal.path().toStdString(), fs::perms::all | fs::perms::sticky_bit);
  // The help pages from a copy of their sources, so that one can be changed.
  FuentesDatos fuentes = gFuentesInstaladas();
  for (int nTema = 0; nTema < 6; ++nTema) {
    const QString sPagina = QString("AYUDA_%1.RTF").arg(nTema, 2, 10, QChar('0'));
    QFile fuente(QDir(fuentes.sCarpetaAyuda).filePath(sPagina));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly)) << fuente.fileName().toStdString();
    Escribir("AYUDA_FUENTE/" + sPagina, fuente.readAll());
  }
  fuentes.sCarpetaAyuda = Ruta("AYUDA_FUENTE");

  const mode_t nMascaraAnterior = ::umask(027);
  const ResumenPreparacion resumen = gPrepararDatos(QFile::encodeName(Ruta("DATOS")), fuentes, Ruta("preparar_datos"));
  ::umask(nMascaraAnterior);
  EXPECT_FALSE(resumen.bYaAlDia);
  EXPECT_EQ(std::accumulate(resumen.aLetrasLibro.begin(), resumen.aLetrasLibro.end(), size_t{0}), 304850u);
  EXPECT_GT(resumen.nEntradasLexico, 10000u);

  QStringList esperados{"BIBLIA/PENTA.H", "SELLO.TXT"};
  for (int nCodigo = 224; nCodigo <= 250; ++nCodigo) esperados << QString("BIBLIA/%1.H").arg(nCodigo);
  for (int n = 1; n <= 5; ++n) esperados << QString("INFO/L%1E.TXT").arg(n) << QString("INFO/L%1H.TXT").arg(n);
  for (int n = 1; n <= 36; ++n) esperados << QString("INFO/ILUS_%1.BMP").arg(n, 2, 10, QChar('0'));
  for (const QChar cLetra : QString::fromUtf8("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")) {
    esperados << QString("INFO/LEXICO_%1.RTF").arg(cLetra);
  }
  for (int n = 0; n < 6; ++n) esperados << QString("AYUDA/AYUDA_%1.RTF").arg(n, 2, 10, QChar('0'));
  esperados.sort();
  EXPECT_EQ(Ficheros("DATOS"), esperados);  // no settings file: the program starts as on its first run
  EXPECT_EQ(static_cast<int>(fs::status(Ruta("DATOS").toStdString()).permissions()), 0750);
  EXPECT_EQ(static_cast<int>(fs::status(Ruta("DATOS/BIBLIA").toStdString()).permissions()), 0750);
  EXPECT_EQ(static_cast<int>(fs::status(Ruta("DATOS/BIBLIA/PENTA.H").toStdString()).permissions()), 0640);
  EXPECT_EQ(QDir(temporal.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"AYUDA_FUENTE", "DATOS", "preparar_datos"}));  // no temporary folder, no lock left

  Escribir("DATOS/INFO/ORM.INI", "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_TRUE(gPrepararDatos(QFile::encodeName(Ruta("DATOS")), fuentes, Ruta("preparar_datos")).bYaAlDia);

  const QByteArray ilustracion = Leer("DATOS/INFO/ILUS_07.BMP");
  QFile::remove(Ruta("DATOS/INFO/ILUS_07.BMP"));
  EXPECT_FALSE(gPrepararDatos(QFile::encodeName(Ruta("DATOS")), fuentes, Ruta("preparar_datos")).bYaAlDia);
  EXPECT_EQ(Leer("DATOS/INFO/ILUS_07.BMP"), ilustracion);
  EXPECT_EQ(Leer("DATOS/INFO/ORM.INI"), "[AYUDA]\r\nSTARTUP=N\r\n");

  // A help page rewritten in the sources reaches the folder at the next preparation.
  const QByteArray nuevaPagina = "{\\rtf1\\ansi\\ansicpg1252 P\\'e1gina nueva.\\par}\n";
  Escribir("AYUDA_FUENTE/AYUDA_04.RTF", nuevaPagina);
  EXPECT_FALSE(gPrepararDatos(QFile::encodeName(Ruta("DATOS")), fuentes, Ruta("preparar_datos")).bYaAlDia);
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_04.RTF"), nuevaPagina);
  EXPECT_EQ(QDir(temporal.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"AYUDA_FUENTE", "DATOS", "preparar_datos"}));

  // A missing help page stops the preparation and leaves the folder as it was.
  QFile::remove(Ruta("AYUDA_FUENTE/AYUDA_02.RTF"));
  EXPECT_THROW(gPrepararDatos(QFile::encodeName(Ruta("DATOS")), fuentes, Ruta("preparar_datos")), std::runtime_error);
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_04.RTF"), nuevaPagina);
  EXPECT_TRUE(QFileInfo::exists(Ruta("DATOS/AYUDA/AYUDA_02.RTF")));
}

}  // namespace
