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

// Makes destino (a path as bytes, as given: a name that is not valid text is used as it is)
// a complete, current data folder. Only a folder that does not exist, an empty folder or a
// data folder this tool prepared (it has its SELLO.TXT) is prepared; anything else (a folder
// with other things, a file) is refused and nothing is touched. The folder is built beside it
// under a temporary name and then put in its place (see gColocarCarpeta, which keeps what the
// program wrote into it as it is), so an interrupted run leaves the old folder as it was;
// nothing is done when the stamp shows the folder current. A destino reached through links
// is prepared in the folder they lead to when each link is the user's or root's, in a folder
// others cannot change; otherwise it is refused. One run at a time per folder. Leftovers of
// killed runs are removed on every run, without following links. fAviso is told at once what
// the run has to say before it ends: that it waits for another run, a leftover it cannot
// remove and why.
// sHerramienta is the preparing executable: a rebuilt tool prepares the data again, and its
// folder is the build folder that an error message may tell how to give back to the user.
// Needs a QGuiApplication (the pictures draw text). Throws std::runtime_error on failure.
ResumenPreparacion gPrepararDatos(const QByteArray& destino, const FuentesDatos& fuentes, const QString& sHerramienta,
                                  const std::function<void(const std::string&)>& fAviso = {});
