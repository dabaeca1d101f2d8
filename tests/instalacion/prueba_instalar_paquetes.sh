#!/usr/bin/env bash
# instalar_paquetes of scripts/comun.sh, the installer of ./ejecutar.sh and ./probar.sh, with a
# recording apt-get: nothing happens when nothing is missing; a user who is neither root nor has
# sudo is told what is missing and how to install it, and nothing runs; with root (or sudo) only
# the missing packages are installed, without their recommended ones.
# Usage: prueba_instalar_paquetes.sh COMUN_SH
set -u
TEMPORAL=$(mktemp -d)
trap 'rm -rf "$TEMPORAL"' EXIT
chmod 755 "$TEMPORAL"
# A copy that any user can read (the source tree may be root's alone).
cp "$1" "$TEMPORAL/comun.sh"
chmod 644 "$TEMPORAL/comun.sh"

INSTALADO=bash
FALTA=zarvelin-paquete-inexistente
FALLOS=0
NL=$'\n'

# The commands the installer may use, a recording apt-get, and no sudo.
mkdir "$TEMPORAL/sin_sudo"
for orden in bash dpkg-query tr sed id dirname env; do
  ln -s "$(command -v "$orden")" "$TEMPORAL/sin_sudo/$orden"
done
printf '#!/bin/sh\necho "$*" >>"$REGISTRO"\n' >"$TEMPORAL/sin_sudo/apt-get"
chmod 755 "$TEMPORAL/sin_sudo/apt-get"
# The same and a sudo that runs its command: root's rights for an ordinary user.
cp -a "$TEMPORAL/sin_sudo" "$TEMPORAL/con_sudo"
printf '#!/bin/sh\nexec "$@"\n' >"$TEMPORAL/con_sudo/sudo"
chmod 755 "$TEMPORAL/con_sudo/sudo"

# instalar COMO PAQUETE...: the installer as an ordinary user without sudo (COMO=usuario) or
# with root's rights (COMO=root); leaves its output in SALIDA, its exit in CODIGO and the
# apt-get calls in LLAMADAS.
instalar() {
  local como="$1" antes=() carpeta=sin_sudo
  shift
  if [ "$como" = usuario ] && [ "$(id -u)" -eq 0 ]; then
    antes=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  elif [ "$como" = root ] && [ "$(id -u)" -ne 0 ]; then
    carpeta=con_sudo
  fi
  : >"$TEMPORAL/registro"
  chmod 666 "$TEMPORAL/registro"
  SALIDA=$("${antes[@]}" env -i PATH="$TEMPORAL/$carpeta" REGISTRO="$TEMPORAL/registro" \
    bash -c 'source "$0"; instalar_paquetes "$@"' "$TEMPORAL/comun.sh" "$@" 2>&1)
  CODIGO=$?
  LLAMADAS=$(cat "$TEMPORAL/registro")
}

comprobar() {
  if ! eval "$2"; then
    echo "FALLO ($1): $2"
    echo "  salida $CODIGO: $SALIDA"
    echo "  apt-get: $LLAMADAS"
    FALLOS=$((FALLOS + 1))
  fi
}

for como in usuario root; do
  instalar "$como" "$INSTALADO"
  comprobar "nada falta, $como" '[ "$CODIGO" -eq 0 ] && [ -z "$SALIDA" ] && [ -z "$LLAMADAS" ]'
done

instalar usuario "$INSTALADO" "$FALTA"
comprobar "sin sudo" '[ "$CODIGO" -ne 0 ] && [ "$CODIGO" -ne 127 ] && [ -z "$LLAMADAS" ]'
comprobar "sin sudo" '[[ "$SALIDA" != *"not found"* ]]'
comprobar "sin sudo" '[[ "$SALIDA" == *"Faltan estos paquetes de Debian: $FALTA$NL"* ]]'
comprobar "sin sudo" '[[ "$SALIDA" == *"su -c '\''apt-get update && apt-get install -y --no-install-recommends $FALTA'\''"* ]]'

instalar root "$INSTALADO" "$FALTA"
comprobar "con root" '[ "$CODIGO" -eq 0 ]'
comprobar "con root" '[ "$LLAMADAS" = "update -q${NL}install -y -q --no-install-recommends $FALTA" ]'

exit $((FALLOS > 0))
