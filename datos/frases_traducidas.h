// The Spanish phrases of the Reina-Valera 1909 module that carry Strong's numbers: in the
// module's OSIS markup each translated phrase is a <w lemma="strong:H0776">y la tierra</w>.
#pragma once

#include <QString>
#include <vector>

struct FraseTraducida {
  QString sTexto;              // the phrase as it stands, markup and entities resolved
  std::vector<int> numeros;    // the Hebrew Strong's numbers it translates, in their order, once each
};

// The tagged phrases of one verse's raw OSIS markup, in their order. Words outside <w>
// (those the translators added, or left untagged) are not phrases; a <w> without a Hebrew
// number is passed over.
std::vector<FraseTraducida> gaFrasesTraducidas(const QString& sOsis);
