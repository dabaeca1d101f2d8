#!/usr/bin/env bash
# Installs what the program and the tests need and is missing, builds, prepares the data folder and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/comun.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}"
compilar ON all
cd "$COMPILACION"
ctest --output-on-failure -j "$(nproc)"
