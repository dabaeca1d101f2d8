"""A real X server for the walk: Xvfb with a small window manager, the windows on it, the
keyboard and the mouse sent through the XTEST extension (xdotool), and the screen read back
(window titles and places, pixels of a screenshot)."""

import os
import re
import subprocess
import time

ANCHO_PANTALLA = 1600
ALTO_PANTALLA = 1000

# How long the walks wait for what they look for (a window mapped, a step painted, a popup, a
# search's end, a tool's answer): far longer than a machine with every processor busy takes,
# reached only when the program (or the X server) is stuck. The tests wait for the event itself,
# so a fast machine never waits this long; their ctest TIMEOUTs leave room for one such bound on
# top of a slow walk, so that a hang is reported with the step it stopped at.
ESPERA_COLGADO = 240


class Fallo(Exception):
    """A step of the walk did not see what a user should see."""


def esperar(descripcion, condicion, segundos, intervalo=0.1):
    """Polls condicion until it gives something true and returns that; Fallo after segundos."""
    limite = time.monotonic() + segundos
    while True:
        resultado = condicion()
        if resultado:
            return resultado
        if time.monotonic() > limite:
            raise Fallo(f"{descripcion}: no ocurrió en {segundos} s")
        time.sleep(intervalo)


class Imagen:
    """One screenshot of the whole screen as 8-bit RGB."""

    def __init__(self, datos, ancho=ANCHO_PANTALLA, alto=ALTO_PANTALLA):
        if len(datos) != ancho * alto * 3:
            raise Fallo(f"captura de {len(datos)} bytes, se esperaban {ancho * alto * 3}")
        self.datos = datos
        self.ancho = ancho
        self.alto = alto

    def pixeles(self, zona):
        """The pixels of zona (x, y, ancho, alto), clipped to the screen, row by row."""
        x, y, w, h = zona
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.ancho, x + w), min(self.alto, y + h)
        for fila in range(y0, y1):
            inicio = (fila * self.ancho + x0) * 3
            tramo = self.datos[inicio:inicio + (x1 - x0) * 3]
            yield from zip(tramo[0::3], tramo[1::3], tramo[2::3])

    def pixel(self, x, y):
        i = (y * self.ancho + x) * 3
        return tuple(self.datos[i:i + 3])

    def cuenta(self, zona, color):
        return sum(1 for p in self.pixeles(zona) if p == color)

    def proporcion(self, zona, color):
        total = max(1, zona[2] * zona[3])
        return self.cuenta(zona, color) / total

    def diferencia(self, otra, zona):
        """The share of the pixels of zona that differ between two screenshots."""
        distintos = sum(1 for a, b in zip(self.pixeles(zona), otra.pixeles(zona)) if a != b)
        return distintos / max(1, zona[2] * zona[3])

    def tinta_por_columnas(self, zona, umbral=96):
        """For each column of zona, how many of its pixels are dark (text)."""
        x, y, w, h = zona
        columnas = [0] * w
        for i, p in enumerate(self.pixeles(zona)):
            if max(p) < umbral:
                columnas[i % w] += 1
        return columnas


class Pantalla:
    """Xvfb and openbox, started and ended by the walk; every X tool runs against them."""

    def __init__(self, carpeta_registros, entorno):
        self.carpeta_registros = carpeta_registros
        self.entorno = dict(entorno)
        self.procesos = []
        self.display = None

    # --- start and end -------------------------------------------------------------------

    def iniciar(self):
        lectura, escritura = os.pipe()
        registro = open(os.path.join(self.carpeta_registros, "xvfb.log"), "wb")
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escritura), "-screen", "0", f"{ANCHO_PANTALLA}x{ALTO_PANTALLA}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(escritura,), stdout=registro, stderr=subprocess.STDOUT, env=self.entorno)
        os.close(escritura)
        self.procesos.append(xvfb)
        numero = b""
        limite = time.monotonic() + ESPERA_COLGADO
        while not numero.endswith(b"\n"):
            if time.monotonic() > limite or xvfb.poll() is not None:
                raise Fallo("Xvfb no arrancó (ver xvfb.log)")
            trozo = os.read(lectura, 16)
            if not trozo:
                raise Fallo("Xvfb no dio su número de pantalla (ver xvfb.log)")
            numero += trozo
        os.close(lectura)
        self.display = ":" + numero.decode().strip()
        self.entorno["DISPLAY"] = self.display

        registro_wm = open(os.path.join(self.carpeta_registros, "openbox.log"), "wb")
        openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=registro_wm, stderr=subprocess.STDOUT,
                                   env=self.entorno)
        self.procesos.append(openbox)
        esperar("el gestor de ventanas openbox en marcha",
                lambda: "window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], comprobar=False),
                ESPERA_COLGADO)

    def terminar(self):
        for proceso in reversed(self.procesos):
            if proceso.poll() is None:
                proceso.terminate()
                try:
                    proceso.wait(5)
                except subprocess.TimeoutExpired:
                    proceso.kill()
                    proceso.wait()
        self.procesos = []

    # --- the X tools -----------------------------------------------------------------------

    def x(self, orden, comprobar=True, binario=False, entrada=None):
        resultado = subprocess.run(orden, env=self.entorno, capture_output=True, input=entrada,
                                   timeout=ESPERA_COLGADO)
        if comprobar and resultado.returncode != 0:
            raise Fallo(f"{' '.join(orden)} falló: {resultado.stderr.decode(errors='replace').strip()}")
        return resultado.stdout if binario else resultado.stdout.decode(errors="replace")

    def ventanas(self):
        """The windows the window manager holds now, as (id, title), in their stacking order."""
        salida = self.x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], comprobar=False)
        ids = [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", salida)]
        lista = []
        for identificador in ids:
            nombre = self.x(["xdotool", "getwindowname", str(identificador)], comprobar=False).rstrip("\n")
            lista.append((identificador, nombre))
        return lista

    def con_titulo(self, titulo):
        return [i for i, n in self.ventanas() if n == titulo]

    def activa(self):
        salida = self.x(["xprop", "-root", "_NET_ACTIVE_WINDOW"], comprobar=False)
        valores = re.findall(r"0x[0-9a-fA-F]+", salida)
        return int(valores[0], 16) if valores else 0

    def geometria(self, identificador):
        """The window's inner area on the screen: (x, y, ancho, alto)."""
        salida = self.x(["xwininfo", "-id", str(identificador)])

        def valor(clave):
            return int(re.search(clave + r":\s+(-?\d+)", salida).group(1))

        return (valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height"))

    def marco(self, identificador):
        """The widths of the window manager's frame: (izquierda, derecha, arriba, abajo)."""
        salida = self.x(["xprop", "-id", str(identificador), "_NET_FRAME_EXTENTS"], comprobar=False)
        numeros = [int(n) for n in re.findall(r"\d+", salida.split("=", 1)[-1])] if "=" in salida else []
        return tuple(numeros[:4]) if len(numeros) >= 4 else (0, 0, 0, 0)

    def teclas(self, *teclas, retardo=60):
        """The keys one after the other, retardo milliseconds apart."""
        self.x(["xdotool", "key", "--clearmodifiers", "--delay", str(retardo), *teclas])

    def escribir(self, texto):
        self.x(["xdotool", "type", "--clearmodifiers", "--delay", "50", texto])

    def clic(self, x, y):
        self.x(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def captura(self):
        datos = self.x(["import", "-silent", "-window", "root", "-depth", "8", "rgb:-"], binario=True)
        return Imagen(datos)

    def guardar_png(self, imagen, ruta):
        self.x(["convert", "-size", f"{imagen.ancho}x{imagen.alto}", "-depth", "8", "rgb:-", "png:" + ruta],
               entrada=imagen.datos)
