#!/usr/bin/env bash
# Installs what is missing, builds, prepares the data folder and starts Zarvelin.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/comun.sh"
instalar_paquetes
compilar
exec "$COMPILACION/zarvelin"
