/*
 * Builds a plain QWidget whose children carry the object names, captions and fonts that a printed
 * page looks for. The constructor creates the logo, four fixed term labels, a status bar with four
 * panels and the 31 x 41 letter grid. The ponerX methods then fill these children using the
 * program's display conversions. Labels are found again by object name through etiqueta, so their
 * names must match exactly.
 */
#include "PrincipalSimulada.h"

#include <QStatusBar>

#include "hebreo/basFormatos.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/qt/imagenes.h"
#include "plataforma/qt/rejilla.h"
#include "plataforma/qt/texto_pantalla.h"

namespace {
constexpr int cnFilas = 31;
constexpr int cnColumnas = 41;
}  // namespace

PrincipalSimulada::PrincipalSimulada() {
  setObjectName(QStringLiteral("frmPrincipal"));
  resize(1200, 800);
  auto* pLogo = new QLabel(this);
  pLogo->setObjectName(QStringLiteral("picLogo1"));
  pLogo->setPixmap(gImagenLogo());
  // Latin labels get the sans font and Hebrew labels the 9.75-point Hebrew font, through
  // crearEtiqueta.
  for (const char* s : {"lblBuscadosEsp3", "lblBuscadosSobreEsp5"}) crearEtiqueta(QString::fromLatin1(s), false);
  for (const char* s : {"lblBuscadosHeb3", "lblBuscadosSobreHeb5"}) crearEtiqueta(QString::fromLatin1(s), true);
  auto* pBarra = new QStatusBar(this);
  pBarra->setObjectName(QStringLiteral("stbEstado"));
  // The panels are named stbEstado_1 to stbEstado_4. ponerEstado writes only to panel 2, which it
  // finds by name.
  for (int i = 1; i <= 4; ++i) {
    auto* pPanel = new QLabel(pBarra);
    pPanel->setObjectName(QStringLiteral("stbEstado_%1").arg(i));
    pBarra->addWidget(pPanel);
  }
  flxResultados = new RejillaLetras(cnFilas, cnColumnas, this);
  flxResultados->setObjectName(QStringLiteral("flxResultados"));
  flxResultados->setFont(gFuenteHebrea(12, true));
  // Every column and every row is given the same size of 220.
  for (int c = 0; c < cnColumnas; ++c) flxResultados->ponerAnchoColumna(c, 220);
  for (int f = 0; f < cnFilas; ++f) flxResultados->ponerAltoFila(f, 220);
}

QLabel* PrincipalSimulada::crearEtiqueta(const QString& sNombre, bool bHebrea) {
  auto* p = new QLabel(this);
  p->setObjectName(sNombre);
  p->setFont(bHebrea ? gFuenteHebrea(9.75) : gFuenteSans());
  return p;
}

// findChild searches recursively, so it also finds the panels that belong to the status bar. It
// returns null when no child has the name.
QLabel* PrincipalSimulada::etiqueta(const char* sNombre) const { return findChild<QLabel*>(QString::fromLatin1(sNombre)); }

void PrincipalSimulada::ponerTermino(const std::string& sLatino, const std::string& sHebreo) {
  for (const char* s : {"lblBuscadosEsp3", "lblBuscadosSobreEsp5"})
    etiqueta(s)->setText(gsLatinoAPantalla(gsRodearConEspacios(sLatino)));
  for (const char* s : {"lblBuscadosHeb3", "lblBuscadosSobreHeb5"})
    etiqueta(s)->setText(gsHebreoAPantalla(gsRodearConEspacios(sHebreo)));
}

void PrincipalSimulada::ponerPalabras(const std::vector<std::string>& asLatinas,
                                      const std::vector<std::string>& asHebreas) {
  // The previous word labels are deleted first, so a repeated call leaves no older labels under
  // the same names.
  qDeleteAll(m_aPalabras);
  m_aPalabras.clear();
  // Word numbers run from 1. asHebreas.at throws when the Hebrew list is shorter than the Latin
  // one, and extra Hebrew entries are ignored.
  for (size_t k = 1; k <= asLatinas.size(); ++k) {
    QLabel* pLatina = crearEtiqueta(QStringLiteral("lblBuscadosEsp5_%1").arg(k), false);
    pLatina->setText(gsLatinoAPantalla(gsRodearConEspacios(asLatinas[k - 1])));
    QLabel* pHebrea = crearEtiqueta(QStringLiteral("lblBuscadosHeb5_%1").arg(k), true);
    pHebrea->setText(gsHebreoAPantalla(gsRodearConEspacios(asHebreas.at(k - 1))));
    m_aPalabras.push_back(pLatina);
    m_aPalabras.push_back(pHebrea);
  }
}

void PrincipalSimulada::ponerEstado(const QString& sTexto) { etiqueta("stbEstado_2")->setText(sTexto); }

void PrincipalSimulada::ponerPano(const std::string& sPano) {
  // k walks the 1271 cells in row order: k = 42 gives row 1, column 1. Cells past the end of sPano
  // are emptied, and every cell is reset to white.
  for (int k = 0; k < cnFilas * cnColumnas; ++k) {
    const int f = k / cnColumnas, c = k % cnColumnas;
    flxResultados->ponerTextoCelda(
        f, c, k < static_cast<int>(sPano.size()) ? gsHebreoAPantalla(sPano.substr(static_cast<size_t>(k), 1)) : QString());
    flxResultados->ponerFondoCelda(f, c, Qt::white);
  }
}

void PrincipalSimulada::colorearCelda(int nCelda, const QColor& cFondo) {
  // Cell numbers start at 1: cell 41 is row 0, column 40, and cell 42 is row 1, column 0.
  flxResultados->ponerFondoCelda((nCelda - 1) / cnColumnas, (nCelda - 1) % cnColumnas, cFondo);
}
