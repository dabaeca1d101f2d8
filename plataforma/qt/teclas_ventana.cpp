#include "plataforma/qt/teclas_ventana.h"

#include <QApplication>

namespace {

// Watches the whole application, because a key goes to the focused control, not to its
// window. An unhandled key travels on to the control's parents, each a new delivery of the
// same press: only the first receiver, the focused control (or the window itself when
// nothing in it has the focus), counts.
class VistaPrevia : public QObject {
 public:
  VistaPrevia(QWidget* pVentana, std::function<void(const QKeyEvent&)> fAlPulsar)
      : QObject(pVentana), m_pVentana(pVentana), m_fAlPulsar(std::move(fAlPulsar)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pEvento->type() != QEvent::KeyPress || !pObjeto->isWidgetType()) return false;
    auto* pWidget = static_cast<QWidget*>(pObjeto);
    if (pWidget->window() != m_pVentana) return false;
    QWidget* pFoco = QApplication::focusWidget();
    const bool bFocoDentro = pFoco && pFoco->window() == m_pVentana;
    if (bFocoDentro ? pWidget != pFoco : pWidget != m_pVentana) return false;
    m_fAlPulsar(*static_cast<QKeyEvent*>(pEvento));
    return false;
  }

 private:
  QWidget* m_pVentana;
  std::function<void(const QKeyEvent&)> m_fAlPulsar;
};

}  // namespace

void gVistaPreviaTeclas(QWidget* pVentana, std::function<void(const QKeyEvent&)> fAlPulsar) {
  new VistaPrevia(pVentana, std::move(fAlPulsar));
}
