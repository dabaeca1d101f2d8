#include "plataforma/qt/menu_contextual.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

#include "plataforma/qt/filtro_aplicacion.h"

namespace {

constexpr const char* csNombreFiltro = "MenuContextualTeclado";

class MenuContextualTeclado : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pEvento->type() != QEvent::KeyPress || !pObjeto->isWidgetType()) return false;
    auto* pTecla = static_cast<QKeyEvent*>(pEvento);
    const Qt::KeyboardModifiers eModificadores = pTecla->modifiers() & ~Qt::KeypadModifier;
    if (pTecla->key() != Qt::Key_F10 || eModificadores != Qt::ShiftModifier) return false;
    // A key press reaches first the widget that takes the keys (the focus, or an open popup):
    // the menu is that widget's, at its caret, as the Menu key places it.
    auto* pControl = static_cast<QWidget*>(pObjeto);
    if (!pControl->isEnabled()) return false;
    const QPoint punto = pControl->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, punto, pControl->mapToGlobal(punto), pTecla->modifiers());
    QCoreApplication::sendEvent(pControl, &menu);
    return true;
  }
};

}  // namespace

void gActivarMenuContextualTeclado(QApplication* pAplicacion) {
  gInstalarFiltroAplicacion<MenuContextualTeclado>(pAplicacion, csNombreFiltro);
}
