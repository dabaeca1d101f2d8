// What the command-line tools make of a data folder the searches cannot use.
//
// In the program a missing data file makes a search end as one without matches, and a damaged
// or unreadable one is shown in the error box, whose Cancel ends the search with no matches
// either. A tool that printed that as a count of 0 would pass broken data off as a result, so
// the tools end with an exit code of their own and name the file of the folder they were given
// (not the temporary program folder the searches read it through).
#pragma once

#include <string>

// Exit codes shared by the tools.
constexpr int cnSalidaUso = 1;            // arguments that cannot be used
constexpr int cnSalidaTerminoRechazado = 2;  // a term refused by the checks of "&Aceptar"
constexpr int cnSalidaCarpetaDanada = 3;  // a data file missing, damaged or unreadable

// Empty when PENTA.H and the position files of the first two and last two letters of
// sLetras (the files the first search reads) are files of sCarpeta; else which one is not.
std::string gsFicheroQueFalta(const std::string& sCarpeta, const std::string& sLetras);

// While it lives, the boxes of the error reporter are answered with Cancel, which ends the
// search as in the program, and the first failure is kept; every other box is printed on
// the standard error and given its safe answer, as without it.
class FallosBusqueda {
 public:
  explicit FallosBusqueda(std::string sCarpeta);
  ~FallosBusqueda();
  FallosBusqueda(const FallosBusqueda&) = delete;
  FallosBusqueda& operator=(const FallosBusqueda&) = delete;

  bool hayFallo() const { return !sFallo_.empty(); }
  // The failure as the tool prints it, with the paths of the folder given. When the position
  // files agree among themselves and PENTA.H does not agree with them (a text cut short, or
  // a letter changed), it is PENTA.H that is named, whichever file the search was checking.
  std::string sFallo() const;

 private:
  std::string sCarpeta_;
  std::string sFallo_;
};
