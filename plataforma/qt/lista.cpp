#include "plataforma/qt/lista.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include "plataforma/qt/filtro_aplicacion.h"
#include "plataforma/qt/tecla_orden.h"

void gAnchoListaAlContenido(QComboBox* pLista) {
  // The style's own measure of a list that fits its longest item; the policy is set only for
  // the measure, so the list never resizes itself later.
  const QComboBox::SizeAdjustPolicy ePolitica = pLista->sizeAdjustPolicy();
  pLista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int nAncho = pLista->sizeHint().width();
  pLista->setSizeAdjustPolicy(ePolitica);
  if (nAncho > pLista->width()) pLista->resize(nAncho, pLista->height());
}

namespace {

constexpr const char* csNombreFiltro = "ListasSinTeclasDeOrden";

class ListasSinTeclasDeOrden : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pEvento->type() != QEvent::KeyPress) return false;
    auto* pLista = qobject_cast<QComboBox*>(pObjeto);
    if (!pLista || pLista->isEditable()) return false;
    auto* pTecla = static_cast<QKeyEvent*>(pEvento);
    if (pTecla->text().isEmpty() || !gbTeclaDeOrden(*pTecla)) return false;
    pTecla->ignore();  // the list's parents see it, as a key the list does not take
    return true;
  }
};

}  // namespace

void gActivarListasSinTeclasDeOrden(QApplication* pAplicacion) {
  gInstalarFiltroAplicacion<ListasSinTeclasDeOrden>(pAplicacion, csNombreFiltro);
}
