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

// The tool (sHerramienta, a copy that user can reach) run as the user SinPrivilegios drops to;
// its output goes through the file sSalida.
Salida PrepararSinPrivilegios(const SinPrivilegios& otro, const std::string& sHerramienta, const std::string& sDestino,
                              const std::string& sSalida) {
  Salida salida;
  salida.nCodigo = otro.ejecutar([&] {
    ::unsetenv("XDG_RUNTIME_DIR");  // the tests' own is not that user's
    const int nEstado =
        std::system(("exec '" + sHerramienta + "' '" + sDestino + "' >'" + sSalida + "' 2>&1").c_str());
    return WIFEXITED(nEstado) ? WEXITSTATUS(nEstado) : 253;
  });
  QFile fichero(QString::fromStdString(sSalida));
  if (fichero.open(QIODevice::ReadOnly)) salida.sTexto = QString::fromLocal8Bit(fichero.readAll());
  return salida;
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
  gColocarCarpeta(Ruta("NUEVA"), Ruta("DATOS"));
  EXPECT_EQ(Leer("DATOS/BIBLIA/PENTA.H"), "nuevo");
  EXPECT_FALSE(QFileInfo::exists(Ruta("NUEVA")));
}

TEST_F(Preparacion, ColocarConservaLoQueLaNuevaNoTrae) {
  Escribir("DATOS/BIBLIA/PENTA.H", "viejo");
  Escribir("DATOS/INFO/ORM.INI", "[AYUDA]\r\nSTARTUP=N\r\n");
  Escribir("DATOS/AYUDA/AYUDA_00.RTF", "{\\rtf1}");
  Escribir("NUEVA/BIBLIA/PENTA.H", "nuevo");
  gColocarCarpeta(Ruta("NUEVA"), Ruta("DATOS"));
  EXPECT_EQ(Leer("DATOS/BIBLIA/PENTA.H"), "nuevo");
  EXPECT_EQ(Leer("DATOS/INFO/ORM.INI"), "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_00.RTF"), "{\\rtf1}");
  EXPECT_EQ(Leer("NUEVA/BIBLIA/PENTA.H"), "viejo");  // the old folder, for the caller to remove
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
  // the tool prepares it again. With the program's settings in it, they are copied into the
  // new folder last.
  Arbol antigua = completa;
  antigua["SELLO.TXT"].prepend("antigua ");
  const QByteArray ajustes = "[AYUDA]\r\nSTARTUP=N\r\n";
  Arbol antiguaConAjustes = antigua, completaConAjustes = completa;
  antiguaConAjustes["INFO/ORM.INI"] = completaConAjustes["INFO/ORM.INI"] = ajustes;

  struct Caso {
    std::string sCorte;
    uint64_t nLibres;
    const Arbol& antigua;
    const Arbol& completa;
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
  casos.push_back({"INFO/ORM.INI", nAntes * nPagina, antiguaConAjustes, completaConAjustes});
  casos.push_back({"", (nAntes + 16) * nPagina, antiguaConAjustes, completaConAjustes});  // room enough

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
      const std::string sCaso = (caso.sCorte.empty() ? "sin corte" : caso.sCorte + " cortado") + ": " +
                                salida.sTexto.toStdString();
      const Arbol despues = LeerArbol(QString::fromStdString((disco.ruta() / "DATOS").string()));
      if (caso.sCorte.empty()) {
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
  fs::create_directories(propia / "REAL" / "INFO");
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

// A folder the user may not write to: the message gives the reason, and for a folder of
// root's (a build/ left by ./ejecutar.sh run as root) says so.
TEST(PreparacionSinPermiso, DiceElMotivo) {
  SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  const std::string sHerramienta = otro.alcanzable(ZV_PREPARAR_DATOS).string();
  if (sHerramienta.empty()) GTEST_SKIP() << otro.motivo();
  QTemporaryDir temporal, salidas;
  namespace fs = std::filesystem;
  fs::permissions(temporal.path().toStdString(), fs::perms::owner_all | fs::perms::others_exec);
  const fs::path build = fs::path(temporal.path().toStdString()) / "build";
  fs::create_directory(build);
  fs::permissions(build, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  otro.ceder(salidas.path().toStdString());
  const Salida salida =
      PrepararSinPrivilegios(otro, sHerramienta, (build / "DATOS").string(), salidas.filePath("salida.txt").toStdString());
  fs::permissions(build, fs::perms::owner_all);
  const std::string sTexto = salida.sTexto.toStdString() + " (" + otro.descripcion() + ")";
  EXPECT_NE(salida.nCodigo, 0) << sTexto;
  EXPECT_TRUE(salida.sTexto.contains(QString::fromStdString("no se puede bloquear " + (build / "DATOS").string() +
                                                            ": no hay permiso para escribir en " + build.string())))
      << sTexto;
  if (::geteuid() == 0) {
    EXPECT_TRUE(salida.sTexto.contains(QString::fromStdString(", que es del usuario root"))) << sTexto;
    EXPECT_TRUE(salida.sTexto.contains(QString::fromStdString("sudo chown -R nobody: " + build.string()))) << sTexto;
  }
  EXPECT_FALSE(fs::exists(build / "DATOS"));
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
  const ResumenPreparacion resumen = gPrepararDatos(Ruta("DATOS"), fuentes, Ruta("preparar_datos"));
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
  EXPECT_TRUE(gPrepararDatos(Ruta("DATOS"), fuentes, Ruta("preparar_datos")).bYaAlDia);

  const QByteArray ilustracion = Leer("DATOS/INFO/ILUS_07.BMP");
  QFile::remove(Ruta("DATOS/INFO/ILUS_07.BMP"));
  EXPECT_FALSE(gPrepararDatos(Ruta("DATOS"), fuentes, Ruta("preparar_datos")).bYaAlDia);
  EXPECT_EQ(Leer("DATOS/INFO/ILUS_07.BMP"), ilustracion);
  EXPECT_EQ(Leer("DATOS/INFO/ORM.INI"), "[AYUDA]\r\nSTARTUP=N\r\n");

  // A help page rewritten in the sources reaches the folder at the next preparation.
  const QByteArray nuevaPagina = "{\\rtf1\\ansi\\ansicpg1252 P\\'e1gina nueva.\\par}\n";
  Escribir("AYUDA_FUENTE/AYUDA_04.RTF", nuevaPagina);
  EXPECT_FALSE(gPrepararDatos(Ruta("DATOS"), fuentes, Ruta("preparar_datos")).bYaAlDia);
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_04.RTF"), nuevaPagina);
  EXPECT_EQ(QDir(temporal.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"AYUDA_FUENTE", "DATOS", "preparar_datos"}));

  // A missing help page stops the preparation and leaves the folder as it was.
  QFile::remove(Ruta("AYUDA_FUENTE/AYUDA_02.RTF"));
  EXPECT_THROW(gPrepararDatos(Ruta("DATOS"), fuentes, Ruta("preparar_datos")), std::runtime_error);
  EXPECT_EQ(Leer("DATOS/AYUDA/AYUDA_04.RTF"), nuevaPagina);
  EXPECT_TRUE(QFileInfo::exists(Ruta("DATOS/AYUDA/AYUDA_02.RTF")));
}

}  // namespace
