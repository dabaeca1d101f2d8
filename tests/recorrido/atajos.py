#!/usr/bin/env python3
"""Keys typed right after a mnemonic, and Enter on a focused button, in the real program on a
real X server.

A mnemonic (Alt+letter) clicks its button about 100 ms after its key. The keys typed in
between, 10 to 30 ms apart (xdotool), act after that click, in the order typed, in the window
that has the focus by then: Esc after Alt+F or Alt+L closes the converter or the lexicon that
the click opened, in steps 1, 3 and 5 alike (no quit question, no step change, the matches still
on show); a letter typed after Alt+B stays out of the box whose words the search takes; Alt+A
then Alt+B starts the search; Alt+S twice goes back twice. A letter typed after Alt+L, before or
after the click, goes to the lexicon the click opens. After each window opened and closed so,
the main window still takes its mnemonics. A key held down acts once: Alt+B held in step 1
starts one search and types no "b" when Alt is let go first; Alt+S held in step 3 goes back to
step 1 and no further.
Enter on a focused button presses it in the help and lexicon windows too ("Iniciar",
"Salir"), and step 5 entered when a second search ends by itself has a control with the focus:
Enter acts at once.

Usage: atajos.py EJECUTABLE DATOS CARPETA_SALIDA
"""

import ctypes
import ctypes.util
import os
import select
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pantalla import Fallo, esperar  # noqa: E402
from principal import AMARILLO, MARCO_PASO, px  # noqa: E402
from recorrido import (ESPERA_BUSQUEDA, ESPERA_VENTANA, TERMINO, TITULO, TITULO_AYUDA,  # noqa: E402
                       TITULO_FECHAS, TITULO_LEXICO, Recorrido, main)

# Words of the second search around TORAH that give several results.
PALABRAS = "aaron kohen"

# (step, mnemonic, the window it opens, milliseconds from the mnemonic to Esc)
ABRIR_Y_ESC = [
    (1, "alt+f", TITULO_FECHAS, 30),
    (1, "alt+l", TITULO_LEXICO, 10),
    (3, "alt+f", TITULO_FECHAS, 20),
    (3, "alt+l", TITULO_LEXICO, 30),
    (5, "alt+f", TITULO_FECHAS, 10),
    (5, "alt+l", TITULO_LEXICO, 30),
]


# A mnemonic clicks its button this long after its key: the keys typed before are the ones held.
ESPERA_CLIC_MS = 100
# A case whose keys the X server received further apart than that is tried again this many times
# in all (xdotool's own waits stretch on a busy machine).
INTENTOS = 3
# Milliseconds from Alt+L to the letter typed into the lexicon: before its click, and after it.
LETRA_TRAS_ATAJO = [30, 150]

# The X protocol's numbers the spy reads.
X_PULSACION, X_MAPEO = 2, 19
X_MASCARA_PULSACION, X_MASCARA_SUBESTRUCTURA = 1 << 0, 1 << 19


class _XMapeo(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _XTecla(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
                ("state", ctypes.c_uint), ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int)]


class _XEvento(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", _XMapeo), ("xkey", _XTecla), ("relleno", ctypes.c_long * 24)]


def _xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    # The spy's connection is read by its own thread and asked by the test's.
    x.XInitThreads()
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvento)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XStringToKeysym.restype = ctypes.c_ulong
    x.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x.XKeysymToKeycode.restype = ctypes.c_ubyte
    x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return x


class EspiaX:
    """The test's own connection to the X server, watching while one case runs. It counts the
    windows mapped on the screen (the window manager's frame of every window it shows is a child
    of the root; menus and lists, which bypass it, are not counted), so a window that opens and
    closes at once is not missed; and it notes the key presses the X server sends to the main
    window, with the server's own times. It listens once its selection has made a round trip to
    the server (XSync): every event after that reaches it, before any key of the case is sent."""

    x = None

    def __init__(self, pantalla, principal):
        EspiaX.x = EspiaX.x or _xlib()
        x = EspiaX.x
        self.conexion = x.XOpenDisplay(pantalla.display.encode())
        if not self.conexion:
            raise Fallo(f"no se pudo abrir la pantalla {pantalla.display}")
        x.XSelectInput(self.conexion, x.XDefaultRootWindow(self.conexion), X_MASCARA_SUBESTRUCTURA)
        x.XSelectInput(self.conexion, principal, X_MASCARA_PULSACION)
        x.XSync(self.conexion, 0)
        self.mapeos = 0
        self.pulsaciones = []  # (keycode, X time in ms)
        self.fin = threading.Event()
        self.lector = threading.Thread(target=self._leer, daemon=True)
        self.lector.start()

    def _leer(self):
        x = EspiaX.x
        descriptor = x.XConnectionNumber(self.conexion)
        evento = _XEvento()
        while not self.fin.is_set():
            while x.XPending(self.conexion):
                x.XNextEvent(self.conexion, ctypes.byref(evento))
                if evento.type == X_MAPEO and not evento.xmap.override_redirect:
                    self.mapeos += 1
                elif evento.type == X_PULSACION:
                    self.pulsaciones.append((evento.xkey.keycode, evento.xkey.time))
            select.select([descriptor], [], [], 0.05)

    def mapeadas(self):
        return self.mapeos

    def separacion(self, primera, segunda):
        """Milliseconds between the presses of two keys (X key names) that reached the main
        window, the second after the first; None when the main window did not get both (the
        second went straight to the window that had the keyboard by then)."""
        codigos = [EspiaX.x.XKeysymToKeycode(self.conexion, EspiaX.x.XStringToKeysym(n.encode()))
                   for n in (primera, segunda)]
        inicio = next((t for c, t in self.pulsaciones if c == codigos[0]), None)
        if inicio is None:
            return None
        return next((t - inicio for c, t in self.pulsaciones if c == codigos[1] and t >= inicio), None)

    def terminar(self):
        self.fin.set()
        self.lector.join(timeout=10)
        EspiaX.x.XCloseDisplay(self.conexion)
        return self.mapeos


class Atajos(Recorrido):
    # --- helpers ------------------------------------------------------------------------------

    def rapidas(self, retardo, *teclas):
        """Keys into the main window, retardo milliseconds apart."""
        self.esperar_principal_activa()
        self.pantalla.teclas(*teclas, retardo=retardo)

    def ids(self):
        return {i for i, _ in self.pantalla.ventanas()}

    def foco_sin_clic(self, x, y):
        """The button under (x, y) takes the focus: pressed there, released away from it, so it
        is not clicked."""
        self.pantalla.x(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"])
        time.sleep(0.2)
        self.pantalla.x(["xdotool", "mousemove", str(x), str(y + 200), "mouseup", "1"])
        time.sleep(0.2)

    def boton_arriba_derecha(self, ventana):
        """The centre of the help and lexicon windows' button: 855 x 1035 twips, 120 twips from
        the top, 100 from the right edge."""
        x, y, ancho, _ = self.pantalla.geometria(ventana)
        return (x + ancho - px(100) - px(855) // 2, y + px(120) + px(1035) // 2)

    def caja_latina(self):
        return self.principal.zona(MARCO_PASO, 3780 + 100, 600 + 40, 3555 - 200, 315 - 80)

    def caja_hebrea(self):
        return self.principal.zona(MARCO_PASO, 3780 + 100, 960 + 40, 3555 - 200, 315 - 80)

    def final_del_texto(self, imagen):
        """The right-most column with ink in the Latin term box (its caret included)."""
        tinta = imagen.tinta_por_columnas(self.caja_latina())
        columnas = [i for i, n in enumerate(tinta) if n]
        self.comprobar(columnas, "la caja del término en letras latinas está vacía")
        return columnas[-1]

    # --- Enter on a focused button --------------------------------------------------------------

    def enter_en_boton(self, ventana, nombre):
        """The button at the top right of the window gets the focus without a click; Enter
        presses it: the window closes."""
        self.foco_sin_clic(*self.boton_arriba_derecha(ventana))
        self.comprobar(ventana in self.ids(), f"«{nombre}» se pulsó con el ratón soltado fuera de él")
        self.captura(f"foco-{nombre.lower()}")
        self.pantalla.teclas("Return")
        try:
            self.esperar_sin_ventana(ventana, 10)
        except Fallo:
            raise Fallo(f"Enter sobre «{nombre}», que tiene el foco, no lo pulsa")

    # --- keys typed while a mnemonic's click is on its way --------------------------------------

    def abrir_y_esc(self, paso, tecla, titulo, retardo):
        """The case, tried again when the X server got its two keys further apart than the
        mnemonic's click: only the keys typed before the click are the ones held."""
        for intento in range(1, INTENTOS + 1):
            self.paso(f"paso {paso}: {tecla} y Esc {retardo} ms después: «{titulo}» se abre y se cierra"
                      + (f" (intento {intento})" if intento > 1 else ""))
            separacion = None
            try:
                separacion = self.un_abrir_y_esc(paso, tecla, titulo, retardo)
                break
            except Fallo as fallo:
                separacion = getattr(fallo, "separacion", None)
                if intento == INTENTOS or separacion is None or separacion <= ESPERA_CLIC_MS:
                    raise
                print(f"    Esc llegó {separacion} ms después de {tecla}, tras su clic ({fallo}): se repite", flush=True)
                self.rehacer(paso, titulo, fallo)
        print(f"    Esc llegó a la ventana principal {separacion} ms después de {tecla}" if separacion is not None
              else "    Esc llegó directamente a la ventana abierta", flush=True)
        self.atajo_principal_vivo()

    def un_abrir_y_esc(self, paso, tecla, titulo, retardo):
        antes = self.ids()
        self.esperar_principal_activa()
        espia = EspiaX(self.pantalla, self.principal.id)
        try:
            self.pantalla.teclas(tecla, "Escape", retardo=retardo)
            # The window opens, becomes active, takes the Esc and closes: on a loaded machine
            # that may take seconds. When it does not, the checks below say what went wrong.
            try:
                esperar(f"«{titulo}» se abre y se cierra",
                        lambda: espia.mapeadas() and not self.pantalla.con_titulo(titulo), ESPERA_VENTANA)
            except Fallo:
                pass
            separacion = espia.separacion(tecla.split("+")[-1], "Escape")
        finally:
            mapeadas = espia.terminar()
        try:
            self.comprobar(self.pantalla.con_titulo(TITULO) == [self.principal.id],
                           "Esc fue a la ventana principal: se abrió un cuadro de mensaje")
            abiertas = self.pantalla.con_titulo(titulo)
            self.comprobar(not abiertas, f"«{titulo}» sigue abierta: Esc no le llegó")
            self.comprobar(mapeadas, f"«{titulo}» no llegó a abrirse")
            self.comprobar(self.ids() <= antes, "queda abierta una ventana nueva")
            imagen = self.esperar_paso(paso)
            if paso in (3, 5):
                self.comprobar(imagen.cuenta(self.principal.zona_rejilla(), AMARILLO) > 100,
                               "la rejilla ya no muestra el resultado")
        except Fallo as fallo:
            fallo.separacion = separacion
            raise
        return separacion

    def rehacer(self, paso, titulo, fallo):
        """Back to where the case starts, after keys that came too far apart: the quit question
        (it keeps the other windows from the keyboard) answered "No" (Tab from "Sí", then the
        space bar), then the opened window closed. A step left cannot be taken back: the failure
        stands."""
        for ventana in [i for i in self.pantalla.con_titulo(TITULO) if i != self.principal.id]:
            esperar("el cuadro de mensaje es la ventana activa", lambda: self.pantalla.activa() == ventana,
                    ESPERA_VENTANA)
            self.pantalla.teclas("Tab", "space")
            self.esperar_sin_ventana(ventana)
        for ventana in self.pantalla.con_titulo(titulo):
            self.pantalla.clic(*self.esquina_ventana(ventana))
            esperar(f"«{titulo}» es la ventana activa", lambda: self.pantalla.activa() == ventana, ESPERA_VENTANA)
            self.cerrar_con_escape(ventana)
        try:
            self.esperar_paso(paso)
        except Fallo:
            raise fallo

    def esquina_ventana(self, ventana):
        """A point of the window's inner area where no control lies: its top left corner."""
        x, y, _, _ = self.pantalla.geometria(ventana)
        return (x + 3, y + 3)

    def atajo_principal_vivo(self):
        """The main window still takes a mnemonic: Alt+L opens the lexicon, which Esc closes.
        Without a click, which would give Qt an active window again by itself."""
        self.esperar_principal_activa()
        antes = self.pantalla.con_titulo(TITULO_LEXICO)
        self.pantalla.teclas("alt+l")
        try:
            lexico = self.esperar_ventana(TITULO_LEXICO, excepto=antes)
        except Fallo:
            raise Fallo("la ventana principal ya no atiende sus letras subrayadas: Alt+L no abre el léxico")
        esperar("el léxico es la ventana activa", lambda: self.pantalla.activa() == lexico, ESPERA_VENTANA)
        self.cerrar_con_escape(lexico)

    def zona_pagina_lexico(self, lexico):
        """The lexicon's page box: 100 twips from the sides and the bottom, 2145 from the top."""
        x, y, ancho, alto = self.pantalla.geometria(lexico)
        return (x + px(100) + 2, y + px(2145) + 2, ancho - px(200) - 4, alto - px(2145) - px(200) - 4)

    def pagina_lexico(self, lexico, descripcion, condicion=lambda imagen, zona: True):
        """The screenshot once the lexicon shows a page (text in its page box) for which
        condicion holds."""
        zona = self.zona_pagina_lexico(lexico)
        return self.esperar_pantalla(descripcion,
                                     lambda i: sum(i.tinta_por_columnas(zona)) > 200 and condicion(i, zona))

    def letra_tras_atajo(self, retardo, pagina_a):
        """Alt+L and a letter: the letter is the lexicon's, which shows its page, also when it
        comes after the click and before the window manager has given the lexicon the keyboard;
        the main window's term box stays empty."""
        self.paso(f"paso 1: alt+l y «m» {retardo} ms después: la M va al léxico, no a la caja del término")
        antes = self.ids()
        self.esperar_principal_activa()
        self.pantalla.x(["xdotool", "key", "--clearmodifiers", "alt+l", "sleep", str(retardo / 1000),
                         "key", "--clearmodifiers", "m"])
        lexico = self.esperar_ventana(TITULO_LEXICO, excepto=antes)
        try:
            self.pagina_lexico(lexico, "el léxico deja la página A",
                               lambda i, zona: i.diferencia(pagina_a, zona) > 0.01)
        except Fallo:
            raise Fallo(f"la «m» tecleada {retardo} ms después de Alt+L no llegó al léxico")
        imagen = self.captura(f"letra-tras-atajo-{retardo}")
        self.comprobar(not any(imagen.tinta_por_columnas(self.caja_latina())),
                       f"la «m» tecleada {retardo} ms después de Alt+L entró en la caja del término")
        esperar("el léxico es la ventana activa", lambda: self.pantalla.activa() == lexico, ESPERA_VENTANA)
        self.cerrar_con_escape(lexico)
        self.atajo_principal_vivo()

    def sostener(self, tecla, segundos, soltar_alt_antes):
        """Alt+tecla held down (the X server repeats the letter); Alt let go first, the letter
        half a second later, or both together."""
        orden = ["xdotool", "keydown", "alt+" + tecla, "sleep", str(segundos)]
        if soltar_alt_antes:
            orden += ["keyup", "alt", "sleep", "0.5", "keyup", tecla]
        else:
            orden += ["keyup", "alt+" + tecla]
        self.esperar_principal_activa()
        self.pantalla.x(orden)

    # --- the walk ---------------------------------------------------------------------------------

    def recorrer(self):
        self.paso("ayuda de inicio: Enter sobre «Iniciar» con el foco")
        self.arrancar()
        ayuda = self.esperar_ventana(TITULO_AYUDA)
        esperar("la ayuda de inicio es la ventana activa", lambda: self.pantalla.activa() == ayuda, ESPERA_VENTANA)
        self.enter_en_boton(ayuda, "Iniciar")
        self.esperar_principal()
        self.esperar_paso(1)

        self.paso("ayuda con F1: Enter sobre «Salir» con el foco")
        self.enter_en_boton(self.abrir_desde_principal("F1", TITULO_AYUDA), "Salir")
        self.paso("léxico: Enter sobre «Salir» con el foco")
        lexico = self.abrir_desde_principal("alt+l", TITULO_LEXICO)
        pagina_a = self.pagina_lexico(lexico, "el léxico muestra la página A")
        self.enter_en_boton(lexico, "Salir")

        for caso in ABRIR_Y_ESC:
            if caso[0] == 1:
                self.abrir_y_esc(*caso)
        for retardo in LETRA_TRAS_ATAJO:
            self.letra_tras_atajo(retardo, pagina_a)

        self.paso("paso 1: Alt+A y Alt+B 30 ms después: la búsqueda empieza")
        self.principal.clic_en_franja()
        self.escribir_termino(TERMINO)
        self.rapidas(30, "alt+a", "alt+b")
        try:
            self.esperar_paso(3, ESPERA_BUSQUEDA)
        except Fallo:
            raise Fallo("Alt+B tras Alt+A no empezó la búsqueda")
        self.captura("paso3")

        for caso in ABRIR_Y_ESC:
            if caso[0] == 3:
                self.abrir_y_esc(*caso)

        self.paso(f"paso 3: «{PALABRAS}» aceptadas, Alt+B y «x» 20 ms después")
        self.principal.clic_en_paso(3780, 600, 3555, 315)
        self.pantalla.escribir(PALABRAS)
        self.teclas_principal("alt+a")
        time.sleep(1)
        aceptadas = self.captura("paso3-palabras")
        final = self.final_del_texto(aceptadas)
        self.rapidas(20, "alt+b", "x")
        imagen = self.esperar_paso(5, ESPERA_BUSQUEDA)
        self.captura("paso5", imagen)

        self.paso("paso 5 tras una búsqueda que acabó sola: Enter pulsa «Siguiente», que tiene el foco")
        ventanas = self.ids()
        rejilla = self.principal.zona_rejilla()
        self.pantalla.teclas("Return")
        try:
            imagen = self.esperar_pantalla(
                "la rejilla muestra el resultado 2",
                lambda i: self.principal.paso(i) == 5 and i.diferencia(imagen, rejilla) > 0.05, 10)
        except Fallo:
            raise Fallo("Enter en el paso 5 no hizo nada: ningún control tiene el foco")
        self.comprobar(self.ids() == ventanas, "Enter en el paso 5 abrió una ventana")
        self.captura("paso5-enter", imagen)

        self.paso("paso 5: la búsqueda tomó las palabras aceptadas")
        registro, _, _ = self.guardar("guardar-aviso")
        self.comprobar(registro[-2].strip() == f"Texto:             '{PALABRAS.upper()}'",
                       f"la segunda búsqueda no buscó «{PALABRAS.upper()}»: {registro}")
        resultados = int(registro[-1].split()[-1].replace(".", ""))
        self.comprobar(resultados > 1, f"«{PALABRAS}» da {resultados} resultados; se esperaban varios")

        for caso in ABRIR_Y_ESC:
            if caso[0] == 5:
                self.abrir_y_esc(*caso)

        self.paso("«Atrá&s» al paso 3: la «x» no entró en la caja")
        self.teclas_principal("alt+s")
        imagen = self.esperar_paso(3)
        self.captura("paso3-de-vuelta", imagen)
        ahora = self.final_del_texto(imagen)
        self.comprobar(abs(ahora - final) <= 3,
                       f"el texto de la caja cambió: acababa en la columna {final}, ahora en la {ahora}")
        # A change of the Latin text empties the Hebrew box (grey: disabled in Latin mode).
        self.comprobar(sum(imagen.tinta_por_columnas(self.caja_hebrea(), umbral=225)) > 30,
                       "la caja hebrea se vació: el texto latino cambió")

        self.paso("paso 3: las palabras cambiadas, Alt+A y Alt+B 30 ms después: la segunda búsqueda empieza")
        # Any change of the text takes "&Buscar" away until "&Aceptar" accepts the words again.
        self.principal.clic_en_paso(3780, 600, 3555, 315)
        self.pantalla.teclas("End", "BackSpace", "n")
        self.esperar_pantalla("la caja hebrea se vacía con el cambio",
                              lambda i: sum(i.tinta_por_columnas(self.caja_hebrea(), umbral=225)) < 30)
        self.rapidas(30, "alt+a", "alt+b")
        try:
            self.esperar_paso(5, ESPERA_BUSQUEDA)
        except Fallo:
            raise Fallo("Alt+B tras Alt+A no empezó la segunda búsqueda")

        self.paso("paso 5: Alt+S dos veces, 30 ms entre ellas: del paso 5 al 1")
        self.rapidas(30, "alt+s", "alt+s")
        time.sleep(1)
        try:
            self.esperar_paso(1)
        except Fallo:
            raise Fallo("Alt+S dos veces no volvió dos pasos atrás")
        self.captura("paso1-de-vuelta")

        self.paso("paso 1: Alt+B sostenida 2 s, Alt soltada antes: una búsqueda y ninguna «b» en el paso 3")
        self.sostener("b", 2, soltar_alt_antes=True)
        self.esperar_paso(3, ESPERA_BUSQUEDA)
        # "&Aceptar" on the step-3 box once every repeat is handled: with the box empty it only
        # warns; a stray letter would also be written, as Hebrew, into the Hebrew box.
        self.teclas_principal("alt+a")
        try:
            self.responder_cuadro("sostenida-b-aviso")
        except Fallo:
            raise Fallo("«&Aceptar» no avisó de la caja vacía: letras repetidas de Alt+B sostenida entraron en la "
                        "caja del paso 3")
        imagen = self.captura("sostenida-b")
        self.comprobar(sum(imagen.tinta_por_columnas(self.caja_hebrea(), umbral=225)) < 30,
                       "una «b» repetida de Alt+B sostenida entró en la caja del paso 3")

        self.paso("paso 3: Alt+S sostenida 2,5 s: vuelve al paso 1 y nada más")
        self.sostener("s", 2.5, soltar_alt_antes=False)
        self.esperar_paso(1)
        # Every repeat is handled before the keys of this check.
        self.atajo_principal_vivo()
        self.comprobar(self.programa.vivo(), "las repeticiones de Alt+S sostenida cerraron el programa")
        self.comprobar(self.pantalla.con_titulo(TITULO) == [self.principal.id],
                       "las repeticiones de Alt+S sostenida abrieron un cuadro de mensaje")
        self.captura("sostenida-s")

        self.paso("«&Salir»")
        self.salir()
        codigo = self.programa.esperar_fin(ESPERA_VENTANA)
        self.comprobar(codigo == 0, f"el programa terminó con el código {codigo}")


if __name__ == "__main__":
    sys.exit(main(Atajos, __doc__))
