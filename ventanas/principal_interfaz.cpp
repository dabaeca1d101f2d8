// What the engines write into the main window: status panel 2, the progress controls of the
// search steps, the search timers, the results grid, the distance label and the step-5 word row.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/qt/twips.h"
#include "ventanas/frmPrincipal.h"

namespace {
QString TextoCelda(const std::string& sTexto) {
  if (sTexto.empty()) return QString();
  if (sTexto.size() == 1) return QString(gcLetraAPantalla(static_cast<unsigned char>(sTexto[0])));
  return gsHebreoAPantalla(sTexto);
}
}  // namespace

void frmPrincipal::ponerEstado(const std::string& sTexto, bool bIcono) {
  PanelEstado* pPanel = m_aPaneles[2];
  // Without the picture the panel takes that of the clock panel, which has none.
  pPanel->ponerImagen(bIcono ? picEstadistica->pixmap() : m_aPaneles[4]->imagen());
  pPanel->setText(gsUtf8(sTexto));
}

void frmPrincipal::ponerMaximoProgreso(int16_t nPaso, int32_t lMaximo) {
  QProgressBar* p = nPaso == 4 ? prgProgreso4 : prgProgreso2;
  p->setMaximum(lMaximo);
}

void frmPrincipal::ponerValorProgreso(int16_t nPaso, int32_t lValor) {
  (nPaso == 4 ? prgProgreso4 : prgProgreso2)->setValue(lValor);
}

void frmPrincipal::ponerPorcentaje(int16_t nPaso, const std::string& sTexto) {
  (nPaso == 4 ? lblPorcentaje4 : lblPorcentaje2)->ponerTitulo(gsUtf8(sTexto));
}

// A fast search finds matches in nearly every row, and laying the label out to its caption
// each time would cost more than the search itself; the window is painted only when the
// search yields, so a count written within a few milliseconds of the last one waits for the
// next turn of the event loop, and only the latest is written then.
void frmPrincipal::ponerCoincidencias(int16_t nPaso, const std::string& sTexto) {
  constexpr qint64 clIntervaloMs = 10;
  Etiqueta* pEtiqueta = nPaso == 4 ? lblCoincidencias4 : lblCoincidencias2;
  if (m_pCuentaPendiente && m_pCuentaPendiente != pEtiqueta) m_pCuentaPendiente->ponerTitulo(m_sCuentaPendiente);
  if (m_ultimaCuenta.isValid() && m_ultimaCuenta.elapsed() < clIntervaloMs) {
    const bool bEnEspera = m_pCuentaPendiente == pEtiqueta;
    m_pCuentaPendiente = pEtiqueta;
    m_sCuentaPendiente = gsUtf8(sTexto);
    if (!bEnEspera) {
      QTimer::singleShot(0, this, [this] {
        if (!m_pCuentaPendiente) return;
        m_pCuentaPendiente->ponerTitulo(m_sCuentaPendiente);
        m_pCuentaPendiente = nullptr;
        m_ultimaCuenta.start();
      });
    }
    return;
  }
  m_pCuentaPendiente = nullptr;
  pEtiqueta->ponerTitulo(gsUtf8(sTexto));
  m_ultimaCuenta.start();
}

void frmPrincipal::ponerTiempo(int16_t nPaso, const std::string& sTexto) {
  (nPaso == 4 ? lblTiempo4 : lblTiempo2)->ponerTitulo(gsUtf8(sTexto));
}

void frmPrincipal::detenerTemporizadoresBusqueda() {
  tmrBuscandoAnimado->stop();
  tmrIlus->stop();
}

void frmPrincipal::ocultarRejilla() { flxResultados->hide(); }

void frmPrincipal::mostrarRejilla() { flxResultados->show(); }

void frmPrincipal::ponerCelda(int16_t nFila, int16_t nColumna, const std::string& sTexto, int32_t lFondo) {
  if (nFila < 0 || nFila >= flxResultados->filas() || nColumna < 0 || nColumna >= flxResultados->columnas()) return;
  flxResultados->ponerCeldaActual(nFila, nColumna);
  flxResultados->ponerFondoCelda(nFila, nColumna, gColorDesdeLargo(lFondo));
  flxResultados->ponerTextoCelda(nFila, nColumna, TextoCelda(sTexto));
}

void frmPrincipal::ponerDistancia(const std::string& sTexto) { lblDistanciaResultados->ponerTitulo(gsUtf8(sTexto)); }

Etiqueta* frmPrincipal::Etiqueta5(Fila5 eFila, int16_t nIndice) const {
  return eFila == Fila5::Latina ? lblBuscadosEsp5(nIndice) : lblBuscadosHeb5(nIndice);
}

void frmPrincipal::quitarEtiqueta5(Fila5 eFila, int16_t nIndice) {
  (eFila == Fila5::Latina ? lblBuscadosEsp5 : lblBuscadosHeb5).quitar(nIndice);
}

void frmPrincipal::crearEtiqueta5(Fila5 eFila, int16_t nIndice, const std::string& sTitulo, int32_t lFondo) {
  if (nIndice <= 0) return;
  Etiqueta* p = (eFila == Fila5::Latina ? lblBuscadosEsp5 : lblBuscadosHeb5).crear(nIndice);
  p->ponerTitulo(eFila == Fila5::Latina ? gsLatinoAPantalla(sTitulo) : gsHebreoAPantalla(sTitulo));
  gPonerFondo(p, gColorDesdeLargo(lFondo));
}

void frmPrincipal::colocarEtiqueta5(Fila5 eFila, int16_t nIndice, int32_t lIzquierda) {
  if (Etiqueta* p = Etiqueta5(eFila, nIndice)) gPonerIzquierda(p, lIzquierda);
}

void frmPrincipal::mostrarEtiqueta5(Fila5 eFila, int16_t nIndice) {
  if (Etiqueta* p = Etiqueta5(eFila, nIndice)) p->show();
}

int32_t frmPrincipal::izquierdaEtiqueta5(Fila5 eFila, int16_t nIndice) {
  const Etiqueta* p = Etiqueta5(eFila, nIndice);
  return p ? gnIzquierda(p) : 0;
}

int32_t frmPrincipal::derechaEtiqueta5(Fila5 eFila, int16_t nIndice) {
  const Etiqueta* p = Etiqueta5(eFila, nIndice);
  return p ? gnDerecha(p) : 0;
}

void frmPrincipal::ponerSeparador5(const std::string& sTitulo) {
  lblBuscadosSep5->ponerTitulo(gsUtf8(sTitulo));
  lblBuscadosSep5->show();
}

void frmPrincipal::colocarSeparador5(int32_t lIzquierda) { gPonerIzquierda(lblBuscadosSep5, lIzquierda); }

int32_t frmPrincipal::derechaSeparador5() { return gnDerecha(lblBuscadosSep5); }
