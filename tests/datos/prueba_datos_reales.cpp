// The data folder prepared beside the executables (build/DATOS), checked against what is
// known of the sources: the Westminster Leningrad Codex as given by the Open Scriptures
// Hebrew Bible, and the Reina-Valera 1909.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <iterator>
#include <sstream>

#include "datos/vocablos.h"
#include "hebreo/basConstantes.h"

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

// The control words of a rich-text page, and whether its braces close every group they open.
struct FormaRtf {
  std::set<std::string> palabras;
  bool bEquilibrada = true;
};

FormaRtf Forma(const std::string& sRtf) {
  FormaRtf forma;
  int nProfundidad = 0;
  for (size_t i = 0; i < sRtf.size(); ++i) {
    if (sRtf[i] == '{') {
      ++nProfundidad;
    } else if (sRtf[i] == '}') {
      forma.bEquilibrada = forma.bEquilibrada && --nProfundidad >= 0;
    } else if (sRtf[i] == '\\' && i + 1 < sRtf.size()) {
      size_t nFin = i + 1;
      while (nFin < sRtf.size() && std::isalpha(static_cast<unsigned char>(sRtf[nFin]))) ++nFin;
      forma.palabras.insert(nFin > i + 1 ? sRtf.substr(i + 1, nFin - i - 1) : sRtf.substr(i + 1, 1));
      i = nFin > i + 1 ? nFin - 1 : i + 1;
    }
  }
  forma.bEquilibrada = forma.bEquilibrada && nProfundidad == 0;
  return forma;
}

// Every page is ASCII, well formed, and uses only the control words the program's reader
// knows for formatting (a mistyped one would be passed over without a trace).
void ComprobarPagina(const std::string& sRelativa, const std::string& sRtf) {
  static const std::set<std::string> conocidas{"rtf", "ansi", "ansicpg", "deff", "uc", "fonttbl", "f", "fswiss",
                                               "fnil", "fcharset", "colortbl", "red", "green", "blue", "pard",
                                               "sa", "sb", "li", "fi", "fs", "b", "i", "cf", "par", "u", "'",
                                               "\\", "{", "}"};
  ASSERT_FALSE(sRtf.empty()) << sRelativa;
  EXPECT_EQ(sRtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u) << sRelativa;
  for (const unsigned char c : sRtf) ASSERT_TRUE(c < 0x80 && (c >= 0x20 || c == '\n')) << sRelativa << ": " << int(c);
  const FormaRtf forma = Forma(sRtf);
  EXPECT_TRUE(forma.bEquilibrada) << sRelativa;
  for (const std::string& sPalabra : forma.palabras) EXPECT_EQ(conocidas.count(sPalabra), 1u) << sRelativa << ": \\" << sPalabra;
}

// The text of an escaped RTF run: \'hh (Latin-1 range) and \uN? back to their characters.
QString TextoDeRtf(const std::string& sRtf) {
  QString sTexto;
  for (size_t i = 0; i < sRtf.size(); ++i) {
    if (sRtf.compare(i, 2, "\\'") == 0) {
      sTexto += QChar(std::stoi(sRtf.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else if (sRtf.compare(i, 2, "\\u") == 0 && i + 2 < sRtf.size() &&
               (std::isdigit(static_cast<unsigned char>(sRtf[i + 2])) || sRtf[i + 2] == '-')) {
      size_t nCifras = 0;
      const int nCodigo = std::stoi(sRtf.substr(i + 2), &nCifras);
      sTexto += QChar(static_cast<char16_t>(nCodigo));
      i += 2 + nCifras;  // and the fallback character
    } else {
      sTexto += QChar(sRtf[i]);
    }
  }
  return sTexto;
}

const char* const caLetrasLexico[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                      "\xC3\x91", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

TEST(DatosReales, PaginasDelLexico) {
  static const QRegularExpression reEntrada(QStringLiteral("^\\\\pard[^{]*\\{\\\\b ([^}]*)\\}: (.*)\\\\par$"));
  size_t nEntradas = 0;
  for (const char* sLetra : caLetrasLexico) {
    const std::string sRelativa = std::string("INFO/LEXICO_") + sLetra + ".RTF";  // Ñ as UTF-8 bytes on disk
    const std::string sPagina = Leer(sRelativa);
    ComprobarPagina(sRelativa, sPagina);
    EXPECT_NE(TextoDeRtf(sPagina).indexOf(QString::fromUtf8("Léxico español/hebreo: ") + QString::fromUtf8(sLetra)), -1)
        << sRelativa;

    // Every headword on the page of its initial letter, in alphabetical order.
    QString sAnterior;
    std::istringstream lineas(sPagina);
    for (std::string sLinea; std::getline(lineas, sLinea);) {
      const QRegularExpressionMatch entrada = reEntrada.match(QString::fromLatin1(sLinea));
      if (!entrada.hasMatch()) continue;
      const QString sVocablo = TextoDeRtf(entrada.captured(1).toStdString());
      EXPECT_EQ(gsLetraDelVocablo(sVocablo), QString::fromUtf8(sLetra)) << sLinea;
      EXPECT_TRUE(sAnterior.isEmpty() || gbVocabloAntes(sAnterior, sVocablo)) << sLinea;
      EXPECT_NE(entrada.captured(2).indexOf("(Strong "), -1) << sLinea;
      sAnterior = sVocablo;
      ++nEntradas;
    }
  }
  EXPECT_GT(nEntradas, 10000u);
}

TEST(DatosReales, EntradasConocidasDelLexico) {
  // "tierra" translates אֶרֶץ (Strong 776) hundreds of times, and אֲדָמָה (127) too.
  const std::string sT = Leer("INFO/LEXICO_T.RTF");
  const std::string sTierra = "{\\b tierra}: {\\f1\\fs28\\cf3 \\u1488?\\u1462?\\u1512?\\u1462?\\u1509?} {\\i \\u700?erets} (Strong 776): ";
  const size_t nTierra = sT.find(sTierra);
  ASSERT_NE(nTierra, std::string::npos);
  std::string sVeces = sT.substr(nTierra + sTierra.size(), sT.find(' ', nTierra + sTierra.size()) - nTierra - sTierra.size());
  sVeces.erase(std::remove(sVeces.begin(), sVeces.end(), '.'), sVeces.end());
  EXPECT_GT(std::stoi(sVeces), 600);
  const std::string sLineaTierra = sT.substr(nTierra, sT.find('\n', nTierra) - nTierra);
  EXPECT_NE(sLineaTierra.find("(Strong 127)"), std::string::npos) << sLineaTierra;

  // "Dios": אֱלֹהִים (430), spelled with its capital.
  EXPECT_NE(Leer("INFO/LEXICO_D.RTF")
                .find("{\\b Dios}: {\\f1\\fs28\\cf3 \\u1488?\\u1457?\\u1500?\\u1465?\\u1492?\\u1460?\\u1497?\\u1501?} "),
            std::string::npos);
  // Empty words are no entries.
  for (const char* sVacia : {"{\\b y}:", "{\\b la}:", "{\\b que}:", "{\\b de}:"}) {
    EXPECT_EQ(Leer(std::string("INFO/LEXICO_") + static_cast<char>(std::toupper(sVacia[4])) + ".RTF").find(sVacia),
              std::string::npos)
        << sVacia;
  }
}

TEST(DatosReales, PaginasDeAyuda) {
  const char* const caTitulos[6] = {"Zarvelin", "Búsqueda principal", "Búsqueda secundaria", "Conversión de fechas",
                                    "Imprimir y guardar", "Léxico español/hebreo"};
  for (int nTema = 0; nTema < 6; ++nTema) {
    const std::string sNombre = "AYUDA_0" + std::to_string(nTema) + ".RTF";
    const std::string sPagina = Leer("AYUDA/" + sNombre);
    ComprobarPagina(sNombre, sPagina);
    std::ifstream fuente(std::string(ZV_CARPETA_FUENTES) + "/../datos/ayuda/" + sNombre, std::ios::binary);
    EXPECT_TRUE(sPagina == std::string(std::istreambuf_iterator<char>(fuente), {})) << sNombre << " is not its source";
    // The title of the topic heads its page.
    const QString sTexto = TextoDeRtf(sPagina);
    const qsizetype nTitulo = sTexto.indexOf(QString::fromUtf8(caTitulos[nTema]));
    static const QRegularExpression reFinParrafo(QStringLiteral("\\\\par(?![a-z])"));
    EXPECT_TRUE(nTitulo >= 0 && nTitulo < sTexto.indexOf(reFinParrafo)) << sNombre;
  }
  // The pages say what the program does: the first status panel shows the title phrase, and
  // the report falls back to the program's folder when the home folder lists nothing (not
  // when it cannot be written: that is a warning).
  const QString sBienvenida = TextoDeRtf(Leer("AYUDA/AYUDA_00.RTF"));
  EXPECT_NE(sBienvenida.indexOf(QString::fromUtf8("la frase del título, «") + QLatin1String(csFraseTitulo) +
                                QString::fromUtf8("»")),
            -1);
  EXPECT_EQ(sBienvenida.indexOf(QStringLiteral("el nombre del programa")), -1);
  const QString sGuardar = TextoDeRtf(Leer("AYUDA/AYUDA_04.RTF"));
  EXPECT_EQ(sGuardar.indexOf(QString::fromUtf8("si ahí no se puede escribir")), -1);
  EXPECT_NE(sGuardar.indexOf(QString::fromUtf8("no existe o está vacía, lo guarda en la carpeta del programa")), -1);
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
