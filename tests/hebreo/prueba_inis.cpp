// The settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <iterator>

#include "DiscoPequeno.h"
#include "EstadoLimpio.h"
#include "SinPrivilegios.h"
#include "TuberiaVigilada.h"
#include "hebreo/basInis.h"
#include "plataforma/rutas.h"

namespace fs = std::filesystem;

namespace {

class Inis : public EstadoLimpio {
 protected:
  Inis() : carpeta(fs::temp_directory_path() / ("zv_inis_" + std::to_string(::getpid()))) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "DATOS" / "INFO");
    carpetaAnterior = gsCarpetaPrograma();
    gFijarCarpetaPrograma(carpeta.string());
  }
  ~Inis() override {
    gFijarCarpetaPrograma(carpetaAnterior);
    fs::remove_all(carpeta);
  }
  void escribir(const std::string& sContenido) { std::ofstream(ini(), std::ios::binary) << sContenido; }
  std::string leer() {
    std::ifstream f(ini(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::string ini() const { return (carpeta / "DATOS" / "INFO" / "ORM.INI").string(); }

  fs::path carpeta;
  std::string carpetaAnterior;
};

TEST_F(Inis, Lectura) {
  const struct {
    const char* contenido;
    const char* esperado;  // gsLeerIniLocal("AYUDA", "STARTUP", "S")
  } casos[] = {
      {nullptr, "S"},  // no file
      {"[AYUDA]\r\nSTARTUP=N\r\n", "N"},
      {"[AYUDA]\r\nSTARTUP=\r\n", "S"},
      {"[AYUDA]\r\nSTARTUP=n\r\n", "n"},
      {"[ayuda]\r\nstartup=S\r\n", "S"},
      {"[OTRA]\nSTARTUP=N\n[AYUDA]\nOTRA=N\n", "S"},
      {"[AYUDA]\n  STARTUP = N  \n", "N"},
  };
  for (const auto& c : casos) {
    fs::remove(ini());
    if (c.contenido) escribir(c.contenido);
    EXPECT_EQ(gsLeerIniLocal("AYUDA", "STARTUP", std::string("S")), c.esperado) << (c.contenido ? c.contenido : "-");
  }
  EXPECT_EQ(gsLeerIniLocal("AYUDA", "NO_ESTA"), "");
  escribir("[AYUDA]\nSTARTUP=" + std::string(300, 'x') + "\n");
  EXPECT_EQ(gsLeerIniLocal("AYUDA", "STARTUP"), std::string(249, 'x'));
  EXPECT_TRUE(cuadros.vistos.empty());
}

TEST_F(Inis, Escritura) {
  EXPECT_NE(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0);
  EXPECT_EQ(leer(), "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_EQ(gsLeerIniLocal("AYUDA", "STARTUP", std::string("S")), "N");

  // Other lines, their order and their line ends stay; names match without regard to case.
  escribir("; nota\n[Otra]\nA=1\n\n[ayuda]\nstartup=S\nB=2\n[Z]\nC=3");
  EXPECT_NE(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0);
  EXPECT_EQ(leer(), "; nota\n[Otra]\nA=1\n\n[ayuda]\nSTARTUP=N\nB=2\n[Z]\nC=3");
  // A missing key goes at the end of its section, a missing section at the end of the file.
  EXPECT_NE(glEscribirIniPrivado("Otra", "Nueva", "v", ini()), 0);
  EXPECT_NE(glEscribirIniPrivado("Fin", "K", "w", ini()), 0);
  EXPECT_EQ(leer(), "; nota\n[Otra]\nA=1\nNueva=v\n\n[ayuda]\nSTARTUP=N\nB=2\n[Z]\nC=3\n[Fin]\nK=w\n");
  EXPECT_EQ(gsLeerIniPrivado("fin", "k", ini()), "w");

  // A folder that does not exist: nothing is written and no message.
  fs::remove_all(carpeta / "DATOS");
  EXPECT_EQ(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0);
  EXPECT_TRUE(cuadros.vistos.empty());
}

// A byte-order mark that an editor put at the start is not part of the first section's
// name, and it is still there after the program has written.
TEST_F(Inis, MarcaDeOrdenDeBytes) {
  const std::string sMarca = "\xEF\xBB\xBF";
  escribir(sMarca + "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_EQ(gsLeerIniLocal("AYUDA", "STARTUP", std::string("S")), "N");
  EXPECT_NE(glEscribirIniPrivado("AYUDA", "OTRA", "1", ini()), 0);
  EXPECT_EQ(leer(), sMarca + "[AYUDA]\r\nSTARTUP=N\r\nOTRA=1\r\n");
  escribir(sMarca);  // nothing but the mark
  EXPECT_NE(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0);
  EXPECT_EQ(leer(), sMarca + "[AYUDA]\r\nSTARTUP=N\r\n");
  // Only a mark at the very start is one.
  escribir("[X]\r\n" + sMarca + "[AYUDA]\r\nSTARTUP=N\r\n");
  EXPECT_EQ(gsLeerIniLocal("AYUDA", "STARTUP", std::string("S")), "S");
}

// A settings file reached through a link is written where the link points, and the link
// stays; a link that happens to bear a name the writer might use for its temporary file
// is never written through; the file keeps its permissions.
TEST_F(Inis, EnlacesYPermisos) {
  const fs::path info = carpeta / "DATOS" / "INFO";
  const fs::path otra = carpeta / "otra";
  fs::create_directories(otra);
  std::ofstream(otra / "ORM.INI", std::ios::binary) << "[AYUDA]\nSTARTUP=S\n";
  fs::create_symlink(otra / "ORM.INI", ini());
  std::ofstream(carpeta / "ajeno", std::ios::binary) << "ajeno";
  for (const char* sNombre : {"ORM.INI.tmp", "ORM.INI.new", "ORM.INI~", ".ORM.INI.swp"})
    fs::create_symlink(carpeta / "ajeno", info / sNombre);
  fs::permissions(otra / "ORM.INI", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  EXPECT_NE(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0);
  EXPECT_TRUE(fs::is_symlink(ini()));
  EXPECT_EQ(leer(), "[AYUDA]\nSTARTUP=N\n");
  EXPECT_EQ(static_cast<int>(fs::status(otra / "ORM.INI").permissions()), 0640);
  std::ifstream f(carpeta / "ajeno", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "ajeno");
  // Nothing is left beside the file.
  size_t nEntradas = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(info)) ++nEntradas;
  EXPECT_EQ(nEntradas, 5u);
  size_t nOtras = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(otra)) ++nOtras;
  EXPECT_EQ(nOtras, 1u);
}

// Only a regular file is a settings file. A FIFO named like it once held the program at the
// splash for ever (opened to read, it waits for a writer): it reads as missing, at once, and a
// write refuses it rather than go through it or replace it. The same for a link to one.
TEST_F(Inis, TuberiaConNombre) {
  const fs::path otra = carpeta / "otra";
  fs::create_directories(otra);
  const struct {
    const char* nombre;
    fs::path tuberia;
    bool bEnlace;
  } casos[] = {
      {"a FIFO named like the settings file", ini(), false},
      {"a link to a FIFO", otra / "tuberia", true},
  };
  for (const auto& c : casos) {
    fs::remove(ini());
    fs::remove(c.tuberia);
    cuadros.vistos.clear();
    std::string sLeido, sLocal;
    int16_t nLocal = -1;
    int32_t lPrivado = -1;
    bool bRescatada = false;
    {
      TuberiaVigilada tuberia(c.tuberia);
      if (c.bEnlace) fs::create_symlink(c.tuberia, ini());
      sLeido = gsLeerIniLocal("AYUDA", "STARTUP", std::string("S"));
      sLocal = gsLeerIniPrivado("AYUDA", "STARTUP", ini());
      nLocal = gnEscribirIniLocal("AYUDA", "STARTUP", "N");
      lPrivado = glEscribirIniPrivado("Nueva", "K", "v", ini());
      bRescatada = tuberia.rescatada();
    }
    EXPECT_FALSE(bRescatada) << c.nombre << ": waited in open() for a writer";
    EXPECT_EQ(sLeido, "S") << c.nombre << ": the default, as with no file";
    EXPECT_EQ(sLocal, "") << c.nombre;
    EXPECT_EQ(nLocal, 0) << c.nombre;
    EXPECT_EQ(lPrivado, 0) << c.nombre;
    EXPECT_EQ(fs::symlink_status(c.tuberia).type(), fs::file_type::fifo) << c.nombre << ": left as it was";
    EXPECT_EQ(fs::symlink_status(ini()).type(), c.bEnlace ? fs::file_type::symlink : fs::file_type::fifo) << c.nombre;
    size_t nEntradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(carpeta / "DATOS" / "INFO")) ++nEntradas;
    EXPECT_EQ(nEntradas, 1u) << c.nombre << ": nothing left beside it";
    EXPECT_TRUE(cuadros.vistos.empty()) << c.nombre;
  }
}

// A write the platform refuses returns 0, shows nothing and leaves the file as it was: a
// file that is there but cannot be read (its other lines would be lost), a read-only file,
// a read-only folder. Reading a file that cannot be read gives the default.
TEST_F(Inis, EscrituraRechazada) {
  const SinPrivilegios usuario;
  if (!usuario.disponible()) GTEST_SKIP() << usuario.motivo();
  std::cout << "[          ] " << usuario.descripcion() << std::endl;

  const fs::path info = carpeta / "DATOS" / "INFO";
  const std::string sAntes = "; nota\r\n[Otra]\r\nA=1\r\n[AYUDA]\r\nSTARTUP=S\r\n";
  const struct {
    const char* nombre;
    fs::perms fichero;
    fs::perms carpeta;
    const char* lectura;  // what gsLeerIniLocal("AYUDA", "STARTUP", "D") gives
  } casos[] = {
      {"no se puede leer", fs::perms::owner_write, fs::perms::owner_all, "D"},
      {"solo lectura", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::owner_all,
       "S"},
      {"carpeta de solo lectura", fs::perms::owner_read | fs::perms::owner_write,
       fs::perms::owner_read | fs::perms::owner_exec, "S"},
  };
  for (const auto& c : casos) {
    fs::permissions(info, fs::perms::owner_all);
    fs::remove(ini());
    escribir(sAntes);
    for (const fs::path& p : {carpeta, carpeta / "DATOS"})
      fs::permissions(p, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    usuario.ceder(info);
    usuario.ceder(ini());
    fs::permissions(ini(), c.fichero);
    fs::permissions(info, c.carpeta);

    // Each check is one bit of the child's answer.
    const int nFallos = usuario.ejecutar([&] {
      int n = 0;
      if (gnEscribirIniLocal("AYUDA", "STARTUP", "N") != 0) n |= 1;
      if (glEscribirIniPrivado("Nueva", "K", "v", ini()) != 0) n |= 2;
      if (gsLeerIniLocal("AYUDA", "STARTUP", std::string("D")) != c.lectura) n |= 4;
      if (!cuadros.vistos.empty()) n |= 8;
      return n;
    });
    EXPECT_EQ(nFallos, 0) << c.nombre;
    fs::permissions(info, fs::perms::owner_all);
    EXPECT_EQ(static_cast<int>(fs::status(ini()).permissions()), static_cast<int>(c.fichero)) << c.nombre;
    fs::permissions(ini(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(leer(), sAntes) << c.nombre;
    size_t nEntradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(info)) ++nEntradas;
    EXPECT_EQ(nEntradas, 1u) << c.nombre;
  }
}

// A disk that fills up under the write: 0, and the file byte for byte as it was, whether no
// byte or only part of the new file fits. Nothing is left beside it.
TEST_F(Inis, DiscoLleno) {
  DiscoPequeno disco(256 * 1024);
  if (!disco.montado()) GTEST_SKIP() << disco.motivo();
  const fs::path info = disco.ruta() / "DATOS" / "INFO";
  fs::create_directories(info);
  gFijarCarpetaPrograma(disco.ruta().string());
  std::string sAntes = "[Otra]\r\n";
  for (int i = 0; sAntes.size() < DiscoPequeno::pagina() + 1000; ++i) sAntes += "Clave" + std::to_string(i) + "=valor\r\n";
  sAntes += "[AYUDA]\r\nSTARTUP=S\r\n";  // longer than a page: the new file needs two

  for (const uint64_t nLibres : {uint64_t{0}, DiscoPequeno::pagina()}) {
    std::ofstream(info / "ORM.INI", std::ios::binary) << sAntes;
    disco.llenar(nLibres);
    EXPECT_EQ(gnEscribirIniLocal("AYUDA", "STARTUP", "N"), 0) << nLibres << " bytes libres";
    std::ifstream f(info / "ORM.INI", std::ios::binary);
    const std::string sDespues(std::istreambuf_iterator<char>(f), {});
    EXPECT_TRUE(sDespues == sAntes) << nLibres << " bytes libres: " << sDespues.size() << " bytes en lugar de "
                                    << sAntes.size();
    size_t nEntradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(info)) ++nEntradas;
    EXPECT_EQ(nEntradas, 1u) << nLibres << " bytes libres";
  }
}

}  // namespace
