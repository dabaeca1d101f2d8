// The system's print queues, through CUPS: the default queue, its paper, and the submission of
// a finished page whose outcome is read back, so that a page is reported as sent only when the
// queue took it.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <string>

// The name of the default queue (UTF-8); empty when there is none: no queue, or no CUPS server
// to ask.
std::string gsColaPredeterminada();

// The default paper of the queue and its unprintable margins, in millimetres; A4 without
// margins when the queue does not say.
struct PapelCola {
  QPageSize tamano;
  QMarginsF margenes;
};
PapelCola gPapelCola(const std::string& sCola);

// Sends the PDF file sPdf to the queue as one job titled sTitulo, with the colour mode (1
// monochrome, 2 colour) and the print quality (dots per inch) among the job's options. Throws
// ErrorEjecucion (the printer error) when the server cannot be reached, the queue is gone or
// stopped, or it refuses the job.
void gEnviarACola(const std::string& sCola, const QString& sPdf, const std::string& sTitulo, int16_t nModoColor,
                  int16_t nCalidad);
