#!/usr/bin/env python3
"""Runs one test program inside a real X server of its own: Xvfb with openbox, as the walk
starts them. The program gets DISPLAY and the xcb platform, so that the keys and the clipboard
it drives through the X tools (xdotool, xclip) reach its windows as a user's would.

Usage: con_pantalla.py CARPETA_REGISTROS PROGRAMA [ARGUMENTOS...]
Exits with the program's exit code."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pantalla import Pantalla  # noqa: E402


def main():
    carpeta, orden = sys.argv[1], sys.argv[2:]
    os.makedirs(carpeta, exist_ok=True)
    entorno = dict(os.environ)
    entorno["QT_QPA_PLATFORM"] = "xcb"
    entorno.pop("WAYLAND_DISPLAY", None)
    pantalla = Pantalla(carpeta, entorno)
    try:
        pantalla.iniciar()
        return subprocess.run(orden, env=pantalla.entorno).returncode
    finally:
        pantalla.terminar()


if __name__ == "__main__":
    sys.exit(main())
