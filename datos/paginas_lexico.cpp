/*
 * Builds each lexicon page as one RTF string. A fixed header declares the font and colour tables.
 * Then come a heading and a note on sources, and one paragraph per entry whose translations are
 * joined with semicolons. The Spanish text and the Hebrew go through gsTextoRtf before entering
 * the markup. The Hebrew runs pick font 1 and colour 3 by their index in the header tables, so the
 * tables and the groups that use them must change together.
 */
#include "datos/paginas_lexico.h"

#include "datos/texto_rtf.h"
#include "plataforma/formatos_numero.h"

const char16_t* const caLetrasLexico[cnPaginasLexico] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I",
                                                         u"J", u"K", u"L", u"M", u"N", u"Ñ", u"O", u"P", u"Q",
                                                         u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z"};

namespace {

// Fonts: 0 the text, 1 the Hebrew. Colours: 1 black, 2 the heading, 3 the Hebrew, 4 the notes.
constexpr const char* csCabeceraRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}{\\f1\\fnil\\fcharset177 Frank Ruehl CLM;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green48\\blue0;\\red0\\green64\\blue128;\\red96\\green96\\blue96;}\n";

// The singular is used only for exactly one: 1 gives "1 vez", while 0 and 2 give "veces".
std::string Veces(int nVeces) {
  return gsFormatoMiles(nVeces) + (nVeces == 1 ? " vez" : " veces");
}

// One Hebrew word (or the words of a phrase) the headword translates, with its count.
std::string Traduccion(const TraduccionVocablo& traduccion, const std::unordered_map<int, LemaHebreo>& diccionario) {
  QString sHebreo;
  QString sTransliteracion;
  QString sNumeros;
  // A number missing from the dictionary adds nothing to the Hebrew or the transliteration but
  // still enters the Strong list. So numbers [10, 20] with only 10 known show one Hebrew word and
  // "(Strong 10, 20)". When none is known, both groups are left out and the text starts at
  // "(Strong".
  for (const int nNumero : traduccion.numeros) {
    const auto it = diccionario.find(nNumero);
    if (it != diccionario.end()) {
      sHebreo += (sHebreo.isEmpty() ? "" : " ") + it->second.sHebreo;
      sTransliteracion += (sTransliteracion.isEmpty() ? "" : " ") + it->second.sTransliteracion;
    }
    sNumeros += (sNumeros.isEmpty() ? "" : ", ") + QString::number(nNumero);
  }
  std::string sRtf;
  if (!sHebreo.isEmpty()) sRtf += "{\\f1\\fs28\\cf3 " + gsTextoRtf(sHebreo) + "} ";
  if (!sTransliteracion.isEmpty()) sRtf += "{\\i " + gsTextoRtf(sTransliteracion) + "} ";
  sRtf += "(Strong " + sNumeros.toStdString() + "): " + Veces(traduccion.nVeces);
  return sRtf;
}

}  // namespace

QString gsFicheroLexico(const QString& sLetra) {
  return QStringLiteral("LEXICO_") + sLetra + QStringLiteral(".RTF");
}

std::string gsPaginaLexico(const QString& sLetra, const std::vector<EntradaLexico>& entradas,
                           const std::unordered_map<int, LemaHebreo>& diccionario) {
  std::string sRtf = csCabeceraRtf;
  sRtf += "\\pard\\sa120\\f0\\fs32\\b\\cf2 " + gsTextoRtf(QStringLiteral("Léxico español/hebreo: ") + sLetra) +
          "\\cf0\\b0\\par\n";
  sRtf += "\\pard\\sa240\\fs18\\cf4 " +
          gsTextoRtf(QStringLiteral(
              "Palabras y expresiones de la Reina-Valera 1909 en los cinco libros de la Torá (Génesis a "
              "Deuteronomio), cada una con la palabra hebrea que traduce, su transliteración, su número en el "
              "diccionario hebreo de Strong y las veces que el texto la traduce así. Las expresiones no llevan "
              "los artículos, preposiciones, conjunciones ni pronombres átonos con que empiezan. Fuentes: "
              "módulo SWORD spaRV1909eb (dominio público) y diccionario de Strong del Open Scriptures Hebrew "
              "Bible Project (CC BY 4.0).")) +
          "\\cf0\\par\n";
  // A letter with no entries still gets its heading and note, then this line, so its page is
  // written whole rather than left blank.
  if (entradas.empty()) {
    sRtf += "\\pard\\sa120\\fs20\\i " +
            gsTextoRtf(QStringLiteral("Ninguna palabra ni expresión de estos cinco libros empieza por esta letra.")) +
            "\\i0\\par\n";
  }
  for (const EntradaLexico& entrada : entradas) {
    // \li360 with \fi-360 hangs the headword: its first line starts at the margin, and any wrapped
    // lines are indented 360 twips.
    sRtf += "\\pard\\sa80\\li360\\fi-360\\fs20{\\b " + gsTextoRtf(entrada.sVocablo) + "}: ";
    for (size_t i = 0; i < entrada.traducciones.size(); ++i) {
      if (i > 0) sRtf += "; ";
      sRtf += Traduccion(entrada.traducciones[i], diccionario);
    }
    sRtf += ".\\par\n";
  }
  // Closes the group opened by {\rtf1 in the header.
  sRtf += "}\n";
  return sRtf;
}
