// The lexicon's pages, generated from a few verses in the module's OSIS markup and a tiny
// Strong's dictionary: headwords, grouping, order, counts, the Ñ page and the RTF they make.
#include <gtest/gtest.h>

#include <QBuffer>

#include "datos/diccionario_strong.h"
#include "datos/frases_traducidas.h"
#include "datos/lexico.h"
#include "datos/paginas_lexico.h"
#include "datos/texto_rtf.h"
#include "datos/vocablos.h"

namespace {

// Verses as the module gives them: tagged phrases, untagged words, added words, entities,
// a chapter opening in capitals, a phrase with two numbers, a number given twice.
const char* const caVersiculos[] = {
    R"(<w lemma="strong:H7225">EN el principio</w> <w lemma="strong:H1254">crió</w> <w lemma="strong:H0430">Dios</w> <w lemma="strong:H0776">y la tierra</w>.)",
    R"(<w lemma="strong:H0776">Y la Tierra</w> <w lemma="strong:H1961">estaba</w> verde <transChange type="added">era</transChange>, <w lemma="strong:H5921">estaban sobre</w> <w lemma="strong:H5921">sobre</w>.)",
    R"(<w lemma="strong:H0127">de la tierra</w>: <w lemma="strong:H0776">toda la tierra</w> <w lemma="strong:H0430">á Dios</w> <w lemma="strong:H0834">y que</w>)",
    R"(<w lemma="strong:H5315 H2416">el alma viviente</w>, <w lemma="strong:H0398 H0398">comiendo comerás</w> <w lemma="strong:H9999">del ñudo</w> <w lemma="strong:H6086">Árbol</w>)",
    R"(<w lemma="strong:H0589">yo</w> <w lemma="strong:H3318">yo saldré</w> <w lemma="strong:H0216">la luz &amp; la lumbre</w> <w lemma="strong:H6086">y árbol</w> <w lemma="strong:H6086">del árbol</w>)",
    R"(<w lemma="strong:H0430">DIOS</w> <w lemma="strong:H7225">casa</w> <w lemma="strong:H7225">casa de oración</w> <w lemma="strong:H7225">casas</w> <w lemma="strong:H7225">cáscara</w> <w lemma="strong:H7225">chico</w>)",
};

// A dictionary with the traps of the real one: references <w src> inside the text, an entry
// without a word, an Aramaic entry; H9999 is missing on purpose.
const char* const csDiccionario = R"(<?xml version="1.0" encoding="utf-8"?>
<lexicon xmlns="http://openscriptures.github.com/morphhb/namespace">
  <entry id="H127"><w pos="n-f" xlit="ʼădâmâh" xml:lang="heb">אֲדָמָה</w><source>from <w src="H119">119</w></source></entry>
  <entry id="H216"><w xlit="ʼôwr">אוֹר</w></entry>
  <entry id="H398"><w xlit="ʼâkal">אָכַל</w></entry>
  <entry id="H430"><w xlit="ʼĕlôhîym">אֱלֹהִים</w></entry>
  <entry id="H589"><w xlit="ʼănîy">אֲנִי</w></entry>
  <entry id="H776"><w pos="n-f" xlit="ʼerets" xml:lang="heb">אֶרֶץ</w><meaning>the <def>earth</def></meaning></entry>
  <entry id="H1254"><w xlit="bârâʼ">בָּרָא</w></entry>
  <entry id="H1961"><w xlit="hâyâh">הָיָה</w></entry>
  <entry id="H2416"><w xlit="chay">חַי</w></entry>
  <entry id="H3318"><w xlit="yâtsâʼ">יָצָא</w></entry>
  <entry id="H5315"><w xlit="nephesh">נֶפֶשׁ</w></entry>
  <entry id="H5921"><w xlit="ʻal">עַל</w></entry>
  <entry id="H6086"><w xlit="ʻêts">עֵץ</w></entry>
  <entry id="H7225"><w xlit="rêʼshîyth">רֵאשִׁית</w></entry>
  <entry id="H8000"><source>no word here</source></entry>
  <entry id="H8001"><w xlit="ʼîysh" xml:lang="arc">אִישׁ</w></entry>
</lexicon>
)";

std::unordered_map<int, LemaHebreo> Diccionario() {
  QByteArray datos(csDiccionario);
  QBuffer buffer(&datos);
  buffer.open(QIODevice::ReadOnly);
  return gLeerDiccionarioStrong(buffer);
}

Lexico LexicoDePrueba() {
  Lexico lexico;
  for (const char* sVersiculo : caVersiculos) {
    for (const FraseTraducida& frase : gaFrasesTraducidas(QString::fromUtf8(sVersiculo))) lexico.Anadir(frase);
  }
  return lexico;
}

// "tierra: 776 x3, 127 x1" style summary of a page's entries.
std::vector<std::string> Resumen(const std::vector<EntradaLexico>& entradas) {
  std::vector<std::string> resumen;
  for (const EntradaLexico& entrada : entradas) {
    std::string s = entrada.sVocablo.toStdString() + ":";
    for (const TraduccionVocablo& traduccion : entrada.traducciones) {
      s += " ";
      for (size_t i = 0; i < traduccion.numeros.size(); ++i) s += (i ? "+" : "") + std::to_string(traduccion.numeros[i]);
      s += " x" + std::to_string(traduccion.nVeces);
    }
    resumen.push_back(s);
  }
  return resumen;
}

// Braces of an RTF text, escaped ones (\{ \}) aside: every group closed, none closed early.
bool bLlavesEquilibradas(const std::string& sRtf) {
  int nProfundidad = 0;
  for (size_t i = 0; i < sRtf.size(); ++i) {
    if (sRtf[i] == '\\') {
      ++i;
    } else if (sRtf[i] == '{') {
      ++nProfundidad;
    } else if (sRtf[i] == '}' && --nProfundidad < 0) {
      return false;
    }
  }
  return nProfundidad == 0;
}

TEST(Lexico, FrasesDelMarcadoOsis) {
  const std::vector<FraseTraducida> frases = gaFrasesTraducidas(QString::fromUtf8(caVersiculos[1]));
  ASSERT_EQ(frases.size(), 4u);  // "verde" is untagged, "era" added by the translators
  EXPECT_EQ(frases[0].sTexto, "Y la Tierra");
  EXPECT_EQ(frases[0].numeros, std::vector<int>{776});
  EXPECT_EQ(frases[2].sTexto, "estaban sobre");

  const std::vector<FraseTraducida> dobles = gaFrasesTraducidas(QString::fromUtf8(caVersiculos[3]));
  ASSERT_EQ(dobles.size(), 4u);
  EXPECT_EQ(dobles[0].numeros, (std::vector<int>{5315, 2416}));  // both words, in their order
  EXPECT_EQ(dobles[1].numeros, std::vector<int>{398});           // a number given twice counts once
  EXPECT_EQ(gaFrasesTraducidas(QString::fromUtf8(caVersiculos[4]))[2].sTexto, "la luz & la lumbre");
  EXPECT_TRUE(gaFrasesTraducidas(R"(<w lemma="strong:G3056">palabra</w> <w>sin número</w>)").empty());
}

TEST(Lexico, VocabloDeUnaFrase) {
  const std::pair<const char*, const char*> aCasos[] = {
      {"y la tierra", "tierra"},
      {"EN el principio", "principio"},
      {"para que señorease", "señorease"},
      {"he aquí", "he aquí"},
      {"estaban sobre", "estaban sobre"},  // an empty word at the end is what the phrase translates
      {"luego que", "luego que"},
      {"y que", ""},                        // nothing but empty words: left out
      {"á", ""},
      {"sobre", ""},
      {"yo", "yo"},                         // a pronoun alone stays
      {"yo saldré", "saldré"},
      {"toda la tierra", "tierra"},
      {"ti las bestias", "bestias"},
      {"tal hombre", "hombre"},
      {"Y él le", "él le"},                 // only empty words after the pronoun: it stays
      {"  y   la  tierra:  ", "tierra"},
      {"de Beer-seba,", "Beer-seba"},
      {"¿Dónde está?", "Dónde está"},
  };
  for (const auto& [sFrase, sVocablo] : aCasos) {
    EXPECT_EQ(gsVocablo(QString::fromUtf8(sFrase)), QString::fromUtf8(sVocablo)) << sFrase;
  }
}

TEST(Lexico, LetraYOrdenAlfabetico) {
  const std::pair<const char*, const char*> aLetras[] = {
      {"Árbol", "A"}, {"árbol", "A"}, {"ñudo", "Ñ"}, {"Ñ", "Ñ"}, {"über", "U"}, {"Égloga", "E"},
      {"zarza", "Z"}, {"1", ""},      {"", ""},     {"-no", ""},
  };
  for (const auto& [sVocablo, sLetra] : aLetras) {
    EXPECT_EQ(gsLetraDelVocablo(QString::fromUtf8(sVocablo)), QString::fromUtf8(sLetra)) << sVocablo;
  }

  // Each pair in Spanish order: accents and case only break ties, ñ between n and o, a word
  // before its continuations.
  const std::pair<const char*, const char*> aOrden[] = {
      {"árbol", "arca"}, {"a", "á"},         {"Dios", "dios"},   {"casa", "casa de"}, {"casa de", "casas"},
      {"casas", "cáscara"}, {"cáscara", "chico"}, {"nudo", "ñudo"}, {"ñudo", "obra"},  {"nz", "ña"},
  };
  for (const auto& [a, b] : aOrden) {
    EXPECT_TRUE(gbVocabloAntes(QString::fromUtf8(a), QString::fromUtf8(b))) << a << " < " << b;
    EXPECT_FALSE(gbVocabloAntes(QString::fromUtf8(b), QString::fromUtf8(a))) << b << " < " << a;
  }
  EXPECT_FALSE(gbVocabloAntes("casa", "casa"));
}

TEST(Lexico, AgrupaCuentaYOrdena) {
  const Lexico lexico = LexicoDePrueba();
  // "Tierra" and "tierra" are one headword, shown as mostly written; its Hebrew words most
  // frequent first; "DIOS" (chapter capitals) does not decide the spelling.
  EXPECT_EQ(Resumen(lexico.Entradas("T")), std::vector<std::string>({"tierra: 776 x3 127 x1"}));
  EXPECT_EQ(Resumen(lexico.Entradas("D")), std::vector<std::string>({"Dios: 430 x3"}));
  EXPECT_EQ(Resumen(lexico.Entradas("C")),
            std::vector<std::string>({"casa: 7225 x1", "casa de oración: 7225 x1", "casas: 7225 x1",
                                      "cáscara: 7225 x1", "chico: 7225 x1", "comiendo comerás: 398 x1",
                                      "crió: 1254 x1"}));
  // "Árbol" and "árbol" under A; the two-word phrase keeps both numbers together.
  EXPECT_EQ(Resumen(lexico.Entradas("A")),
            std::vector<std::string>({"alma viviente: 5315+2416 x1", "árbol: 6086 x3"}));
  EXPECT_EQ(Resumen(lexico.Entradas("Ñ")), std::vector<std::string>({"ñudo: 9999 x1"}));
  EXPECT_EQ(Resumen(lexico.Entradas("N")), std::vector<std::string>{});
  EXPECT_EQ(Resumen(lexico.Entradas("Y")), std::vector<std::string>({"yo: 589 x1"}));
  EXPECT_EQ(Resumen(lexico.Entradas("S")), std::vector<std::string>({"saldré: 3318 x1"}));
  EXPECT_EQ(Resumen(lexico.Entradas("E")),
            std::vector<std::string>({"estaba: 1961 x1", "estaban sobre: 5921 x1"}));
  EXPECT_EQ(lexico.nFrasesOmitidas(), 2);  // "sobre" and "y que"
}

TEST(Lexico, DiccionarioDeStrong) {
  const auto diccionario = Diccionario();
  EXPECT_EQ(diccionario.size(), 15u);  // the entry without a word is left out
  EXPECT_EQ(diccionario.at(776).sHebreo, QString::fromUtf8("אֶרֶץ"));
  EXPECT_EQ(diccionario.at(776).sTransliteracion, QString::fromUtf8("ʼerets"));
  EXPECT_EQ(diccionario.at(127).sHebreo, QString::fromUtf8("אֲדָמָה"));  // not the reference to 119
  EXPECT_EQ(diccionario.count(119), 0u);
  EXPECT_EQ(diccionario.at(8001).sTransliteracion, QString::fromUtf8("ʼîysh"));

  QByteArray roto("<lexicon><entry id=\"H1\"><w xlit=\"a\">x</entry>");
  QBuffer buffer(&roto);
  buffer.open(QIODevice::ReadOnly);
  EXPECT_THROW(gLeerDiccionarioStrong(buffer), std::runtime_error);
}

TEST(Lexico, TextoRtf) {
  const std::pair<const char*, const char*> aCasos[] = {
      {"Léxico español", "L\\'e9xico espa\\'f1ol"},
      {"ÁÉÍÓÚÑÜ¿¡", "\\'c1\\'c9\\'cd\\'d3\\'da\\'d1\\'dc\\'bf\\'a1"},
      {"{a}\\b", "\\{a\\}\\\\b"},
      {"אֶרֶץ", "\\u1488?\\u1462?\\u1512?\\u1462?\\u1509?"},  // logical order, points included
      {"ʼerets ṭ ă", "\\u700?erets \\u7789t \\u259a"},           // fallback: the base letter when ASCII
      {"“sí” €", "\\u8220?s\\'ed\\u8221? \\u8364?"},
      {"\uFFFD", "\\u-3?"},                                       // above 32767: negative, as RTF wants
  };
  for (const auto& [sTexto, sRtf] : aCasos) EXPECT_EQ(gsTextoRtf(QString::fromUtf8(sTexto)), sRtf) << sTexto;
}

TEST(Lexico, PaginasRtf) {
  const Lexico lexico = LexicoDePrueba();
  const auto diccionario = Diccionario();

  const std::string sT = gsPaginaLexico("T", lexico.Entradas("T"), diccionario);
  EXPECT_EQ(sT.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_TRUE(bLlavesEquilibradas(sT));
  for (const unsigned char c : sT) ASSERT_LT(c, 0x80) << "every character outside ASCII is escaped";
  EXPECT_NE(sT.find("Frank Ruehl CLM"), std::string::npos);
  EXPECT_NE(sT.find("{\\b tierra}: {\\f1\\fs28\\cf3 \\u1488?\\u1462?\\u1512?\\u1462?\\u1509?} {\\i \\u700?erets} "
                    "(Strong 776): 3 veces; {\\f1\\fs28\\cf3 \\u1488?\\u1458?\\u1491?\\u1464?\\u1502?\\u1464?\\u1492?} "
                    "{\\i \\u700?\\u259ad\\'e2m\\'e2h} (Strong 127): 1 vez."),
            std::string::npos)
      << sT;

  // Two words translated together: both, in reading order; a number the dictionary lacks
  // shows alone.
  const std::string sA = gsPaginaLexico("A", lexico.Entradas("A"), diccionario);
  EXPECT_NE(sA.find("{\\b alma viviente}: {\\f1\\fs28\\cf3 \\u1504?\\u1462?\\u1508?\\u1462?\\u1513?\\u1473? "
                    "\\u1495?\\u1463?\\u1497?} {\\i nephesh chay} (Strong 5315, 2416): 1 vez."),
            std::string::npos)
      << sA;
  EXPECT_NE(sA.find("{\\b \\'e1rbol}: "), std::string::npos);
  const std::string sEnye = gsPaginaLexico("Ñ", lexico.Entradas("Ñ"), diccionario);
  EXPECT_NE(sEnye.find("{\\b \\'f1udo}: (Strong 9999): 1 vez."), std::string::npos) << sEnye;
  EXPECT_NE(sEnye.find("L\\'e9xico espa\\'f1ol/hebreo: \\'d1"), std::string::npos);

  const std::string sN = gsPaginaLexico("N", lexico.Entradas("N"), diccionario);
  EXPECT_TRUE(bLlavesEquilibradas(sN));
  EXPECT_NE(sN.find("Ninguna palabra"), std::string::npos);

  // Order on the page is the order of the entries.
  const std::string sC = gsPaginaLexico("C", lexico.Entradas("C"), diccionario);
  EXPECT_LT(sC.find("{\\b casas}"), sC.find("{\\b c\\'e1scara}"));
  EXPECT_LT(sC.find("{\\b c\\'e1scara}"), sC.find("{\\b chico}"));
}

TEST(Lexico, NombresDeLasPaginas) {
  QStringList letras;
  for (const char16_t* sLetra : caLetrasLexico) letras << QString::fromUtf16(sLetra);
  EXPECT_EQ(letras.join(""), QString::fromUtf8("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"));
  EXPECT_EQ(gsFicheroLexico(QString::fromUtf8("Ñ")).toUtf8(), QByteArray("LEXICO_\xC3\x91.RTF"));
  EXPECT_EQ(gsFicheroLexico("A"), "LEXICO_A.RTF");
}

}  // namespace
