#include "plataforma/qt/teclas_retenidas.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdio>
#include <cstdlib>

#include "plataforma/qt/tecla_orden.h"

// Qt's own entry for a key as the window system hands it over (exported by Qt GUI for its test
// library, declared in <QtTest/qtestkeyboard.h>).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace {

struct Tecla {
  QEvent::Type eTipo;
  int nTecla;
  Qt::KeyboardModifiers eModificadores;
  QString sTexto;
  bool bRepetida;
  ushort nCuenta;
};

// The one way a held key goes on: the whole way a typed key goes, shortcuts and mnemonics of the
// active window first, then the focused control of the window.
void EntregarTecla(QWindow* pVentana, const Tecla& tecla) {
  qt_handleKeyEvent(pVentana, tecla.eTipo, tecla.nTecla, tecla.eModificadores, tecla.sTexto, tecla.bRepetida,
                    tecla.nCuenta);
}

// Whether that entry delivers: a key handed to a window of the check's own (never shown) must
// reach it with its code, modifiers and text.
bool bEntregaComprobada() {
  class Sonda : public QObject {
   public:
    bool bVista = false;

   protected:
    bool eventFilter(QObject*, QEvent* pEvento) override {
      if (pEvento->type() != QEvent::KeyPress) return false;
      const auto* pTecla = static_cast<QKeyEvent*>(pEvento);
      bVista = bVista || (pTecla->key() == Qt::Key_F35 && pTecla->modifiers() == Qt::ShiftModifier &&
                          pTecla->text() == QStringLiteral("z"));
      return true;
    }
  };
  QWindow ventana;
  Sonda sonda;
  ventana.installEventFilter(&sonda);
  EntregarTecla(&ventana, {QEvent::KeyPress, Qt::Key_F35, Qt::ShiftModifier, QStringLiteral("z"), false, 1});
  EntregarTecla(&ventana, {QEvent::KeyRelease, Qt::Key_F35, Qt::NoModifier, QStringLiteral("z"), false, 1});
  return sonda.bVista;
}

// The window that really has the keyboard. On X11 it is the X server's focus window: the window
// manager moves it, and Qt may call a newly shown window active before it does. Elsewhere it is
// Qt's own focus window.
QWindow* pVentanaConTeclado() {
  auto* pX11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* pConexion = pX11 && QGuiApplication::platformName() == QLatin1String("xcb")
                                    ? pX11->connection()
                                    : nullptr;
  if (!pConexion) return QGuiApplication::focusWindow();
  xcb_get_input_focus_reply_t* pRespuesta =
      xcb_get_input_focus_reply(pConexion, xcb_get_input_focus(pConexion), nullptr);
  if (!pRespuesta) return nullptr;
  const xcb_window_t nFoco = pRespuesta->focus;
  std::free(pRespuesta);
  for (QWindow* pVentana : QGuiApplication::topLevelWindows())
    if (pVentana->handle() && pVentana->winId() == nFoco) return pVentana;
  return nullptr;
}

// The object a key reaches first in its window: the window's focus object.
bool bPrimerReceptor(QObject* pObjeto) {
  if (pObjeto->isWindowType()) return static_cast<QWindow*>(pObjeto)->focusObject() == pObjeto;
  if (!pObjeto->isWidgetType()) return false;
  const QWindow* pVentana = static_cast<QWidget*>(pObjeto)->window()->windowHandle();
  return pVentana && pVentana->focusObject() == pObjeto;
}

bool bTieneTeclado(const QWidget* pVentana) {
  return QApplication::activeWindow() == pVentana && pVentanaConTeclado() == pVentana->windowHandle();
}

// Every focus change the X server reports to the program: Qt learns of it through its own
// handling, which may find the window already active and say nothing.
class AvisoFocoX : public QAbstractNativeEventFilter {
 public:
  explicit AvisoFocoX(std::function<void()> fAviso) : m_fAviso(std::move(fAviso)) {}

  bool nativeEventFilter(const QByteArray& sTipo, void* pMensaje, qintptr*) override {
    if (sTipo != "xcb_generic_event_t") return false;
    const auto* pEvento = static_cast<const xcb_generic_event_t*>(pMensaje);
    if ((pEvento->response_type & 0x7f) == XCB_FOCUS_IN) m_fAviso();
    return false;
  }

 private:
  std::function<void()> m_fAviso;
};

// A mnemonic (Alt+letter) does not click its button at once: the button shows itself pressed
// and the click lands about 100 ms later. Keys typed in between would act before the click, in
// the window as it still is: Esc after Alt+L would press the main window's exit button instead
// of closing the lexicon, a letter typed after Alt+B would land in the box the search is about
// to read, a second mnemonic would find its button still disabled. So from the mnemonic until
// its click has run, every key (mnemonics too) is held, and then each goes, in the order typed,
// the whole way a typed key goes, to the window that has the keyboard by then.
//
// A window the click shows (or brings to the front) takes those keys, and the keys typed after
// the click too, once the window manager has given it the keyboard: until then the X server
// still sends them to the old window. A window that never gets the keyboard gets them all the
// same after a while.
//
// Keys are taken where the window system hands them to Qt, at the window, before shortcuts are
// matched: the shortcut check is refused (ShortcutOverride accepted) and the press itself held.
class TeclasRetenidas : public QObject {
 public:
  explicit TeclasRetenidas(QApplication* pAplicacion)
      : QObject(pAplicacion), m_avisoFoco([this] { programarEntrega(); }) {
    setObjectName(QLatin1String(csNombre));
    pAplicacion->installEventFilter(this);
    pAplicacion->installNativeEventFilter(&m_avisoFoco);
    m_esperaTeclado.setSingleShot(true);
    m_esperaTeclado.setInterval(3000);
    connect(&m_esperaTeclado, &QTimer::timeout, this, [this] {
      m_bEsperaAgotada = true;
      entregar();
    });
    connect(pAplicacion, &QGuiApplication::focusWindowChanged, this, [this](QWindow* pVentana) {
      if (!pVentana) QTimer::singleShot(0, this, [] { devolverActiva(); });
    });
  }
  // As the application's child this goes when the application is already half destroyed, and
  // there is no application any more; the filter then takes itself off the event dispatcher.
  ~TeclasRetenidas() override {
    if (QCoreApplication* pAplicacion = QCoreApplication::instance()) pAplicacion->removeNativeEventFilter(&m_avisoFoco);
  }

  static constexpr const char* csNombre = "TeclasRetenidas";

 protected:
  bool eventFilter(QObject* pObjeto, QEvent* pEvento) override {
    switch (pEvento->type()) {
      case QEvent::Shortcut:
        if (auto* pBoton = qobject_cast<QAbstractButton*>(pObjeto)) empiezaClic(pBoton);
        m_bEntregando = false;
        return false;
      case QEvent::ShortcutOverride: {
        // Refused by a control, the check goes on to its parents: only the first receiver counts.
        if (m_bEntregando || !bPrimerReceptor(pObjeto)) return false;
        const auto& tecla = *static_cast<QKeyEvent*>(pEvento);
        // The shortcut check comes first; the press itself, when no shortcut takes it, follows.
        m_bPulsacionVista = true;
        m_nTeclaVista = tecla.key();
        m_bSobraVista = sobra(tecla);
        if (!m_bSobraVista && !retener()) return false;
        pEvento->accept();  // no shortcut now: the key is held or dropped below
        return true;
      }
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        if (!pObjeto->isWindowType()) return false;  // a control's share of a key already let through
        if (m_bEntregando) {
          m_bEntregando = false;
          return false;
        }
        const auto& tecla = *static_cast<QKeyEvent*>(pEvento);
        bool bSobra = false;
        if (tecla.type() == QEvent::KeyRelease) {
          soltada(tecla);
        } else if (m_bPulsacionVista && m_nTeclaVista == tecla.key()) {
          bSobra = m_bSobraVista;  // the press whose shortcut check was just seen
        } else {
          bSobra = sobra(tecla);
        }
        m_bPulsacionVista = false;
        return bSobra || retenerTecla(tecla);
      }
      case QEvent::Show:
      case QEvent::ZOrderChange:
        if (pObjeto->isWidgetType()) anotarVentana(static_cast<QWidget*>(pObjeto));
        return false;
      case QEvent::WindowActivate:
      case QEvent::Hide:
        if ((m_pAbierta || !m_aCola.isEmpty()) && pObjeto->isWidgetType() &&
            static_cast<QWidget*>(pObjeto)->isWindow())
          programarEntrega();
        return false;
      default:
        return false;
    }
  }

 private:
  bool clicPendiente() const { return m_pClic && m_pClic->isDown(); }

  // The window the click opened is still waiting for the keyboard.
  bool esperaVentanaAbierta() const {
    return m_pAbierta && m_pAbierta->isVisible() && !m_bEsperaAgotada && !bTieneTeclado(m_pAbierta);
  }

  bool retener() const { return clicPendiente() || !m_aCola.isEmpty() || esperaVentanaAbierta(); }

  // A press that the window system repeats because its key is held down. Qt marks it only when
  // it sees the key's release and the repeated press together; it may come as a press of a key
  // that was never let go, or as a press at the very time of the key's last release.
  bool repetida(const QKeyEvent& tecla) const {
    if (tecla.isAutoRepeat()) return true;
    const auto it = m_aPulsadas.constFind(tecla.key());
    if (it == m_aPulsadas.constEnd()) return false;
    const qint64 nDesde = static_cast<qint64>(tecla.timestamp()) - static_cast<qint64>(it->nMomento);
    return it->bAbajo ? nDesde >= 0 && nDesde < cnRepeticionMs : nDesde == 0;
  }

  // Whether a press must do nothing, noting it either way: a repeat of a key pressed with Alt
  // acts once however long it is held (a mnemonic clicks once; its repeats would reach the window
  // its click opened), and a command key never types, also when its modifier is let go before
  // the key.
  bool sobra(const QKeyEvent& tecla) {
    // The modifiers themselves type nothing and act as nothing.
    if (tecla.key() >= Qt::Key_Shift && tecla.key() <= Qt::Key_ScrollLock) return false;
    if (tecla.key() == Qt::Key_AltGr) return false;
    if (repetida(tecla)) {
      auto it = m_aPulsadas.find(tecla.key());
      if (it == m_aPulsadas.end()) return false;
      it->bAbajo = true;
      it->nMomento = tecla.timestamp();
      return it->bConAlt || (it->bOrden && !gbTeclaDeOrden(tecla));
    }
    m_aPulsadas.insert(tecla.key(), {gbTeclaDeOrden(tecla), tecla.modifiers().testFlag(Qt::AltModifier) &&
                                                                gbTeclaDeOrden(tecla),
                                     true, tecla.timestamp()});
    return false;
  }

  void soltada(const QKeyEvent& tecla) {
    auto it = m_aPulsadas.find(tecla.key());
    if (it == m_aPulsadas.end()) return;
    it->bAbajo = false;
    it->nMomento = tecla.timestamp();
  }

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
    // Released, the button is done with: pressed later with the mouse, it holds no keys. The
    // windows shown until the click's own handlers have run (this one comes after them) are
    // the ones it opened.
    connect(pBoton, &QAbstractButton::released, this, [this, pBoton] {
      if (m_pClic == pBoton) {
        m_pClic = nullptr;
        m_pEnClic = pBoton;
      }
      programarEntrega();
    });
    connect(pBoton, &QAbstractButton::clicked, this, [this, pBoton] {
      if (m_pEnClic == pBoton) m_pEnClic = nullptr;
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

  // A window shown or brought to the front by the click, or while keys are held: the keys are
  // its own.
  void anotarVentana(QWidget* pWidget) {
    if (!pWidget->isWindow() || pWidget == m_pVentanaClic || !(m_pEnClic || retener())) return;
    const Qt::WindowType eTipo = pWidget->windowType();
    if (eTipo != Qt::Window && eTipo != Qt::Dialog) return;
    m_pAbierta = pWidget;
    m_bEsperaAgotada = false;
    m_esperaTeclado.start();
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

  void terminarEspera() {
    m_pAbierta = nullptr;
    m_esperaTeclado.stop();
    m_bEsperaAgotada = false;
  }

  // One held key goes on, once its window has the keyboard; the next follows on the next turn
  // of the event loop, so that a key whose work opens a modal window (its own loop) leaves the
  // keys after it to that window.
  void entregar() {
    if (clicPendiente()) return;  // a new click: its release brings the keys on
    if (m_aCola.isEmpty()) {
      if (!esperaVentanaAbierta() && !m_pEnClic) terminarEspera();
      return;
    }
    QWidget* pDestino = destino();
    QWindow* pVentana = pDestino ? pDestino->windowHandle() : nullptr;
    if (!pVentana) {
      m_aCola.clear();  // no window left to take them
      terminarEspera();
      return;
    }
    // A release acts on nothing: it goes on at once, and does not keep the keys after it held.
    if (!bTieneTeclado(pDestino) && !m_bEsperaAgotada && m_aCola.first().eTipo != QEvent::KeyRelease) {
      if (!m_esperaTeclado.isActive()) m_esperaTeclado.start();
      return;  // the window system's focus change, or Qt's activation, brings the keys on
    }
    const Tecla tecla = m_aCola.takeFirst();
    programarEntrega();
    const bool bAntes = m_bEntregando;
    m_bEntregando = true;
    EntregarTecla(pVentana, tecla);
    m_bEntregando = bAntes;
  }

  // Qt has no active window while the window system's focus is on one of the program's windows
  // (a window Qt took for active before the window manager gave it the focus closed, and the
  // focus never left the window below): that window is made active again, or its mnemonics
  // and shortcuts would stay dead.
  static void devolverActiva() {
    if (QGuiApplication::focusWindow() || QApplication::activeWindow()) return;
    QWindow* pVentana = pVentanaConTeclado();
    if (!pVentana || !pVentana->isVisible()) return;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
      if (pWidget->windowHandle() == pVentana) QApplication::setActiveWindow(pWidget);
  }

  static constexpr const char* csVigilado = "zv_clic_vigilado";
  // A key held down repeats every few tens of milliseconds after a first wait of well under a
  // second; a press of a key not seen let go for longer than this is a new press.
  static constexpr qint64 cnRepeticionMs = 2000;

  AvisoFocoX m_avisoFoco;
  QPointer<QAbstractButton> m_pClic;    // the button whose mnemonic click is on its way
  QPointer<QAbstractButton> m_pEnClic;  // that button, released, while its click handlers run
  QPointer<QWidget> m_pVentanaClic;     // that button's window
  QPointer<QWidget> m_pAbierta;         // a window the click showed or brought to the front
  QVector<Tecla> m_aCola;
  // Each key as last pressed: as a command, with Alt, still down, the time of its last press or
  // release.
  struct Pulsada {
    bool bOrden;
    bool bConAlt;
    bool bAbajo;
    ulong nMomento;
  };
  QHash<int, Pulsada> m_aPulsadas;
  bool m_bPulsacionVista = false;  // a press's shortcut check seen, the press not yet
  int m_nTeclaVista = 0;
  bool m_bSobraVista = false;
  QTimer m_esperaTeclado;
  bool m_bEsperaAgotada = false;
  bool m_bProgramada = false;
  bool m_bEntregando = false;  // a held key on its way: not held again
};

}  // namespace

bool gbIniciarTeclasRetenidas(QApplication* pAplicacion) {
  const QString sNombre = QLatin1String(TeclasRetenidas::csNombre);
  if (pAplicacion->findChild<QObject*>(sNombre, Qt::FindDirectChildrenOnly) != nullptr) return true;
  if (!bEntregaComprobada()) {
    std::fputs("zarvelin: Qt no entrega las teclas retenidas; las teclas actúan al llegar.\n", stderr);
    return false;
  }
  new TeclasRetenidas(pAplicacion);
  return true;
}
