#include "plataforma/qt/lista.h"

#include <QComboBox>

void gAnchoListaAlContenido(QComboBox* pLista) {
  // The style's own measure of a list that fits its longest item; the policy is set only for
  // the measure, so the list never resizes itself later.
  const QComboBox::SizeAdjustPolicy ePolitica = pLista->sizeAdjustPolicy();
  pLista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int nAncho = pLista->sizeHint().width();
  pLista->setSizeAdjustPolicy(ePolitica);
  if (nAncho > pLista->width()) pLista->resize(nAncho, pLista->height());
}
