"""Where things stand in the main window, from its layout in twips (15 twips a pixel), and what
a user sees of the wizard step: the search panel's black animation box, the first term's
yellow label in the first or the second row of the step frame, the grid's yellow and coloured
cells, the reader's text."""

from pantalla import Fallo

AMARILLO = (255, 255, 0)  # the first term, its labels and its letters in the grid
# The colours of second-search words 1 to 10 and of a cell marked twice.
COLORES = [(0, 255, 0), (0, 255, 255), (255, 128, 255), (255, 158, 0), (192, 192, 0),
           (192, 128, 255), (0, 192, 0), (0, 128, 255), (255, 64, 64), (0, 192, 192)]
GRIS_DOBLE = (180, 180, 180)
NEGRO = (0, 0, 0)
BLANCO = (255, 255, 255)


def px(twips):
    """Twips to pixels as the program rounds them (halves away from zero)."""
    return (twips + 7) // 15 if twips >= 0 else -((-twips + 7) // 15)


# Containers inside the window's inner area (pixels): the step frames, the lower panels.
MARCO_PASO = (px(-60), px(240))
MARCO_BIBLIA = (px(5), px(2060))
MARCO_BUSCANDO = (px(0), px(2045))
MARCO_RESULTADOS = (px(5), px(2060))


class Principal:
    """The main window, found by its title, with its inner area on the screen."""

    def __init__(self, pantalla, identificador):
        self.pantalla = pantalla
        self.id = identificador
        self.x, self.y, self.ancho, self.alto = pantalla.geometria(identificador)
        izquierda, derecha, arriba, abajo = pantalla.marco(identificador)
        # The outer size, frame included, that the program's layout reads.
        self.ancho_exterior = self.ancho + izquierda + derecha
        self.alto_exterior = self.alto + arriba + abajo

    # --- places -----------------------------------------------------------------------------

    def en(self, marco, izquierda, arriba):
        """The screen point of a place in twips inside one of the containers."""
        return (self.x + marco[0] + px(izquierda), self.y + marco[1] + px(arriba))

    def centro(self, marco, izquierda, arriba, ancho, alto):
        x, y = self.en(marco, izquierda, arriba)
        return (x + px(ancho) // 2, y + px(alto) // 2)

    def zona(self, marco, izquierda, arriba, ancho, alto):
        x, y = self.en(marco, izquierda, arriba)
        return (x, y, px(ancho), px(alto))

    def clic_en_paso(self, izquierda, arriba, ancho, alto):
        self.pantalla.clic(*self.centro(MARCO_PASO, izquierda, arriba, ancho, alto))

    def clic_en_franja(self):
        """A click on the black logo strip: brings the window to the front, does nothing else."""
        self.pantalla.clic(self.x + self.ancho // 2, self.y + px(200))

    # Zones read to tell the step.
    def zona_animacion(self):
        # Inside lblBuscandoAnimado, away from its border.
        return self.zona(MARCO_BUSCANDO, 900, 700, 1800, 1300)

    def zona_fila(self, arriba):
        # The first term's or first word's label of a row of the step frame (left edge 3180).
        return self.zona(MARCO_PASO, 3180, arriba + 30, 900, 150)

    def zona_rejilla(self):
        # The 41 x 31 cells of the grid, right of "Anterior" (200 + 855 + 100 twips).
        return self.zona(MARCO_RESULTADOS, 1155, 300, 41 * 220, 31 * 220)

    def zona_lector(self):
        # The reader's text box, below its three lists.
        return (self.x + MARCO_BIBLIA[0] + px(300), self.y + MARCO_BIBLIA[1] + px(315 + 400),
                self.ancho - px(300) - px(500), px(3000))

    def zona_reloj(self):
        # The right end of the status bar: the usage clock.
        return (self.x + self.ancho - 120, self.y + self.alto - 22, 120, 22)

    def zona_progreso(self):
        # Step 2: the count, the progress bar, the percentage and the time left.
        return self.zona(MARCO_PASO, 300, 960, 7300, 600)

    # --- what the user sees -------------------------------------------------------------------

    def paso(self, imagen):
        """The wizard step on show (1 to 5), or None when the window shows none clearly."""
        animacion = imagen.proporcion(self.zona_animacion(), NEGRO) > 0.4
        fila1 = imagen.cuenta(self.zona_fila(300), AMARILLO) > 30
        fila2 = imagen.cuenta(self.zona_fila(600), AMARILLO) > 30
        rejilla = imagen.cuenta(self.zona_rejilla(), AMARILLO) > 100
        if animacion:
            return 2 if fila1 and not fila2 else 4 if fila2 and not fila1 else None
        if rejilla:
            return 3 if fila1 and not fila2 else 5 if fila2 and not fila1 else None
        lector = imagen.proporcion(self.zona_lector(), BLANCO) > 0.5
        return 1 if lector and not fila1 and not fila2 else None

    def colores_rejilla(self, imagen):
        """How many pixels of the grid take the term's colour and each word colour."""
        zona = self.zona_rejilla()
        cuenta = {}
        for p in imagen.pixeles(zona):
            cuenta[p] = cuenta.get(p, 0) + 1
        return {c: cuenta.get(c, 0) for c in [AMARILLO, GRIS_DOBLE] + COLORES}

    def alineacion_lector(self, imagen):
        """'izquierda' when the reader's lines start at its left edge (Spanish), 'derecha' when
        they end at its right edge (Hebrew)."""
        zona = self.zona_lector()
        tinta = imagen.tinta_por_columnas(zona)
        quinto = max(1, len(tinta) // 5)
        izquierda = sum(tinta[:quinto])
        derecha = sum(tinta[-quinto:])
        if izquierda + derecha == 0:
            raise Fallo("el lector no muestra ningún texto")
        return "izquierda" if izquierda > 2 * derecha else "derecha" if derecha > 2 * izquierda else "?"

    def boton_siguiente(self, imagen):
        """The centre of "Siguiente": right of the grid, 100 twips away, its bottom level with the
        grid's; found in the column of the right-hand buttons as the third run of rows that differ
        from the panel (after "&Imprimir" and "&Guardar")."""
        ancho_rejilla = self.ancho_exterior * 15 - 855 - 855 - 200 - 600
        izquierda = MARCO_RESULTADOS[0] + px(1155 + ancho_rejilla + 100)
        x = self.x + izquierda + px(855) // 2
        arriba = self.y + MARCO_RESULTADOS[1] + px(300)
        abajo = self.y + self.alto - 30
        fondo = imagen.pixel(x, arriba - 6)
        tramos, inicio = [], None
        for y in range(arriba - 3, abajo):
            distinto = imagen.pixel(x, y) != fondo
            if distinto and inicio is None:
                inicio = y
            elif not distinto and inicio is not None:
                if y - inicio > 20:
                    tramos.append((inicio, y))
                inicio = None
        if len(tramos) < 3:
            raise Fallo(f"no se ven los tres botones a la derecha de la rejilla (tramos {tramos})")
        y0, y1 = tramos[2]
        return (x, (y0 + y1) // 2)
