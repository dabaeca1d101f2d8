// The report file: the record byte for byte, its folder, and every way a save can fail.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "DiscoPequeno.h"
#include "EntornoPruebas.h"
#include "EstadoLimpio.h"
#include "SinPrivilegios.h"
#include "hebreo/basVariables.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "ventanas/basInforme.h"

namespace fs = std::filesystem;

namespace {

// 17 December 2026, 10:42:05 on the local clock.
const int64_t clMomento = QDateTime(QDate(2026, 12, 17), QTime(10, 42, 5)).toSecsSinceEpoch();

// The first search of the examples: MOSHE, standard, level 10000, 1,234 matches.
void PrimeraBusqueda() {
  gsBusquedaEsp1 = "MOSHE";
  gnTipoBusqueda = 0;
  gdDistanciaMaxima = 10000;
  gnCoincidencias1 = 1234;
  gnPaso = 3;
}

// The second search: the year 5763 and the words PAZ and AMOR, 12 results.
void SegundaBusquedaPalabras() {
  gsModo3 = "L";
  gnPalabras3 = 3;
  gsPalabrasEsp3[1] = "<Fecha: 5763>";
  gsPalabrasEsp3[2] = "PAZ";
  gsPalabrasEsp3[3] = "AMOR";
  gnCoincidencias3 = 12;
  gnPaso = 5;
}

const std::string csRegistroPaso3 =
    "B\xFAsqueda\r\n"
    "    Fecha:      17/12/2026\r\n"
    "    Hora:       10:42\r\n"
    "    Busqueda 1:\r\n"
    "         Texto:             'MOSHE'\r\n"
    "         Tipo de b\xFAsqueda:  Est\xE1ndar\r\n"
    "         Nivel de b\xFAsqueda: Avanzada (10.000)\r\n"
    "         Resultados:        1.234\r\n";

const std::string csRegistroPaso5 = csRegistroPaso3 +
    "    Busqueda 2:\r\n"
    "         Texto:             '<Fecha: 5763> PAZ AMOR'\r\n"
    "         Resultados:        12\r\n";

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Escribir(const fs::path& ruta, const std::string& sBytes) { std::ofstream(ruta, std::ios::binary) << sBytes; }

const char* const csNoEsFichero = "no es un fichero corriente sino una tubería, un dispositivo o un socket.";

// A listening local socket at a path, closed (and its name removed) with the object.
class SocketLocal {
 public:
  explicit SocketLocal(const fs::path& ruta) : m_ruta(ruta), m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::snprintf(direccion.sun_path, sizeof direccion.sun_path, "%s", ruta.c_str());
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0) << ruta;
    ::listen(m_fd, 1);
  }
  ~SocketLocal() {
    ::close(m_fd);
    ::unlink(m_ruta.c_str());
  }

 private:
  fs::path m_ruta;
  int m_fd;
};

class Informe : public EstadoLimpio {
 protected:
  Informe()
      : casa(fs::path(carpetas.path().toStdString()) / "Casa Mixta"),
        programa(fs::path(carpetas.path().toStdString()) / "Programa"),
        variableCasa("HOME", casa.string()) {
    fs::create_directories(casa / "Documentos");
    fs::create_directories(programa / "DATOS");
    carpetaAnterior = gsCarpetaPrograma();
    gFijarCarpetaPrograma(programa.string());
    gFijarReloj([] { return clMomento; });
  }
  ~Informe() override {
    gFijarCarpetaPrograma(carpetaAnterior);
    fs::permissions(casa, fs::perms::owner_all, fs::perm_options::add);
  }

  fs::path informe() const { return casa / "ZARVELIN.TXT"; }
  std::string confirmacion(const fs::path& ruta) const {
    return "Los datos de la búsqueda han sido guardados correctamente en el fichero '" + ruta.string() + "'.";
  }
  std::string aviso(const fs::path& ruta, const std::string& sMotivo) const {
    return "No se han podido guardar los datos de la búsqueda en el fichero '" + ruta.string() + "': " + sMotivo;
  }

  QTemporaryDir carpetas;
  fs::path casa;
  fs::path programa;
  VariableEntorno variableCasa;
  std::string carpetaAnterior;
};

TEST_F(Informe, PasoTresYLuegoPasoCinco) {
  PrimeraBusqueda();
  gGuardarInforme();
  EXPECT_EQ(Leer(informe()), csRegistroPaso3) << "the first save: no leading empty lines";
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Informacion);
  EXPECT_EQ(cuadros.vistos[0].titulo, "Zarvelin");
  // The path with its letters as they are: "Casa Mixta", not upper-cased.
  EXPECT_EQ(cuadros.vistos[0].texto, confirmacion(informe()));

  SegundaBusquedaPalabras();
  gGuardarInforme();
  EXPECT_EQ(Leer(informe()), csRegistroPaso3 + "\r\n\r\n" + csRegistroPaso5);
  EXPECT_EQ(cuadros.vistos.size(), 2u);
}

TEST_F(Informe, Registros) {
  const struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    std::string esperado;
  } casos[] = {
      {"theme search, accented name in the report's code page",
       [] {
         PrimeraBusqueda();
         gnPaso = 5;
         gsModo3 = "T";
         gsTema = "Econom\xED" "a";
         gnPalabras3 = 4;  // not read in a theme search
         gnCoincidencias3 = 408;
       },
       csRegistroPaso3 + "    Busqueda 2:\r\n         Tema:              'Econom\xED" "a'\r\n         Resultados:        408\r\n"},
      {"Atbash, level 1000, 10,000 matches, a term with \xD1",
       [] {
         PrimeraBusqueda();
         gsBusquedaEsp1 = "PE\xD1" "A";
         gnTipoBusqueda = 1;
         gdDistanciaMaxima = 1000;
         gnCoincidencias1 = 10000;
       },
       "B\xFAsqueda\r\n    Fecha:      17/12/2026\r\n    Hora:       10:42\r\n    Busqueda 1:\r\n"
       "         Texto:             'PE\xD1" "A'\r\n"
       "         Tipo de b\xFAsqueda:  Atbash (inversi\xF3n alfab\xE9tica)\r\n"
       "         Nivel de b\xFAsqueda: Simple (1.000)\r\n"
       "         Resultados:        10.000\r\n"},
      {"next and previous letter, level 5000",
       [] {
         PrimeraBusqueda();
         gnTipoBusqueda = 3;
         gdDistanciaMaxima = 5000;
       },
       "B\xFAsqueda\r\n    Fecha:      17/12/2026\r\n    Hora:       10:42\r\n    Busqueda 1:\r\n"
       "         Texto:             'MOSHE'\r\n"
       "         Tipo de b\xFAsqueda:  Letra anterior\r\n"
       "         Nivel de b\xFAsqueda: Extendida (5.000)\r\n"
       "         Resultados:        1.234\r\n"},
      {"one word, the second search in Hebrew-letter mode",
       [] {
         PrimeraBusqueda();
         gnPaso = 5;
         gsModo3 = "J";
         gnPalabras3 = 1;
         gsPalabrasEsp3[1] = "AHARON";
         gnCoincidencias3 = 1;
       },
       csRegistroPaso3 + "    Busqueda 2:\r\n         Texto:             'AHARON'\r\n         Resultados:        1\r\n"},
      {"step 3 after a second search: the second search is not reported",
       [] {
         SegundaBusquedaPalabras();
         PrimeraBusqueda();
       },
       csRegistroPaso3},
  };
  for (const Caso& c : casos) {
    gReiniciarVariables();
    c.preparar();
    EXPECT_EQ(gsRegistroInforme(clMomento), c.esperado) << c.nombre;
  }
}

TEST_F(Informe, PrefijosDeAnchoFijo) {
  SegundaBusquedaPalabras();
  PrimeraBusqueda();
  gnPaso = 5;
  std::istringstream registro(gsRegistroInforme(clMomento));
  std::string sLinea;
  int nLineas = 0;
  while (std::getline(registro, sLinea)) {
    ++nLineas;
    ASSERT_FALSE(sLinea.empty());
    EXPECT_EQ(sLinea.back(), '\r');
    sLinea.pop_back();
    EXPECT_NE(sLinea.back(), ' ') << "no trailing spaces: " << sLinea;
    const size_t nSangria = sLinea.find_first_not_of(' ');
    if (sLinea.find("Texto:") == nSangria || sLinea.find("Resultados:") == nSangria ||
        sLinea.find("Tipo de") == nSangria || sLinea.find("Nivel de") == nSangria) {
      EXPECT_EQ(nSangria, 9u) << sLinea;
      // Every value starts in the 20th character after the indent.
      EXPECT_EQ(sLinea.find_first_not_of(' ', sLinea.find(':') + 1), nSangria + 19) << sLinea;
    } else if (nLineas > 1) {
      EXPECT_EQ(nSangria, 4u) << sLinea;
    }
  }
  EXPECT_EQ(nLineas, 11);
}

TEST_F(Informe, RegistrosRepetidosYFicheroAnterior) {
  // A file from an earlier run is only added to, and the same save twice adds two records.
  const std::string sAnterior = "contenido anterior\r\n";
  Escribir(informe(), sAnterior);
  PrimeraBusqueda();
  gGuardarInforme();
  gGuardarInforme();
  EXPECT_EQ(Leer(informe()), sAnterior + "\r\n\r\n" + csRegistroPaso3 + "\r\n\r\n" + csRegistroPaso3);
}

// The report at the file system's root, as it stood before the test: a save that wrongly went
// there is undone, so that the machine is left as it was.
class InformeEnLaRaiz {
 public:
  InformeEnLaRaiz() : m_bExistia(fs::exists(fs::symlink_status(csRuta))) {
    if (m_bExistia) m_sAntes = Leer(csRuta);
  }
  // True when a save since the last call left something at the root; it is undone.
  bool escrito() {
    if (!m_bExistia) {
      std::error_code ec;
      return fs::remove(csRuta, ec);
    }
    const std::string sAhora = Leer(csRuta);
    if (sAhora == m_sAntes) return false;
    Escribir(csRuta, m_sAntes);
    return true;
  }

 private:
  static inline const fs::path csRuta = "/ZARVELIN.TXT";
  bool m_bExistia;
  std::string m_sAntes;
};

TEST_F(Informe, CarpetaDelInforme) {
  PrimeraBusqueda();
  const fs::path enPrograma = programa / "ZARVELIN.TXT";
  const fs::path enlaceARaiz = fs::path(carpetas.path().toStdString()) / "raiz";
  fs::create_directory_symlink("/", enlaceARaiz);
  InformeEnLaRaiz enLaRaiz;
  const struct Caso {
    const char* nombre;
    std::optional<std::string> casa;
    bool bEnCasa;
  } casos[] = {
      {"the home folder", casa.string(), true},
      {"the home folder written with a final slash", casa.string() + "/", true},
      {"a missing home folder", (casa / "no_existe").string(), false},
      {"no HOME at all", std::nullopt, false},
      {"an empty HOME", std::string(), false},
      {"a home folder that lists nothing", (casa / "Documentos").string(), false},
      // Some service accounts have the root as their home: never a place for the user's files.
      {"the root as the home folder", std::string("/"), false},
      {"the root written another way", std::string("//."), false},
      {"a link to the root as the home folder", enlaceARaiz.string(), false},
  };
  for (const Caso& c : casos) {
    VariableEntorno variable("HOME", c.casa);
    cuadros.vistos.clear();
    fs::remove(informe());
    fs::remove(enPrograma);
    gGuardarInforme();
    EXPECT_FALSE(enLaRaiz.escrito()) << c.nombre << ": the record went to the root";
    const fs::path esperado = c.bEnCasa ? informe() : enPrograma;
    EXPECT_EQ(Leer(esperado), csRegistroPaso3) << c.nombre;
    EXPECT_FALSE(fs::exists(c.bEnCasa ? enPrograma : informe())) << c.nombre;
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].texto, confirmacion(esperado)) << c.nombre;
  }
  // A home folder holding only hidden entries is still the user's folder.
  fs::remove_all(casa / "Documentos");
  Escribir(casa / ".perfil", "x");
  fs::remove(informe());
  gGuardarInforme();
  EXPECT_EQ(Leer(informe()), csRegistroPaso3);
}

TEST_F(Informe, NingunaCarpetaUtilizable) {
  PrimeraBusqueda();
  VariableEntorno variable("HOME", (casa / "no_existe").string());
  gFijarCarpetaPrograma((programa / "tampoco").string());
  gGuardarInforme();
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
  EXPECT_EQ(cuadros.vistos[0].texto,
            "Ha ocurrido un error al intentar escribir en la unidad '" + (programa / "tampoco").string() + "/'.");
  EXPECT_FALSE(fs::exists(programa / "tampoco"));
}

TEST_F(Informe, FallosAlEscribir) {
  PrimeraBusqueda();
  std::unique_ptr<SocketLocal> socketEnInforme;
  const std::string sAnterior = "B\xFAsqueda\r\n    registro anterior\r\n";
  const std::string sAviso = aviso(informe(), "");
  const struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    const char* motivo;
    std::function<void()> comprobar;
  } casos[] = {
      {"a read-only report file",
       [&] {
         Escribir(informe(), sAnterior);
         fs::permissions(informe(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "no hay permiso para escribir en él.", [&] { EXPECT_EQ(Leer(informe()), sAnterior); }},
      {"a read-only home folder without a report",
       [&] { fs::permissions(casa, fs::perms::owner_read | fs::perms::owner_exec); },
       "no hay permiso para escribir en él.", [&] { EXPECT_FALSE(fs::exists(informe())); }},
      {"a link of the user's to a device", [&] { fs::create_symlink("/dev/full", informe()); }, csNoEsFichero,
       [&] { EXPECT_TRUE(fs::is_symlink(informe())) << "not removed: it was there before"; }},
      {"a socket named like the report", [&] { socketEnInforme = std::make_unique<SocketLocal>(informe()); },
       csNoEsFichero, [&] { EXPECT_TRUE(fs::is_socket(informe())); }},
      {"a folder named like the report", [&] { fs::create_directory(informe()); }, "ese nombre es el de una carpeta.",
       [&] { EXPECT_TRUE(fs::is_directory(informe())); }},
      // The folder exists: what is missing is the file the link names, and it is not made.
      {"a link of the user's to no file", [&] { fs::create_symlink(casa / "borrado.txt", informe()); },
       "es un enlace que no lleva a ningún fichero.",
       [&] {
         EXPECT_TRUE(fs::is_symlink(informe()));
         EXPECT_FALSE(fs::exists(casa / "borrado.txt"));
       }},
      {"a link of the user's into a missing folder", [&] { fs::create_symlink(casa / "no_existe" / "r.txt", informe()); },
       "es un enlace que no lleva a ningún fichero.", [&] { EXPECT_FALSE(fs::exists(casa / "no_existe")); }},
      {"a link of the user's to itself", [&] { fs::create_symlink(informe(), informe()); },
       "es un enlace que no lleva a ningún fichero.", [&] { EXPECT_TRUE(fs::is_symlink(informe())); }},
  };
  for (const Caso& c : casos) {
    cuadros.vistos.clear();
    fs::permissions(casa, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(informe());
    c.preparar();
    {
      PermisosDeUsuario permisos;
      gGuardarInforme();
    }
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion) << c.nombre;
    EXPECT_EQ(cuadros.vistos[0].texto, sAviso + c.motivo) << c.nombre;
    c.comprobar();
  }
  // Once writable again, the earlier record is still first and the new one follows it.
  fs::permissions(casa, fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(informe());
  Escribir(informe(), sAnterior);
  gGuardarInforme();
  EXPECT_EQ(Leer(informe()), sAnterior + "\r\n\r\n" + csRegistroPaso3);
}

// No descriptor of the report stays open after a save, whatever its outcome.
TEST_F(Informe, FicheroNuncaAbierto) {
  PrimeraBusqueda();
  const auto abiertos = [] {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
      std::error_code ec;
      n += fs::read_symlink(e.path(), ec).filename() == "ZARVELIN.TXT";
    }
    return n;
  };
  gGuardarInforme();
  EXPECT_EQ(abiertos(), 0);
  fs::permissions(informe(), fs::perms::owner_read);
  {
    PermisosDeUsuario permisos;
    gGuardarInforme();
  }
  EXPECT_EQ(abiertos(), 0);
}

// A FIFO named like the report held "&Guardar" in open() until something read it. Here a
// reader comes after two seconds if the save is still waiting, so that a save that blocks
// ends (and is seen writing into the FIFO) instead of hanging the test.
TEST_F(Informe, TuberiaConNombre) {
  PrimeraBusqueda();
  ASSERT_EQ(::mkfifo(informe().c_str(), 0644), 0);
  std::mutex m;
  std::condition_variable cv;
  bool bTerminado = false;
  bool bRescatado = false;
  std::string sLeido;
  std::thread lector([&] {
    std::unique_lock<std::mutex> cerrojo(m);
    if (cv.wait_for(cerrojo, std::chrono::seconds(2), [&] { return bTerminado; })) return;
    bRescatado = true;
    const int fd = ::open(informe().c_str(), O_RDONLY | O_NONBLOCK);
    for (int i = 0; i < 50 && sLeido.empty(); ++i) {
      char buf[4096];
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n > 0) sLeido.assign(buf, static_cast<size_t>(n));
      cerrojo.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      cerrojo.lock();
    }
    ::close(fd);
  });
  gGuardarInforme();
  {
    std::lock_guard<std::mutex> cerrojo(m);
    bTerminado = true;
  }
  cv.notify_all();
  lector.join();
  EXPECT_FALSE(bRescatado) << "the save waited in open() for a reader";
  EXPECT_TRUE(sLeido.empty()) << "nothing is written into a FIFO";
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion);
  EXPECT_EQ(cuadros.vistos[0].texto, aviso(informe(), csNoEsFichero));
  EXPECT_EQ(fs::status(informe()).type(), fs::file_type::fifo);
}

// With HOME unset the report goes to the program's folder. When others can write there, a link
// named like the report may have been planted to steer the record into someone's file: such a
// link is not followed. The user's own link in his own folder still leads to his file.
TEST_F(Informe, EnlacesEnLaCarpetaDelPrograma) {
  SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  PrimeraBusqueda();
  VariableEntorno sinCasa("HOME", std::nullopt);
  const fs::path enPrograma = programa / "ZARVELIN.TXT";
  const fs::path ajeno = fs::path(carpetas.path().toStdString()) / "ajeno.txt";
  const std::string sAjeno = "fichero de otro\n";
  // The other user reaches the program's folder through the test's folder.
  fs::permissions(carpetas.path().toStdString(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  const struct Caso {
    const char* nombre;
    bool bPuestoPorOtro;
    bool bCarpetaCompartida;
    const char* motivo;  // empty: saved through the link
  } casos[] = {
      {"a link planted by another user", true, true, "es un enlace que ha puesto otro usuario."},
      {"the user's own link in a folder others can change", false, true,
       "es un enlace en una carpeta que otros usuarios pueden cambiar."},
      {"the user's own link in his own folder", false, false, ""},
  };
  for (const Caso& c : casos) {
    cuadros.vistos.clear();
    fs::remove(enPrograma);
    Escribir(ajeno, sAjeno);
    fs::permissions(programa, c.bCarpetaCompartida ? fs::perms::all : fs::perms::owner_all);
    if (c.bPuestoPorOtro) {
      ASSERT_EQ(otro.ejecutar([&] { return ::symlink(ajeno.c_str(), enPrograma.c_str()) == 0 ? 0 : errno; }), 0)
          << c.nombre << ": " << otro.descripcion();
    } else {
      fs::create_symlink(ajeno, enPrograma);
    }
    gGuardarInforme();
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre;
    EXPECT_TRUE(fs::is_symlink(enPrograma)) << c.nombre;
    // Without root the "other user" is the user himself: his link in a shared folder.
    const char* sMotivo = c.bPuestoPorOtro && ::geteuid() != 0 ? casos[1].motivo : c.motivo;
    if (*sMotivo) {
      EXPECT_EQ(cuadros.vistos[0].texto, aviso(enPrograma, sMotivo))
          << c.nombre;
      EXPECT_EQ(Leer(ajeno), sAjeno) << c.nombre << ": nothing written outside the folder";
    } else {
      EXPECT_EQ(cuadros.vistos[0].texto, confirmacion(enPrograma)) << c.nombre;
      EXPECT_EQ(Leer(ajeno), sAjeno + "\r\n\r\n" + csRegistroPaso3) << c.nombre;
    }
  }
  fs::permissions(programa, fs::perms::owner_all);
}

// In a folder others can change, a plain report file that another user owns may have been
// put there to collect the records (or be swapped for another of theirs): it is refused, as
// such a link is. The user's own file there, or another's file in the user's own folder, is
// still added to.
TEST_F(Informe, FicheroAjenoEnCarpetaCompartida) {
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  PrimeraBusqueda();
  VariableEntorno sinCasa("HOME", std::nullopt);
  const fs::path enPrograma = programa / "ZARVELIN.TXT";
  const std::string sAnterior = "registro de otro\r\n";
  const struct Caso {
    const char* nombre;
    fs::perms carpeta;
    bool bDeOtro;
    const char* motivo;  // empty: added to
  } casos[] = {
      {"another user's file in a folder anyone can write to", fs::perms::all, true,
       "es un fichero de otro usuario en una carpeta que otros usuarios pueden cambiar."},
      {"another user's file in a sticky folder anyone can write to", fs::perms::all | fs::perms::sticky_bit, true,
       "es un fichero de otro usuario en una carpeta que otros usuarios pueden cambiar."},
      {"another user's file in a folder the group can write to", fs::perms::owner_all | fs::perms::group_all, true,
       "es un fichero de otro usuario en una carpeta que otros usuarios pueden cambiar."},
      {"the user's own file in a folder anyone can write to", fs::perms::all, false, ""},
      {"another user's file in the user's own folder", fs::perms::owner_all, true, ""},
  };
  for (const Caso& c : casos) {
    cuadros.vistos.clear();
    fs::remove(enPrograma);
    Escribir(enPrograma, sAnterior);
    fs::permissions(enPrograma, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    if (c.bDeOtro) otro.ceder(enPrograma);
    fs::permissions(programa, c.carpeta);
    gGuardarInforme();
    ASSERT_EQ(cuadros.vistos.size(), 1u) << c.nombre;
    if (*c.motivo) {
      EXPECT_EQ(cuadros.vistos[0].icono, IconoCuadro::Exclamacion) << c.nombre;
      EXPECT_EQ(cuadros.vistos[0].texto, aviso(enPrograma, c.motivo))
          << c.nombre;
      EXPECT_EQ(Leer(enPrograma), sAnterior) << c.nombre << ": nothing added to the other user's file";
    } else {
      EXPECT_EQ(cuadros.vistos[0].texto, confirmacion(enPrograma)) << c.nombre;
      EXPECT_EQ(Leer(enPrograma), sAnterior + "\r\n\r\n" + csRegistroPaso3) << c.nombre;
    }
  }
  fs::permissions(programa, fs::perms::owner_all);
}

// A disk that fills during the save: the earlier records stay as they were, nothing of the
// new one is left, and the message says why. The home folder is a small tmpfs of the test's
// own, filled up, with an earlier report that leaves less room in its last page than a
// record needs.
TEST_F(Informe, DiscoLleno) {
  DiscoPequeno disco(16 * DiscoPequeno::pagina());
  if (!disco.montado()) GTEST_SKIP() << disco.motivo();
  PrimeraBusqueda();
  VariableEntorno variable("HOME", disco.ruta().string());
  const fs::path enDisco = disco.ruta() / "ZARVELIN.TXT";
  const std::string sAnterior(DiscoPequeno::pagina() - 100, 'x');
  Escribir(enDisco, sAnterior);
  disco.llenar();
  cuadros.vistos.clear();
  gGuardarInforme();
  ASSERT_EQ(cuadros.vistos.size(), 1u);
  EXPECT_EQ(cuadros.vistos[0].texto, aviso(enDisco, "el disco está lleno."));
  EXPECT_EQ(Leer(enDisco), sAnterior);
}

}  // namespace
