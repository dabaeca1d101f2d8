/*
 * Extracts from OSIS text each <w> element with a lemma: its Strong numbers, without repeats, and
 * its plain text.
 */
#include "datos/frases_traducidas.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Inner markup removed and the XML entities the module may use resolved.
QString TextoPlano(QString sMarcado) {
  // Tags are removed before the entities are resolved, so a "<" produced by "&lt;" is never taken
  // for a tag.
  static const QRegularExpression reEtiqueta(QStringLiteral("<[^>]*>"));
  sMarcado.remove(reEtiqueta);
  sMarcado.replace(QLatin1String("&lt;"), QLatin1String("<"));
  sMarcado.replace(QLatin1String("&gt;"), QLatin1String(">"));
  sMarcado.replace(QLatin1String("&quot;"), QLatin1String("\""));
  sMarcado.replace(QLatin1String("&apos;"), QLatin1String("'"));
  // "&amp;" last, so "&amp;lt;" ends as "&lt;", not "<".
  sMarcado.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return sMarcado.simplified();
}

}  // namespace

std::vector<FraseTraducida> gaFrasesTraducidas(const QString& sOsis) {
  // The module writes the attribute as "strong:H5315 H2416" when a phrase stands for two words.
  static const QRegularExpression rePalabra(QStringLiteral(R"(<w\b([^>]*)>(.*?)</w>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression reLema(QStringLiteral(R"(\blemma\s*=\s*["']([^"']*)["'])"));
  // "strong:H5315 H2416" gives 5315 and 2416; "H0042" gives 42; the H must follow the start, a
  // blank or a colon.
  static const QRegularExpression reNumero(QStringLiteral(R"((?:^|[\s:])H0*(\d+)\b)"));
  std::vector<FraseTraducida> frases;
  // The non-greedy match with dots matching newlines ends each <w> at its first "</w>", even
  // across lines.
  for (auto it = rePalabra.globalMatch(sOsis); it.hasNext();) {
    const QRegularExpressionMatch palabra = it.next();
    const QRegularExpressionMatch lema = reLema.match(palabra.captured(1));
    if (!lema.hasMatch()) continue;
    FraseTraducida frase;
    for (auto itNumero = reNumero.globalMatch(lema.captured(1)); itNumero.hasNext();) {
      const int nNumero = itNumero.next().captured(1).toInt();
      // Zero and repeated numbers are left out.
      if (nNumero > 0 && std::find(frase.numeros.begin(), frase.numeros.end(), nNumero) == frase.numeros.end()) {
        frase.numeros.push_back(nNumero);
      }
    }
    frase.sTexto = TextoPlano(palabra.captured(2));
    // A phrase without numbers or without text is dropped.
    if (!frase.numeros.empty() && !frase.sTexto.isEmpty()) frases.push_back(std::move(frase));
  }
  return frases;
}
