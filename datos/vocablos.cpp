#include "datos/vocablos.h"

#include <QSet>
#include <QStringList>
#include <initializer_list>

namespace {

// Words that carry no meaning of their own, in the spelling of the 1909 text too (á, ó).
const QSet<QString>& PalabrasVacias() {
  static const QSet<QString> palabras = [] {
    QSet<QString> s;
    for (const char16_t* p : {
             // articles
             u"el", u"la", u"los", u"las", u"lo", u"un", u"una", u"unos", u"unas",
             // prepositions and their contractions
             u"a", u"á", u"al", u"ante", u"bajo", u"con", u"contra", u"de", u"del", u"desde", u"en",
             u"entre", u"hacia", u"hasta", u"para", u"por", u"según", u"sin", u"so", u"sobre", u"tras",
             // conjunctions
             u"y", u"e", u"ni", u"o", u"ó", u"u", u"que", u"pues", u"mas", u"pero", u"empero", u"sino",
             u"si", u"porque", u"como", u"entonces",
             // unstressed pronouns and possessives
             u"se", u"me", u"te", u"nos", u"os", u"le", u"les", u"su", u"sus", u"mi", u"mis", u"tu", u"tus"}) {
      s.insert(QString::fromUtf16(p));
    }
    return s;
  }();
  return palabras;
}

// Words with a meaning of their own that still make a poor head for a phrase: personal
// pronouns, stressed possessives, demonstratives, "tal", "todo", "no" and a few adverbs that
// only go along.
const QSet<QString>& Acompanantes() {
  static const QSet<QString> palabras = [] {
    QSet<QString> s;
    for (const char16_t* p :
         {u"yo", u"tú", u"él", u"ella", u"ello", u"nosotros", u"nosotras", u"vosotros", u"vosotras", u"ellos",
          u"ellas", u"mí", u"ti", u"sí", u"conmigo", u"contigo", u"consigo", u"nuestro", u"nuestra", u"nuestros",
          u"nuestras", u"vuestro", u"vuestra", u"vuestros", u"vuestras", u"suyo", u"suya", u"suyos", u"suyas",
          u"mío", u"mía", u"míos", u"mías", u"tuyo", u"tuya", u"tuyos", u"tuyas", u"todo", u"toda", u"todos", u"todas",
          u"este", u"esta", u"estos", u"estas", u"ese", u"esa", u"esos", u"esas", u"aquel", u"aquella", u"aquellos",
          u"aquellas", u"tal", u"tales", u"no", u"también", u"aun", u"aún", u"ya"}) {
      s.insert(QString::fromUtf16(p));
    }
    return s;
  }();
  return palabras;
}

// Punctuation off both ends of a word ("tierra:" -> "tierra"); a hyphen inside stays.
QString SinPuntuacion(const QString& sPalabra) {
  qsizetype nInicio = 0;
  qsizetype nFin = sPalabra.size();
  while (nInicio < nFin && !sPalabra[nInicio].isLetterOrNumber()) ++nInicio;
  while (nFin > nInicio && !sPalabra[nFin - 1].isLetterOrNumber()) --nFin;
  return sPalabra.mid(nInicio, nFin - nInicio);
}

// The list without the words at its start that belong to one of the sets. Words at the end
// stay: there they are what the phrase translates ("estaban sobre", "luego que").
QStringList SinComienzo(QStringList palabras, std::initializer_list<const QSet<QString>*> conjuntos) {
  const auto bQuitar = [&](const QString& sPalabra) {
    const QString sMinuscula = sPalabra.toLower();
    for (const QSet<QString>* conjunto : conjuntos) {
      if (conjunto->contains(sMinuscula)) return true;
    }
    return false;
  };
  while (!palabras.isEmpty() && bQuitar(palabras.first())) palabras.removeFirst();
  return palabras;
}

// The sort weight of a character: letters 1 (a) to 27 (z), ñ 15 between n and o; blanks
// and anything else 0.
int PesoLetra(QChar c) {
  const QChar cMinuscula = c.toLower();
  if (cMinuscula == QChar(u'ñ')) return 15;
  const QString sDescompuesto = cMinuscula.decomposition();
  const QChar cBase = sDescompuesto.isEmpty() ? cMinuscula : sDescompuesto[0];
  if (cBase < QChar(u'a') || cBase > QChar(u'z')) return 0;
  const int nPeso = cBase.unicode() - u'a' + 1;
  return nPeso <= 14 ? nPeso : nPeso + 1;
}


}  // namespace

QString gsVocablo(const QString& sFrase) {
  QStringList palabras;
  for (const QString& sPalabra : sFrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString sLimpia = SinPuntuacion(sPalabra.trimmed());
    if (!sLimpia.isEmpty()) palabras << sLimpia;
  }
  const QStringList nucleo = SinComienzo(palabras, {&PalabrasVacias(), &Acompanantes()});
  if (!nucleo.isEmpty()) return nucleo.join(QLatin1Char(' '));
  return SinComienzo(palabras, {&PalabrasVacias()}).join(QLatin1Char(' '));
}

QString gsLetraDelVocablo(const QString& sVocablo) {
  if (sVocablo.isEmpty()) return {};
  const int nPeso = PesoLetra(sVocablo[0]);
  if (nPeso == 0) return {};
  if (nPeso == 15) return QStringLiteral("Ñ");
  return QString(QChar(u'A' + (nPeso <= 14 ? nPeso : nPeso - 1) - 1));
}

QString gsClaveOrden(const QString& sVocablo) {
  // The weights are shifted by one so that the separator (0) sorts before any of them: a
  // word sorts before its own continuations ("casa" before "casa de").
  QString sClave;
  sClave.reserve(3 * sVocablo.size() + 2);
  for (const QChar c : sVocablo) sClave += QChar(static_cast<char16_t>(PesoLetra(c) + 1));
  sClave += QChar(u'\0') + sVocablo.toLower() + QChar(u'\0') + sVocablo;
  return sClave;
}

bool gbVocabloAntes(const QString& a, const QString& b) { return gsClaveOrden(a) < gsClaveOrden(b); }
