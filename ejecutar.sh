#!/usr/bin/env bash
# Installs what the program needs and is missing, builds it, prepares the data folder and starts Zarvelin.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/comun.sh"
instalar_paquetes "${PAQUETES_PROGRAMA[@]}"
compilar OFF zarvelin
exec "$COMPILACION/zarvelin"
