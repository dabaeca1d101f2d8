#!/usr/bin/env bash
# Installs what is missing, builds, prepares the data folder and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/comun.sh"
instalar_paquetes
compilar
cd "$COMPILACION"
ctest --output-on-failure -j "$(nproc)"
