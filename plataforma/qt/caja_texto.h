// A one-line term box that holds the program's own text: Latin letters (Windows-1252), or
// Hebrew letter codes in display order, drawn exactly in the stored order (first code
// left-most) and right-aligned. Every change of the text, typed or written by the program,
// runs the box's change handling once; a write that leaves the text as it was runs none, and
// after a write by the program the caret stands at 0. A key-press hook may replace a typed
// character before the box inserts it.
// A key held with Alt, Ctrl or Meta never types a character (it is a command: a button's
// mnemonic, or an editing key such as Ctrl+V); a character typed with AltGr does. Text pasted
// or dropped into the box is typed, one character after another, at the caret, as the user
// would type it: Unicode Hebrew comes in reading order, so each letter lands left of the one
// before as typed letters do. Text copied or cut out of a Hebrew box leaves it in reading order
// too, for any other program and for the other boxes; so does a Hebrew selection, which the X
// selection (pasted with the middle button) holds in reading order. A character composed by the
// input method (a dead key, then a letter) is typed as a key would type it. Any kind of space is
// a space, a Yiddish ligature its two letters, and a Latin letter outside Windows-1252 its base
// letters (ō, İ, ﬁ, full-width letters).
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

class CajaTexto : public QLineEdit {
 public:
  enum class Escritura { Latina, Hebrea };

  explicit CajaTexto(Escritura eEscritura, QWidget* pPadre = nullptr);

  Escritura escritura() const { return m_eEscritura; }

  // The text as the program holds it, and the caret as the number of those characters before it.
  std::string texto() const;
  int posicionCursor() const;
  void ponerTexto(const std::string& sTexto);
  void ponerPosicionCursor(int nPosicion);

  // The change handling.
  std::function<void()> alCambiar;
  // Key press: the typed character (a Windows-1252 byte or a Hebrew letter code; 8 is the back
  // key) may be replaced by another byte of the program's text, which the box then inserts. A
  // Hebrew letter typed into a Hebrew box is inserted as typed, whatever the hook answers.
  std::function<unsigned char(unsigned char)> alPulsarTecla;

 protected:
  void keyPressEvent(QKeyEvent* pEvento) override;
  void inputMethodEvent(QInputMethodEvent* pEvento) override;
  void mouseReleaseEvent(QMouseEvent* pEvento) override;
  void dropEvent(QDropEvent* pEvento) override;
  void contextMenuEvent(QContextMenuEvent* pEvento) override;

 private:
  // Characters of the widget's text before the program's own (the direction mark).
  int desplazamiento() const;
  void textoCambiado();
  // One typed character (or a key's text) as a key press would bring it, without modifiers.
  void teclear(QKeyEvent* pEvento);
  void teclearCaracter(QChar c);
  // Pasted or dropped text, typed at the caret.
  void pegarTexto(const QString& sTexto);
  void pegar();
  // The selection as it goes to the clipboard (Hebrew in reading order); copying and cutting.
  QString textoSeleccionado() const;
  void copiar();
  void cortar();
  // A Hebrew box's selection into the X selection, in reading order.
  void ponerSeleccionX();

  Escritura m_eEscritura;
  bool m_bEscribiendo = false;
  std::string m_sUltimo;
};
