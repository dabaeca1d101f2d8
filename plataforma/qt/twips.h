// Places and sizes in twips (1/1440 inch), the unit every window of the program is laid out
// in. One pixel is 15 twips (96 dots per inch); Qt's own scaling serves denser screens.
#pragma once

#include <QWidget>

constexpr int cnTwipsPorPixel = 15;

// Twips to pixels, to the nearest pixel (halves away from zero), and back.
constexpr int gnPixeles(int nTwips) {
  return nTwips >= 0 ? (nTwips + cnTwipsPorPixel / 2) / cnTwipsPorPixel
                     : -((-nTwips + cnTwipsPorPixel / 2) / cnTwipsPorPixel);
}
constexpr int gnTwips(int nPixeles) { return nPixeles * cnTwipsPorPixel; }

// A control's place inside its container and its size, in twips.
inline void gColocar(QWidget* w, int nIzquierda, int nArriba) { w->move(gnPixeles(nIzquierda), gnPixeles(nArriba)); }
inline void gColocar(QWidget* w, int nIzquierda, int nArriba, int nAncho, int nAlto) {
  w->setGeometry(gnPixeles(nIzquierda), gnPixeles(nArriba), gnPixeles(nAncho), gnPixeles(nAlto));
}
inline void gDimensionar(QWidget* w, int nAncho, int nAlto) { w->resize(gnPixeles(nAncho), gnPixeles(nAlto)); }
inline void gPonerIzquierda(QWidget* w, int nTwips) { w->move(gnPixeles(nTwips), w->y()); }
inline void gPonerArriba(QWidget* w, int nTwips) { w->move(w->x(), gnPixeles(nTwips)); }
inline void gPonerAncho(QWidget* w, int nTwips) { w->resize(gnPixeles(nTwips), w->height()); }
inline void gPonerAlto(QWidget* w, int nTwips) { w->resize(w->width(), gnPixeles(nTwips)); }

inline int gnIzquierda(const QWidget* w) { return gnTwips(w->x()); }
inline int gnArriba(const QWidget* w) { return gnTwips(w->y()); }
inline int gnAncho(const QWidget* w) { return gnTwips(w->width()); }
inline int gnAlto(const QWidget* w) { return gnTwips(w->height()); }
// Left + width and top + height.
inline int gnDerecha(const QWidget* w) { return gnTwips(w->x() + w->width()); }
inline int gnAbajo(const QWidget* w) { return gnTwips(w->y() + w->height()); }
