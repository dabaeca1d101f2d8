#include "plataforma/qt/teclas_ventana.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVector>
#include <QWindow>

// Qt's own entry for a key as the window system hands it over (exported by Qt GUI for its test
// library, declared in <QtTest/qtestkeyboard.h>): the key goes the whole way a typed key goes,
// shortcuts and mnemonics of the active window first, then the focused control of the window.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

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

// A mnemonic (Alt+letter) does not click its button at once: the button shows itself pressed
// and the click lands about 100 ms later. Keys typed in between would act before the click, in
// the window as it still is: Esc after Alt+L would press the main window's exit button instead
// of closing the lexicon, a letter typed after Alt+B would land in the box the search is about
// to read, a second mnemonic would find its button still disabled. So from the mnemonic until
// its click has run, every key (mnemonics too) is held, and then each goes, in the order typed,
// the whole way a typed key goes, to the window that has the focus by then: the window the
// click opened, when it opened one, once that window is active.
//
// Keys are taken where the window system hands them to Qt, at the window, before shortcuts are
// matched: the shortcut check is refused (ShortcutOverride accepted) and the press itself held.
constexpr const char* csVigilado = "zv_clic_vigilado";

class TeclasRetenidas : public QObject {
 public:
  static void asegurar() {
    static QPointer<TeclasRetenidas> pUnica;
    if (!pUnica && qApp) pUnica = new TeclasRetenidas;
  }

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    switch (pEvento->type()) {
      case QEvent::Shortcut:
        if (auto* pBoton = qobject_cast<QAbstractButton*>(pObjeto)) empiezaClic(pBoton);
        m_bEntregando = false;
        return false;
      case QEvent::ShortcutOverride:
        if (m_bEntregando || !retener()) return false;
        pEvento->accept();  // no shortcut now: the key is held below
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (!pObjeto->isWindowType()) return false;  // a control's share of a key already let through
        if (m_bEntregando) {
          m_bEntregando = false;
          return false;
        }
        return retenerTecla(*static_cast<QKeyEvent*>(pEvento));
      case QEvent::Show:
      case QEvent::ZOrderChange:
        if (pObjeto->isWidgetType()) anotarVentana(static_cast<QWidget*>(pObjeto));
        return false;
      case QEvent::WindowActivate:
        if (!m_aCola.isEmpty() && pObjeto->isWidgetType() && static_cast<QWidget*>(pObjeto)->isWindow())
          programarEntrega();
        return false;
      default:
        return false;
    }
  }

 private:
  struct Tecla {
    QEvent::Type eTipo;
    int nTecla;
    Qt::KeyboardModifiers eModificadores;
    QString sTexto;
    bool bRepetida;
    ushort nCuenta;
  };

  TeclasRetenidas() : QObject(qApp) {
    qApp->installEventFilter(this);
    m_esperaActiva.setSingleShot(true);
    // A window that the window manager does not activate gets the keys all the same.
    m_esperaActiva.setInterval(1500);
    connect(&m_esperaActiva, &QTimer::timeout, this, [this] {
      m_bEsperaAgotada = true;
      entregar();
    });
  }

  bool clicPendiente() const { return m_pClic && m_pClic->isDown(); }
  bool retener() const { return clicPendiente() || !m_aCola.isEmpty(); }

  void empiezaClic(QAbstractButton* pBoton) {
    if (!pBoton->isEnabled() || !pBoton->isVisible()) return;
    m_pClic = pBoton;
    m_pVentanaClic = pBoton->window();
    m_pAbierta = nullptr;
    m_bEsperaAgotada = false;
    if (pBoton->property(csVigilado).toBool()) return;
    pBoton->setProperty(csVigilado, true);
    // The click emits released just before clicked; the keys go on once the click's work gives
    // the event loop a turn (a search's yield, a modal window's loop), or once it is done.
    // Released, the button is done with: pressed later with the mouse, it holds no keys.
    connect(pBoton, &QAbstractButton::released, this, [this, pBoton] {
      if (m_pClic == pBoton) m_pClic = nullptr;
      programarEntrega();
    });
    connect(pBoton, &QObject::destroyed, this, [this] { programarEntrega(); });
  }

  // A press while keys are held joins them; so does the release of a held press. Any other
  // release goes on: its press acted before the mnemonic.
  bool retenerTecla(const QKeyEvent& tecla) {
    if (!retener()) return false;
    if (tecla.type() == QEvent::KeyRelease) {
      bool bPulsadaEnCola = false;
      for (const Tecla& t : m_aCola)
        if (t.nTecla == tecla.key()) bPulsadaEnCola = t.eTipo == QEvent::KeyPress;
      if (!bPulsadaEnCola) return false;
    }
    m_aCola.push_back({tecla.type(), tecla.key(), tecla.modifiers(), tecla.text(), tecla.isAutoRepeat(),
                       static_cast<ushort>(tecla.count())});
    if (!clicPendiente()) programarEntrega();  // its button gone, or the click already past
    return true;
  }

  // A window shown or brought to the front while keys are held: the click opened it.
  void anotarVentana(QWidget* pWidget) {
    if (!pWidget->isWindow() || !retener()) return;
    const Qt::WindowType eTipo = pWidget->windowType();
    if (eTipo != Qt::Window && eTipo != Qt::Dialog) return;
    m_pAbierta = pWidget;
  }

  void programarEntrega() {
    if (m_bProgramada) return;
    m_bProgramada = true;
    QTimer::singleShot(0, this, [this] {
      m_bProgramada = false;
      entregar();
    });
  }

  // Where the held keys go: a modal window over everything; else the window the click opened;
  // else the click's own window; else whichever window is active.
  QWidget* destino() const {
    if (QWidget* pModal = QApplication::activeModalWidget(); pModal && pModal->isVisible()) return pModal;
    if (m_pAbierta && m_pAbierta->isVisible()) return m_pAbierta;
    if (m_pVentanaClic && m_pVentanaClic->isVisible()) return m_pVentanaClic;
    return QApplication::activeWindow();
  }

  // One held key goes on; the next follows on the next turn of the event loop, so that a key
  // whose work opens a modal window (its own loop) leaves the keys after it to that window.
  void entregar() {
    if (clicPendiente() || m_aCola.isEmpty()) return;  // a new click: its release brings the keys on
    QWidget* pDestino = destino();
    QWindow* pVentana = pDestino ? pDestino->windowHandle() : nullptr;
    if (!pVentana) {
      m_aCola.clear();  // no window left to take them
      m_esperaActiva.stop();
      m_bEsperaAgotada = false;
      return;
    }
    if (QApplication::activeWindow() != pDestino && !m_bEsperaAgotada) {
      if (!m_esperaActiva.isActive()) m_esperaActiva.start();
      return;  // its activation brings the keys on
    }
    m_esperaActiva.stop();
    const Tecla tecla = m_aCola.takeFirst();
    if (m_aCola.isEmpty()) {
      m_bEsperaAgotada = false;
    } else {
      programarEntrega();
    }
    const bool bAntes = m_bEntregando;
    m_bEntregando = true;
    qt_handleKeyEvent(pVentana, tecla.eTipo, tecla.nTecla, tecla.eModificadores, tecla.sTexto, tecla.bRepetida,
                      tecla.nCuenta);
    m_bEntregando = bAntes;
  }

  QPointer<QAbstractButton> m_pClic;   // the button whose mnemonic click is on its way
  QPointer<QWidget> m_pVentanaClic;    // that button's window
  QPointer<QWidget> m_pAbierta;        // a window the click showed or brought to the front
  QVector<Tecla> m_aCola;
  QTimer m_esperaActiva;
  bool m_bEsperaAgotada = false;
  bool m_bProgramada = false;
  bool m_bEntregando = false;  // a held key on its way: not held again
};

}  // namespace

void gVistaPreviaTeclas(QWidget* pVentana, std::function<void(const QKeyEvent&)> fAlPulsar) {
  TeclasRetenidas::asegurar();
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
    TeclasRetenidas::asegurar();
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
