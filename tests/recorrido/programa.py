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


def _escribir(ruta, texto):
    with open(ruta, "w") as f:
        f.write(texto)


class GrupoDeProcesador:
    """A control group of the kernel's that holds a process to `cuota` seconds of processor in
    every `periodo`, whatever else loads the machine: the kernel itself sees to it, turn by turn,
    where a brake of signals from outside depends on when its own thread gets to run. None when
    the kernel does not let this test make one (not root, no processor controller)."""

    @staticmethod
    def crear(pid, cuota, periodo):
        cuota_us = max(1000, int(cuota * 1e6))
        periodo_us = min(1000000, max(cuota_us, int(periodo * 1e6)))
        nombre = f"zarvelin-freno-{os.getpid()}-{pid}"
        # The older hierarchy, with its own mount for the processor controller.
        raiz = "/sys/fs/cgroup/cpu"
        if os.path.isfile(os.path.join(raiz, "cpu.cfs_quota_us")):
            grupo = os.path.join(raiz, nombre)
            try:
                os.mkdir(grupo)
                _escribir(os.path.join(grupo, "cpu.cfs_period_us"), str(periodo_us))
                _escribir(os.path.join(grupo, "cpu.cfs_quota_us"), str(cuota_us))
                _escribir(os.path.join(grupo, "cgroup.procs"), str(pid))
                return GrupoDeProcesador(grupo, raiz)
            except OSError:
                GrupoDeProcesador(grupo, raiz).soltar()
        # The unified hierarchy: the processor controller handed down from its root.
        for raiz in ("/sys/fs/cgroup", "/sys/fs/cgroup/unified"):
            try:
                with open(os.path.join(raiz, "cgroup.controllers")) as f:
                    if "cpu" not in f.read().split():
                        continue
            except OSError:
                continue
            grupo = os.path.join(raiz, nombre)
            try:
                _escribir(os.path.join(raiz, "cgroup.subtree_control"), "+cpu")
                os.mkdir(grupo)
                _escribir(os.path.join(grupo, "cpu.max"), f"{cuota_us} {periodo_us}")
                _escribir(os.path.join(grupo, "cgroup.procs"), str(pid))
                return GrupoDeProcesador(grupo, raiz)
            except OSError:
                GrupoDeProcesador(grupo, raiz).soltar()
        return None

    def __init__(self, grupo, raiz):
        self.grupo = grupo
        self.raiz = raiz

    def soltar(self):
        """The process back in the root group, and the group gone (it may have ended already)."""
        try:
            with open(os.path.join(self.grupo, "cgroup.procs")) as f:
                pids = f.read().split()
        except OSError:
            pids = []
        for pid in pids:
            try:
                _escribir(os.path.join(self.raiz, "cgroup.procs"), pid)
            except OSError:
                pass
        try:
            os.rmdir(self.grupo)
        except OSError:
            pass


class Freno:
    """Runs the program as on a much slower machine: it gets `corre` seconds of processor in
    every `corre + para`. Where the kernel lets the test make a control group it enforces that
    (GrupoDeProcesador); elsewhere the program is stopped and continued by signals from outside.
    On a machine whose processors are all busy a program continued for 1 ms may not get to run
    at all, and would be slowed down as many times more as the machine is loaded: each turn lasts
    until the program has also had `corre` seconds of processor in it (the kernel's count), or
    has waited for an event a while. Neither does a loaded machine make the signals' turns
    longer than the kernel's: the brake's own thread may wake late, and the program runs on
    meanwhile. The heaviest first search takes some 50 ms here; slowed down it lasts seconds,
    long enough for a person to look at it twice and press Cancelar."""

    def __init__(self, pid, corre=0.001, para=0.05, espera_maxima=0.05):
        self.pid = pid
        self.corre = corre
        self.para = para
        self.espera_maxima = espera_maxima
        self.grupo = None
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
        self.grupo = GrupoDeProcesador.crear(self.pid, self.corre, self.corre + self.para)
        if self.grupo is None:
            self.hilo.start()
        return self

    def soltar(self):
        self.fin.set()
        if self.grupo is not None:
            self.grupo.soltar()
            self.grupo = None
        if self.hilo.is_alive():
            self.hilo.join()
        self._senal(signal.SIGCONT)

    def __exit__(self, *_):
        self.soltar()
