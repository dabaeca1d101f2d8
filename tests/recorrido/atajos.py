#!/usr/bin/env python3
"""Keys typed right after a mnemonic, and Enter on a focused button, in the real program on a
real X server.

A mnemonic (Alt+letter) clicks its button about 100 ms after its key. The keys typed in
between, 10 to 30 ms apart (xdotool), act after that click, in the order typed, in the window
that has the focus by then: Esc after Alt+F or Alt+L closes the converter or the lexicon that
the click opened, in steps 1, 3 and 5 alike (no quit question, no step change, the matches still
on show); a letter typed after Alt+B stays out of the box whose words the search takes; Alt+A
then Alt+B starts the search; Alt+S twice goes back twice.
Enter on a focused button presses it in the help and lexicon windows too ("Iniciar",
"Salir"), and step 5 entered when a second search ends by itself has a control with the focus:
Enter acts at once.

Usage: atajos.py EJECUTABLE DATOS CARPETA_SALIDA
"""

import os
import re
import subprocess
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


class EspiaVentanas:
    """Counts the windows mapped on the screen while it runs: the X server reports each map of a
    child of the root (the window manager's frame of every window it shows) as an event, so a
    window that opens and closes at once is not missed."""

    def __init__(self, pantalla):
        self.proceso = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                        env=pantalla.entorno, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.lineas = []
        self.lector = threading.Thread(target=lambda: self.lineas.extend(self.proceso.stdout), daemon=True)
        self.lector.start()
        time.sleep(0.5)  # listening before anything happens

    def mapeadas(self):
        """The windows mapped so far (not override-redirect: menus and lists are not counted)."""
        return len(re.findall(r"^MapNotify event.*\n.*override NO", "".join(list(self.lineas)), re.M))

    def terminar(self):
        time.sleep(0.2)
        self.proceso.terminate()
        self.proceso.wait(timeout=10)
        self.lector.join(timeout=10)
        return self.mapeadas()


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
        self.paso(f"paso {paso}: {tecla} y Esc {retardo} ms después: «{titulo}» se abre y se cierra")
        antes = self.ids()
        espia = EspiaVentanas(self.pantalla)
        try:
            self.rapidas(retardo, tecla, "Escape")
            # The window opens, becomes active, takes the Esc and closes: on a loaded machine
            # that may take seconds. When it does not, the checks below say what went wrong.
            try:
                esperar(f"«{titulo}» se abre y se cierra",
                        lambda: espia.mapeadas() and not self.pantalla.con_titulo(titulo), ESPERA_VENTANA)
            except Fallo:
                pass
        finally:
            mapeadas = espia.terminar()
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
        self.enter_en_boton(self.abrir_desde_principal("alt+l", TITULO_LEXICO), "Salir")

        for caso in ABRIR_Y_ESC:
            if caso[0] == 1:
                self.abrir_y_esc(*caso)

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

        self.paso("«&Salir»")
        self.salir()
        codigo = self.programa.esperar_fin(ESPERA_VENTANA)
        self.comprobar(codigo == 0, f"el programa terminó con el código {codigo}")


if __name__ == "__main__":
    sys.exit(main(Atajos, __doc__))
