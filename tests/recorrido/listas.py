#!/usr/bin/env python3
"""Esc and Enter with an open list, in the real program on a real X server.

Every drop-down list of the windows (main window, help, lexicon, date converter, print options)
and a term box's context menu is opened with the mouse; Esc (or, in the date converter, an arrow
key and Enter) goes to it through the X server. The key is the popup's alone: the list closes
and the window goes on as it was, with no question, no step change, no conversion and no window
closed. Each check ends by opening the same list again, which only an unblocked window still
there can do, so the keys before it have been handled by then. Esc and Enter that reach the
window itself still press its exit and default buttons.

Usage: listas.py EJECUTABLE DATOS CARPETA_SALIDA
"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pantalla import Fallo, esperar  # noqa: E402
from principal import AMARILLO, MARCO_BIBLIA, MARCO_PASO, px  # noqa: E402
from recorrido import (ESPERA_BUSQUEDA, ESPERA_VENTANA, TERMINO, TITULO, TITULO_AYUDA, TITULO_FECHAS,  # noqa: E402
                       TITULO_IMPRIMIR, TITULO_LEXICO, Recorrido, main)


class Listas(Recorrido):
    def __init__(self, *argumentos):
        super().__init__(*argumentos)
        # Straight to the main window.
        with open(self.ini, "wb") as f:
            f.write(b"[AYUDA]\r\nSTARTUP=N\r\n")

    # --- a popup on the screen ------------------------------------------------------------------

    def emergentes(self):
        """The program's popups on show: its visible windows that the window manager does not
        hold (a list's items, a menu)."""
        visibles = self.pantalla.x(["xdotool", "search", "--onlyvisible", "--classname", "zarvelin"],
                                   comprobar=False).split()
        gestionadas = [i for i, _ in self.pantalla.ventanas()]
        return [int(i) for i in visibles if int(i) not in gestionadas]

    def abrir(self, zona, clic=1, intentos=1):
        """A click on the list (or, clic=3, a right click on a box for its menu): the popup opens.
        With intentos, a click after which no popup shows within 3 s is made again."""
        x, y, ancho, alto = zona
        for intento in range(intentos, 0, -1):
            self.pantalla.x(["xdotool", "mousemove", str(x + ancho // 2), str(y + alto // 2), "click", str(clic)])
            try:
                return esperar("la lista se despliega", self.emergentes, ESPERA_VENTANA if intento == 1 else 3)
            except Fallo:
                if intento == 1:
                    raise

    def cerrar(self, *teclas):
        self.pantalla.teclas(*teclas)
        esperar("la lista se recoge", lambda: not self.emergentes(), ESPERA_VENTANA)

    def solo_la_lista(self, nombre, zona, clic=1):
        """Esc closes the open popup and does nothing else: the same list opens again (and Esc
        closes it again), so the window is still there and takes the mouse. What the screen
        shows then."""
        self.abrir(zona, clic)
        self.captura(f"{nombre}-abierta")
        self.cerrar("Escape")
        # A right click within about half a second of a menu closed with Esc may find Qt still
        # letting go of that menu: the new menu shows and closes at once (Qt's own line edit
        # menu does the same). A second click then opens it, as a user would click again.
        try:
            self.abrir(zona, clic, intentos=3)
        except Fallo:
            raise Fallo("tras cerrar la lista con Esc, la ventana ya no responde o no está")
        self.cerrar("Escape")
        return self.pantalla.captura()

    def zona_en(self, ventana, izquierda, arriba, ancho, alto):
        """A control's place (twips) inside a window's inner area."""
        x, y, _, _ = self.pantalla.geometria(ventana)
        return (x + px(izquierda), y + px(arriba), px(ancho), px(alto))

    def sin_cuadros(self):
        """Only the main window bears the program's title: no message box is open."""
        self.comprobar(self.pantalla.con_titulo(TITULO) == [self.principal.id],
                       "se abrió un cuadro de mensaje sobre la ventana principal")

    def ventana_abierta(self, ventana, titulo):
        self.comprobar(ventana in self.pantalla.con_titulo(titulo), f"la ventana «{titulo}» se cerró")

    # --- the windows ------------------------------------------------------------------------------

    def paso1(self):
        self.paso("paso 1: Esc en las listas de tipo y nivel, del lector y en el menú de un término")
        principal = self.principal
        for nombre, zona in [("tipo", principal.zona(MARCO_PASO, 1740, 1320, 2295, 315)),
                             ("nivel", principal.zona(MARCO_PASO, 5520, 1320, 1815, 315)),
                             # The book list, right of its label "Libro:".
                             ("libros", (principal.x + MARCO_BIBLIA[0] + px(300) + 60, principal.y + MARCO_BIBLIA[1]
                                         + px(300), 80, px(315)))]:
            imagen = self.solo_la_lista(f"paso1-{nombre}", zona)
            self.sin_cuadros()
            self.comprobar(principal.paso(imagen) == 1, f"Esc en la lista «{nombre}» dejó el paso 1")
        self.solo_la_lista("paso1-menu", principal.zona(MARCO_PASO, 3780, 600, 3555, 315), clic=3)
        self.sin_cuadros()

        self.paso("paso 1: Esc en la ventana, desde el texto del lector, pregunta si salir")
        lector = self.principal.zona_lector()
        self.pantalla.clic(lector[0] + lector[2] // 2, lector[1] + 40)
        self.teclas_principal("Escape")
        self.esperar_cuadro()
        self.pantalla.teclas("alt+n")
        esperar("la pregunta se cierra", lambda: self.pantalla.con_titulo(TITULO) == [self.principal.id],
                ESPERA_VENTANA)

    def paso3(self):
        self.paso("paso 3: la primera búsqueda")
        self.principal.clic_en_paso(3780, 600, 3555, 315)
        self.pantalla.escribir(TERMINO)
        self.teclas_principal("alt+a")
        self.teclas_principal("alt+b")
        self.esperar_paso(3, ESPERA_BUSQUEDA)
        self.paso("paso 3: Esc en la lista de resoluciones del cuadro de impresión")
        dialogo = self.abrir_desde_principal("alt+i", TITULO_IMPRIMIR)
        self.solo_la_lista("imprimir-resoluciones", self.zona_en(dialogo, 120 + 1140, 120 + 720, 1395, 315))
        self.ventana_abierta(dialogo, TITULO_IMPRIMIR)
        self.cerrar_con_escape(dialogo)
        self.responder_cuadro("imprimir-cancelada")
        self.esperar_paso(3)

        self.paso("paso 3: Esc en la lista de años")
        imagen = self.solo_la_lista("paso3-anos", self.principal.zona(MARCO_PASO, 5760, 1320, 1575, 315))
        self.sin_cuadros()
        self.comprobar(self.principal.paso(imagen) == 3, "Esc en la lista de años dejó el paso 3")
        rejilla = self.principal.zona_rejilla()
        self.comprobar(imagen.cuenta(rejilla, AMARILLO) > 300, "la rejilla ya no muestra la coincidencia")

        self.paso("paso 3: Esc en la ventana, desde la rejilla, vuelve al paso 1")
        self.pantalla.clic(rejilla[0] + rejilla[2] // 2, rejilla[1] + rejilla[3] // 2)
        self.teclas_principal("Escape")
        self.esperar_paso(1)

    def consulta(self, tecla, titulo, nombre, izquierda, arriba, ancho):
        self.paso(f"{titulo}: Esc en su lista")
        ventana = self.abrir_desde_principal(tecla, titulo)
        self.solo_la_lista(nombre, self.zona_en(ventana, izquierda, arriba, ancho, 315))
        self.ventana_abierta(ventana, titulo)
        self.paso(f"{titulo}: Esc en la ventana la cierra")
        self.cerrar_con_escape(ventana)

    def fechas(self):
        self.paso("conversor de fechas: Esc en sus tres listas")
        ventana = self.abrir_desde_principal("alt+f", TITULO_FECHAS)
        listas = [self.zona_en(ventana, 120 + izquierda, 120 + 540, ancho, 315)
                  for izquierda, ancho in ((540, 735), (1740, 735), (2940, 975))]
        x, y, _, _ = self.pantalla.geometria(ventana)
        cajas = [(x + px(120 + izquierda) + 4, y + px(120 + 1260) + 4, px(ancho) - 8, px(285) - 8)
                 for izquierda, ancho in ((540, 735), (1740, 735), (2940, 975))]

        def con_fecha(imagen):
            return all(sum(imagen.tinta_por_columnas(caja)) > 10 for caja in cajas)

        for nombre, zona in zip(("dia", "mes", "ano"), listas):
            self.solo_la_lista(f"fechas-{nombre}", zona)
            self.ventana_abierta(ventana, TITULO_FECHAS)

        self.paso("conversor de fechas: Enter en la ventana convierte; Enter en una lista abierta solo elige")
        self.pantalla.teclas("Return")
        self.esperar_pantalla("el conversor muestra la fecha judía", con_fecha)
        # Another item than today's that keeps the date a real one: day 01 (02 on the first), the
        # month and the year above (below January).
        hoy = datetime.date.today()
        otro = ["Down" if hoy.day == 1 else "Home", "Down" if hoy.month == 1 else "Up", "Up"]
        for nombre, zona, tecla in zip(("dia", "mes", "ano"), listas, otro):
            self.abrir(zona)
            self.cerrar(tecla, "Return")
            self.captura(f"fechas-{nombre}-elegido")
            # The same list opens and closes again: the keys before have all been handled.
            imagen = self.solo_la_lista(f"fechas-{nombre}-otra-vez", zona)
            self.ventana_abierta(ventana, TITULO_FECHAS)
            self.comprobar(self.pantalla.con_titulo(TITULO) == [self.principal.id],
                           f"Enter en la lista «{nombre}» abrió un aviso")
            # The new item cleared the boxes, and nothing converted it.
            self.comprobar(not any(sum(imagen.tinta_por_columnas(caja)) for caja in cajas),
                           f"tras Enter en la lista «{nombre}» las cajas de la fecha judía no están vacías")
            self.pantalla.teclas("Return")
            self.esperar_pantalla("Enter en la ventana convierte la fecha elegida", con_fecha)
        self.paso("conversor de fechas: Esc en la ventana lo cierra")
        self.cerrar_con_escape(ventana)

    def recorrer(self):
        self.arrancar()
        self.esperar_principal()
        self.esperar_paso(1)
        self.paso1()
        self.consulta("F1", TITULO_AYUDA, "ayuda-temas", 120, 360, 1500)
        self.consulta("alt+l", TITULO_LEXICO, "lexico-letras", 1980, 1680, 1095)
        self.fechas()
        self.paso3()
        self.paso("«&Salir»")
        self.salir()
        codigo = self.programa.esperar_fin(ESPERA_VENTANA)
        self.comprobar(codigo == 0, f"el programa terminó con el código {codigo}")


if __name__ == "__main__":
    sys.exit(main(Listas, __doc__))
