"""The program under walk: a copy of the build's program folder (the executable with DATOS beside
it) in a folder of its own, a home folder for the user, and the running process."""

import os
import shutil
import signal
import subprocess
import threading
import time

from pantalla import Fallo


def copiar_carpeta_programa(ejecutable, datos, destino):
    """destino/zarvelin and destino/DATOS: the program finds its data beside its executable.
    Files are hard links where the file system allows them (the program writes only the
    settings file, by writing a new file and renaming it, so the build's DATOS is never touched),
    copies otherwise."""
    os.makedirs(destino)
    try:
        shutil.copytree(datos, os.path.join(destino, "DATOS"), copy_function=os.link)
    except OSError:
        shutil.rmtree(os.path.join(destino, "DATOS"), ignore_errors=True)
        shutil.copytree(datos, os.path.join(destino, "DATOS"))
    shutil.copy2(ejecutable, os.path.join(destino, "zarvelin"))
    return os.path.join(destino, "zarvelin")


def preparar_casa(casa):
    """A home folder as a user's: its documents folder named in user-dirs.dirs (and not yet
    created: printing creates it), the other XDG folders inside it."""
    configuracion = os.path.join(casa, ".config")
    os.makedirs(configuracion)
    with open(os.path.join(configuracion, "user-dirs.dirs"), "w") as f:
        f.write('XDG_DOCUMENTS_DIR="$HOME/Documentos"\n')
    os.makedirs(os.path.join(casa, ".cache"))
    os.makedirs(os.path.join(casa, ".local", "share"))
    ejecucion = os.path.join(casa, ".run")
    os.makedirs(ejecucion)
    os.chmod(ejecucion, 0o700)
    return {
        "HOME": casa,
        "XDG_CONFIG_HOME": configuracion,
        "XDG_CACHE_HOME": os.path.join(casa, ".cache"),
        "XDG_DATA_HOME": os.path.join(casa, ".local", "share"),
        "XDG_RUNTIME_DIR": ejecucion,
        # No printer reachable: the page goes to a PDF in the documents folder.
        "CUPS_SERVER": os.path.join(casa, ".run", "cups-inexistente.sock"),
        "QT_QPA_PLATFORM": "xcb",
        "LANG": "C.UTF-8",
    }


class Programa:
    def __init__(self, ejecutable, entorno, registro):
        self.ejecutable = ejecutable
        self.entorno = entorno
        self.registro = registro
        self.proceso = None

    def iniciar(self):
        salida = open(self.registro, "ab")
        self.proceso = subprocess.Popen([self.ejecutable], cwd=os.path.dirname(self.ejecutable), env=self.entorno,
                                        stdout=salida, stderr=subprocess.STDOUT)

    def vivo(self):
        return self.proceso is not None and self.proceso.poll() is None

    def esperar_fin(self, segundos):
        try:
            return self.proceso.wait(segundos)
        except subprocess.TimeoutExpired:
            raise Fallo(f"el programa sigue en marcha {segundos} s después de cerrar su última ventana")

    def matar(self):
        if self.vivo():
            try:
                os.kill(self.proceso.pid, signal.SIGCONT)
            except ProcessLookupError:
                pass
            self.proceso.kill()
            self.proceso.wait()


def tiempo_de_procesador(pid):
    """The seconds of processor all the threads of process pid have had so far (the kernel's
    own count, in nanoseconds); None when the kernel does not keep it."""
    total = 0
    try:
        tareas = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tarea in tareas:
        try:
            with open(f"/proc/{pid}/task/{tarea}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            continue  # a thread that ended meanwhile
    return total / 1e9


class Freno:
    """Runs the program as on a much slower machine: stopped and continued by signals from
    outside, it runs `corre` seconds in every `corre + para`. On a machine whose processors are
    all busy a program continued for 1 ms may not get to run at all, and would be slowed down as
    many times more as the machine is loaded: each turn lasts until the program has also had
    `corre` seconds of processor in it (the kernel's count), or has waited for an event a while.
    The heaviest first search takes some 50 ms here; slowed down it lasts seconds, long enough
    for a person to look at it twice and press Cancelar."""

    def __init__(self, pid, corre=0.001, para=0.05, espera_maxima=0.05):
        self.pid = pid
        self.corre = corre
        self.para = para
        self.espera_maxima = espera_maxima
        self.fin = threading.Event()
        self.hilo = threading.Thread(target=self._ciclo, daemon=True)

    def _senal(self, senal):
        try:
            os.kill(self.pid, senal)
        except ProcessLookupError:
            self.fin.set()

    def _ciclo(self):
        while not self.fin.is_set():
            self._senal(signal.SIGSTOP)
            time.sleep(self.para)
            antes = tiempo_de_procesador(self.pid)
            limite = time.monotonic() + self.espera_maxima
            self._senal(signal.SIGCONT)
            time.sleep(self.corre)
            # A program that waits for an event uses no processor: its turn ends at the limit.
            while antes is not None and time.monotonic() < limite:
                ahora = tiempo_de_procesador(self.pid)
                if ahora is None or ahora - antes >= self.corre:
                    break
                time.sleep(0.0005)

    def __enter__(self):
        self.hilo.start()
        return self

    def soltar(self):
        self.fin.set()
        if self.hilo.is_alive():
            self.hilo.join()
        self._senal(signal.SIGCONT)

    def __exit__(self, *_):
        self.soltar()
