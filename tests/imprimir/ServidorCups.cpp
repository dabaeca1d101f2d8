/*
 * Runs a private cupsd as a child process, with its folders and configuration files in a temporary
 * folder, and reaches it through libcups by setting CUPS_SERVER to its socket for the object's
 * lifetime. arrancar writes the three configuration files, starts the server, polls its socket,
 * and then creates the default PDF queue with lpadmin; any failure leaves a reason in m_sError and
 * stops the server. The other methods signal the process, run CUPS commands against it, and query
 * jobs and attributes over libcups's default connection, which follows CUPS_SERVER.
 */
#include "ServidorCups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cups/cups.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Search path for cupsd and for the commands orden runs.
const QStringList casRutasSistema = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};
constexpr const char* csBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* csPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool EscribirTexto(const QString& sRuta, const QString& sTexto) {
  QFile f(sRuta);
  // True only when the file opens and every byte of the UTF-8 text is written.
  return f.open(QIODevice::WriteOnly) && f.write(sTexto.toUtf8()) == sTexto.toUtf8().size();
}

// A successful connect to the Unix socket is taken as the server being up; snprintf cuts the path
// to fit sun_path, and the descriptor is closed on every call.
bool Escucha(const QString& sSocket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un direccion{};
  direccion.sun_family = AF_UNIX;
  std::snprintf(direccion.sun_path, sizeof direccion.sun_path, "%s", sSocket.toLocal8Bit().constData());
  const bool b = ::connect(fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0;
  ::close(fd);
  return b;
}

}  // namespace

// Relies on m_carpeta being declared before m_sSocket, so the temporary folder exists when the
// socket path is built from it.
ServidorCups::ServidorCups() : m_sSocket(m_carpeta.path() + QStringLiteral("/cups.sock")) {
  m_servidor.emplace("CUPS_SERVER", m_sSocket.toStdString());
  // The library keeps the server it found first: it reads CUPS_SERVER again.
  cupsSetServer(nullptr);
}

// The process is stopped first, then CUPS_SERVER is restored, and only then is libcups told to
// read the environment again, so later calls find the restored server.
ServidorCups::~ServidorCups() {
  detener();
  m_servidor.reset();
  cupsSetServer(nullptr);
}

// The checks run in order (cupsd, then the backend and PPD, then root), and the first one missing
// gives the reason.
std::string ServidorCups::motivoParaSaltar() {
  if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), casRutasSistema).isEmpty())
    return "cupsd no está instalado (paquete cups)";
  if (!QFileInfo::exists(QString::fromLatin1(csBackend)) || !QFileInfo::exists(QString::fromLatin1(csPpd)))
    return "la cola PDF no está instalada (paquete printer-driver-cups-pdf)";
  if (::geteuid() != 0) return "cups-pdf solo corre con un servidor CUPS de root: estas pruebas necesitan root";
  return {};
}

bool ServidorCups::arrancar() {
  const QString c = m_carpeta.path();
  // cupsd runs filters as the user lp, which must reach the spool and temporary folders.
  QFile::setPermissions(c, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                               QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
  // These are the folders the configuration files below name; "salida" is where the PDFs arrive.
  for (const char* s : {"etc/ppd", "spool", "cache", "state", "tmp", "log", "salida", "anonimo", "cups-pdf"})
    QDir().mkpath(c + QLatin1Char('/') + QLatin1String(s));
  ::chmod((c + QStringLiteral("/tmp")).toLocal8Bit().constData(), 01777);
  const bool bEscrito =
      EscribirTexto(c + QStringLiteral("/etc/cupsd.conf"),
                    QStringLiteral("Listen %1\nLogLevel debug\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                        .arg(m_sSocket)) &&
      EscribirTexto(c + QStringLiteral("/etc/cups-files.conf"),
                    QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                   "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\nUser lp\nGroup lp\n")
                        .arg(c)) &&
      EscribirTexto(c + QStringLiteral("/etc/cups-pdf.conf"),
                    QStringLiteral("Out %1/salida\nAnonDirName %1/anonimo\nSpool %1/cups-pdf\nLog %1/log\n"
                                   "LogType 7\nGrp root\n")
                        .arg(c));
  if (!bEscrito) {
    m_sError = "no se puede escribir la configuración en " + c.toStdString();
    return false;
  }
  const QString sCupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), casRutasSistema);
  m_proceso.setProcessChannelMode(QProcess::MergedChannels);
  m_proceso.setStandardOutputFile(c + QStringLiteral("/log/cupsd.out"));
  // Inside sh, $1 is the folder and $2 is cupsd's path, with the second "sh" standing as $0. The
  // bind mount over /etc/cups exists only in the new private namespace. Because unshare and then
  // exec replace the process in turn, m_proceso's pid ends as cupsd's own, which is the pid pausar
  // and reanudar signal; -f keeps it in the foreground.
  m_proceso.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$1/etc\" /etc/cups && exec \"$2\" -f -c \"$1/etc/cupsd.conf\" -s "
                                  "\"$1/etc/cups-files.conf\""),
                   QStringLiteral("sh"), c, sCupsd});
  // Up to 200 polls 50 ms apart, about 10 s, ending early once the process has exited.
  for (int i = 0; i < 200 && !Escucha(m_sSocket); ++i) {
    if (m_proceso.state() == QProcess::NotRunning) break;
    QThread::msleep(50);
  }
  // Checked again because the loop also ends by timeout or by the process exiting.
  if (!Escucha(m_sSocket)) {
    m_sError = "cupsd no ha arrancado: " + registro().toStdString();
    detener();
    return false;
  }
  // Runs three lpadmin calls in turn: the queue is created and enabled with the PPD, then given
  // the renderer option, then made the default. Short-circuiting stops at the first failure, and
  // the message set here replaces the one orden wrote.
  if (!orden(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QString::fromLatin1(csCola), QStringLiteral("-E"),
                                          QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                                          QString::fromLatin1(csPpd)}) ||
      // Poppler turns the page into PostScript with its fonts as they are, so that the PDF
      // cups-pdf makes keeps real text and Ghostscript can turn a landscape page upright.
      !orden(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QString::fromLatin1(csCola), QStringLiteral("-o"),
                                         QStringLiteral("pdftops-renderer-default=pdftops")}) ||
      !orden(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(csCola)})) {
    m_sError = "lpadmin no ha creado la cola: " + registro().toStdString();
    detener();
    return false;
  }
  return true;
}

void ServidorCups::pausar() {
  // Does nothing when the process is not running; SIGSTOP cannot be caught, so the server freezes
  // at once.
  if (m_proceso.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(m_proceso.processId()), SIGSTOP);
}

void ServidorCups::reanudar() {
  if (m_proceso.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(m_proceso.processId()), SIGCONT);
}

void ServidorCups::matar() {
  if (m_proceso.state() == QProcess::NotRunning) return;
  // kill sends SIGKILL, so cupsd cannot clean up and its socket file stays behind.
  m_proceso.kill();
  m_proceso.waitForFinished(5000);
}

void ServidorCups::detener() {
  if (m_proceso.state() == QProcess::NotRunning) return;
  reanudar();  // a frozen server would not hear SIGTERM
  m_proceso.terminate();
  // Waits up to 10 s for SIGTERM to work, then sends SIGKILL and waits up to 5 s more.
  if (!m_proceso.waitForFinished(10000)) {
    m_proceso.kill();
    m_proceso.waitForFinished(5000);
  }
}

bool ServidorCups::orden(const QString& sPrograma, const QStringList& asArgumentos) {
  QProcess proceso;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  // The child sees the machine's environment, but with CUPS_SERVER pointing at this server.
  entorno.insert(QStringLiteral("CUPS_SERVER"), m_sSocket);
  proceso.setProcessEnvironment(entorno);
  proceso.setProcessChannelMode(QProcess::MergedChannels);
  // If the program is not found, the path is empty, the start fails and waitForFinished returns
  // false, so this counts as a failure.
  proceso.start(QStandardPaths::findExecutable(sPrograma, casRutasSistema), asArgumentos);
  const bool bBien = proceso.waitForFinished(30000) && proceso.exitStatus() == QProcess::NormalExit &&
                     proceso.exitCode() == 0;
  if (!bBien) m_sError = (sPrograma + QStringLiteral(": ") + QString::fromLocal8Bit(proceso.readAll())).toStdString();
  return bBien;
}

QStringList ServidorCups::pdfsRecibidos() const {
  QStringList as;
  const QDir salida(m_carpeta.path() + QStringLiteral("/salida"));
  // QDir::Time puts the newest first; Reversed turns this into oldest first.
  for (const QFileInfo& f : salida.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
    as << f.absoluteFilePath();
  return as;
}

bool ServidorCups::esperarPdfs(int n) const {
  // A job is over once cups-pdf (and Ghostscript behind it) has written the whole file.
  for (int i = 0; i < 600; ++i) {
    cups_job_t* pTrabajos = nullptr;
    const int nActivos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &pTrabajos, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    // Only the count of active jobs is used, so the list is freed straight away.
    cupsFreeJobs(nActivos, pTrabajos);
    if (nActivos == 0 && pdfsRecibidos().size() >= n) return pdfsRecibidos().size() == n;
    QThread::msleep(100);
  }
  return false;
}

QString ServidorCups::atributoDelUltimoTrabajo(const char* sNombre) const {
  cups_job_t* pTrabajos = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &pTrabajos, nullptr, 0, CUPS_WHICHJOBS_ALL);
  int nUltimo = 0;
  // The newest job is taken to be the one with the highest id; nUltimo stays 0 when the server
  // lists no job.
  for (int i = 0; i < n; ++i) nUltimo = std::max(nUltimo, pTrabajos[i].id);
  cupsFreeJobs(n, pTrabajos);
  if (nUltimo == 0) return {};
  ipp_t* pPeticion = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string sUri = "ipp://localhost/jobs/" + std::to_string(nUltimo);
  ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, sUri.c_str());
  ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* pRespuesta = cupsDoRequest(CUPS_HTTP_DEFAULT, pPeticion, "/");
  QString sValor;
  if (ipp_attribute_t* a = pRespuesta ? ippFindAttribute(pRespuesta, sNombre, IPP_TAG_ZERO) : nullptr) {
    char sTexto[256];
    // The value is formatted as text into 256 bytes; a longer value is cut short.
    ippAttributeString(a, sTexto, sizeof sTexto);
    sValor = QString::fromUtf8(sTexto);
  }
  // Freed whether or not the attribute was found.
  ippDelete(pRespuesta);
  return sValor;
}

int ServidorCups::trabajos() const {
  cups_job_t* pTrabajos = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &pTrabajos, nullptr, 0, CUPS_WHICHJOBS_ALL);
  cupsFreeJobs(n, pTrabajos);
  return n;
}

QString ServidorCups::registro() const {
  QString s;
  for (const char* sFichero : {"/log/cupsd.out", "/log/error_log"}) {
    QFile f(m_carpeta.path() + QLatin1String(sFichero));
    // Only the last 6000 bytes of each log are kept, and a log that cannot be opened is skipped.
    if (f.open(QIODevice::ReadOnly)) s += QString::fromLocal8Bit(f.readAll().right(6000));
  }
  return s;
}
