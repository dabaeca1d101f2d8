// What the help and lexicon windows share: a sizable window without a close button, at least
// 7000 x 7200 twips from frame to frame, centred on the screen when it opens, laid out by its
// own ColocarControles whenever its size changes; Esc pressing whichever button is the
// window's cancel button at the moment; the picture buttons; and the read-only rich-text page
// box with the loading of a page.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTextBrowser>
#include "plataforma/qt/boton_imagen.h"
#include <QWidget>
#include <string>

class VentanaConsulta : public QWidget {
 public:
  // sNombre: the object name (frmAyuda...); sTitulo: the caption after the product's.
  VentanaConsulta(const char* sNombre, const QString& sTitulo);

  // Shows the window modeless and brings it to the front; centred the first time.
  void mostrarDesdeFuera();

 protected:
  virtual void ColocarControles() = 0;
  void ponerBotonCancelar(QAbstractButton* pBoton);

  void resizeEvent(QResizeEvent* pEvento) override;
  void showEvent(QShowEvent* pEvento) override;

 private:
  void ajustarMinimo();

  bool m_bCentrada = false;
};

// A button with a picture above its caption, 855 x 1035 twips like every one of the program.
BotonImagen* gpBotonConImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono);

// The page box: read-only rich text, links not followed.
QTextBrowser* gpCajaPagina(QWidget* pPadre, const char* sNombre);

// Loads the page file into the box, hidden while it fills, or empties it when the path is
// empty or names no file (and when the file is not rich text); then shows the page from its
// top, nothing selected.
void gCargarPagina(QTextBrowser* pCaja, const std::string& sRuta);
