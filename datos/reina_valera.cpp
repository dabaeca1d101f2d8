#include "datos/reina_valera.h"

#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <QString>
#include <stdexcept>

#include "datos/texto_espanol.h"

std::vector<Libro> gLeerReinaValera(const std::string& sCarpetaSword) {
  sword::SWMgr gestor(sCarpetaSword.c_str(), true, new sword::MarkupFilterMgr(sword::FMT_PLAIN), false, false);
  gestor.setGlobalOption("Strong's Numbers", "Off");
  sword::SWModule* modulo = gestor.getModule(csModuloReinaValera);
  if (modulo == nullptr) {
    throw std::runtime_error(std::string("no se encuentra el módulo SWORD ") + csModuloReinaValera + " en " +
                             sCarpetaSword + " (paquete sword-text-sparv)");
  }

  sword::VerseKey clave;
  clave.setVersificationSystem(modulo->getConfigEntry("Versification"));
  clave.setText("Genesis 1:1");
  sword::VerseKey fin(clave);
  fin.setText("Deuteronomy 34:12");

  std::vector<Libro> libros(5);
  for (; clave.compare(fin) <= 0 && !clave.popError(); clave.increment()) {
    modulo->setKey(clave);
    const QString sTexto = QString::fromUtf8(modulo->renderText().c_str());
    Versiculo versiculo{clave.getChapter(), clave.getVerse(), gsLimpiarVersiculo(sTexto)};
    libros.at(clave.getBook() - 1).push_back(std::move(versiculo));
  }
  return libros;
}
