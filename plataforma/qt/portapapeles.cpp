#include "plataforma/qt/portapapeles.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How long the owner has to show it answers; a live program answers in a few milliseconds,
// even on a busy machine.
constexpr int cnEsperaMaxima = 1000;

xcb_atom_t Atomo(xcb_connection_t* pConexion, const char* sNombre) {
  const auto cookie = xcb_intern_atom(pConexion, 0, static_cast<uint16_t>(std::strlen(sNombre)), sNombre);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> respuesta(
      xcb_intern_atom_reply(pConexion, cookie, nullptr), &std::free);
  return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the program that holds the X selection of that mode answers a request for its list
// of formats within the bound. Asked on a connection of its own, so that Qt, which reads its
// connection's events on another thread, never takes the answer. Anything that keeps the
// question from being asked leaves the answer to Qt.
bool bDuenoResponde(QClipboard::Mode eModo) {
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> conexion(xcb_connect(nullptr, nullptr),
                                                                               &xcb_disconnect);
  xcb_connection_t* pConexion = conexion.get();
  if (xcb_connection_has_error(pConexion)) return true;
  const xcb_screen_t* pPantalla = xcb_setup_roots_iterator(xcb_get_setup(pConexion)).data;
  const xcb_atom_t seleccion = eModo == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : Atomo(pConexion, "CLIPBOARD");
  const xcb_atom_t formatos = Atomo(pConexion, "TARGETS");
  const xcb_atom_t propiedad = Atomo(pConexion, "ZARVELIN_SONDA");
  if (pPantalla == nullptr || seleccion == XCB_ATOM_NONE || formatos == XCB_ATOM_NONE || propiedad == XCB_ATOM_NONE)
    return true;
  const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> dueno(
      xcb_get_selection_owner_reply(pConexion, xcb_get_selection_owner(pConexion, seleccion), nullptr), &std::free);
  // Nobody holds it: Qt finds it empty without waiting.
  if (!dueno || dueno->owner == XCB_NONE) return true;

  const xcb_window_t ventana = xcb_generate_id(pConexion);
  xcb_create_window(pConexion, XCB_COPY_FROM_PARENT, ventana, pPantalla->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_convert_selection(pConexion, ventana, seleccion, formatos, propiedad, XCB_CURRENT_TIME);
  xcb_flush(pConexion);

  QElapsedTimer reloj;
  reloj.start();
  for (;;) {
    while (xcb_generic_event_t* pEvento = xcb_poll_for_event(pConexion)) {
      const bool bRespuesta = (pEvento->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
      std::free(pEvento);
      // Any answer will do, a refusal too: the owner is there to answer Qt.
      if (bRespuesta) return true;
    }
    if (xcb_connection_has_error(pConexion)) return true;
    const qint64 nQueda = cnEsperaMaxima - reloj.elapsed();
    if (nQueda <= 0) return false;
    pollfd espera{xcb_get_file_descriptor(pConexion), POLLIN, 0};
    poll(&espera, 1, static_cast<int>(nQueda));
  }
}

}  // namespace

QString gsTextoPortapapeles(QClipboard::Mode eModo) {
  QClipboard* pPortapapeles = QGuiApplication::clipboard();
  const bool bPropio = eModo == QClipboard::Selection ? pPortapapeles->ownsSelection() : pPortapapeles->ownsClipboard();
  if (!bPropio && QGuiApplication::platformName() == QLatin1String("xcb") && !bDuenoResponde(eModo)) return QString();
  return pPortapapeles->text(eModo);
}
