// The system's print queues, through CUPS: the default queue, its paper, and the submission of
// a finished page whose outcome is read back, so that a page is reported as sent only when the
// queue took it.
//
// Every exchange with the print server is bounded: it runs on a connection of its own whose
// waits end after a few seconds of silence from the server, and while it waits the event loop
// keeps running (timers and painting, no user input), so that a server that never answers
// neither freezes the window nor holds it for the minutes libcups would wait by itself.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <string>

// How long the print server may stay silent in one exchange, in milliseconds; the lookup of
// its host name has as long.
constexpr int cnEsperaServidorMs = 5000;

// The default queue as the print server gave it when asked.
struct ColaElegida {
  enum class Estado {
    SinImpresora,  // no server configured, nothing listening where it points, or a server without any queue
    Cola,          // the default queue, sCola
    SinRespuesta,  // a server whose name or connection did not answer in time
    Fallo,         // any other failure to choose or reach the queue, told in sMotivo
  };
  Estado eEstado = Estado::SinImpresora;
  std::string sCola;
  // The server asked (a host name or a local socket path), for messages.
  std::string sServidor;
  // For SinRespuesta and Fallo: what went wrong, in Spanish, as the printer error describes it.
  std::string sMotivo;
};

// Asks the print server for the user's default queue: the one named by LPDEST or PRINTER, else
// by the user's or the system's lpoptions file, else the server's own default. A queue so named
// that the server does not have, a server with queues but no default, and a server that answers
// with an error, garbage or a closed connection are failures (Fallo), not "no printer".
ColaElegida gElegirCola();

// The default paper of the queue and its unprintable margins, in millimetres; A4 without
// margins when the queue does not say.
struct EstadoCola {
  QPageSize tamano{QPageSize::A4};
  QMarginsF margenes;
};
// Throws ErrorEjecucion (the printer error) when the queue or its server is gone, the queue is
// stopped, or the server does not answer in time.
EstadoCola gEstadoCola(const std::string& sCola);

// Sends the PDF file sPdf to the queue as one job titled sTitulo, with the colour mode (1
// monochrome, 2 colour) and the print quality (dots per inch) among the job's options. Throws
// ErrorEjecucion (the printer error) when the server cannot be reached or does not answer in
// time, the queue is gone, or it refuses the job.
void gEnviarACola(const std::string& sCola, const QString& sPdf, const std::string& sTitulo, int16_t nModoColor,
                  int16_t nCalidad);
