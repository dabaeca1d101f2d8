#include "consulta/ventana_consulta.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>

#include "hebreo/basConstantes.h"
#include "hebreo/basFormatos.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/teclas_ventana.h"
#include "plataforma/qt/twips.h"
#include "plataforma/rtf.h"

namespace {
constexpr int cnAnchoMinimo = 7000;
constexpr int cnAltoMinimo = 7200;
constexpr int cnAnchoBoton = 855;
constexpr int cnAltoBoton = 1035;
constexpr const char* csPropiedadSello = "zv_pagina";  // the file the box shows: path, size and time
}  // namespace

VentanaConsulta::VentanaConsulta(const char* sNombre, const QString& sTitulo)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QString::fromLatin1(sNombre));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromLatin1(csTitulo) + sTitulo);
  setWindowIcon(gIconoPrograma());
  setFont(gFuenteSans());
  ajustarMinimo();
  resize(minimumSize());
}

void VentanaConsulta::ponerBotonCancelar(QAbstractButton* pBoton) { gPonerBotonCancelar(this, pBoton); }

void VentanaConsulta::mostrarDesdeFuera() {
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

// The minimum holds for the outer size; the frame is known only once the window manager has
// framed the window, until then the inner size keeps the whole minimum.
void VentanaConsulta::ajustarMinimo() {
  const QSize marco = frameGeometry().size() - geometry().size();
  setMinimumSize(std::max(1, gnPixeles(cnAnchoMinimo) - marco.width()),
                 std::max(1, gnPixeles(cnAltoMinimo) - marco.height()));
}

void VentanaConsulta::resizeEvent(QResizeEvent* pEvento) {
  QWidget::resizeEvent(pEvento);
  if (isMinimized()) return;
  ajustarMinimo();
  ColocarControles();
}

void VentanaConsulta::showEvent(QShowEvent* pEvento) {
  QWidget::showEvent(pEvento);
  if (m_bCentrada) return;
  m_bCentrada = true;
  if (const QScreen* pPantalla = screen()) {
    QRect zona = frameGeometry();
    zona.moveCenter(pPantalla->availableGeometry().center());
    move(zona.topLeft());
  }
}

BotonImagen* gpBotonConImagen(QWidget* pPadre, const char* sNombre, const QString& sTitulo, const char* sIcono) {
  BotonImagen* pBoton = gpBotonImagen(pPadre, sNombre, sTitulo, sIcono);
  gDimensionar(pBoton, cnAnchoBoton, cnAltoBoton);
  return pBoton;
}

QTextBrowser* gpCajaPagina(QWidget* pPadre, const char* sNombre) {
  auto* pCaja = new QTextBrowser(pPadre);
  pCaja->setObjectName(QString::fromLatin1(sNombre));
  pCaja->setOpenLinks(false);
  pCaja->setUndoRedoEnabled(false);
  return pCaja;
}

void gCargarPagina(QTextBrowser* pCaja, const std::string& sRuta) {
  pCaja->hide();  // not drawn while it fills
  QTextDocument* pDocumento = pCaja->document();
  // A call that changes the list's selection shows the same page twice, once nested: the page
  // on show is kept when its file is the one already read, unchanged.
  QString sSello;
  if (!sRuta.empty() && !gsBuscarFichero(sRuta).empty()) {
    const QFileInfo fichero(QString::fromStdString(sRuta));
    sSello = fichero.absoluteFilePath() + '|' + QString::number(fichero.size()) + '|' +
             QString::number(fichero.lastModified().toMSecsSinceEpoch());
  }
  if (sSello.isEmpty() || sSello != pCaja->property(csPropiedadSello).toString()) {
    if (sSello.isEmpty() || !gbCargarRtf(sRuta, *pDocumento)) {
      pDocumento->clear();
      sSello.clear();
    }
    pCaja->setProperty(csPropiedadSello, sSello);
  }
  pCaja->show();
  pCaja->setTextCursor(QTextCursor(pDocumento));
  pCaja->verticalScrollBar()->setValue(0);
  pCaja->horizontalScrollBar()->setValue(0);
}
