// The printer the printed page goes to, behind one narrow interface so that the page can be
// sent to the system's printer, to a PDF file when the machine has none, or, in tests, to a
// printer that fails when told to. Every operation reports a failure as ErrorEjecucion.
#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QPainter;

// A picture for the page: its own size, in its own units, and how it paints itself from (0, 0)
// at that size. The printer scales it to the place and size it is given.
struct DibujoPagina {
  QSizeF tamano;
  std::function<void(QPainter&)> pintar;
};

class Impresora {
 public:
  virtual ~Impresora() = default;

  // Settings of the document, given before anything is drawn.
  virtual void ponerOrientacionHorizontal() = 0;
  // The printer's own codes: 1 monochrome, 2 colour.
  virtual void ponerModoColor(int16_t nModo) = 0;
  // Print quality in dots per inch.
  virtual void ponerCalidad(int16_t nPuntosPorPulgada) = 0;

  // Places and sizes in twips from the top-left corner of the printable area.
  virtual void pintarDibujo(const DibujoPagina& dibujo, int nX, int nY, int nAncho, int nAlto) = 0;
  virtual void ponerPosicion(int nX, int nY) = 0;
  // The font by the name the program knows it by (a design name or an installed family).
  virtual void ponerFuente(const QString& sNombre, double dPuntos, bool bNegrita) = 0;
  // One line of text, its top-left corner at the current point.
  virtual void imprimirLinea(const QString& sTexto) = 0;

  // The page goes to the printer. Nothing reaches the printer before this.
  virtual void terminarDocumento() = 0;
  // Throws away what was drawn; harmless when nothing was, or when the page went already.
  virtual void cancelarDocumento() = 0;
  // The printer's name, or the full path of the PDF file once it is written (UTF-8).
  virtual std::string nombreDispositivo() const = 0;
};

// The printer every print uses, chosen when the print dialog opens: the system's default print
// queue (CUPS) as the print server names it then, else, with no print server configured or
// reachable or no queue on it, a PDF file kept for the user. The choice asks the server (a few
// seconds at most, the event loop running) and returns how to make that printer once the
// dialog is accepted. A queue lost by then fails when the page is sent; a server that took
// the connection but did not answer makes every attempt to make the printer ask it again and
// fail (the printer error) while it stays silent: the page never goes to a file instead.
using FabricaImpresora = std::function<std::unique_ptr<Impresora>()>;
FabricaImpresora gElegirImpresora();
// Tests put another maker in place of the choice (an empty function restores it).
void gFijarFabricaImpresora(FabricaImpresora fFabrica);

// The PDF printer on its own. The file goes where the report goes (hebreo/carpeta_usuario.h):
// in a usable home folder, its XDG documents folder (created when missing, only inside that
// home), else the program's folder; named after the product caption and the date and time of
// the program's clock (plataforma/reloj.h): "Zarvelin 2026-12-17 10.42.05.pdf".
// It is written under a hidden temporary name and takes its name only once it is complete,
// so a failed or cancelled page leaves no file behind.
std::unique_ptr<Impresora> gpCrearImpresoraPdf();
