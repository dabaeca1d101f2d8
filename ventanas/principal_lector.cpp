// The Bible reader panel: book, chapter and language lists, and the chapter read from the
// book files DATOS/INFO/L<n>H.TXT (Hebrew letter codes, each line in display order) and
// L<n>E.TXT (Spanish, Windows-1252).
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "hebreo/basFormatos.h"
#include "hebreo/basVariables.h"
#include "plataforma/ceder.h"
#include "plataforma/ficheros.h"
#include "plataforma/qt/cursor_espera.h"
#include "plataforma/qt/texto_pantalla.h"
#include "plataforma/rutas.h"
#include "ventanas/frmPrincipal.h"
#include "ventanas/principal_controles.h"

namespace {
constexpr int cnCapitulos[] = {50, 40, 27, 36, 34};

// What a chapter may take, as the rich-text pages are bounded: a damaged or hostile book file
// shows the start of its chapter, never freezes the window nor fills the memory. The books
// are far below both (the longest chapter holds under 10,000 characters, the largest file
// under 200 KB). The box lays out a line whole, in a time that grows faster than its length:
// 64 K characters in one Hebrew line take about 0.2 s, four times as many over 2 s.
constexpr size_t cnCaracteresCapitulo = 64 * 1024;  // line breaks included
constexpr int64_t cnBytesLibro = 16 * 1024 * 1024;    // a chapter further in is not read

// One stored Hebrew line as the box is given it. The line is held in display order (its first
// code is drawn left-most); handing the box the letters in reading order, right to left,
// draws a line that fits exactly as stored, and a line too long for the box wraps so that
// its upper part is the beginning of the verse, as a reader of Hebrew expects.
QString LineaHebrea(const std::string& sLinea) {
  QString s;
  s.reserve(static_cast<qsizetype>(sLinea.size()));
  for (auto it = sLinea.rbegin(); it != sLinea.rend(); ++it) s += gcLetraAPantalla(static_cast<unsigned char>(*it));
  return s;
}

// The box of a language: Hebrew right-aligned, right to left; Spanish as it is.
void PonerTextoHebreo(QPlainTextEdit* pCaja, const std::vector<std::string>& asLineas) {
  QString sTexto;
  for (size_t i = 0; i < asLineas.size(); ++i) {
    if (i > 0) sTexto += QChar(u'\n');
    sTexto += LineaHebrea(asLineas[i]);
  }
  pCaja->setPlainText(sTexto);
}

void PonerTextoLatino(QPlainTextEdit* pCaja, const std::vector<std::string>& asLineas) {
  QString sTexto;
  for (size_t i = 0; i < asLineas.size(); ++i) {
    if (i > 0) sTexto += QChar(u'\n');
    sTexto += gsLatinoAPantalla(asLineas[i]);
  }
  pCaja->setPlainText(sTexto);
}
}  // namespace

void frmPrincipal::CargarCapitulos(int16_t nLibro) {
  const int nCuenta = nLibro >= 0 && nLibro < 5 ? cnCapitulos[nLibro] : 0;
  {
    const QSignalBlocker bloqueo(cboCapituloLibro);
    cboCapituloLibro->clear();
  }
  if (nCuenta == 0) {
    gnCapituloLibro = -1;
    return;
  }
  QStringList asCapitulos;
  for (int n = 1; n <= nCuenta; ++n) asCapitulos << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  principal::LlenarLista(cboCapituloLibro, asCapitulos, true);
  cboCapituloLibro->setCurrentIndex(0);
  gnCapituloLibro = 0;
}

void frmPrincipal::cboCapituloLibro_Click() {
  const int nIndice = cboCapituloLibro->currentIndex();
  if (nIndice == gnCapituloLibro || gnIdiomaLibro < 0 || gnLibro < 0) return;
  gnCapituloLibro = static_cast<int16_t>(nIndice);
  MostrarCapitulo();
}

void frmPrincipal::cboIdiomaLibro_Click() {
  const int nIndice = cboIdiomaLibro->currentIndex();
  if (nIndice == gnIdiomaLibro || gnLibro < 0 || gnCapituloLibro < 0) return;
  gnIdiomaLibro = static_cast<int16_t>(nIndice);
  CargarCapitulos(gnLibro);
  MostrarCapitulo();
}

void frmPrincipal::cboLibros_Click() {
  const int nIndice = cboLibros->currentIndex();
  if (nIndice == gnLibro || gnIdiomaLibro < 0 || gnCapituloLibro < 0) return;
  gnLibro = static_cast<int16_t>(nIndice);
  CargarCapitulos(gnLibro);
  MostrarCapitulo();
}

void frmPrincipal::MostrarCapitulo() {
  const CursorEspera espera;
  const uint64_t nLectura = ++m_nLecturas;
  const int nLibro = cboLibros->currentIndex();
  const std::string sRuta = gsRutaPrograma(csCarpetaInfo) + "/L" + std::to_string(nLibro + 1) +
                            (gnIdiomaLibro == 0 ? "H" : "E") + ".TXT";
  txtBibliaHeb->hide();
  txtBibliaEsp->hide();

  std::vector<std::string> asLineas;
  if (!gsBuscarFichero(sRuta).empty()) {
    int16_t nFichero = 0;
    try {
      nFichero = gnAbrirFichero(sRuta, cnBytesLibro);
    } catch (const std::exception&) {
      nFichero = 0;  // unreadable: an empty chapter
    }
    if (nFichero != 0) {
      // Kept alive while the lines are read; the file itself may be closed at any yield, and
      // the read then ends with what it has.
      const ContenidoFichero datos = gDatosFichero(nFichero);
      const auto* pInicio = reinterpret_cast<const char*>(datos->data());
      const auto* pFin = pInicio + datos->size();
      const int nObjetivo = gnCapituloLibro + 1;
      size_t nQuedan = cnCaracteresCapitulo;
      for (const char* p = pInicio; p < pFin && nQuedan > 0;) {
        gCederEventos();
        if (!gbFicheroAbierto(nFichero) || nLectura != m_nLecturas) break;
        const char* pLinea = p;
        const char* pFinLinea = std::find(p, pFin, '\n');
        p = pFinLinea == pFin ? pFin : pFinLinea + 1;
        if (pFinLinea > pLinea && pFinLinea[-1] == '\r') --pFinLinea;
        const size_t nLargo = static_cast<size_t>(pFinLinea - pLinea);
        const int k = gnConvertirAEntero(std::string(pLinea, std::min<size_t>(nLargo, 2)));
        if (k == nObjetivo) {
          // Only what still fits is taken; the line break before a line counts too.
          if (!asLineas.empty()) --nQuedan;
          const size_t nTexto = std::min(nLargo > 3 ? nLargo - 3 : 0, nQuedan);
          asLineas.emplace_back(pLinea + std::min<size_t>(nLargo, 3), nTexto);
          nQuedan -= nTexto;
        } else if (k > nObjetivo) {
          break;
        }
      }
      gCerrarFichero(nFichero);
    }
  }
  // A newer read started during one of the yields shows its own chapter.
  if (nLectura != m_nLecturas) return;

  gnLibro = static_cast<int16_t>(nLibro);
  gnIdiomaLibro = static_cast<int16_t>(cboIdiomaLibro->currentIndex());
  if (gnIdiomaLibro != 0) {
    PonerTextoLatino(txtBibliaEsp, asLineas);
    txtBibliaEsp->show();
  } else {
    PonerTextoHebreo(txtBibliaHeb, asLineas);
    txtBibliaHeb->show();
  }
}
