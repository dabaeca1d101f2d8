// The Spanish/Hebrew lexicon of the five books: every headword of the Reina-Valera's
// translated phrases, with the Hebrew words it stands for and how often.
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "datos/frases_traducidas.h"

struct TraduccionVocablo {
  std::vector<int> numeros;  // Strong's numbers of the Hebrew word or words, in their order
  int nVeces = 0;            // phrases of this headword with exactly these numbers
};

struct EntradaLexico {
  QString sVocablo;                             // as the text mostly writes it ("Dios", "tierra")
  std::vector<TraduccionVocablo> traducciones;  // most frequent first, then by number
};

class Lexico {
 public:
  // Counts one occurrence of a phrase under its headword (gsVocablo); a phrase of empty
  // words only, or whose headword starts with no Spanish letter, is counted as left out.
  void Anadir(const FraseTraducida& frase);

  // The entries whose headword starts with sLetra ("A" to "Z", "Ñ"), in alphabetical order.
  std::vector<EntradaLexico> Entradas(const QString& sLetra) const;

  int nFrasesOmitidas() const { return nOmitidas; }

 private:
  struct Acumulado {
    std::map<QString, int> formas;             // the headword's spellings and their counts
    std::map<std::vector<int>, int> veces;     // its Hebrew words and their counts
  };
  // By initial letter, then by the headword in lower case: "Tierra" and "tierra" are one.
  std::map<QString, std::map<QString, Acumulado>> porLetra;
  int nOmitidas = 0;
};
