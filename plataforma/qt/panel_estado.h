// One panel of a status bar: a caption with an optional small picture before it.
#pragma once

#include <QLabel>
#include <QPixmap>

class PanelEstado : public QLabel {
 public:
  explicit PanelEstado(QWidget* pPadre = nullptr);

  // An empty picture removes it.
  void ponerImagen(const QPixmap& imagen);
  const QPixmap& imagen() const { return m_imagen; }
  bool tieneImagen() const { return !m_imagen.isNull(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* pEvento) override;

 private:
  int anchoImagen() const;
  QPixmap m_imagen;
};
