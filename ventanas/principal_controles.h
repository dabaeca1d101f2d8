// Creating the main window's controls at their design place (in twips), with their names.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "plataforma/qt/boton_imagen.h"
#include "plataforma/qt/etiqueta.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/twips.h"

namespace principal {

// A label that sizes itself to its caption; transparent unless made opaque later.
Etiqueta* CrearEtiqueta(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba);
// A term or word label: sized to its caption, opaque, Latin (the window's font) or Hebrew.
Etiqueta* CrearEtiquetaTermino(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, bool bHebrea);
QRadioButton* CrearOpcion(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba);
QPushButton* CrearBoton(QWidget* pPadre, const char* sNombre, const QString& sTitulo, int nIzquierda, int nArriba,
                        int nAncho, int nAlto);
BotonImagen* CrearBotonImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono,
                              int nIzquierda, int nArriba, int nAncho, int nAlto);
QLineEdit* CrearCaja(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto);
// A drop-down list (no typing).
QComboBox* CrearLista(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto);
QProgressBar* CrearProgreso(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto);
QFrame* CrearMarco(QWidget* pPadre, const char* sNombre, int nIzquierda, int nArriba, int nAncho, int nAlto);

// Fills a list as the program's lists are filled: quietly, with no item selected afterwards,
// so that the first selection made by the caller raises the list's handler; then widens it
// when its longest item needs more room. Yields to the event loop before each item when asked.
void LlenarLista(QComboBox* pLista, const QStringList& asElementos, bool bCeder = false);

}  // namespace principal
