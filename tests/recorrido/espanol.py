#!/usr/bin/env python3
"""What Qt draws itself, and the start outside a desktop, in the real program on a real X server.

- Started with no graphical session (no DISPLAY, no WAYLAND_DISPLAY, no platform named), the
  program says in Spanish that it needs one and ends with code 1, where Qt would abort.
- Shift+F10 opens the context menu of the control with the focus as the Menu key does: the
  Latin term box and the reader's text, through the X server. The menu is Qt's own, in Spanish:
  the same program whose Qt finds no translations in its translations folder (a qt.conf beside
  it) shows a narrower, English menu.
- The search animation, the search slowed down: every letter stays inside its black box.

Usage: espanol.py EJECUTABLE DATOS CARPETA_SALIDA
"""

import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from listas import Listas  # noqa: E402
from pantalla import Fallo, esperar  # noqa: E402
from principal import MARCO_BUSCANDO, MARCO_PASO  # noqa: E402
from recorrido import ESPERA_BUSQUEDA, ESPERA_VENTANA, TERMINO_PESADO, main  # noqa: E402

# The Latin term box of step 1 (twips inside the step frame).
CAJA_LATINA = (3780, 600, 3555, 315)
# The animation label inside the search panel.
ANIMACION = (840, 600, 1995, 1515)


class Espanol(Listas):
    # --- a popup's place on the screen ------------------------------------------------------------

    def menu_con_teclas(self, nombre, *teclas):
        """The keys open one popup; its place (x, y, ancho, alto) and a picture of it."""
        self.pantalla.teclas(*teclas)
        emergentes = esperar(f"{' '.join(teclas)} abre un menú", self.emergentes, ESPERA_VENTANA)
        self.comprobar(len(emergentes) == 1, f"{' '.join(teclas)} abrió {len(emergentes)} menús")
        zona = self.pantalla.geometria(emergentes[0])
        imagen = self.captura(nombre)
        self.recorte(imagen, zona, f"{nombre}-menu")
        return zona

    def recorte(self, imagen, zona, nombre):
        x, y, ancho, alto = zona
        ruta = os.path.join(self.salida, f"{self.numero_captura:02d}-{nombre}.png")
        self.pantalla.x(["convert", "-size", f"{imagen.ancho}x{imagen.alto}", "-depth", "8", "rgb:-",
                         "-crop", f"{ancho}x{alto}+{x}+{y}", "+repage", "png:" + ruta], entrada=imagen.datos)

    # --- the checks -----------------------------------------------------------------------------------

    def sin_sesion_grafica(self):
        self.paso("sin sesión gráfica: aviso en español y código 1")
        entorno = {k: v for k, v in self.entorno_programa.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        try:
            resultado = subprocess.run([self.ejecutable], env=entorno, capture_output=True, timeout=ESPERA_VENTANA,
                                       cwd=os.path.dirname(self.ejecutable))
        except subprocess.TimeoutExpired:
            raise Fallo("sin sesión gráfica el programa no terminó")
        salida = (resultado.stdout + resultado.stderr).decode(errors="replace")
        with open(os.path.join(self.salida, "sin-sesion.txt"), "w") as f:
            f.write(f"código {resultado.returncode}\n{salida}")
        self.comprobar(resultado.returncode == 1, f"sin sesión gráfica el programa terminó con {resultado.returncode}: "
                                                  f"{salida.strip()}")
        self.comprobar("necesita una sesión gráfica" in salida, f"sin sesión gráfica dijo: {salida.strip()}")

    def menus(self, etiqueta):
        """Shift+F10 and the Menu key in the Latin term box and in the reader: the same menu
        each time, closed by Esc with nothing else happening. The box's menu's place."""
        principal = self.principal
        self.paso(f"{etiqueta}: Mayús+F10 y la tecla de menú en la caja del término")
        principal.clic_en_paso(*CAJA_LATINA)
        caja = self.menu_con_teclas(f"{etiqueta}-caja-mayus-f10", "shift+F10")
        self.cerrar("Escape")
        self.sin_cuadros()
        menu = self.menu_con_teclas(f"{etiqueta}-caja-tecla-menu", "Menu")
        self.comprobar(menu[2:] == caja[2:], f"Mayús+F10 abrió un menú de {caja[2:]} y la tecla de menú uno de {menu[2:]}")
        self.cerrar("Escape")
        self.sin_cuadros()

        self.paso(f"{etiqueta}: Mayús+F10 en el texto del lector")
        lector = principal.zona_lector()
        self.pantalla.clic(lector[0] + lector[2] // 2, lector[1] + 40)
        self.menu_con_teclas(f"{etiqueta}-lector-mayus-f10", "shift+F10")
        self.cerrar("Escape")
        self.sin_cuadros()
        self.comprobar(principal.paso(self.pantalla.captura()) == 1, "Esc en el menú dejó el paso 1")
        return caja

    def animacion(self):
        """The heaviest first search, slowed down: the animation's letters all inside the box
        (no ink on its edges) while it changes."""
        self.paso("paso 2: las letras de la animación dentro de su caja")
        zona = self.principal.zona(MARCO_BUSCANDO, *ANIMACION)
        x, y, ancho, alto = zona
        bordes = [(x, y, ancho, 1), (x, y + alto - 1, ancho, 1), (x, y, 1, alto), (x + ancho - 1, y, 1, alto)]

        def claros(imagen, z):
            return sum(1 for p in imagen.pixeles(z) if min(p) > 128)

        def mirar(_):
            vistas = []
            for n in range(3):
                # Letters, and others than at the last look (the first tick comes a moment after
                # the panel shows).
                imagen = self.esperar_buscando(
                    "la animación muestra otras letras",
                    lambda i: self.principal.paso(i) == 2 and claros(i, zona) > 200
                    and all(i.diferencia(v, zona) > 0 for v in vistas))
                vistas.append(imagen)
                self.captura(f"animacion-{n + 1}", imagen)
                self.recorte(imagen, (x - 10, y - 10, ancho + 20, alto + 20), f"animacion-{n + 1}-caja")
                for borde in bordes:
                    self.comprobar(claros(imagen, borde) == 0, f"una letra de la animación llega al borde {borde}: cortada")

        self.busqueda_frenada(TERMINO_PESADO, mirar)
        self.esperar_paso(3, ESPERA_BUSQUEDA)

    def sin_traducciones(self):
        """qt.conf beside the program sends Qt's translations folder to an empty one; Qt's
        plugins are still found through QT_PLUGIN_PATH."""
        carpeta = os.path.dirname(self.ejecutable)
        vacia = os.path.join(self.temporal, "sin-traducciones")
        os.makedirs(vacia)
        with open(os.path.join(carpeta, "qt.conf"), "w") as f:
            f.write(f"[Paths]\nTranslations={vacia}\n")
        xcb = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqxcb.so") + glob.glob("/usr/lib/qt6/plugins/platforms/libqxcb.so")
        self.comprobar(xcb, "no se encuentra el complemento xcb de Qt")
        self.pantalla.entorno["QT_PLUGIN_PATH"] = os.path.dirname(os.path.dirname(xcb[0]))

    # --- the walk ---------------------------------------------------------------------------------------

    def recorrer(self):
        self.sin_sesion_grafica()

        self.arrancar()
        self.esperar_principal()
        self.esperar_paso(1)
        espanol = self.menus("espanol")
        self.animacion()
        self.programa.matar()

        self.paso("el mismo programa sin traducciones de Qt: su menú, en inglés, es más estrecho")
        self.sin_traducciones()
        self.arrancar()
        self.esperar_principal()
        self.esperar_paso(1)
        ingles = self.menus("ingles")
        self.paso("el menú de la caja, en español, es más ancho que en inglés")
        self.comprobar(espanol[2] > ingles[2] + 10,
                       f"el menú de la caja mide {espanol[2]} píxeles con las traducciones y {ingles[2]} sin ellas")
        self.programa.matar()


if __name__ == "__main__":
    sys.exit(main(Espanol, __doc__))
