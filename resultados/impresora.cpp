#include "resultados/impresora.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <optional>
#include <vector>

#include "hebreo/basConstantes.h"
#include "hebreo/carpeta_usuario.h"
#include "plataforma/error_ejecucion.h"
#include "plataforma/qt/fuentes.h"
#include "plataforma/reloj.h"
#include "plataforma/rutas.h"
#include "resultados/cola_cups.h"

namespace {

constexpr double cnTwipsPorPulgada = 1440.0;

FabricaImpresora gFabrica;

std::string Utf8(const QString& s) { return s.toStdString(); }

// A printer that only draws into a PDF file. QPrinter asks the system's print server for its
// default printer the moment it is made, on libcups' shared connection, which waits for minutes
// on a server that does not answer; this one never prints through it, so it is made while
// libcups points at no server at all and that question fails at once.
std::unique_ptr<QPrinter> ImpresoraPdf() {
  const std::string sServidor = cupsServer();
  const int nPuerto = ippPort();
  cupsSetServer("/");
  auto pImpresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
  cupsSetServer(sServidor.c_str());
  ippSetPort(nPuerto);
  return pImpresora;
}

// The page is kept as a list of drawing operations and drawn only when the document ends: a
// failure or a cancellation before that has sent nothing anywhere, and a retried end draws the
// whole page again. It is drawn into a PDF file: the one the user keeps, or, for a print
// queue, a temporary one handed to CUPS, whose answer says whether the page went.
class ImpresoraQt : public Impresora {
 public:
  // No queue means the PDF file.
  explicit ImpresoraQt(std::string sCola) : m_sCola(std::move(sCola)) {}

  void ponerOrientacionHorizontal() override { m_bHorizontal = true; }
  void ponerModoColor(int16_t nModo) override { m_nModoColor = nModo; }
  void ponerCalidad(int16_t nPuntosPorPulgada) override { m_nCalidad = nPuntosPorPulgada; }

  void pintarDibujo(const DibujoPagina& dibujo, int nX, int nY, int nAncho, int nAlto) override {
    if (dibujo.tamano.isEmpty() || !dibujo.pintar) throw ErrorEjecucion(481, "La imagen no es válida");
    m_aOperaciones.push_back([=](QPainter& p, double k) {
      p.save();
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.translate(nX * k, nY * k);
      p.scale(nAncho * k / dibujo.tamano.width(), nAlto * k / dibujo.tamano.height());
      dibujo.pintar(p);
      p.restore();
    });
  }

  void ponerPosicion(int nX, int nY) override {
    m_nX = nX;
    m_nY = nY;
  }

  void ponerFuente(const QString& sNombre, double dPuntos, bool bNegrita) override {
    m_fuente = gFuente(sNombre, dPuntos, bNegrita);
  }

  void imprimirLinea(const QString& sTexto) override {
    m_aOperaciones.push_back([x = m_nX, y = m_nY, fuente = m_fuente, sTexto](QPainter& p, double k) {
      p.setFont(fuente);
      p.setPen(Qt::black);
      p.drawText(QPointF(x * k, y * k + QFontMetricsF(fuente, p.device()).ascent()), sTexto);
    });
  }

  void terminarDocumento() override {
    if (m_aOperaciones.empty()) return;
    QTemporaryFile temporal;
    std::optional<EstadoCola> cola;
    if (!m_sCola.empty()) {
      // The queue as it is now: it may have gone, or been stopped, since it was chosen.
      cola = gEstadoCola(m_sCola);
    }
    const std::unique_ptr<QPrinter> pImpresora = ImpresoraPdf();
    QPrinter& impresora = *pImpresora;
    if (!cola) {
      prepararPdf(temporal);
    } else {
      prepararTemporal(temporal);
      impresora.setPageSize(cola->tamano);
      impresora.setPageMargins(cola->margenes, QPageLayout::Millimeter);
    }
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(temporal.fileName());
    impresora.setDocName(QString::fromUtf8(csTitulo));
    impresora.setPageOrientation(m_bHorizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
    impresora.setColorMode(m_nModoColor == 1 ? QPrinter::GrayScale : QPrinter::Color);
    if (m_nCalidad > 0) impresora.setResolution(m_nCalidad);

    QPainter pintor;
    if (!pintor.begin(&impresora)) throw errorDispositivo(temporal);
    const double k = impresora.resolution() / cnTwipsPorPulgada;
    try {
      for (const auto& fOperacion : m_aOperaciones) fOperacion(pintor, k);
    } catch (...) {
      // A page that could not be drawn whole is not sent.
      impresora.abort();
      pintor.end();
      throw;
    }
    if (!pintor.end()) throw errorDispositivo(temporal);

    if (m_sCola.empty()) {
      colocarPdf(temporal);
    } else {
      gEnviarACola(m_sCola, temporal.fileName(), csTitulo, m_nModoColor, m_nCalidad);
    }
    m_aOperaciones.clear();
  }

  void cancelarDocumento() override { m_aOperaciones.clear(); }

  std::string nombreDispositivo() const override { return m_sCola.empty() ? m_sDispositivo : m_sCola; }

 private:
  ErrorEjecucion errorDispositivo(const QTemporaryFile& temporal) const {
    const QString sRuta = m_sCola.empty() ? QFileInfo(temporal.fileName()).absolutePath() + QLatin1Char('/') + nombrePdf()
                                          : temporal.fileName();
    return ErrorEjecucion(errores::cnAccesoRuta, "No se puede escribir el fichero '" + Utf8(sRuta) + "'");
  }

  // The PDF file goes where the report goes: in a usable home folder, its documents folder
  // (created when missing, but only inside that home); otherwise the program's folder.
  // Nothing is created anywhere else.
  static QString carpetaPdf() {
    const CarpetaUsuario carpeta = gCarpetaUsuario();
    if (carpeta.sRuta.empty())
      throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede escribir en la carpeta '" + gsCarpetaPrograma() + "'");
    const QString sCarpeta = QDir::cleanPath(QString::fromStdString(carpeta.sRuta));
    if (!carpeta.bCasa) return sCarpeta;
    const QString sDocumentos = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (sDocumentos.isEmpty() || sDocumentos == QLatin1String(".")) return sCarpeta;
    const bool bDentro = sDocumentos.startsWith(sCarpeta + QLatin1Char('/'));
    return bDentro || QFileInfo(sDocumentos).isDir() ? sDocumentos : sCarpeta;
  }

  QString nombrePdf() const {
    const QDateTime momento = QDateTime::fromSecsSinceEpoch(glSegundosReloj());
    return QString::fromUtf8(csTitulo) + momento.toString(QStringLiteral(" yyyy-MM-dd HH.mm.ss")) +
           QStringLiteral(".pdf");
  }

  // A temporary file for the page on its way to a queue, in the system's temporary folder.
  static void prepararTemporal(QTemporaryFile& temporal) {
    temporal.setFileTemplate(QDir::tempPath() + QStringLiteral("/") + QString::fromUtf8(csTitulo) +
                             QStringLiteral("-XXXXXX.pdf"));
    if (!temporal.open())
      throw ErrorEjecucion(errores::cnAccesoRuta,
                           "No se puede escribir en la carpeta '" + Utf8(QDir::tempPath()) + "'");
    temporal.close();
  }

  void prepararPdf(QTemporaryFile& temporal) {
    const QString sCarpeta = carpetaPdf();
    if (!QDir().mkpath(sCarpeta))
      throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede crear la carpeta '" + Utf8(sCarpeta) + "'");
    temporal.setFileTemplate(sCarpeta + QStringLiteral("/.") + QString::fromUtf8(csTitulo) +
                             QStringLiteral("-XXXXXX.pdf"));
    if (!temporal.open())
      throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede escribir en la carpeta '" + Utf8(sCarpeta) + "'");
    temporal.close();
    m_sDispositivo.clear();
  }

  // A complete PDF ends with its end-of-file mark; a page cut short (a full disk) does not.
  static bool PdfCompleto(const QString& sRuta) {
    QFile fichero(sRuta);
    if (!fichero.open(QIODevice::ReadOnly) || fichero.size() < 6) return false;
    fichero.seek(std::max<qint64>(0, fichero.size() - 64));
    return fichero.readAll().contains("%%EOF");
  }

  // The finished file takes its name; a name already taken gets " (2)", " (3)"... so that no
  // earlier page is overwritten.
  void colocarPdf(QTemporaryFile& temporal) {
    const QString sCarpeta = QFileInfo(temporal.fileName()).absolutePath();
    const QString sNombre = nombrePdf();
    if (!PdfCompleto(temporal.fileName()))
      throw ErrorEjecucion(errores::cnDiscoLleno,
                           "El fichero '" + Utf8(sCarpeta + QLatin1Char('/') + sNombre) + "' no se ha podido escribir entero");
    QString sRuta = sCarpeta + QLatin1Char('/') + sNombre;
    for (int n = 2; QFileInfo::exists(sRuta); ++n)
      sRuta = sCarpeta + QLatin1Char('/') + sNombre.chopped(4) + QStringLiteral(" (%1).pdf").arg(n);
    if (!temporal.rename(sRuta))
      throw ErrorEjecucion(errores::cnAccesoRuta, "No se puede escribir el fichero '" + Utf8(sRuta) + "'");
    temporal.setAutoRemove(false);
    m_sDispositivo = Utf8(sRuta);
  }

  std::string m_sCola;
  bool m_bHorizontal = false;
  int16_t m_nModoColor = 2;
  int16_t m_nCalidad = 0;
  int m_nX = 0;
  int m_nY = 0;
  QFont m_fuente;
  std::vector<std::function<void(QPainter&, double)>> m_aOperaciones;
  std::string m_sDispositivo;
};

}  // namespace

FabricaImpresora gElegirImpresora() {
  if (gFabrica) return gFabrica;
  const ColaElegida eleccion = gElegirCola();
  switch (eleccion.eEstado) {
    case ColaElegida::Estado::Cola:
      return [sCola = eleccion.sCola] { return std::make_unique<ImpresoraQt>(sCola); };
    case ColaElegida::Estado::SinImpresora:
      return [] { return std::make_unique<ImpresoraQt>(std::string()); };
    case ColaElegida::Estado::SinRespuesta:
    case ColaElegida::Estado::Fallo:
      break;
  }
  // A server is there but kept silent or failed: the page is meant for a printer, never for a
  // file. Each attempt asks the server again.
  return [sServidor = eleccion.sServidor]() -> std::unique_ptr<Impresora> {
    const ColaElegida otra = gElegirCola();
    if (otra.eEstado == ColaElegida::Estado::Cola) return std::make_unique<ImpresoraQt>(otra.sCola);
    if (!otra.sMotivo.empty()) throw ErrorEjecucion(errores::cnErrorImpresora, otra.sMotivo);
    throw ErrorEjecucion(errores::cnErrorImpresora,
                         "No hay ninguna impresora disponible en el servidor de impresión '" + sServidor + "'");
  };
}

void gFijarFabricaImpresora(FabricaImpresora fFabrica) { gFabrica = std::move(fFabrica); }

std::unique_ptr<Impresora> gpCrearImpresoraPdf() { return std::make_unique<ImpresoraQt>(std::string()); }
