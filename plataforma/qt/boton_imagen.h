// A button with a picture above its caption, the tall buttons of the program's dialogs and
// panels. It is a push button in every other respect: default button, mnemonic, focus.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

class BotonImagen : public QPushButton {
 public:
  BotonImagen(const QIcon& icono, const QString& sTitulo, QWidget* pPadre = nullptr);

 protected:
  void paintEvent(QPaintEvent* pEvento) override;
};
