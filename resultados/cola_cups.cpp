#include "resultados/cola_cups.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSizeF>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>
#include <cups/cups.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "plataforma/error_ejecucion.h"

namespace {

using Reloj = std::chrono::steady_clock;

// How often a silent wait hands control back, to run the event loop and look at the clock.
constexpr double cdPausaSegundos = 0.1;

ErrorEjecucion ErrorCola(const std::string& sCola, const std::string& sQue) {
  return ErrorEjecucion(errores::cnErrorImpresora, "La impresora '" + sCola + "' " + sQue);
}

std::string UltimoError() {
  const char* s = cupsLastErrorString();
  return s && *s ? std::string(s) : "error " + std::to_string(static_cast<int>(cupsLastError()));
}

bool Bien(ipp_t* pRespuesta) {
  return pRespuesta && ippGetStatusCode(pRespuesta) <= IPP_STATUS_OK_CONFLICTING;
}

struct BorrarRespuesta {
  void operator()(ipp_t* p) const { ippDelete(p); }
};
using Respuesta = std::unique_ptr<ipp_t, BorrarRespuesta>;

// A connection of its own to the print server, every wait of which is bounded. libcups calls
// back after each tenth of a second of silence; the call runs the event loop (timers and
// painting; user input waits until the print is over) and ends the wait once the server has
// been silent for cnEsperaServidorMs. While a document goes out, every part of it the server
// takes starts that time again, so that a slow but working server is not cut off.
class Conexion {
 public:
  Conexion() : m_sServidor(cupsServer()) {
    // A server that asks for a password is refused rather than asking on a terminal no one
    // looks at.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    renovar();
    m_pHttp = httpConnect2(m_sServidor.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           cnEsperaServidorMs, nullptr);
    if (m_pHttp) httpSetTimeout(m_pHttp, cdPausaSegundos, &Conexion::AlEsperar, this);
  }
  ~Conexion() {
    if (m_pHttp) httpClose(m_pHttp);
  }
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  bool conectada() const { return m_pHttp != nullptr; }
  // The server did not answer in time.
  bool vencida() const { return m_bVencida; }
  const std::string& servidor() const { return m_sServidor; }

  // A request (given up) and the server's answer; none when the connection failed or the
  // server stayed silent (vencida()).
  Respuesta pedir(ipp_t* pPeticion, const std::string& sRecurso, const char* sFichero = nullptr) {
    renovar();
    m_nPendiente = -1;
    return Respuesta(cupsDoFileRequest(m_pHttp, pPeticion, sRecurso.c_str(), sFichero));
  }

 private:
  void renovar() { m_limite = Reloj::now() + std::chrono::milliseconds(cnEsperaServidorMs); }

  static int AlEsperar(http_t* pHttp, void* pDatos) {
    auto& c = *static_cast<Conexion*>(pDatos);
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Bytes still waiting in the socket for the server to read: fewer than last time means
    // the server is taking the document.
    int nPendiente = 0;
    if (::ioctl(httpGetFd(pHttp), TIOCOUTQ, &nPendiente) == 0) {
      if (c.m_nPendiente >= 0 && nPendiente < c.m_nPendiente) c.renovar();
      c.m_nPendiente = nPendiente;
    }
    if (Reloj::now() < c.m_limite) return 1;
    c.m_bVencida = true;
    return 0;
  }

  std::string m_sServidor;
  http_t* m_pHttp = nullptr;
  Reloj::time_point m_limite;
  int m_nPendiente = -1;
  bool m_bVencida = false;
};

// A request about one queue, from this user.
ipp_t* PeticionCola(ipp_op_t eOperacion, const std::string& sCola) {
  ipp_t* p = ippNewRequest(eOperacion);
  char sUri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, sUri, sizeof sUri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   sCola.c_str());
  ippAddString(p, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, sUri);
  ippAddString(p, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return p;
}

void PedirAtributos(ipp_t* p, std::initializer_list<const char*> asNombres) {
  const std::vector<const char*> as(asNombres);
  ippAddStrings(p, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", static_cast<int>(as.size()), nullptr,
                as.data());
}

// The queue's name without its instance ("Oficina/dos").
std::string SinInstancia(const std::string& s) { return s.substr(0, s.find('/')); }

// The first "Default name[/instance]" line of an lpoptions file.
std::string PredeterminadaDeOpciones(const std::string& sRuta) {
  QFile fichero(QString::fromLocal8Bit(sRuta.c_str()));
  if (!fichero.open(QIODevice::ReadOnly)) return {};
  while (!fichero.atEnd()) {
    const QList<QByteArray> asPartes = fichero.readLine().simplified().split(' ');
    if (asPartes.size() >= 2 && asPartes[0].toLower() == "default") return SinInstancia(asPartes[1].toStdString());
  }
  return {};
}

// The default the user chose on this machine, as the CUPS commands read it; empty when the
// server's own default applies.
std::string PredeterminadaDelUsuario() {
  const char* s = std::getenv("LPDEST");
  if (!s || !*s) {
    s = std::getenv("PRINTER");
    if (s && std::string(s) == "lp") s = nullptr;
  }
  if (s && *s) return SinInstancia(s);
  const char* sCasa = std::getenv("HOME");
  if (sCasa && *sCasa && ::getuid() != 0) {
    const std::string sCola = PredeterminadaDeOpciones(std::string(sCasa) + "/.cups/lpoptions");
    if (!sCola.empty()) return sCola;
  }
  const char* sRaiz = std::getenv("CUPS_SERVERROOT");
  return PredeterminadaDeOpciones(std::string(sRaiz && *sRaiz ? sRaiz : "/etc/cups") + "/lpoptions");
}

// A connection to the queue's server, or the printer error when there is none.
void ExigirConexion(const Conexion& conexion, const std::string& sCola) {
  if (!conexion.conectada())
    throw ErrorCola(sCola, "no está disponible (no se puede conectar con el servidor de impresión '" +
                               conexion.servidor() + "')");
}

// A job's options: the printer's own codes (1 monochrome, 2 colour) and dots per inch, as the
// standard colour mode and resolution, the resolution under the name printer drivers read, and
// the quality they stand for (draft, normal, high).
int OpcionesDelTrabajo(int16_t nModoColor, int16_t nCalidad, cups_option_t** ppOpciones) {
  int n = 0;
  n = cupsAddOption("print-color-mode", nModoColor == 1 ? "monochrome" : "color", n, ppOpciones);
  if (nCalidad > 0) {
    const std::string sPuntos = std::to_string(nCalidad) + "dpi";
    n = cupsAddOption("printer-resolution", sPuntos.c_str(), n, ppOpciones);
    n = cupsAddOption("Resolution", sPuntos.c_str(), n, ppOpciones);
    n = cupsAddOption("print-quality", nCalidad < 300 ? "3" : nCalidad < 600 ? "4" : "5", n, ppOpciones);
  }
  return n;
}

// The paper of a "media-col" collection, in hundredths of a millimetre, with its margins.
bool PapelDeColeccion(ipp_t* pColeccion, EstadoCola& estado) {
  ipp_t* pTamano = pColeccion ? ippGetCollection(ippFindAttribute(pColeccion, "media-size", IPP_TAG_BEGIN_COLLECTION), 0)
                              : nullptr;
  if (!pTamano) return false;
  const int nAncho = ippGetInteger(ippFindAttribute(pTamano, "x-dimension", IPP_TAG_INTEGER), 0);
  const int nAlto = ippGetInteger(ippFindAttribute(pTamano, "y-dimension", IPP_TAG_INTEGER), 0);
  if (nAncho <= 0 || nAlto <= 0) return false;
  estado.tamano = QPageSize(QSizeF(nAncho / 100.0, nAlto / 100.0), QPageSize::Millimeter);
  const auto margen = [pColeccion](const char* sNombre) {
    return std::max(0, ippGetInteger(ippFindAttribute(pColeccion, sNombre, IPP_TAG_INTEGER), 0)) / 100.0;
  };
  estado.margenes = QMarginsF(margen("media-left-margin"), margen("media-top-margin"), margen("media-right-margin"),
                              margen("media-bottom-margin"));
  return true;
}

}  // namespace

ColaElegida gElegirCola() {
  ColaElegida eleccion;
  Conexion conexion;
  eleccion.sServidor = conexion.servidor();
  if (!conexion.conectada()) return eleccion;
  const std::string sUsuario = PredeterminadaDelUsuario();
  ipp_t* pPeticion;
  if (sUsuario.empty()) {
    pPeticion = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  } else {
    pPeticion = PeticionCola(IPP_OP_GET_PRINTER_ATTRIBUTES, sUsuario);
  }
  PedirAtributos(pPeticion, {"printer-name"});
  const Respuesta respuesta = conexion.pedir(pPeticion, "/");
  if (conexion.vencida()) {
    eleccion.eEstado = ColaElegida::Estado::SinRespuesta;
  } else if (Bien(respuesta.get())) {
    const char* sNombre = ippGetString(ippFindAttribute(respuesta.get(), "printer-name", IPP_TAG_NAME), 0, nullptr);
    if (sNombre && *sNombre) {
      eleccion.eEstado = ColaElegida::Estado::Cola;
      eleccion.sCola = sNombre;
    }
  }
  return eleccion;
}

EstadoCola gEstadoCola(const std::string& sCola) {
  Conexion conexion;
  ExigirConexion(conexion, sCola);
  ipp_t* pPeticion = PeticionCola(IPP_OP_GET_PRINTER_ATTRIBUTES, sCola);
  PedirAtributos(pPeticion, {"printer-state", "media-default", "media-col-default"});
  const Respuesta respuesta = conexion.pedir(pPeticion, "/");
  if (conexion.vencida()) throw ErrorCola(sCola, "no responde");
  if (!Bien(respuesta.get())) throw ErrorCola(sCola, "no está disponible (" + UltimoError() + ")");

  ipp_t* r = respuesta.get();
  // The server takes jobs for a stopped queue and keeps them: the user would wait in vain.
  if (ippGetInteger(ippFindAttribute(r, "printer-state", IPP_TAG_ENUM), 0) == IPP_PSTATE_STOPPED)
    throw ErrorCola(sCola, "está detenida");
  EstadoCola estado;
  if (!PapelDeColeccion(ippGetCollection(ippFindAttribute(r, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0),
                        estado)) {
    // Only the paper's name ("iso_a4_210x297mm"): its size, without margins.
    const char* sPapel = ippGetString(ippFindAttribute(r, "media-default", IPP_TAG_ZERO), 0, nullptr);
    const pwg_media_t* pPapel = sPapel ? pwgMediaForPWG(sPapel) : nullptr;
    if (pPapel && pPapel->width > 0 && pPapel->length > 0)
      estado.tamano = QPageSize(QSizeF(pPapel->width / 100.0, pPapel->length / 100.0), QPageSize::Millimeter);
  }
  return estado;
}

void gEnviarACola(const std::string& sCola, const QString& sPdf, const std::string& sTitulo, int16_t nModoColor,
                  int16_t nCalidad) {
  Conexion conexion;
  ExigirConexion(conexion, sCola);
  ipp_t* pPeticion = PeticionCola(IPP_OP_PRINT_JOB, sCola);
  ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, sTitulo.c_str());
  ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
  cups_option_t* pOpciones = nullptr;
  const int nOpciones = OpcionesDelTrabajo(nModoColor, nCalidad, &pOpciones);
  cupsEncodeOptions2(pPeticion, nOpciones, pOpciones, IPP_TAG_OPERATION);
  cupsEncodeOptions2(pPeticion, nOpciones, pOpciones, IPP_TAG_JOB);
  cupsFreeOptions(nOpciones, pOpciones);

  const Respuesta respuesta = conexion.pedir(pPeticion, "/printers/" + sCola, sPdf.toLocal8Bit().constData());
  if (conexion.vencida()) throw ErrorCola(sCola, "no responde");
  const int nTrabajo =
      respuesta ? ippGetInteger(ippFindAttribute(respuesta.get(), "job-id", IPP_TAG_INTEGER), 0) : 0;
  if (!Bien(respuesta.get()) || nTrabajo <= 0)
    throw ErrorCola(sCola, "no ha aceptado el documento (" + UltimoError() + ")");
}
