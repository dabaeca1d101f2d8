#!/usr/bin/env python3
"""The whole road of a user through the real zarvelin executable in a real X server.

Starts Xvfb and openbox, copies the program folder (the executable with DATOS beside it) to a
folder of its own with an empty settings file and gives the program a home folder of its own.
Everything reaches the program as keys and clicks through the X server (xdotool); what it shows
is read back as window titles, pixels of screenshots and the files it writes (the settings file,
the report, the printed PDF).

First run: the splash, the help window's start page with "Iniciar" and its check box, a Latin
first term typed at once into the focus step 1 opens with, "&Aceptar", "&Buscar", the matches of step 3, "Siguiente", a second search of two
words and a year, step 5 with its probability, "&Imprimir" to a PDF, "&Guardar", "Atrá&s"
twice, a theme search, the reader, the lexicon, the date converter, help with F1, "&Salir".
Second run: straight to the main window; the heaviest first search (typed at once, without a
click) stopped with the stop
dialog, answered once "Detener búsqueda" and once "Continuar", the window repainting meanwhile.

Usage: recorrido.py EJECUTABLE DATOS CARPETA_SALIDA
CARPETA_SALIDA keeps the screenshots (PNG), the PDF, the report and the logs of the last run.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pantalla import ESPERA_COLGADO, Fallo, Pantalla, esperar  # noqa: E402
from principal import AMARILLO, COLORES, MARCO_PASO, Principal, px  # noqa: E402
from programa import Freno, Programa, copiar_carpeta_programa, preparar_casa  # noqa: E402

TITULO = "Zarvelin"
TITULO_AYUDA = "Zarvelin - Ayuda"
TITULO_LEXICO = "Zarvelin - Léxico español/hebreo"
TITULO_FECHAS = "Zarvelin - Conversor de Fechas"
TITULO_IMPRIMIR = "Zarvelin - Imprimir"

# Terms of the walk. TORAH gives 10,000 matches at level 10,000; around them MOSHE AARON with
# the year 5763 gives one result, and the theme "Salud" several.
TERMINO = "torah"
PALABRAS = "moshe aaron"
ANO = "5763"
TEMA = "Salud"
# The heaviest first search: six common letters at level 10,000 walk the whole text.
TERMINO_PESADO = "yhvhvy"
COINCIDENCIAS_PESADO = "4.972"

# A window, a box or a step that shows late, and a search that ends late, on a loaded machine
# are waited for as long as only a stuck program takes.
ESPERA_VENTANA = ESPERA_COLGADO
ESPERA_BUSQUEDA = ESPERA_COLGADO

# How long the brake stops the program for each 1 ms it lets it run, the first time and for each
# search again after one that ended before the test had looked at it.
FRENOS = (0.08, 0.5, 2.0)

REGISTRO_ANTERIOR = ("Búsqueda\r\n    Fecha:      01/01/2024\r\n    Hora:       10:00\r\n"
                     "    Busqueda 1:\r\n         Texto:             'SHALOM'\r\n"
                     "         Tipo de búsqueda:  Estándar\r\n"
                     "         Nivel de búsqueda: Simple (1.000)\r\n"
                     "         Resultados:        12\r\n").encode("cp1252")


class BusquedaAcabada(Exception):
    """A search slowed down by the brake ended before the test had seen what it looks at while
    it runs: on a busy machine each look is slow. Nothing the program did wrong. tras_escape:
    the test had typed Esc to stop it, which step 3 then takes for its exit button."""

    def __init__(self, tras_escape=False):
        super().__init__()
        self.tras_escape = tras_escape


class Recorrido:
    def __init__(self, ejecutable, datos, salida):
        self.inicio = time.monotonic()
        self.salida = salida
        shutil.rmtree(salida, ignore_errors=True)
        os.makedirs(salida)
        self.temporal = os.path.join(salida, "tmp")
        self.casa = os.path.join(self.temporal, "casa")
        os.makedirs(self.casa)
        self.entorno_programa = dict(os.environ)
        self.entorno_programa.update(preparar_casa(self.casa))
        # The page it prints is saved as a PDF, never sent to a printer of the machine.
        self.entorno_programa["CUPS_SERVER"] = os.path.join(self.temporal, "sin-cups.sock")
        self.ejecutable = copiar_carpeta_programa(ejecutable, datos, os.path.join(self.temporal, "programa"))
        self.ini = os.path.join(os.path.dirname(self.ejecutable), "DATOS", "INFO", "ORM.INI")
        if os.path.exists(self.ini):
            os.remove(self.ini)
        # An empty settings file: read as "S", so the start page shows.
        open(self.ini, "wb").close()
        self.informe = os.path.join(self.casa, "ZARVELIN.TXT")
        with open(self.informe, "wb") as f:
            f.write(REGISTRO_ANTERIOR)
        self.pantalla = Pantalla(salida, self.entorno_programa)
        self.programa = None
        self.principal = None
        self.nombre_paso = "preparación"
        self.numero_captura = 0

    # --- the frame of every step ------------------------------------------------------------

    def paso(self, nombre):
        self.nombre_paso = nombre
        print(f"[{time.monotonic() - self.inicio:6.1f} s] {nombre}", flush=True)

    def captura(self, nombre, imagen=None):
        """Keeps a screenshot (the one given, or a new one) as an artefact, numbered in order."""
        imagen = imagen or self.pantalla.captura()
        self.numero_captura += 1
        self.pantalla.guardar_png(imagen, os.path.join(self.salida, f"{self.numero_captura:02d}-{nombre}.png"))
        return imagen

    def comprobar(self, condicion, mensaje):
        if not condicion:
            raise Fallo(mensaje)

    # --- windows ----------------------------------------------------------------------------

    def esperar_ventana(self, titulo, segundos=ESPERA_VENTANA, excepto=()):
        def buscar():
            ids = [i for i in self.pantalla.con_titulo(titulo) if i not in excepto]
            return ids[-1] if ids else None
        return esperar(f"la ventana «{titulo}» aparece", buscar, segundos)

    def esperar_sin_ventana(self, identificador, segundos=ESPERA_VENTANA):
        esperar(f"la ventana {identificador:#x} se cierra",
                lambda: identificador not in [i for i, _ in self.pantalla.ventanas()], segundos)

    def esperar_cuadro(self, buscando=False):
        """A message box (titled like the main window) over the main window, and active. With
        buscando (Esc typed to stop a search), BusquedaAcabada when the search ended instead."""
        def buscar():
            activa = self.pantalla.activa()
            if activa and activa != self.principal.id and activa in self.pantalla.con_titulo(TITULO):
                return activa
            # The search ended before the program took the Esc: step 3 shows, and then step 1,
            # where the Esc pressed step 3's exit button.
            if buscando and self.principal.paso(self.pantalla.captura()) in (1, 3):
                raise BusquedaAcabada(tras_escape=True)
            return None
        return esperar("un cuadro de mensaje activo", buscar, ESPERA_VENTANA)

    def responder_cuadro(self, nombre, tecla="Return"):
        cuadro = self.esperar_cuadro()
        self.captura(nombre)
        self.pantalla.teclas(tecla)
        self.esperar_sin_ventana(cuadro)
        return cuadro

    def esperar_pantalla(self, descripcion, condicion, segundos=ESPERA_VENTANA):
        """Looks at the screen until condicion holds for what it shows; that screenshot."""
        def mirar():
            imagen = self.pantalla.captura()
            return imagen if condicion(imagen) else None
        return esperar(descripcion, mirar, segundos, intervalo=0.2)

    def esperar_buscando(self, descripcion, condicion):
        """esperar_pantalla while a search runs: BusquedaAcabada when step 3 shows."""
        def mirar(imagen):
            if self.principal.paso(imagen) == 3:
                raise BusquedaAcabada()
            return condicion(imagen)
        return self.esperar_pantalla(descripcion, mirar)

    def busqueda_frenada(self, termino, mirar, clic=True):
        """termino typed into step 1's Latin box (after a click on it, or, without clic, into the
        focus the window opened with), accepted, and searched with the program slowed down:
        mirar(freno) looks at the running search through esperar_buscando and esperar_cuadro and
        gives what comes of it. A search that ends before that is searched again, slowed more."""
        for intento, para in enumerate(FRENOS, 1):
            if intento > 1:
                self.paso(f"la búsqueda acabó antes de poder verla: otra vez, parada {para} s por cada 1 ms")
                clic = True
            if clic:
                self.principal.clic_en_paso(3780, 600, 3555, 315)
                self.pantalla.teclas("ctrl+a", "BackSpace")
            self.escribir_termino(termino)
            self.teclas_principal("alt+a")
            with Freno(self.programa.proceso.pid, corre=0.001, para=para) as freno:
                self.teclas_principal("alt+b")
                try:
                    return mirar(freno)
                except BusquedaAcabada as acabada:
                    self.captura("busqueda-acabada")
                    tras_escape = acabada.tras_escape
            # Back to step 1: "Atrá&s", or the Esc typed to stop the search, which step 3 takes.
            if not tras_escape:
                self.teclas_principal("alt+s")
            self.esperar_paso(1)
        raise Fallo(f"la búsqueda frenada acabó las {len(FRENOS)} veces antes de poder verla")

    def esperar_paso(self, paso, segundos=ESPERA_VENTANA):
        return self.esperar_pantalla(f"la ventana principal muestra el paso {paso}",
                                     lambda imagen: self.principal.paso(imagen) == paso, segundos)

    def esperar_principal(self):
        self.principal = Principal(self.pantalla, self.esperar_ventana(TITULO))
        self.comprobar(self.principal.ancho >= 1000 and self.principal.alto >= 700,
                       f"la ventana principal no está maximizada ({self.principal.ancho} x {self.principal.alto})")

    def esperar_principal_activa(self):
        esperar("la ventana principal es la activa", lambda: self.pantalla.activa() == self.principal.id,
                ESPERA_VENTANA)

    def teclas_principal(self, *teclas):
        self.esperar_principal_activa()
        self.pantalla.teclas(*teclas)

    def escribir_termino(self, texto):
        """Types the first term into whatever has the focus: it must reach the Latin box."""
        self.esperar_principal_activa()
        self.pantalla.escribir(texto)
        caja_latina = self.principal.zona(MARCO_PASO, 3780 + 100, 600 + 40, 3555 - 200, 315 - 80)
        self.esperar_pantalla(f"«{texto}» se ve en la caja del término en letras latinas",
                              lambda imagen: sum(imagen.tinta_por_columnas(caja_latina)) > 30)

    def abrir_desde_principal(self, tecla, titulo, captura=None):
        """A key of the main window (brought to the front by a click) that opens a window."""
        self.principal.clic_en_franja()
        self.teclas_principal(tecla)
        ventana = self.esperar_ventana(titulo)
        esperar(f"«{titulo}» es la ventana activa", lambda: self.pantalla.activa() == ventana, ESPERA_VENTANA)
        if captura:
            self.captura(captura)
        return ventana

    def cerrar_con_escape(self, ventana):
        self.pantalla.teclas("Escape")
        self.esperar_sin_ventana(ventana)

    def elegir_en_lista(self, izquierda, arriba, ancho, alto, texto):
        """A click on a drop-down list of the step frame, its items typed to, Enter."""
        antes = self.pantalla.captura()
        x, y = self.principal.centro(MARCO_PASO, izquierda, arriba, ancho, alto)
        self.pantalla.clic(x, y)
        # The list drops down over what lies below the box.
        debajo = (x - px(ancho) // 2, y + px(alto), px(ancho), 60)
        self.esperar_pantalla("la lista se despliega", lambda imagen: imagen.diferencia(antes, debajo) > 0.2)
        self.pantalla.escribir(texto)
        self.pantalla.teclas("Return")
        self.esperar_pantalla("la lista se recoge", lambda imagen: imagen.diferencia(antes, debajo) < 0.05)

    # --- files ------------------------------------------------------------------------------

    def leer_ini(self):
        with open(self.ini, "rb") as f:
            return f.read().decode("cp1252")

    def leer_informe(self):
        with open(self.informe, "rb") as f:
            return f.read()

    def registros(self):
        """The report's records, each a list of lines (CR LF, two empty lines between records)."""
        texto = self.leer_informe().decode("cp1252")
        if texto.endswith("\r\n"):
            texto = texto[:-2]
        return [r.split("\r\n") for r in texto.split("\r\n\r\n\r\n")]

    def comprobar_registro(self, registro, antes, despues, lineas):
        """One record: the heading, the date and time of the save, then lineas in order."""
        momentos = {antes.strftime("%d/%m/%Y %H:%M"), despues.strftime("%d/%m/%Y %H:%M")}
        self.comprobar(registro[0] == "Búsqueda", f"el registro no empieza por «Búsqueda»: {registro}")
        fecha = re.fullmatch(r" +Fecha: {6}(\d\d/\d\d/\d{4})", registro[1])
        hora = re.fullmatch(r" +Hora: {7}(\d\d:\d\d)", registro[2])
        self.comprobar(fecha and hora and f"{fecha.group(1)} {hora.group(1)}" in momentos,
                       f"fecha y hora del registro: {registro[1:3]}, guardado a las {sorted(momentos)}")
        cuerpo = [linea.strip() for linea in registro[3:]]
        self.comprobar(cuerpo == lineas, f"registro guardado:\n{registro}\nse esperaba:\n{lineas}")

    def guardar(self, nombre):
        """ "&Guardar": the information box, and one record more in the report."""
        anteriores = len(self.registros())
        antes = datetime.datetime.now()
        self.teclas_principal("alt+g")
        self.responder_cuadro(nombre)
        despues = datetime.datetime.now()
        registros = self.registros()
        self.comprobar(len(registros) == anteriores + 1,
                       f"el informe tiene {len(registros)} registros tras guardar; antes {anteriores}")
        return registros[-1], antes, despues

    # --- the program ------------------------------------------------------------------------

    def arrancar(self):
        self.programa = Programa(self.ejecutable, self.pantalla.entorno, os.path.join(self.salida, "zarvelin.log"))
        self.programa.iniciar()

    def salir(self, quedan=()):
        """ "&Salir" in step 1, answered Sí: the main window closes; windows in quedan stay."""
        self.teclas_principal("alt+s")
        self.responder_cuadro("salir-pregunta")
        self.esperar_sin_ventana(self.principal.id)
        for identificador in quedan:
            self.comprobar(identificador in [i for i, _ in self.pantalla.ventanas()],
                           "una ventana de consulta se cerró con la principal")

    # --- the first run --------------------------------------------------------------------------

    def primera_ejecucion(self):
        self.paso("presentación: la primera ventana del programa")
        self.arrancar()
        presentacion = esperar("la ventana de presentación aparece",
                               lambda: [i for i, _ in self.pantalla.ventanas()], ESPERA_VENTANA)[0]
        x, y, ancho, alto = self.pantalla.geometria(presentacion)
        self.comprobar((ancho, alto) == (px(5985), px(6000)), f"presentación de {ancho} x {alto}")
        self.captura("presentacion")

        self.paso("ayuda de inicio con «Iniciar» (fichero de configuración vacío)")
        ayuda = self.esperar_ventana(TITULO_AYUDA)
        self.esperar_sin_ventana(presentacion)
        self.comprobar(not self.pantalla.con_titulo(TITULO), "la ventana principal se ve junto a la ayuda de inicio")
        self.comprobar(self.leer_ini() == "", "el fichero de configuración cambió antes de «Iniciar»")
        antes = self.captura("ayuda-inicio")
        ax, ay, aancho, aalto = self.pantalla.geometria(ayuda)
        # The check box at the bottom right corner, 100 twips from both edges, its box on the
        # right of its text; "Iniciar" at the top right, 855 x 1035 twips, 100 twips from the edge.
        casilla = (ax + aancho - px(100) - 16, ay + aalto - px(100) - 14, 16, 14)
        self.pantalla.clic(casilla[0] + 8, casilla[1] + 7)
        marcada = self.esperar_pantalla("la casilla se marca", lambda i: i.diferencia(antes, casilla) > 0.05)
        self.captura("ayuda-casilla-marcada", marcada)
        self.pantalla.clic(ax + aancho - px(100) - px(855) // 2, ay + px(120) + px(1035) // 2)
        self.esperar_sin_ventana(ayuda)
        self.esperar_principal()
        ini = self.leer_ini()
        self.comprobar(re.search(r"^\[AYUDA\]\r?\nSTARTUP=N\r?$", ini, re.M),
                       f"el fichero de configuración tras «Iniciar» con la casilla marcada: {ini!r}")

        self.paso("paso 1")
        self.esperar_paso(1)
        self.captura("paso1")

        # Step 1 opens with the focus in the Latin term box: typing at once, without a click.
        self.paso("primer término en letras latinas, escrito sin ningún clic, y «&Aceptar»")
        self.escribir_termino(TERMINO)
        self.teclas_principal("alt+a")
        # The Hebrew box is disabled in Latin mode: its letters are grey.
        caja_hebrea = self.principal.zona(MARCO_PASO, 3780 + 100, 960 + 40, 3555 - 200, 315 - 80)
        self.esperar_pantalla("«&Aceptar» escribe el término en letras hebreas",
                              lambda imagen: sum(imagen.tinta_por_columnas(caja_hebrea, umbral=225)) > 30)
        self.captura("paso1-aceptado")

        self.paso("«&Buscar»: la primera búsqueda hasta el paso 3")
        self.teclas_principal("alt+b")
        imagen = self.esperar_paso(3, ESPERA_BUSQUEDA)
        self.captura("paso3", imagen)
        colores = self.principal.colores_rejilla(imagen)
        self.comprobar(colores[AMARILLO] > 300, f"la coincidencia 1 no se ve en amarillo: {colores}")

        self.paso("«Siguiente»: la coincidencia 2")
        self.pantalla.clic(*self.principal.boton_siguiente(imagen))
        zona = self.principal.zona_rejilla()
        self.esperar_pantalla("la rejilla muestra otra coincidencia",
                              lambda otra: self.principal.paso(otra) == 3 and otra.diferencia(imagen, zona) > 0.05)
        self.captura("paso3-siguiente")

        self.paso("segunda búsqueda: dos palabras y un año hasta el paso 5")
        self.principal.clic_en_paso(3780, 600, 3555, 315)
        self.pantalla.escribir(PALABRAS)
        self.elegir_en_lista(5760, 1320, 1575, 315, ANO)
        self.captura("paso3-palabras-y-ano")
        self.teclas_principal("alt+a")
        self.teclas_principal("alt+b")
        imagen = self.esperar_paso(5, ESPERA_BUSQUEDA)
        self.captura("paso5", imagen)
        colores = self.principal.colores_rejilla(imagen)
        palabras = [c for c in COLORES[:3] if colores[c] > 50]
        self.comprobar(colores[AMARILLO] > 100 and len(palabras) >= 2,
                       f"la rejilla del paso 5 no muestra el término y las palabras en sus colores: {colores}")

        self.paso("«&Imprimir» a un PDF")
        documentos = os.path.join(self.casa, "Documentos")
        self.teclas_principal("alt+i")
        dialogo = self.esperar_ventana(TITULO_IMPRIMIR)
        self.captura("imprimir-opciones")
        self.pantalla.teclas("Return")
        self.esperar_sin_ventana(dialogo)
        self.responder_cuadro("imprimir-aviso")
        pdfs = esperar("el PDF en la carpeta de documentos",
                       lambda: os.path.isdir(documentos) and [f for f in os.listdir(documentos) if f.endswith(".pdf")],
                       ESPERA_VENTANA)
        self.comprobar(len(pdfs) == 1 and re.fullmatch(r"Zarvelin \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.pdf", pdfs[0]),
                       f"ficheros en la carpeta de documentos: {pdfs}")
        pdf = os.path.join(self.salida, "paso5.pdf")
        shutil.copy(os.path.join(documentos, pdfs[0]), pdf)
        texto = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, check=True).stdout.decode()
        with open(os.path.join(self.salida, "paso5.txt"), "w") as f:
            f.write(texto)
        for esperado in ["Zarvelin", "Localizado:", "<Fecha: 5763>", "MOSHE", "AARON", "Junto a:", "TORAH"]:
            self.comprobar(esperado in texto, f"el PDF no dice «{esperado}»:\n{texto}")
        self.comprobar(re.search(r"Probabilidad 1:[\d.]+ \(Fiabilidad|sin fiabilidad estadística", texto),
                       f"el PDF no trae la línea de la probabilidad:\n{texto}")
        subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf, os.path.join(self.salida, "paso5-pagina")],
                       check=True)

        self.paso("«&Guardar»: el registro del paso 5 en el informe")
        registro, antes, despues = self.guardar("guardar-aviso")
        self.comprobar(self.leer_informe().startswith(REGISTRO_ANTERIOR + b"\r\n\r\nB"),
                       "el registro anterior del informe no quedó intacto")
        self.comprobar_registro(registro, antes, despues, [
            "Busqueda 1:", "Texto:             'TORAH'", "Tipo de búsqueda:  Estándar",
            "Nivel de búsqueda: Avanzada (10.000)", "Resultados:        10.000",
            "Busqueda 2:", "Texto:             '<Fecha: 5763> MOSHE AARON'", "Resultados:        1"])
        shutil.copy(self.informe, os.path.join(self.salida, "ZARVELIN.TXT"))

        self.paso("«Atrá&s» dos veces: del paso 5 al 3 y al 1")
        self.teclas_principal("alt+s")
        self.esperar_paso(3)
        self.captura("paso3-de-vuelta")
        self.teclas_principal("alt+s")
        self.esperar_paso(1)
        self.captura("paso1-de-vuelta")

        self.paso("búsqueda temática")
        self.teclas_principal("alt+b")
        self.esperar_paso(3, ESPERA_BUSQUEDA)
        # "Búsqueda temática:", then the theme list.
        self.principal.clic_en_paso(300 + 600, 1380, 1200, 255)
        self.elegir_en_lista(2160, 1320, 2595, 315, TEMA)
        self.captura("paso3-tema")
        self.teclas_principal("alt+b")
        imagen = self.esperar_paso(5, ESPERA_BUSQUEDA)
        self.captura("paso5-tema", imagen)
        colores = self.principal.colores_rejilla(imagen)
        self.comprobar(colores[AMARILLO] > 100 and colores[COLORES[0]] > 50,
                       f"la rejilla del tema no muestra el término y una palabra del tema: {colores}")
        self.teclas_principal("alt+s")
        self.esperar_paso(3)
        self.teclas_principal("alt+s")
        self.esperar_paso(1)

        self.paso("el lector: Génesis en español")
        antes = self.pantalla.captura()
        self.comprobar(self.principal.alineacion_lector(antes) == "derecha",
                       "el lector no muestra el hebreo alineado a la derecha")
        lector = self.principal.zona_lector()
        self.pantalla.clic(lector[0] + lector[2] // 2, lector[1] + 40)
        # From the text box, back to the language list, and its next item.
        self.pantalla.teclas("shift+Tab", "Down")
        imagen = self.esperar_pantalla("el lector cambia de idioma", lambda i: i.diferencia(antes, lector) > 0.02)
        self.captura("lector-espanol", imagen)
        self.comprobar(self.principal.alineacion_lector(imagen) == "izquierda",
                       "el lector no muestra texto alineado a la izquierda tras elegir «Español»")

        self.paso("«&Léxico»")
        self.cerrar_con_escape(self.abrir_desde_principal("alt+l", TITULO_LEXICO, "lexico"))

        self.paso("«&Fechas»")
        fechas = self.abrir_desde_principal("alt+f", TITULO_FECHAS)
        # Enter converts the date on show, today's: the day, month and year boxes of the Jewish
        # date (inside the frame at 120, 120 twips) fill in.
        fx, fy, _, _ = self.pantalla.geometria(fechas)
        cajas = [(fx + px(120 + izquierda) + 4, fy + px(120 + 1260) + 4, px(ancho) - 8, px(285) - 8)
                 for izquierda, ancho in ((540, 735), (1740, 735), (2940, 975))]
        self.pantalla.teclas("Return")
        self.esperar_pantalla("el conversor muestra la fecha judía",
                              lambda i: all(sum(i.tinta_por_columnas(caja)) > 10 for caja in cajas))
        self.captura("fechas")

        self.paso("ayuda con F1")
        self.cerrar_con_escape(self.abrir_desde_principal("F1", TITULO_AYUDA, "ayuda-f1"))

        self.paso("«&Salir»: la principal se cierra, el conversor sigue abierto")
        self.principal.clic_en_franja()
        self.salir(quedan=[fechas])
        self.comprobar(self.programa.vivo(), "el programa terminó con el conversor de fechas abierto")
        fx, fy, fancho, falto = self.pantalla.geometria(fechas)
        self.pantalla.clic(fx + fancho // 2, fy + falto - 8)
        self.pantalla.teclas("Escape")
        self.esperar_sin_ventana(fechas)
        codigo = self.programa.esperar_fin(ESPERA_VENTANA)
        self.comprobar(codigo == 0, f"el programa terminó con el código {codigo}")
        self.comprobar(re.search(r"STARTUP=N", self.leer_ini()), "el fichero de configuración perdió STARTUP=N")

    # --- the second run ---------------------------------------------------------------------------

    def detener(self, respuesta, nombre, clic=True):
        """The heaviest first search, slowed down: two looks at the running search, then Esc
        ("&Cancelar") and the stop dialog answered with the button of respuesta. Without clic,
        the term is typed into the focus the window opened with."""
        def mirar(freno):
            primera = self.esperar_buscando("la ventana principal muestra el paso 2",
                                            lambda imagen: self.principal.paso(imagen) == 2)
            self.captura(f"{nombre}-buscando-1", primera)
            # The window goes on painting while the search runs: the animation, the progress
            # and the usage clock change between two looks.
            zonas = (self.principal.zona_animacion(), self.principal.zona_progreso(), self.principal.zona_reloj())
            segunda = self.esperar_buscando(
                "la animación, el progreso y el reloj cambian durante la búsqueda",
                lambda imagen: self.principal.paso(imagen) == 2 and all(imagen.diferencia(primera, z) > 0 for z in zonas))
            self.captura(f"{nombre}-buscando-2", segunda)
            self.teclas_principal("Escape")
            # The Esc is on its way: the program takes it at once, and opens the question at
            # full speed (a search that ends first is searched again).
            freno.soltar()
            return self.esperar_cuadro(buscando=True)

        dialogo = self.busqueda_frenada(TERMINO_PESADO, mirar, clic)
        self.captura(f"{nombre}-dialogo")
        dx, dy, _, _ = self.pantalla.geometria(dialogo)
        izquierda = {"detener": 2160, "continuar": 4140}[respuesta]
        self.pantalla.clic(dx + px(izquierda) + px(1755) // 2, dy + px(1260) + px(495) // 2)
        self.esperar_sin_ventana(dialogo)
        self.esperar_paso(3, ESPERA_BUSQUEDA)
        self.captura(f"{nombre}-paso3")
        return self.guardar(f"{nombre}-guardar")

    def segunda_ejecucion(self):
        self.paso("segundo arranque: directo a la ventana principal")
        self.arrancar()

        def principal_o_ayuda():
            titulos = [n for _, n in self.pantalla.ventanas()]
            self.comprobar(TITULO_AYUDA not in titulos, "la ayuda de inicio volvió a abrirse con STARTUP=N")
            return TITULO in titulos
        esperar("la ventana principal aparece", principal_o_ayuda, ESPERA_VENTANA)
        self.esperar_principal()
        self.esperar_paso(1)
        self.captura("segundo-arranque-paso1")

        self.paso("la búsqueda más pesada, escrita sin ningún clic, detenida y mostrada")
        registro, antes, despues = self.detener("detener", "detener", clic=False)
        self.comprobar(registro[7].strip().startswith("Resultados:"), f"registro: {registro}")
        parcial = int(registro[7].split()[-1].replace(".", ""))
        self.comprobar(0 < parcial < int(COINCIDENCIAS_PESADO.replace(".", "")),
                       f"la búsqueda detenida muestra {parcial} coincidencias")
        self.comprobar_registro(registro, antes, despues, [
            "Busqueda 1:", "Texto:             'YHVHVY'", "Tipo de búsqueda:  Estándar",
            "Nivel de búsqueda: Avanzada (10.000)", registro[7].strip()])

        self.paso("la búsqueda más pesada, otra vez, y «Continuar»")
        self.teclas_principal("alt+s")
        self.esperar_paso(1)
        registro, antes, despues = self.detener("continuar", "continuar")
        self.comprobar_registro(registro, antes, despues, [
            "Busqueda 1:", "Texto:             'YHVHVY'", "Tipo de búsqueda:  Estándar",
            "Nivel de búsqueda: Avanzada (10.000)", f"Resultados:        {COINCIDENCIAS_PESADO}"])
        shutil.copy(self.informe, os.path.join(self.salida, "ZARVELIN.TXT"))

        self.paso("«&Salir» de la segunda ejecución")
        self.teclas_principal("alt+s")
        self.esperar_paso(1)
        self.salir()
        codigo = self.programa.esperar_fin(ESPERA_VENTANA)
        self.comprobar(codigo == 0, f"el programa terminó con el código {codigo}")

    # --- the whole walk -------------------------------------------------------------------------

    def recorrer(self):
        self.primera_ejecucion()
        self.segunda_ejecucion()

    def ejecutar(self):
        try:
            self.pantalla.iniciar()
            self.recorrer()
        except Exception as fallo:
            if not isinstance(fallo, Fallo):
                traceback.print_exc()
            print(f"FALLO en el paso «{self.nombre_paso}»: {fallo}", flush=True)
            try:
                self.captura("fallo")
            except Exception as e:  # the screen may be gone; the message above is what counts
                print(f"(sin captura del fallo: {e})")
            return 1
        finally:
            if self.programa:
                self.programa.matar()
            self.pantalla.terminar()
            shutil.rmtree(self.temporal, ignore_errors=True)
            print(f"capturas y ficheros en {self.salida} ({time.monotonic() - self.inicio:.1f} s)", flush=True)
        return 0


def main(clase, ayuda):
    """Runs the walk of clase with the command line's executable, data and output folder."""
    if len(sys.argv) != 4:
        print(ayuda, file=sys.stderr)
        return 2
    ejecutable, datos, salida = (os.path.abspath(a) for a in sys.argv[1:])
    return clase(ejecutable, datos, salida).ejecutar()


if __name__ == "__main__":
    sys.exit(main(Recorrido, __doc__))
