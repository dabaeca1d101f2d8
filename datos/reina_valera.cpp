/*
 * Walks the Reina-Valera module verse by verse from Genesis 1:1 to Deuteronomy 34:12 through one
 * shared walker, RecorrerPentateuco, which opens its own SWORD manager on each call and passes
 * each verse to a callback. gLeerReinaValera renders each verse as plain text, cleans it and files
 * it under its book. gaReinaValeraOsis keeps each verse's raw markup in one flat list in the same
 * order.
 */
#include "datos/reina_valera.h"

#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <functional>
#include <stdexcept>

#include "datos/texto_espanol.h"

namespace {

// Calls fVersiculo with the module standing on each verse from Genesis 1:1 to Deuteronomy
// 34:12, in the module's own versification.
void RecorrerPentateuco(const std::string& sCarpetaSword,
                        const std::function<void(sword::SWModule&, const sword::VerseKey&)>& fVersiculo) {
  sword::SWMgr gestor(sCarpetaSword.c_str(), true, new sword::MarkupFilterMgr(sword::FMT_PLAIN), false, false);
  // Strong's numbers are switched off for the rendered text; the tokens that still come through
  // are stripped later by gsLimpiarVersiculo.
  gestor.setGlobalOption("Strong's Numbers", "Off");
  sword::SWModule* modulo = gestor.getModule(csModuloReinaValera);
  if (modulo == nullptr) {
    throw std::runtime_error(std::string("no se encuentra el módulo SWORD ") + csModuloReinaValera + " en " +
                             sCarpetaSword + " (paquete sword-text-sparv)");
  }

  sword::VerseKey clave;
  // The versification is set before any reference, so both ends of the range are resolved in the
  // module's own scheme.
  clave.setVersificationSystem(modulo->getConfigEntry("Versification"));
  clave.setText("Genesis 1:1");
  sword::VerseKey fin(clave);
  fin.setText("Deuteronomy 34:12");
  // The loop ends once the key passes the end verse or reports an error, such as stepping beyond
  // what the versification knows.
  for (; clave.compare(fin) <= 0 && !clave.popError(); clave.increment()) {
    modulo->setKey(clave);
    fVersiculo(*modulo, clave);
  }
}

}  // namespace

std::vector<Libro> gLeerReinaValera(const std::string& sCarpetaSword) {
  std::vector<Libro> libros(5);
  RecorrerPentateuco(sCarpetaSword, [&](sword::SWModule& modulo, const sword::VerseKey& clave) {
    const QString sTexto = QString::fromUtf8(modulo.renderText().c_str());
    Versiculo versiculo{clave.getChapter(), clave.getVerse(), gsLimpiarVersiculo(sTexto)};
    // The book number counts from 1, so Genesis goes to index 0 and Deuteronomy to index 4; at()
    // throws instead of writing past the five books.
    libros.at(clave.getBook() - 1).push_back(std::move(versiculo));
  });
  return libros;
}

std::vector<QString> gaReinaValeraOsis(const std::string& sCarpetaSword) {
  std::vector<QString> versiculos;
  RecorrerPentateuco(sCarpetaSword, [&](sword::SWModule& modulo, const sword::VerseKey&) {
    versiculos.push_back(QString::fromUtf8(modulo.getRawEntry()));
  });
  return versiculos;
}
