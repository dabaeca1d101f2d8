// The command-line search tools as their users run them, on small data folders: a damaged or
// incomplete folder is an error of its own that names the file of the folder given, never a
// count of 0; arguments they cannot use are refused by name; and the comparison of two builds
// fails when either of them fails.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

 private:
  QTemporaryDir temporal_;
  DatosPrueba datos_;

 public:
  const fs::path carpeta = fs::path(temporal_.path().toStdString()) / "mis_datos";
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
  };
  for (const Caso& c : casos) {
    const Salida s = Primera(carpeta, c.sNivel, c.sTermino);
    EXPECT_EQ(s.nCodigo, cnUso) << c.sNivel.toStdString() << " " << c.sTermino.toStdString();
    EXPECT_NE(s.sErrores.find(c.sNombrado), std::string::npos) << s.sErrores;
    EXPECT_EQ(s.sSalida, "");
  }
  // The second tool refuses a level the same way.
  for (const char* sNivel : {"0", "-5"}) {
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
