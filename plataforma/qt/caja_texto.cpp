#include "plataforma/qt/caja_texto.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

#include "plataforma/qt/portapapeles.h"
#include "plataforma/qt/tecla_orden.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/windows1252.h"

namespace {
constexpr unsigned char ccTeclaAtras = 8;
// The Hebrew hyphen joins two words; in a term box it parts them as a space does.
constexpr char16_t ccMaqaf = u'\u05BE';
// Each typed character lays the whole box out again: a paste types at most this many, far more
// than any term (25 letters, or 10 words of 30 letters) and still typed at once.
constexpr qsizetype cnMaxPegado = 1000;

// A character the Latin box can hold: one of Windows-1252 (the filter then keeps, folds or
// drops it). Any other is left out, never read through another code page.
bool bEnWindows1252(QChar c) { return gsDesdeWindows1252(gsAWindows1252(QString(c))) == QString(c); }

// What one typed, composed or pasted character stands for: a space of any kind (the no-break
// space of web pages, a thin space) parts words as the space does; a Yiddish ligature is its two
// letters; a Latin letter outside Windows-1252 that decomposes (ō, İ, the ligature ﬁ, a
// full-width letter) is its base letters, as the accented letters the box holds are folded.
// Any other character stands for itself.
QString gsCaracteresDe(QChar c) {
  if (c.category() == QChar::Separator_Space) return QStringLiteral(" ");
  switch (c.unicode()) {
    case u'\u05F0': return QStringLiteral("\u05D5\u05D5");  // two vav
    case u'\u05F1': return QStringLiteral("\u05D5\u05D9");  // vav, yod
    case u'\u05F2':  // two yod
    case u'\uFB1F': return QStringLiteral("\u05D9\u05D9");  // two yod with patah
    default: break;
  }
  if (c.isLetter() && c.script() == QChar::Script_Latin && !bEnWindows1252(c)) {
    QString sBase;
    for (const QChar p : QString(c).normalized(QString::NormalizationForm_KD))
      if (!p.isMark()) sBase += p;
    if (!sBase.isEmpty() && std::all_of(sBase.begin(), sBase.end(), bEnWindows1252)) return sBase;
  }
  return QString(c);
}

// The characters a paste types, in the order they come: line ends and tabs part words as a
// space does (any other space does so as it is typed); combining marks (Hebrew points and
// cantillation, a combining accent) and invisible format characters (direction marks) are no
// characters of a term. A Hebrew
// presentation form (a letter with its dagesh, a ligature) gives its letters; in a Latin box a
// letter followed by a combining accent counts as the accented letter.
QString gsCaracteresPegados(const QString& sPegado, bool bHebrea) {
  QString sEntrada = sPegado;
  sEntrada.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!bHebrea) sEntrada = sEntrada.normalized(QString::NormalizationForm_C);
  QString sSalida;
  for (const QChar c : sEntrada) {
    const QString sPartes = bHebrea && c.script() == QChar::Script_Hebrew
                                ? QString(c).normalized(QString::NormalizationForm_KD)
                                : QString(c);
    for (const QChar p : sPartes) {
      if (p.isMark() || p.isSurrogate()) continue;
      if (p == u'\n' || p == u'\r' || p == u'\t' || (bHebrea && p == QChar(ccMaqaf))) {
        sSalida += QLatin1Char(' ');
      } else if (p.isPrint()) {
        sSalida += p;
      }
    }
  }
  return sSalida;
}
}  // namespace

CajaTexto::CajaTexto(Escritura eEscritura, QWidget* pPadre) : QLineEdit(pPadre), m_eEscritura(eEscritura) {
  if (eEscritura == Escritura::Hebrea) {
    // Absolute: Qt would otherwise mirror the alignment of a text it finds right-to-left.
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setLayoutDirection(Qt::LeftToRight);
    // Qt takes a text with Hebrew letters for a right-to-left one and would move the caret
    // backwards on the right arrow; the letters are drawn in stored order, so the arrows move
    // the caret the way it looks.
    setCursorMoveStyle(Qt::VisualMoveStyle);
    // Qt puts every selection into the X selection (what the middle button pastes) in display
    // order, once its key or click is handled; it is put there again in reading order right
    // after, as copying does.
    connect(this, &QLineEdit::selectionChanged, this, [this] {
      QMetaObject::invokeMethod(this, [this] { ponerSeleccionX(); }, Qt::QueuedConnection);
    });
  }
  connect(this, &QLineEdit::textChanged, this, [this] { textoCambiado(); });
  // The caret never stands before a Hebrew box's direction mark: what is typed there would
  // land outside the marked text. A selection that reaches the start (Shift+Home, Shift+Left)
  // keeps its other end and stops after the mark.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int nNueva) {
    const int nMarca = desplazamiento();
    if (nNueva >= nMarca || m_bEscribiendo) return;
    const int nAncla = !hasSelectedText() ? nMarca : selectionStart() == nNueva ? selectionEnd() : selectionStart();
    if (nAncla > nMarca)
      setSelection(nAncla, nMarca - nAncla);
    else
      setCursorPosition(nMarca);
  });
}

// A Hebrew box keeps the left-to-right override in front of its letters, so that Qt lays them
// out in the stored order; the program never sees the mark.
int CajaTexto::desplazamiento() const {
  const QString s = text();
  return !s.isEmpty() && s.front() == QChar(ccInicioIzquierdaADerecha) ? 1 : 0;
}

std::string CajaTexto::texto() const { return gsPantallaAPrograma(text()); }

int CajaTexto::posicionCursor() const {
  const int nAntes = desplazamiento();
  const QString s = text();
  int nPosicion = 0;
  // Count the program's characters before the caret (marks do not count).
  for (int i = nAntes; i < cursorPosition() && i < s.size(); ++i) {
    if (s[i] != QChar(ccFinIzquierdaADerecha) && s[i] != QChar(ccInicioIzquierdaADerecha)) ++nPosicion;
  }
  return nPosicion;
}

void CajaTexto::ponerPosicionCursor(int nPosicion) {
  const int nLongitud = static_cast<int>(texto().size());
  setCursorPosition(desplazamiento() + std::clamp(nPosicion, 0, nLongitud));
}

void CajaTexto::ponerTexto(const std::string& sTexto) {
  if (sTexto == texto()) return;
  m_bEscribiendo = true;
  if (m_eEscritura == Escritura::Hebrea) {
    // Without the closing mark: the caret may then stand after the last letter.
    QString s = gsHebreoAPantalla(sTexto);
    s.chop(1);
    setText(sTexto.empty() ? QString() : s);
  } else {
    setText(gsLatinoAPantalla(sTexto));
  }
  ponerPosicionCursor(0);
  m_bEscribiendo = false;
  m_sUltimo = texto();
  if (alCambiar) alCambiar();
}

void CajaTexto::textoCambiado() {
  if (m_bEscribiendo) return;
  // A Hebrew box whose text lost its mark (typed into an empty box, or a paste) gets it back
  // at the same caret, without a change of the program's text.
  if (m_eEscritura == Escritura::Hebrea && !text().isEmpty() && desplazamiento() == 0) {
    const int nCursor = cursorPosition();
    m_bEscribiendo = true;
    QString s = text();
    s.remove(QChar(ccFinIzquierdaADerecha));
    setText(QChar(ccInicioIzquierdaADerecha) + s);
    setCursorPosition(nCursor + 1);
    m_bEscribiendo = false;
  }
  const std::string sAhora = texto();
  if (sAhora == m_sUltimo) return;
  m_sUltimo = sAhora;
  if (alCambiar) alCambiar();
}

void CajaTexto::keyPressEvent(QKeyEvent* pEvento) {
  if (!isReadOnly() && pEvento->matches(QKeySequence::Paste)) {
    pegar();
    pEvento->accept();
    return;
  }
  if (pEvento->matches(QKeySequence::Copy) || (isReadOnly() && pEvento->matches(QKeySequence::Cut))) {
    copiar();
    pEvento->accept();
    return;
  }
  if (!isReadOnly() && pEvento->matches(QKeySequence::Cut)) {
    cortar();
    pEvento->accept();
    return;
  }
  // The letters are stored (and drawn) left to right, so a word to the right is a word forward,
  // whatever direction Qt reads into the Hebrew letters.
  if (m_eEscritura == Escritura::Hebrea) {
    const bool bDerecha =
        pEvento->matches(QKeySequence::MoveToNextWord) || pEvento->matches(QKeySequence::SelectNextWord);
    const bool bIzquierda =
        pEvento->matches(QKeySequence::MoveToPreviousWord) || pEvento->matches(QKeySequence::SelectPreviousWord);
    if (bDerecha || bIzquierda) {
      const bool bMarcar =
          pEvento->matches(QKeySequence::SelectNextWord) || pEvento->matches(QKeySequence::SelectPreviousWord);
      if (bDerecha)
        cursorWordForward(bMarcar);
      else
        cursorWordBackward(bMarcar);
      pEvento->accept();
      return;
    }
  }
  // A command key keeps its editing meaning (Ctrl+Z, Ctrl+A, Ctrl+Backspace...) but types
  // nothing: the box sees it without its text.
  if (gbTeclaDeOrden(*pEvento) && !pEvento->text().isEmpty()) {
    QKeyEvent sinTexto(pEvento->type(), pEvento->key(), pEvento->modifiers(), QString(), pEvento->isAutoRepeat(),
                       static_cast<quint16>(pEvento->count()));
    keyPressEvent(&sinTexto);
    pEvento->setAccepted(sinTexto.isAccepted());
    return;
  }
  const QString sTecla = pEvento->text();
  if (!sTecla.isEmpty() && sTecla[0].isPrint() && !gbTeclaDeOrden(*pEvento)) {
    teclear(pEvento);
    return;
  }
  if (alPulsarTecla && pEvento->key() == Qt::Key_Backspace) alPulsarTecla(ccTeclaAtras);
  // At the start of a Hebrew box the back key has nothing to delete but the direction mark.
  if (pEvento->key() == Qt::Key_Backspace && !hasSelectedText() && desplazamiento() > 0 &&
      cursorPosition() <= desplazamiento()) {
    pEvento->accept();
    return;
  }
  QLineEdit::keyPressEvent(pEvento);
}

void CajaTexto::teclear(QKeyEvent* pEvento) {
  const QString sTecla = pEvento->text();
  QString sCaracteres;
  for (const QChar c : sTecla) sCaracteres += gsCaracteresDe(c);
  if (sCaracteres != sTecla) {
    // Typed as the characters it stands for, one after another.
    for (const QChar c : sCaracteres) teclearCaracter(c);
    pEvento->accept();
    return;
  }
  if (m_eEscritura == Escritura::Latina) {
    QString sNuevo;
    for (const QChar c : sTecla)
      if (bEnWindows1252(c)) sNuevo += c;
    if (sNuevo.isEmpty()) {
      pEvento->accept();
      return;
    }
    if (alPulsarTecla && sNuevo.size() == 1)
      sNuevo = gsLatinoAPantalla(
          std::string(1, static_cast<char>(alPulsarTecla(static_cast<unsigned char>(gsAWindows1252(sNuevo)[0])))));
    QKeyEvent sustituto(pEvento->type(), pEvento->key(), pEvento->modifiers(), sNuevo, pEvento->isAutoRepeat(),
                        static_cast<quint16>(pEvento->count()));
    QLineEdit::keyPressEvent(&sustituto);
    pEvento->setAccepted(sustituto.isAccepted());
    return;
  }
  if (alPulsarTecla && sTecla.size() == 1) {
    const std::string sByte = gsPantallaAPrograma(sTecla);
    const unsigned char cNuevo = alPulsarTecla(static_cast<unsigned char>(sByte.empty() ? '?' : sByte[0]));
    // A Hebrew letter typed on a Hebrew keyboard into a Hebrew box stays the letter it is (its
    // code may also be that of a Latin character the hook would replace); the hook still sees it.
    const bool bLetraHebrea = sTecla[0].script() == QChar::Script_Hebrew && sTecla[0].isLetter();
    const QString sNuevo = bLetraHebrea ? sTecla : QString(gcLetraAPantalla(cNuevo));
    QKeyEvent sustituto(pEvento->type(), pEvento->key(), pEvento->modifiers(), sNuevo, pEvento->isAutoRepeat(),
                        static_cast<quint16>(pEvento->count()));
    QLineEdit::keyPressEvent(&sustituto);
    pEvento->setAccepted(sustituto.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(pEvento);
}

void CajaTexto::teclearCaracter(QChar c) {
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
  teclear(&tecla);
}

void CajaTexto::pegarTexto(const QString& sTexto) {
  for (const QChar c : gsCaracteresPegados(sTexto, m_eEscritura == Escritura::Hebrea).left(cnMaxPegado))
    teclearCaracter(c);
}

void CajaTexto::pegar() {
  if (isReadOnly()) return;
  pegarTexto(gsTextoPortapapeles(QClipboard::Clipboard));
}

// A character composed by the input method (a dead key and a letter) is typed as its key would
// type it: the box must show the character the program holds.
void CajaTexto::inputMethodEvent(QInputMethodEvent* pEvento) {
  const QString sCompuesto = pEvento->commitString().normalized(QString::NormalizationForm_C);
  if (isReadOnly() || sCompuesto.isEmpty()) {
    QLineEdit::inputMethodEvent(pEvento);
    return;
  }
  // What the event replaces or shows while composing is left to the box.
  QInputMethodEvent sinTexto(pEvento->preeditString(), pEvento->attributes());
  sinTexto.setCommitString(QString(), pEvento->replacementStart(), pEvento->replacementLength());
  QLineEdit::inputMethodEvent(&sinTexto);
  for (const QChar c : sCompuesto)
    if (c.isPrint()) teclearCaracter(c);
  pEvento->accept();
}

QString CajaTexto::textoSeleccionado() const {
  QString s = selectedText();
  s.remove(QChar(ccInicioIzquierdaADerecha));
  s.remove(QChar(ccFinIzquierdaADerecha));
  if (m_eEscritura == Escritura::Hebrea) std::reverse(s.begin(), s.end());
  return s;
}

void CajaTexto::ponerSeleccionX() {
  QClipboard* pPortapapeles = QGuiApplication::clipboard();
  if (m_eEscritura == Escritura::Hebrea && hasSelectedText() && echoMode() == QLineEdit::Normal &&
      pPortapapeles->supportsSelection())
    pPortapapeles->setText(textoSeleccionado(), QClipboard::Selection);
}

void CajaTexto::copiar() {
  if (hasSelectedText() && echoMode() == QLineEdit::Normal) QGuiApplication::clipboard()->setText(textoSeleccionado());
}

void CajaTexto::cortar() {
  if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
  copiar();
  del();
}

// The middle button pastes the X selection, typed as any paste.
void CajaTexto::mouseReleaseEvent(QMouseEvent* pEvento) {
  if (pEvento->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pegarTexto(gsTextoPortapapeles(QClipboard::Selection));
    pEvento->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(pEvento);
  // The release of a drag puts the selection into the X selection again, without a change.
  if (pEvento->button() == Qt::LeftButton) ponerSeleccionX();
}

// Text dropped from elsewhere is typed where it falls; the box's own letters moved inside it
// stay as they are.
void CajaTexto::dropEvent(QDropEvent* pEvento) {
  const QMimeData* pDatos = pEvento->mimeData();
  if (pEvento->source() == this || isReadOnly() || pDatos == nullptr || !pDatos->hasText()) {
    QLineEdit::dropEvent(pEvento);
    return;
  }
  const QString sTexto = pDatos->text();
  // The drop caret shown while dragging goes away as the base's drop would take it.
  QDragLeaveEvent salida;
  QLineEdit::dragLeaveEvent(&salida);
  deselect();
  setCursorPosition(cursorPositionAt(pEvento->position().toPoint()));
  pEvento->acceptProposedAction();
  pegarTexto(sTexto);
}

// The box's own menu, with its paste, copy and cut doing what their keys do.
void CajaTexto::contextMenuEvent(QContextMenuEvent* pEvento) {
  QMenu* pMenu = createStandardContextMenu();
  if (pMenu == nullptr) return;
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  // Qt's entries are known by the shortcut they show after a tab (their names vary with the
  // language, and this Qt gives them no object names).
  const std::pair<QKeySequence::StandardKey, std::function<void()>> aAcciones[] = {
      {QKeySequence::Paste, [this] { pegar(); }},
      {QKeySequence::Copy, [this] { copiar(); }},
      {QKeySequence::Cut, [this] { cortar(); }}};
  for (const auto& [eTecla, fAccion] : aAcciones) {
    const QString sAtajo = QLatin1Char('\t') + QKeySequence(eTecla).toString(QKeySequence::NativeText);
    for (QAction* pAccion : pMenu->actions()) {
      if (!pAccion->text().endsWith(sAtajo)) continue;
      pAccion->disconnect(this);
      connect(pAccion, &QAction::triggered, this, fAccion);
    }
  }
  pMenu->popup(pEvento->globalPos());
}
