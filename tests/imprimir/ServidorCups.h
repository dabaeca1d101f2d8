// A CUPS server of the test's own: every folder it writes (configuration, spool, cache, state,
// logs, temporary files) in a temporary folder, listening on a local socket there, with one
// PDF queue (the cups-pdf backend) made the default, whose output folder is there too. The
// program finds it through CUPS_SERVER while the object lives.
//
// cups-pdf reads its settings from /etc/cups only and refuses to run without root, so the
// server runs as root in a mount namespace of its own where the temporary configuration folder
// stands over /etc/cups: nothing of the machine's own configuration is read or changed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "EntornoPruebas.h"

class ServidorCups {
 public:
  static constexpr const char* csCola = "PDF";

  ServidorCups();
  ~ServidorCups();

  // Why the server cannot run on this machine (no cupsd, no cups-pdf, not root); empty when it can.
  static std::string motivoParaSaltar();

  // Starts the server and sets up the default queue; false (with the reason in error()) when
  // it did not come up.
  bool arrancar();
  void detener();
  // The server frozen (SIGSTOP): it still takes connections, through the system, but answers
  // nothing until it goes on (SIGCONT).
  void pausar();
  void reanudar();
  // The server killed at once (SIGKILL), as by a crash: its socket stays, refusing connections.
  void matar();
  const std::string& error() const { return m_sError; }

  // Runs a CUPS command (cupsreject, cupsaccept, lpadmin...) against this server; true when it
  // ends well.
  bool orden(const QString& sPrograma, const QStringList& asArgumentos);

  // The PDF files cups-pdf has written so far, oldest first.
  QStringList pdfsRecibidos() const;
  // Waits (up to 60 s) until no job is left to print, then tells whether exactly n PDF files
  // have arrived.
  bool esperarPdfs(int n) const;
  // An attribute of the newest job as CUPS writes it ("600dpi", "monochrome"); empty when the
  // job or the attribute is missing.
  QString atributoDelUltimoTrabajo(const char* sNombre) const;
  // Jobs the server knows of, whatever their state.
  int trabajos() const;
  // The server's log, for a failing test's message.
  QString registro() const;
  // Where the server listens (CUPS_SERVER).
  const QString& socket() const { return m_sSocket; }

 private:
  QTemporaryDir m_carpeta;
  QString m_sSocket;
  std::optional<VariableEntorno> m_servidor;
  QProcess m_proceso;
  std::string m_sError;
};
