#include "resultados/cola_cups.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSizeF>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <strings.h>
#include <thread>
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

// The reasons of a failure in Spanish whatever the locale: libcups and the C library would give
// them in the user's language, or in English where they have no translation.

// An HTTP status the server answered with (libcups' own codes above 999 included).
std::string MotivoHttp(int nEstado) {
  switch (nEstado) {
    case 400: return "el servidor no ha entendido la petición, HTTP 400";
    case 401:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED: return "el servidor pide un usuario y una contraseña";
    case 403: return "el servidor no permite el acceso, HTTP 403";
    case 404: return "el servidor no conoce la dirección pedida, HTTP 404";
    case 413: return "el servidor no admite un documento tan grande, HTTP 413";
    case 426:
    case HTTP_STATUS_CUPS_PKI_ERROR: return "el servidor exige una conexión cifrada que no se ha podido establecer";
    case 500: return "error interno del servidor, HTTP 500";
    case 501: return "el servidor no admite la petición, HTTP 501";
    case 502:
    case 504: return "el servidor no llega al servicio de impresión, HTTP " + std::to_string(nEstado);
    case 503: return "el servicio de impresión no está disponible por ahora, HTTP 503";
    case 505: return "el servidor no admite esta versión de HTTP, HTTP 505";
    default: return "el servidor ha respondido con el error HTTP " + std::to_string(nEstado);
  }
}

// A system error of the exchange (errno).
std::string MotivoSistema(int nError) {
  switch (nError) {
    case EPIPE:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOTCONN: return "el servidor ha cortado la conexión sin una respuesta válida";
    case EINVAL:
    case EPROTO:
    case EBADMSG: return "el servidor ha dado una respuesta que no se entiende";
    case ETIMEDOUT: return "el servidor no responde";
    case ECONNREFUSED:
    case EHOSTDOWN: return "el servidor no acepta la conexión";
    case ENOENT: return "el servidor no existe";
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN: return "no hay camino por la red hasta el servidor";
    case EACCES:
    case EPERM: return "no hay permiso para conectar con el servidor";
    case ENOMEM:
    case ENOBUFS: return "falta memoria";
    default: return "error de comunicación número " + std::to_string(nError);
  }
}

// An IPP status of the server's answer, with the server's own message where the status is one
// this table does not know.
std::string MotivoIpp(int nEstado, const char* sMensajeServidor) {
  switch (nEstado) {
    case IPP_STATUS_ERROR_BAD_REQUEST: return "el servidor no ha entendido la petición";
    case IPP_STATUS_ERROR_FORBIDDEN: return "el servidor no permite la operación";
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: return "el servidor pide un usuario y una contraseña";
    case IPP_STATUS_ERROR_NOT_AUTHORIZED: return "el usuario no tiene permiso para imprimir en ella";
    case IPP_STATUS_ERROR_NOT_POSSIBLE: return "el servidor no puede hacer la operación";
    case IPP_STATUS_ERROR_TIMEOUT: return "el servidor ha dejado de esperar el documento";
    case IPP_STATUS_ERROR_NOT_FOUND: return "no existe en el servidor";
    case IPP_STATUS_ERROR_GONE: return "ya no existe en el servidor";
    case IPP_STATUS_ERROR_REQUEST_ENTITY: return "el documento es demasiado grande";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return "no admite documentos PDF";
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES: return "no admite las opciones de impresión";
    case IPP_STATUS_ERROR_CONFLICTING: return "las opciones de impresión son incompatibles";
    case IPP_STATUS_ERROR_INTERNAL: return "error interno del servidor";
    case IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED: return "el servidor no admite la operación";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return "el servicio de impresión no está disponible por ahora";
    case IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED: return "el servidor no admite esta versión de IPP";
    case IPP_STATUS_ERROR_DEVICE: return "error del dispositivo de impresión";
    case IPP_STATUS_ERROR_TEMPORARY: return "error pasajero del servidor";
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "la impresora no acepta trabajos";
    case IPP_STATUS_ERROR_BUSY: return "la impresora está ocupada";
    case IPP_STATUS_ERROR_JOB_CANCELED: return "el trabajo se ha cancelado";
    case IPP_STATUS_ERROR_CUPS_PKI: return "el certificado del servidor no es válido";
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED: return "el servidor exige una conexión cifrada";
    default: {
      char sCodigo[16];
      std::snprintf(sCodigo, sizeof sCodigo, "0x%04X", static_cast<unsigned>(nEstado));
      std::string s = std::string("el servidor ha respondido con el estado IPP ") + sCodigo;
      if (sMensajeServidor && *sMensajeServidor) s += ": «" + std::string(sMensajeServidor) + "»";
      return s;
    }
  }
}

bool Bien(ipp_t* pRespuesta) {
  return pRespuesta && ippGetStatusCode(pRespuesta) <= IPP_STATUS_OK_CONFLICTING;
}

struct BorrarRespuesta {
  void operator()(ipp_t* p) const { ippDelete(p); }
};
using Respuesta = std::unique_ptr<ipp_t, BorrarRespuesta>;

// The host name of the print server looked up off the window's thread: the C library's resolver
// may wait ten seconds or more for a name server that does not answer, and cannot be told to
// stop. The window's event loop runs meanwhile, as during the other waits; after
// cnEsperaServidorMs the lookup is left to end on its own.
class BusquedaServidor {
 public:
  enum class Resultado { Hallado, NoExiste, SinRespuesta, Fallo };

  BusquedaServidor(const std::string& sServidor, int nPuerto) : m_estado(std::make_shared<Estado>()) {
    const std::string sPuerto = std::to_string(nPuerto);
    // A local socket, "localhost" and a numeric address need no name server: their addresses
    // are made at once, here.
    std::string sNombre = sServidor;
    if (sNombre.size() > 2 && sNombre.front() == '[' && sNombre.back() == ']') sNombre = sNombre.substr(1, sNombre.size() - 2);
    addrinfo pistas{};
    pistas.ai_socktype = SOCK_STREAM;
    pistas.ai_flags = AI_NUMERICHOST;
    addrinfo* pNumerica = nullptr;
    const bool bSinBusqueda = sServidor.empty() || sServidor[0] == '/' ||
                              ::strcasecmp(sServidor.c_str(), "localhost") == 0 ||
                              ::getaddrinfo(sNombre.c_str(), sPuerto.c_str(), &pistas, &pNumerica) == 0;
    if (pNumerica) ::freeaddrinfo(pNumerica);
    if (bSinBusqueda) {
      m_estado->pLista = httpAddrGetList(sServidor.c_str(), AF_UNSPEC, sPuerto.c_str());
      m_estado->bHecha = true;
      return;
    }
    std::thread([estado = m_estado, sServidor, sNombre, sPuerto] {
      addrinfo pistas{};
      pistas.ai_socktype = SOCK_STREAM;
      addrinfo* pResultado = nullptr;
      const int nError = ::getaddrinfo(sNombre.c_str(), sPuerto.c_str(), &pistas, &pResultado);
      if (pResultado) ::freeaddrinfo(pResultado);
      http_addrlist_t* pLista = nError == 0 ? httpAddrGetList(sServidor.c_str(), AF_UNSPEC, sPuerto.c_str()) : nullptr;
      const std::lock_guard<std::mutex> cerrojo(estado->mutex);
      estado->bHecha = true;
      estado->nError = nError;
      if (estado->bAbandonada) {
        httpAddrFreeList(pLista);
      } else {
        estado->pLista = pLista;
      }
      estado->hecha.notify_all();
    }).detach();
  }
  ~BusquedaServidor() {
    const std::lock_guard<std::mutex> cerrojo(m_estado->mutex);
    m_estado->bAbandonada = true;
    httpAddrFreeList(m_estado->pLista);
    m_estado->pLista = nullptr;
  }
  BusquedaServidor(const BusquedaServidor&) = delete;
  BusquedaServidor& operator=(const BusquedaServidor&) = delete;

  // Waits until the lookup ends or the time limit passes, the event loop running.
  Resultado esperar(std::chrono::steady_clock::time_point limite) {
    std::unique_lock<std::mutex> cerrojo(m_estado->mutex);
    // A name server that answers at once leaves the event loop alone, as a server reached at
    // once does.
    m_estado->hecha.wait_for(cerrojo, std::chrono::milliseconds(100), [this] { return m_estado->bHecha; });
    while (!m_estado->bHecha && std::chrono::steady_clock::now() < limite) {
      cerrojo.unlock();
      if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      cerrojo.lock();
      m_estado->hecha.wait_for(cerrojo, std::chrono::milliseconds(50));
    }
    if (!m_estado->bHecha) return Resultado::SinRespuesta;
    if (m_estado->pLista) return Resultado::Hallado;
    switch (m_estado->nError) {
      case EAI_NONAME:
#ifdef EAI_NODATA
      case EAI_NODATA:
#endif
        return Resultado::NoExiste;
      case EAI_AGAIN: return Resultado::SinRespuesta;
      default: return Resultado::Fallo;
    }
  }
  // The addresses found (still the lookup's), or none.
  http_addrlist_t* lista() const { return m_estado->pLista; }

 private:
  struct Estado {
    std::mutex mutex;
    std::condition_variable hecha;
    bool bHecha = false;
    bool bAbandonada = false;
    int nError = 0;
    http_addrlist_t* pLista = nullptr;
  };
  std::shared_ptr<Estado> m_estado;
};

// A connection of its own to the print server, every wait of which is bounded. libcups calls
// back after each tenth of a second of silence; the call runs the event loop (timers and
// painting; user input waits until the print is over) and ends the wait once the server has
// been silent for cnEsperaServidorMs. While a document goes out, every part of it the server
// takes starts that time again, so that a slow but working server is not cut off.
class Conexion {
 public:
  enum class Estado {
    Conectada,
    SinServidor,   // nothing there: a name that does not exist, or nothing listening
    SinRespuesta,  // the name's lookup did not end in time
    Fallo,         // the name could not be looked up for another reason
  };

  Conexion() : m_sServidor(cupsServer()) {
    // A server that asks for a password is refused rather than asking on a terminal no one
    // looks at.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    renovar();
    BusquedaServidor busqueda(m_sServidor, ippPort());
    switch (busqueda.esperar(m_limite)) {
      case BusquedaServidor::Resultado::Hallado: break;
      case BusquedaServidor::Resultado::NoExiste: m_eEstado = Estado::SinServidor; return;
      case BusquedaServidor::Resultado::SinRespuesta: m_eEstado = Estado::SinRespuesta; return;
      case BusquedaServidor::Resultado::Fallo: m_eEstado = Estado::Fallo; return;
    }
    m_pHttp = httpConnect2(m_sServidor.c_str(), ippPort(), busqueda.lista(), AF_UNSPEC, cupsEncryption(), 1,
                           cnEsperaServidorMs, nullptr);
    if (m_pHttp) {
      m_eEstado = Estado::Conectada;
      httpSetTimeout(m_pHttp, cdPausaSegundos, &Conexion::AlEsperar, this);
    } else {
      m_eEstado = Estado::SinServidor;
    }
  }
  ~Conexion() {
    if (m_pHttp) httpClose(m_pHttp);
  }
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  Estado estado() const { return m_eEstado; }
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

  // Why a request failed, in Spanish: the IPP status of the server's answer; without an
  // answer, the HTTP error the server gave, else the error of the connection. Never a success.
  std::string motivo(ipp_t* pRespuesta) const {
    if (m_bVencida) return "el servidor no responde";
    if (pRespuesta && ippGetStatusCode(pRespuesta) > IPP_STATUS_OK_CONFLICTING)
      return MotivoIpp(ippGetStatusCode(pRespuesta),
                       ippGetString(ippFindAttribute(pRespuesta, "status-message", IPP_TAG_TEXT), 0, nullptr));
    if (pRespuesta) return "el servidor no ha dado los datos pedidos";
    const int nHttp = m_pHttp ? static_cast<int>(httpGetStatus(m_pHttp)) : 0;
    if (nHttp >= HTTP_STATUS_BAD_REQUEST) return MotivoHttp(nHttp);
    const int nError = m_pHttp ? httpError(m_pHttp) : 0;
    if (nError != 0) return MotivoSistema(nError);
    const int nIpp = static_cast<int>(cupsLastError());
    if (nIpp > IPP_STATUS_OK_CONFLICTING) return MotivoIpp(nIpp, nullptr);
    return "el servidor ha dado una respuesta que no se entiende";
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
  Estado m_eEstado = Estado::SinServidor;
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

// The default the user chose on this machine, as the CUPS commands read it, and where it was
// named ("LPDEST", "PRINTER" or the lpoptions file); no name when the server's own default
// applies.
struct Predeterminada {
  std::string sCola;
  std::string sOrigen;
};
Predeterminada PredeterminadaDelUsuario() {
  for (const char* sVariable : {"LPDEST", "PRINTER"}) {
    const char* s = std::getenv(sVariable);
    // PRINTER=lp is what many systems set when the user chose nothing.
    if (s && *s && !(std::string(sVariable) == "PRINTER" && std::string(s) == "lp")) return {SinInstancia(s), sVariable};
  }
  const char* sCasa = std::getenv("HOME");
  if (sCasa && *sCasa && ::getuid() != 0) {
    const std::string sRuta = std::string(sCasa) + "/.cups/lpoptions";
    const std::string sCola = PredeterminadaDeOpciones(sRuta);
    if (!sCola.empty()) return {sCola, sRuta};
  }
  const char* sRaiz = std::getenv("CUPS_SERVERROOT");
  const std::string sRuta = std::string(sRaiz && *sRaiz ? sRaiz : "/etc/cups") + "/lpoptions";
  return {PredeterminadaDeOpciones(sRuta), sRuta};
}

// A connection to the queue's server, or the printer error when there is none.
void ExigirConexion(const Conexion& conexion, const std::string& sCola) {
  switch (conexion.estado()) {
    case Conexion::Estado::Conectada: return;
    case Conexion::Estado::SinRespuesta: throw ErrorCola(sCola, "no responde");
    case Conexion::Estado::Fallo:
      throw ErrorCola(sCola, "no está disponible (no se encuentra la dirección del servidor de impresión '" +
                                 conexion.servidor() + "')");
    case Conexion::Estado::SinServidor: break;
  }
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
  const std::string sServidor = "el servidor de impresión '" + conexion.servidor() + "'";
  const auto fallo = [&eleccion](std::string sMotivo) {
    eleccion.eEstado = ColaElegida::Estado::Fallo;
    eleccion.sMotivo = std::move(sMotivo);
    return eleccion;
  };
  const auto sinRespuesta = [&] {
    eleccion.eEstado = ColaElegida::Estado::SinRespuesta;
    eleccion.sMotivo = "El servidor de impresión '" + conexion.servidor() + "' no responde";
    return eleccion;
  };
  switch (conexion.estado()) {
    case Conexion::Estado::Conectada: break;
    case Conexion::Estado::SinServidor: return eleccion;
    case Conexion::Estado::SinRespuesta: return sinRespuesta();
    case Conexion::Estado::Fallo: return fallo("No se encuentra la dirección del servidor de impresión '" + conexion.servidor() + "'");
  }
  const Predeterminada usuario = PredeterminadaDelUsuario();
  ipp_t* pPeticion;
  if (usuario.sCola.empty()) {
    pPeticion = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(pPeticion, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  } else {
    pPeticion = PeticionCola(IPP_OP_GET_PRINTER_ATTRIBUTES, usuario.sCola);
  }
  PedirAtributos(pPeticion, {"printer-name"});
  const Respuesta respuesta = conexion.pedir(pPeticion, "/");
  if (conexion.vencida()) return sinRespuesta();
  if (Bien(respuesta.get())) {
    const char* sNombre = ippGetString(ippFindAttribute(respuesta.get(), "printer-name", IPP_TAG_NAME), 0, nullptr);
    if (!sNombre || !*sNombre) return fallo("No se puede consultar " + sServidor + ": " + conexion.motivo(respuesta.get()));
    eleccion.eEstado = ColaElegida::Estado::Cola;
    eleccion.sCola = sNombre;
    return eleccion;
  }
  const bool bNoExiste = respuesta && ippGetStatusCode(respuesta.get()) == IPP_STATUS_ERROR_NOT_FOUND;
  if (bNoExiste && !usuario.sCola.empty())
    return fallo("La impresora '" + usuario.sCola + "', elegida en " + usuario.sOrigen + ", no existe en " + sServidor);
  if (!bNoExiste) return fallo("No se puede consultar " + sServidor + ": " + conexion.motivo(respuesta.get()));

  // No default queue: a server without any queue is a machine without a printer; one with
  // queues leaves the choice to the user.
  ipp_t* pColas = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(pColas, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddInteger(pColas, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
  PedirAtributos(pColas, {"printer-name"});
  const Respuesta colas = conexion.pedir(pColas, "/");
  if (conexion.vencida()) return sinRespuesta();
  if (colas && ippGetStatusCode(colas.get()) == IPP_STATUS_ERROR_NOT_FOUND) return eleccion;
  if (!Bien(colas.get())) return fallo("No se puede consultar " + sServidor + ": " + conexion.motivo(colas.get()));
  if (!ippFindAttribute(colas.get(), "printer-name", IPP_TAG_NAME)) return eleccion;
  return fallo("No hay ninguna impresora predeterminada en " + sServidor);
}

EstadoCola gEstadoCola(const std::string& sCola) {
  Conexion conexion;
  ExigirConexion(conexion, sCola);
  ipp_t* pPeticion = PeticionCola(IPP_OP_GET_PRINTER_ATTRIBUTES, sCola);
  PedirAtributos(pPeticion, {"printer-state", "media-default", "media-col-default"});
  const Respuesta respuesta = conexion.pedir(pPeticion, "/");
  if (conexion.vencida()) throw ErrorCola(sCola, "no responde");
  if (!Bien(respuesta.get())) throw ErrorCola(sCola, "no está disponible (" + conexion.motivo(respuesta.get()) + ")");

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
    throw ErrorCola(sCola, "no ha aceptado el documento (" + conexion.motivo(respuesta.get()) + ")");
}
