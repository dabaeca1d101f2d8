// Preparation of the data folder DATOS from the installed Debian packages.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>

// Where the sources lie once their packages are installed.
struct FuentesDatos {
  QString sCarpetaOsis = "/usr/share/bibledit/sources/morphhb";  // bibledit-data
  std::string sCarpetaSword = "/usr/share/sword";                // sword-text-sparv
  QString sFicheroFuente;                                        // culmus, for the pictures
  QString sDiccionarioStrong =                                   // bibledit-data, for the lexicon
      "/usr/share/bibledit/sources/hebrewlexicon/HebrewStrong.xml";
  QString sCarpetaAyuda;                                         // the help pages, datos/ayuda
};
FuentesDatos gFuentesInstaladas();

struct ResumenPreparacion {
  bool bYaAlDia = false;                 // the folder was complete and current: nothing done
  std::array<size_t, 5> aLetrasLibro{};  // letters of each book, when prepared
  size_t nEntradasLexico = 0;            // headwords on the lexicon's pages, when prepared
};

// Makes sDestino a complete, current data folder. The folder is built beside it under a
// temporary name and then put in its place (see gColocarCarpeta), so an interrupted run
// leaves the old folder as it was; nothing is done when the stamp shows the folder current.
// A sDestino reached through links is prepared in the folder they lead to when each link is
// the user's or root's, in a folder others cannot change; otherwise it is refused. One run at
// a time per folder: a run that must wait for another tells fEspera so first. Leftovers of
// killed runs are removed on every run, without following links.
// sHerramienta is the preparing executable: a rebuilt tool prepares the data again. Needs a
// QGuiApplication (the pictures draw text). Throws std::runtime_error on failure.
ResumenPreparacion gPrepararDatos(const QString& sDestino, const FuentesDatos& fuentes, const QString& sHerramienta,
                                  const std::function<void(const std::string&)>& fEspera = {});
