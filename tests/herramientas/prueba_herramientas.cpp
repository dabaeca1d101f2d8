// The command-line search tools as their users run them, on small data folders: a damaged or
// incomplete folder is an error of its own that names the file of the folder given, never a
// count of 0; arguments they cannot use are refused by name; a tool ended by a signal leaves
// nothing behind; and the comparison of two builds fails when either of them fails, and reports
// every level that differs.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "SinPrivilegios.h"
#include "tests/busqueda/datos_prueba.h"

namespace fs = std::filesystem;

namespace {

constexpr int cnUso = 1;
constexpr int cnCarpetaDanada = 3;

struct Salida {
  int nCodigo = -1;  // -1 when it did not end by itself
  std::string sSalida, sErrores;
};

Salida Ejecutar(const QString& sPrograma, const QStringList& argumentos) {
  QProcess proceso;
  proceso.start(sPrograma, argumentos);
  proceso.waitForFinished(120'000);
  Salida salida;
  if (proceso.exitStatus() == QProcess::NormalExit && proceso.state() == QProcess::NotRunning)
    salida.nCodigo = proceso.exitCode();
  salida.sSalida = proceso.readAllStandardOutput().toStdString();
  salida.sErrores = proceso.readAllStandardError().toStdString();
  return salida;
}

// SHALOM as the first search receives it (display order, final form folded): mem vav lamed
// alef shin; its first two letters are the rarer end, so the walk reads 238.H and 229.H.
const QString csTerminoHex = "eee5ece0f9";
const QString csTerminoLatino = "shalom";

Salida Primera(const fs::path& carpeta, const QString& sNivel = "1000", const QString& sTermino = csTerminoHex) {
  return Ejecutar(ZV_PRIMERA_BUSQUEDA, {QString::fromStdString(carpeta.string()), sNivel, sTermino});
}
Salida Segunda(const fs::path& carpeta, const QString& sNivel = "1000") {
  return Ejecutar(ZV_SEGUNDA_BUSQUEDA,
                  {QString::fromStdString(carpeta.string()), sNivel, "0", csTerminoLatino, "--tema", "1"});
}

std::string Texto() {
  std::string s;
  for (int i = 0; i < 20; ++i) s += heb("brawyTbraalhyMaThwmyMvaThaarCwalvm");
  return s;
}

// A sound data folder, copied out of the fixture's DATOS/BIBLIA into a folder of another
// name, as a user points the tools at a folder of their own.
class Herramientas : public ::testing::Test {
 public:
  Herramientas() {
    datos_.escribir(Texto());
    fs::copy(datos_.biblia(), carpeta);
  }
  void Escribir(const std::string& sNombre, const std::vector<uint8_t>& bytes) const {
    std::ofstream f(carpeta / sNombre, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Leer(const std::string& sNombre) const {
    std::ifstream f(carpeta / sNombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // The folder made again from another letter text.
  void CambiarTexto(const std::string& sTexto) {
    datos_.escribir(sTexto);
    fs::remove_all(carpeta);
    fs::copy(datos_.biblia(), carpeta);
  }
  const fs::path& temporal() const { return raiz_; }

 private:
  QTemporaryDir temporal_;
  DatosPrueba datos_;
  const fs::path raiz_ = temporal_.path().toStdString();

 public:
  const fs::path carpeta = raiz_ / "mis_datos";
};

// The same folder, sound: both tools search it and print their counts (SHALOM stands 20 times
// at skip 1, so neither count is 0).
TEST_F(Herramientas, CarpetaSanaDaSusCoincidencias) {
  const Salida primera = Primera(carpeta);
  EXPECT_EQ(primera.nCodigo, 0) << primera.sErrores;
  int nPrimera = 0;
  EXPECT_EQ(std::sscanf(primera.sSalida.c_str(), "term eee5ece0f9 count %d ms", &nPrimera), 1) << primera.sSalida;
  EXPECT_GE(nPrimera, 20);
  const Salida segunda = Segunda(carpeta);
  EXPECT_EQ(segunda.nCodigo, 0) << segunda.sErrores;
  int nSegunda = 0;
  EXPECT_EQ(std::sscanf(segunda.sSalida.c_str(), "first %d second", &nSegunda), 1) << segunda.sSalida;
  EXPECT_EQ(nSegunda, nPrimera);
}

// One way of damaging the folder and the file the tools must name for it.
struct Dano {
  const char* sNombre;
  std::function<void(Herramientas&)> danar;
  const char* sFichero;
  const char* sDetalle;  // part of the message, beyond the file's path
};

void PrintTo(const Dano& d, std::ostream* os) { *os << d.sNombre; }

class CarpetaDanada : public Herramientas, public ::testing::WithParamInterface<Dano> {};

TEST_P(CarpetaDanada, EsUnErrorQueNombraElFicheroDeLaCarpetaDada) {
  GetParam().danar(*this);
  const std::string sRuta = (carpeta / GetParam().sFichero).string();
  for (const Salida& s : {Primera(carpeta), Segunda(carpeta)}) {
    EXPECT_EQ(s.nCodigo, cnCarpetaDanada) << s.sSalida << s.sErrores;
    EXPECT_EQ(s.sSalida, "") << "no count is printed for a search that could not run";
    EXPECT_NE(s.sErrores.find(sRuta), std::string::npos) << s.sErrores;
    EXPECT_NE(s.sErrores.find(GetParam().sDetalle), std::string::npos) << s.sErrores;
    EXPECT_EQ(s.sErrores.find("zv_programa_"), std::string::npos) << "a temporary folder gone by now: " << s.sErrores;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaDanada,
    ::testing::Values(
        Dano{"PentaCortado",
             [](Herramientas& h) {
               auto v = h.Leer("PENTA.H");
               v.resize(v.size() / 2);
               h.Escribir("PENTA.H", v);
             },
             "PENTA.H", "está cortado"},
        Dano{"LetraCambiadaEnPenta",
             [](Herramientas& h) {
               // The first mem of the text (in "hwmyM"), made a bet.
               auto v = h.Leer("PENTA.H");
               v[18] = static_cast<uint8_t>(heb("b")[0]);
               h.Escribir("PENTA.H", v);
             },
             "PENTA.H", "su letra 19 tiene el código 225"},
        Dano{"PosicionesCortadas",
             [](Herramientas& h) {
               auto v = h.Leer("238.H");
               v.resize(v.size() - 4);
               h.Escribir("238.H", v);
             },
             "238.H", "está dañado"},
        Dano{"PosicionDanada",
             [](Herramientas& h) {
               // The first vav, said to be the first letter, a bet.
               auto v = h.Leer("229.H");
               v[0] = 1, v[1] = v[2] = v[3] = 0;
               h.Escribir("229.H", v);
             },
             "229.H", "está dañado"},
        Dano{"FaltaUnFicheroDePosiciones", [](Herramientas& h) { fs::remove(h.carpeta / "224.H"); }, "224.H",
             "falta"},
        Dano{"FaltaPenta", [](Herramientas& h) { fs::remove(h.carpeta / "PENTA.H"); }, "PENTA.H", "falta"}),
    [](const ::testing::TestParamInfo<Dano>& info) { return std::string(info.param.sNombre); });

// Run with at most nMegas of address space: a tool that sized its memory to a file's claimed
// length fails there at once, instead of filling the machine. Built with the address sanitizer,
// the tool reserves terabytes of address space of its own before main: it runs without the
// limit, and the test checks the refusal and its message only.
Salida ConMemoria(int nMegas, const QString& sPrograma, const QStringList& argumentos) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
  (void)nMegas;
  return Ejecutar(sPrograma, argumentos);
#else
  return Ejecutar("bash", QStringList{"-c", "ulimit -v " + QString::number(nMegas * 1024) + " && exec \"$0\" \"$@\"",
                                      sPrograma} +
                              argumentos);
#endif
}

// A data file far larger than the text can be (a sparse file: it takes no disk) is refused from
// its length as damaged, at once and in little memory, and named. A position file is read only
// at the end of the term the walk is anchored on, and a huge one weighs against its end: both
// ends get one (mem's and shin's, SHALOM's first and last letters).
TEST_F(Herramientas, FicheroEnormeRechazadoEnSeguida) {
  for (const std::vector<std::string>& nombres : {std::vector<std::string>{"PENTA.H"}, {"238.H", "249.H"}}) {
    for (const std::string& sNombre : nombres) fs::resize_file(carpeta / sNombre, uintmax_t{4} << 30);
    const QString sCarpeta = QString::fromStdString(carpeta.string());
    for (const Salida& s :
         {ConMemoria(1024, ZV_PRIMERA_BUSQUEDA, {sCarpeta, "1000", csTerminoHex}),
          ConMemoria(1024, ZV_SEGUNDA_BUSQUEDA, {sCarpeta, "1000", "0", csTerminoLatino, "--tema", "1"})}) {
      EXPECT_EQ(s.nCodigo, cnCarpetaDanada) << nombres[0] << ": " << s.sErrores;
      const bool bNombrado = std::any_of(nombres.begin(), nombres.end(), [&](const std::string& sNombre) {
        return s.sErrores.find((carpeta / sNombre).string() +
                               " está dañado: tiene 4.294.967.296 bytes, y no puede pasar de ") != std::string::npos;
      });
      EXPECT_TRUE(bNombrado) << s.sErrores;
      EXPECT_EQ(s.sSalida, "");
    }
    CambiarTexto(Texto());
  }
}

// A data file the user may not read (another user's, made unreadable): exit 3 naming it. Root
// reads any file, so then the tool runs as another user, its output into a file of the folder.
TEST_F(Herramientas, FicheroSinPermisoDeLectura) {
  const SinPrivilegios otro;
  if (!otro.disponible()) GTEST_SKIP() << otro.motivo();
  fs::permissions(temporal(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const fs::path salida = temporal() / "salida.txt";
  for (const auto& [sPrograma, sArgumentos] :
       {std::pair<std::string, std::string>{ZV_PRIMERA_BUSQUEDA, " 1000 " + csTerminoHex.toStdString()},
        std::pair<std::string, std::string>{ZV_SEGUNDA_BUSQUEDA, " 1000 0 " + csTerminoLatino.toStdString() + " --tema 1"}}) {
    for (const char* sNombre : {"PENTA.H", "238.H"}) {
      const fs::path ruta = carpeta / sNombre;
      fs::permissions(carpeta, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
      fs::permissions(ruta, fs::perms::none);
      std::ofstream(salida, std::ios::trunc).close();
      fs::permissions(salida, fs::perms::all);
      const std::string sOrden = "'" + sPrograma + "' '" + carpeta.string() + "'" + sArgumentos + " > '" +
                                 salida.string() + "' 2>&1";
      const int nCodigo = otro.ejecutar([&] {
        const int n = std::system(sOrden.c_str());
        return WIFEXITED(n) ? WEXITSTATUS(n) : 253;
      });
      std::ifstream f(salida);
      const std::string sTexto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      EXPECT_EQ(nCodigo, cnCarpetaDanada) << sOrden << ", " << otro.descripcion() << ": " << sTexto;
      EXPECT_NE(sTexto.find("No se puede leer el archivo " + ruta.string()), std::string::npos) << sTexto;
      fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    }
  }
}

// Arguments the tools cannot use: refused with the usage exit code, the argument named; a
// typing mistake must not look like an empty result.
TEST_F(Herramientas, ArgumentosQueNoSirven) {
  struct Caso {
    QString sNivel, sTermino;
    std::string sNombrado;
  };
  const Caso casos[] = {
      {"1000", "414243", "TERMINO 414243: 41 "},  // codes outside the letters
      {"1000", "e0e1df", "TERMINO e0e1df: df "},  // one code below alef
      {"1000", "e0e1fb", "TERMINO e0e1fb: fb "},  // one above tav
      {"1000", "e0e1", "TERMINO e0e1: "},         // two letters
      {"1000", "e0e1g2", "TERMINO e0e1g2: g2 "},  // not hexadecimal
      {"0", csTerminoHex, "NIVEL ha de ser un entero positivo: 0"},  // no skip at all
      {"-5", csTerminoHex, "NIVEL ha de ser un entero positivo: -5"},
      {"1e3", csTerminoHex, "NIVEL ha de ser un entero positivo: 1e3"},
      // Beyond what a long holds, and what strtol would skip or take as a sign: no integer
      // as the usage text asks for one.
      {"99999999999999999999999", csTerminoHex, "NIVEL ha de ser un entero positivo: 99999999999999999999999"},
      {" 1000", csTerminoHex, "NIVEL ha de ser un entero positivo:  1000"},
      {"+1000", csTerminoHex, "NIVEL ha de ser un entero positivo: +1000"},
      {"", csTerminoHex, "NIVEL ha de ser un entero positivo: "},
  };
  for (const Caso& c : casos) {
    const Salida s = Primera(carpeta, c.sNivel, c.sTermino);
    EXPECT_EQ(s.nCodigo, cnUso) << c.sNivel.toStdString() << " " << c.sTermino.toStdString();
    EXPECT_NE(s.sErrores.find(c.sNombrado), std::string::npos) << s.sErrores;
    EXPECT_EQ(s.sSalida, "");
  }
  // The second tool refuses a level the same way.
  for (const char* sNivel : {"0", "-5", "99999999999999999999999", " 1000", "+1000"}) {
    const Salida s = Segunda(carpeta, sNivel);
    EXPECT_EQ(s.nCodigo, cnUso) << sNivel;
    EXPECT_NE(s.sErrores.find("NIVEL ha de ser un entero positivo"), std::string::npos) << s.sErrores;
  }
  // A folder that does not exist is an argument that cannot be used, not a damaged folder.
  EXPECT_EQ(Primera(carpeta / "no_existe").nCodigo, cnUso);
  EXPECT_EQ(Segunda(carpeta / "no_existe").nCodigo, cnUso);
}

Salida Comparar(const QString& sAntes, const QString& sDespues, const fs::path& carpeta) {
  return Ejecutar("bash", {ZV_COMPARAR_PRIMERA, sAntes, sDespues, QString::fromStdString(carpeta.string())});
}

TEST_F(Herramientas, ComparacionDeDosCompilaciones) {
  const Salida iguales = Comparar(ZV_PRIMERA_BUSQUEDA, ZV_PRIMERA_BUSQUEDA, carpeta);
  EXPECT_EQ(iguales.nCodigo, 0) << iguales.sSalida << iguales.sErrores;
  EXPECT_NE(iguales.sSalida.find("nivel 10000: iguales (11 términos"), std::string::npos) << iguales.sSalida;

  // Either side failing fails the comparison, whatever the other printed.
  for (const auto& [sAntes, sDespues] : {std::pair<QString, QString>{ZV_PRIMERA_BUSQUEDA, "false"},
                                         std::pair<QString, QString>{"false", ZV_PRIMERA_BUSQUEDA}}) {
    const Salida s = Comparar(sAntes, sDespues, carpeta);
    EXPECT_EQ(s.nCodigo, cnCarpetaDanada) << s.sSalida << s.sErrores;
    EXPECT_NE(s.sErrores.find("false"), std::string::npos) << s.sErrores;
  }
}

// YHVH over and over: the searched terms stand at thousands of skips, and the list of matches of
// one term fills more than a pipe holds.
std::string TextoDeMuchasCoincidencias() {
  std::string s;
  for (int i = 0; i < 1500; ++i) s += heb("yhvh");
  return s;
}

// Two builds that differ: every level is compared and said to differ, with the first lines of
// each difference, and the script ends with 1, however long the differences are.
TEST_F(Herramientas, ComparacionQueDifiere) {
  CambiarTexto(TextoDeMuchasCoincidencias());
  const Salida s = Comparar(ZV_PRIMERA_BUSQUEDA, "true", carpeta);
  EXPECT_EQ(s.nCodigo, 1) << s.sSalida << s.sErrores;
  for (const char* sNivel : {"1000", "5000", "10000"})
    EXPECT_NE(s.sSalida.find(std::string("nivel ") + sNivel + ": DISTINTOS"), std::string::npos) << s.sSalida;
  EXPECT_NE(s.sSalida.find("< term e9e4e5e4e5e9 count "), std::string::npos) << s.sSalida;
}

// Starts sPrograma with TMPDIR set to sTemporal, its standard output into a pipe that is not
// read (a reader that stopped reading) and its errors to nothing. The pid, and the pipe's end
// that the test holds.
std::pair<pid_t, int> Lanzar(const std::vector<std::string>& argumentos, const fs::path& temporal) {
  int tuberia[2];
  if (::pipe(tuberia) != 0) return {-1, -1};
  const std::string sTmpdir = "TMPDIR=" + temporal.string();
  std::vector<char*> entorno;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TMPDIR=", 7) != 0) entorno.push_back(*e);
  entorno.push_back(const_cast<char*>(sTmpdir.c_str()));
  entorno.push_back(nullptr);
  std::vector<char*> args;
  for (const std::string& a : argumentos) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tuberia[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tuberia[0]);
  posix_spawn_file_actions_addclose(&acciones, tuberia[1]);
  posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The signals as a shell gives them: their defaults, none blocked.
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  sigset_t senales;
  sigemptyset(&senales);
  posix_spawnattr_setsigmask(&atributos, &senales);
  for (const int nSenal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&senales, nSenal);
  posix_spawnattr_setsigdefault(&atributos, &senales);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int nError = posix_spawn(&pid, args[0], &acciones, &atributos, args.data(), entorno.data());
  posix_spawn_file_actions_destroy(&acciones);
  posix_spawnattr_destroy(&atributos);
  ::close(tuberia[1]);
  if (nError != 0) {
    ::close(tuberia[0]);
    return {-1, -1};
  }
  return {pid, tuberia[0]};
}

// A tool ended by a signal (interrupted, terminated, its terminal closed, its reader gone) leaves
// no temporary folder behind; it still ends by that signal, as its caller expects. The folder it
// makes is private: only its owner may enter it.
TEST_F(Herramientas, SenalNoDejaCarpetaTemporal) {
  CambiarTexto(TextoDeMuchasCoincidencias());
  for (const int nSenal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    const std::string sSenal = strsignal(nSenal);
    const fs::path temporales = temporal() / ("tmp_" + std::to_string(nSenal));
    fs::create_directory(temporales);
    const auto [pid, nLectura] =
        Lanzar({ZV_PRIMERA_BUSQUEDA, "-v", carpeta.string(), "10000", "e9e4e5e4", "e4e5e4e9"}, temporales);
    ASSERT_GT(pid, 0) << sSenal;
    // The folder is made once the tool has its arguments: then it is ended.
    const auto tLimite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<fs::path> hechas;
    while (hechas.empty() && std::chrono::steady_clock::now() < tLimite) {
      for (const auto& e : fs::directory_iterator(temporales)) hechas.push_back(e.path());
      if (hechas.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(hechas.size(), 1u) << sSenal;
    EXPECT_EQ(static_cast<int>(fs::status(hechas[0]).permissions() & fs::perms::all), 0700) << hechas[0];
    if (nSenal == SIGPIPE)
      ::close(nLectura);  // the reader goes: the next write raises it
    else
      ::kill(pid, nSenal);
    int nEstado = 0;
    ASSERT_EQ(::waitpid(pid, &nEstado, 0), pid);
    if (nSenal != SIGPIPE) ::close(nLectura);
    EXPECT_TRUE(WIFSIGNALED(nEstado) && WTERMSIG(nEstado) == nSenal) << sSenal << ": estado " << nEstado;
    EXPECT_TRUE(fs::is_empty(temporales)) << sSenal << ": " << hechas[0] << " queda";
  }
}

TEST_F(Herramientas, ComparacionSobreDatosDanados) {
  auto v = Leer("PENTA.H");
  v.resize(v.size() / 2);
  Escribir("PENTA.H", v);
  const Salida s = Comparar(ZV_PRIMERA_BUSQUEDA, ZV_PRIMERA_BUSQUEDA, carpeta);
  EXPECT_EQ(s.nCodigo, cnCarpetaDanada) << s.sSalida << s.sErrores;
  EXPECT_EQ(s.sSalida.find("iguales"), std::string::npos) << s.sSalida;
  EXPECT_NE(s.sErrores.find("PENTA.H"), std::string::npos) << s.sErrores;
}

}  // namespace
