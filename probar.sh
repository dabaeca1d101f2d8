#!/usr/bin/env bash
# Installs what the program and the tests need and is missing, builds, prepares the data folder and runs every test;
# then names the tests that skipped themselves, with their reasons.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/comun.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}"
compilar ON all
cd "$COMPILACION"
codigo=0
ctest --output-on-failure -j "$(nproc)" || codigo=$?
saltadas
exit "$codigo"
