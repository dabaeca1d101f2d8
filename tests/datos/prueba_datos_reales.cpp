// The data folder prepared beside the executables (build/DATOS), checked against what is
// known of the sources: the Westminster Leningrad Codex as given by the Open Scriptures
// Hebrew Bible, and the Reina-Valera 1909.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const std::string csDatos = ZV_CARPETA_COMPILACION "/DATOS/";

struct LibroEsperado {
  int nNumero;
  size_t nLetras;
  int nCapitulos;
};
constexpr LibroEsperado caLibros[] = {{1, 78069, 50}, {2, 63531, 40}, {3, 44795, 27}, {4, 63545, 36}, {5, 54910, 34}};
constexpr size_t cnLetrasTexto = 304850;

std::string Leer(const std::string& sRelativa) {
  std::ifstream fichero(csDatos + sRelativa, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichero), {});
}

// The lines of a book file; every line must end with CR LF.
std::vector<std::string> Lineas(const std::string& sFichero) {
  const std::string sContenido = Leer(sFichero);
  std::vector<std::string> lineas;
  size_t nInicio = 0;
  for (size_t nFin; (nFin = sContenido.find("\r\n", nInicio)) != std::string::npos; nInicio = nFin + 2) {
    lineas.push_back(sContenido.substr(nInicio, nFin - nInicio));
  }
  EXPECT_EQ(nInicio, sContenido.size()) << sFichero << ": text after the last line end";
  for (const std::string& sLinea : lineas) {
    EXPECT_EQ(sLinea.find_first_of("\r\n"), std::string::npos) << sFichero << ": a lone CR or LF";
  }
  return lineas;
}

std::string Hebreo(int nLibro) { return "INFO/L" + std::to_string(nLibro) + "H.TXT"; }
std::string Espanol(int nLibro) { return "INFO/L" + std::to_string(nLibro) + "E.TXT"; }

// The letters of a Hebrew book file in text order: each line back to reading order.
std::string LetrasDelLibro(int nLibro) {
  std::string sLetras;
  for (const std::string& sLinea : Lineas(Hebreo(nLibro))) {
    for (auto it = sLinea.rbegin(); it != sLinea.rend() - 3; ++it) {
      if (*it != ' ') sLetras += *it;
    }
  }
  return sLetras;
}

TEST(DatosReales, TextoDeLetras) {
  const std::string sTexto = Leer("BIBLIA/PENTA.H");
  ASSERT_EQ(sTexto.size(), cnLetrasTexto);
  EXPECT_EQ(sTexto.substr(0, 6), "\xE1\xF8\xE0\xF9\xE9\xFA");  // bet resh alef shin yod tav
  EXPECT_EQ(sTexto.back(), '\xEC');                            // lamed
  for (const char c : sTexto) ASSERT_TRUE(c >= '\xE0' && c <= '\xFA') << int(c);

  std::string sLibros;
  for (const LibroEsperado& libro : caLibros) {
    const std::string sLetras = LetrasDelLibro(libro.nNumero);
    EXPECT_EQ(sLetras.size(), libro.nLetras) << "libro " << libro.nNumero;
    sLibros += sLetras;
  }
  EXPECT_TRUE(sLibros == sTexto) << "the book files do not hold the letter text";
}

TEST(DatosReales, FicherosDePosiciones) {
  const std::string sTexto = Leer("BIBLIA/PENTA.H");
  size_t nRegistros = 0;
  for (int nCodigo = 224; nCodigo <= 250; ++nCodigo) {
    const std::string sFichero = Leer("BIBLIA/" + std::to_string(nCodigo) + ".H");
    ASSERT_EQ(sFichero.size() % 4, 0u) << nCodigo;
    EXPECT_FALSE(sFichero.empty()) << nCodigo;
    int32_t nAnterior = 0;
    for (size_t i = 0; i < sFichero.size(); i += 4) {
      const auto* p = reinterpret_cast<const unsigned char*>(sFichero.data() + i);
      const int32_t nPosicion = p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24;
      ASSERT_GT(nPosicion, nAnterior) << nCodigo;
      ASSERT_LE(nPosicion, int32_t(sTexto.size())) << nCodigo;
      ASSERT_EQ(static_cast<unsigned char>(sTexto[nPosicion - 1]), nCodigo) << "posición " << nPosicion;
      nAnterior = nPosicion;
    }
    nRegistros += sFichero.size() / 4;
  }
  EXPECT_EQ(nRegistros, sTexto.size());  // ascending, each of its own code: every letter once
}

TEST(DatosReales, CapitulosYVersiculos) {
  static const QRegularExpression reHebreo(QStringLiteral("^\\d\\d [\\x{E0}-\\x{FA}]+( [\\x{E0}-\\x{FA}]+)*$"));
  static const QRegularExpression reEspanol(QStringLiteral("^(\\d\\d) (\\d+)( \\S(.*\\S)?)?$"));
  for (const LibroEsperado& libro : caLibros) {
    for (const std::string& sFichero : {Hebreo(libro.nNumero), Espanol(libro.nNumero)}) {
      const bool bHebreo = sFichero == Hebreo(libro.nNumero);
      int nCapitulo = 0;
      int nVersiculo = 0;
      for (const std::string& sLinea : Lineas(sFichero)) {
        const QString sTexto = QString::fromLatin1(sLinea);  // one character per byte
        const QRegularExpressionMatch formato = (bHebreo ? reHebreo : reEspanol).match(sTexto);
        ASSERT_TRUE(formato.hasMatch()) << sFichero << ": " << sLinea;
        const int nCapituloLinea = std::stoi(sLinea.substr(0, 2));
        ASSERT_TRUE(nCapituloLinea == nCapitulo || nCapituloLinea == nCapitulo + 1) << sFichero << ": " << sLinea;
        if (!bHebreo) {  // verses numbered from 1 in each chapter, none left out
          const int nVersiculoLinea = formato.captured(2).toInt();
          EXPECT_EQ(nVersiculoLinea, nCapituloLinea == nCapitulo ? nVersiculo + 1 : 1) << sFichero << ": " << sLinea;
          nVersiculo = nVersiculoLinea;
        }
        nCapitulo = nCapituloLinea;
      }
      EXPECT_EQ(nCapitulo, libro.nCapitulos) << sFichero;
    }
  }
}

TEST(DatosReales, Genesis1Versiculo1) {
  // בראשית ברא אלהים את השמים ואת הארץ, stored in display order.
  EXPECT_EQ(Lineas(Hebreo(1)).at(0),
            "01 \xF5\xF8\xE0\xE4 \xFA\xE0\xE5 \xED\xE9\xEE\xF9\xE4 \xFA\xE0 \xED\xE9\xE4\xEC\xE0 \xE0\xF8\xE1 "
            "\xFA\xE9\xF9\xE0\xF8\xE1");
  EXPECT_EQ(Lineas(Espanol(1)).at(0), "01 1 EN el principio cri\xF3 Dios los cielos y la tierra.");
  EXPECT_EQ(Lineas(Espanol(5)).back(),
            "34 12 Y en toda aquella mano esforzada, y en todo el espanto grande que caus\xF3 Mois\xE9s \xE1 ojos de todo "
            "Israel.");
}

TEST(DatosReales, TextoEspanolEnWindows1252) {
  for (const LibroEsperado& libro : caLibros) {
    const std::string sFichero = Leer(Espanol(libro.nNumero));
    // No Strong's token, no UTF-8 left (its lead bytes would read as Ã or Â), no byte the
    // code page leaves unused, no control character but the line ends.
    EXPECT_EQ(sFichero.find('<'), std::string::npos) << libro.nNumero;
    EXPECT_EQ(sFichero.find_first_of("\xC3\xC2\x81\x8D\x8F\x90\x9D"), std::string::npos) << libro.nNumero;
    for (const char c : sFichero) ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n');
  }
  EXPECT_NE(Leer(Espanol(1)).find("ma\xF1" "ana"), std::string::npos);  // ñ
}

TEST(DatosReales, Ilustraciones) {
  QSet<QByteArray> distintas;
  for (int n = 1; n <= 36; ++n) {
    const std::string sFichero = csDatos + "INFO/ILUS_" + (n < 10 ? "0" : "") + std::to_string(n) + ".BMP";
    const QImage imagen(QString::fromStdString(sFichero), "BMP");
    ASSERT_FALSE(imagen.isNull()) << sFichero;
    EXPECT_GE(imagen.width(), 2 * imagen.height()) << sFichero;  // wide, like the box it fills
    distintas.insert(QCryptographicHash::hash(
        QByteArrayView(imagen.constBits(), imagen.sizeInBytes()), QCryptographicHash::Sha1));
  }
  EXPECT_EQ(distintas.size(), 36);
}

}  // namespace
