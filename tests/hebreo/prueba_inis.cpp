// The settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EstadoLimpio.h"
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

}  // namespace
