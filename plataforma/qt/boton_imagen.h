// A tall push button with its picture above its caption, like the toolbar-style buttons of the
// windows' design. It stays a QPushButton: click, mnemonic, default and cancel roles as usual.
#pragma once

#include <QIcon>
#include <QPushButton>

class BotonImagen : public QPushButton {
 public:
  BotonImagen(const QString& sTitulo, const QIcon& icono, QWidget* pPadre = nullptr);

 protected:
  void paintEvent(QPaintEvent* pEvento) override;
};

// A picture button named sNombre with its caption (mnemonics as usual) and the theme icon
// sIcono; it is never an automatic default button and takes the focus by Tab and by click.
BotonImagen* gpBotonImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono);
