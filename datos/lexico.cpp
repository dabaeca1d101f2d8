#include "datos/lexico.h"

#include <QStringList>
#include <algorithm>

#include "datos/vocablos.h"

namespace {

// Capitals that only open a chapter ("EN el principio", "ACONTECIÓ") are not the word's spelling.
bool bConMayusculasDeCapitulo(const QString& sForma) {
  for (const QString& sPalabra : sForma.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (sPalabra.size() > 1 && sPalabra == sPalabra.toUpper() && sPalabra != sPalabra.toLower()) return true;
  }
  return false;
}

// The most frequent spelling that is not chapter capitals; the lower-case key when only such
// capitals were seen. Ties go to the first in code order (capitals first: "Dios" over "dios").
QString FormaHabitual(const std::map<QString, int>& formas, const QString& sClave) {
  const QString* pMejor = nullptr;
  int nMejor = 0;
  for (const auto& [sForma, nVeces] : formas) {
    if (!bConMayusculasDeCapitulo(sForma) && nVeces > nMejor) {
      pMejor = &sForma;
      nMejor = nVeces;
    }
  }
  return pMejor != nullptr ? *pMejor : sClave;
}

}  // namespace

void Lexico::Anadir(const FraseTraducida& frase) {
  const QString sVocablo = gsVocablo(frase.sTexto);
  const QString sLetra = gsLetraDelVocablo(sVocablo);
  if (sLetra.isEmpty() || frase.numeros.empty()) {
    ++nOmitidas;
    return;
  }
  Acumulado& acumulado = porLetra[sLetra][sVocablo.toLower()];
  ++acumulado.formas[sVocablo];
  ++acumulado.veces[frase.numeros];
}

std::vector<EntradaLexico> Lexico::Entradas(const QString& sLetra) const {
  const auto itLetra = porLetra.find(sLetra);
  if (itLetra == porLetra.end()) return {};
  std::map<QString, EntradaLexico> ordenadas;  // by gsClaveOrden of the headword
  for (const auto& [sClave, acumulado] : itLetra->second) {
    EntradaLexico entrada;
    entrada.sVocablo = FormaHabitual(acumulado.formas, sClave);
    for (const auto& [numeros, nVeces] : acumulado.veces) entrada.traducciones.push_back({numeros, nVeces});
    // The map already holds them by number; a stable sort keeps that order among equal counts.
    std::stable_sort(entrada.traducciones.begin(), entrada.traducciones.end(),
                     [](const TraduccionVocablo& a, const TraduccionVocablo& b) { return a.nVeces > b.nVeces; });
    QString sOrden = gsClaveOrden(entrada.sVocablo);
    ordenadas.emplace(std::move(sOrden), std::move(entrada));
  }
  std::vector<EntradaLexico> entradas;
  entradas.reserve(ordenadas.size());
  for (auto& [sOrden, entrada] : ordenadas) entradas.push_back(std::move(entrada));
  return entradas;
}
