#include "plataforma/qt/teclas_ventana.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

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

namespace {

constexpr const char* csBotonesVentana = "zv_botones_ventana";

// The window's Esc and Enter buttons. It watches the window itself, not the application: a key
// reaches the window only when nothing before it took it, neither the focused control nor, with
// a list dropped down or a menu open, the popup, which has the keyboard to itself.
class BotonesVentana : public QObject {
 public:
  explicit BotonesVentana(QWidget* pVentana) : QObject(pVentana), m_pVentana(pVentana) {
    setObjectName(QLatin1String(csBotonesVentana));
    pVentana->installEventFilter(this);
  }

  static BotonesVentana* de(const QWidget* pVentana) {
    return static_cast<BotonesVentana*>(
        pVentana->findChild<QObject*>(QLatin1String(csBotonesVentana), Qt::FindDirectChildrenOnly));
  }
  static BotonesVentana& crear(QWidget* pVentana) {
      BotonesVentana* p = de(pVentana);
    return p ? *p : *new BotonesVentana(pVentana);
  }

  QPointer<QAbstractButton> pCancelar;
  QPointer<QAbstractButton> pPredeterminado;

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    if (pObjeto != m_pVentana || pEvento->type() != QEvent::KeyPress) return false;
    auto* pTecla = static_cast<QKeyEvent*>(pEvento);
    QAbstractButton* pBoton = boton(*pTecla);
    if (!pBoton) return false;
    pTecla->accept();
    if (pBoton->isEnabled() && pBoton->isVisibleTo(m_pVentana)) pBoton->click();
    return true;
  }

 private:
  // The button the key presses: Esc the cancel button; Enter the focused push button of the
  // window, or else the default button. None for any other key, or when the role has no button.
  QAbstractButton* boton(const QKeyEvent& tecla) const {
    if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return nullptr;
    if (tecla.key() == Qt::Key_Escape) return pCancelar;
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return nullptr;
    auto* pFoco = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return pFoco && pFoco->window() == m_pVentana ? pFoco : pPredeterminado.data();
  }

  QWidget* m_pVentana;
};

}  // namespace

void gPonerBotonCancelar(QWidget* pVentana, QAbstractButton* pBoton) {
  BotonesVentana::crear(pVentana).pCancelar = pBoton;
}

void gPonerBotonPredeterminado(QWidget* pVentana, QAbstractButton* pBoton) {
  BotonesVentana::crear(pVentana).pPredeterminado = pBoton;
}

QAbstractButton* gpBotonCancelar(const QWidget* pVentana) {
  const BotonesVentana* p = BotonesVentana::de(pVentana);
  return p ? p->pCancelar.data() : nullptr;
}
