#include "plataforma/qt/caja_texto.h"

#include <QKeyEvent>
#include <algorithm>

#include "plataforma/qt/texto_pantalla.h"

namespace {
constexpr unsigned char ccTeclaAtras = 8;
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
  const QString sTecla = pEvento->text();
  if (alPulsarTecla && sTecla.size() == 1 && sTecla[0].isPrint()) {
    const std::string sByte = gsPantallaAPrograma(sTecla);
    const unsigned char cNuevo = alPulsarTecla(static_cast<unsigned char>(sByte.empty() ? '?' : sByte[0]));
    // A Hebrew letter typed on a Hebrew keyboard into a Hebrew box stays the letter it is (its
    // code may also be that of a Latin character the hook would replace); the hook still sees it.
    const bool bLetraHebrea = m_eEscritura == Escritura::Hebrea && sTecla[0].script() == QChar::Script_Hebrew &&
                              sTecla[0].isLetter();
    const QString sNuevo = bLetraHebrea                             ? sTecla
                           : m_eEscritura == Escritura::Hebrea ? QString(gcLetraAPantalla(cNuevo))
                                                               : gsLatinoAPantalla(std::string(1, static_cast<char>(cNuevo)));
    QKeyEvent sustituto(pEvento->type(), pEvento->key(), pEvento->modifiers(), sNuevo, pEvento->isAutoRepeat(),
                        static_cast<quint16>(pEvento->count()));
    QLineEdit::keyPressEvent(&sustituto);
    pEvento->setAccepted(sustituto.isAccepted());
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
