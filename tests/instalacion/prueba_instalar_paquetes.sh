#!/usr/bin/env bash
# instalar_paquetes of scripts/comun.sh, the installer of ./ejecutar.sh and ./probar.sh, with a
# recording apt-get and sudo: nothing happens when nothing is missing; a user who is neither root
# nor may use sudo (there is none, it refuses him, or it has no terminal to ask his password on)
# is told what is missing and how to install it, and nothing runs; with root (or a sudo that
# allows the user, with his password or without) only the missing packages are installed,
# without their recommended ones.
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
# The same and a recording sudo whose policy is SUDO_POLITICA: "libre" (the user may run
# anything, no password asked), "clave" (the same after the password, asked once and then
# kept), "niega" (the user is not in the sudoers file: his password is asked and he is refused),
# "sin_terminal" (a password is needed and there is no terminal to ask it on). Its calls, and
# each password asked, go to REGISTRO, as real sudo's messages go to its output.
cp -a "$TEMPORAL/sin_sudo" "$TEMPORAL/con_sudo"
cat >"$TEMPORAL/con_sudo/sudo" <<'SUDO'
#!/bin/bash
echo "sudo $*" >>"$REGISTRO"
no_preguntar=0 listar=0
while [ $# -gt 0 ]; do
  case "$1" in
    -n) no_preguntar=1 ;;
    -l) listar=1 ;;
    -*) echo "sudo: opción no prevista $1" >&2; exit 1 ;;
    *) break ;;
  esac
  shift
done
if [ "$SUDO_POLITICA" != libre ] && [ ! -e "$REGISTRO.clave" ]; then
  if [ "$no_preguntar" = 1 ]; then echo "sudo: a password is required" >&2; exit 1; fi
  if [ "$SUDO_POLITICA" = sin_terminal ]; then
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
    exit 1
  fi
  echo "contraseña pedida" >>"$REGISTRO"
  if [ "$SUDO_POLITICA" = niega ]; then
    if [ "$listar" = 1 ]; then echo "Sorry, user $(id -un) may not run sudo on $(hostname)." >&2; exit 1; fi
    echo "$(id -un) is not in the sudoers file." >&2
    exit 1
  fi
  : >"$REGISTRO.clave"
fi
if [ "$listar" = 1 ]; then echo "    (ALL) ALL"; exit 0; fi
exec "$@"
SUDO
chmod 755 "$TEMPORAL/con_sudo/sudo"
for orden in hostname; do
  ln -s "$(command -v "$orden")" "$TEMPORAL/con_sudo/$orden"
done

# instalar COMO PAQUETE...: the installer as an ordinary user without sudo (COMO=usuario), as
# one with the sudo policy POLITICA (COMO=sudo-POLITICA), or with root's rights (COMO=root);
# leaves its output in SALIDA, its exit in CODIGO and the sudo and apt-get calls in LLAMADAS.
instalar() {
  local como="$1" antes=() carpeta=sin_sudo politica=""
  shift
  case "$como" in
    usuario) ;;
    sudo-*) carpeta=con_sudo politica="${como#sudo-}" ;;
    root) [ "$(id -u)" -ne 0 ] && carpeta=con_sudo politica=libre ;;
  esac
  if [ "$como" != root ] && [ "$(id -u)" -eq 0 ]; then
    antes=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  : >"$TEMPORAL/registro"
  rm -f "$TEMPORAL/registro.clave"
  chmod 666 "$TEMPORAL/registro"
  chmod 777 "$TEMPORAL"
  SALIDA=$("${antes[@]}" env -i PATH="$TEMPORAL/$carpeta" REGISTRO="$TEMPORAL/registro" SUDO_POLITICA="$politica" \
    bash -c 'source "$0"; instalar_paquetes "$@"' "$TEMPORAL/comun.sh" "$@" 2>&1 </dev/null)
  CODIGO=$?
  chmod 755 "$TEMPORAL"
  LLAMADAS=$(grep -v '^sudo -n -l$\|^sudo -l$' "$TEMPORAL/registro")
  CONTRASENAS=$(grep -c '^contraseña pedida$' "$TEMPORAL/registro")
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

# Who may not install: no sudo, or a sudo that refuses the user or cannot ask his password.
for como in usuario sudo-niega sudo-sin_terminal; do
  instalar "$como" "$INSTALADO" "$FALTA"
  comprobar "$como" '[ "$CODIGO" -ne 0 ] && [ "$CODIGO" -ne 127 ]'
  comprobar "$como" '[[ "$SALIDA" != *"not found"* && "$SALIDA" != *sudoers* && "$SALIDA" != *Sorry* && "$SALIDA" != *terminal* ]]'
  comprobar "$como" '[[ "$SALIDA" != *Instalando* ]]'
  comprobar "$como" '[[ "$SALIDA" == *"Faltan estos paquetes de Debian: $FALTA$NL"* ]]'
  comprobar "$como" '[[ "$SALIDA" == *"su -c '\''apt-get update && apt-get install -y --no-install-recommends $FALTA'\''"* ]]'
  comprobar "$como" '[ "$(grep -c contraseña <<<"$LLAMADAS")" -le 1 ] && ! grep -q apt-get <<<"$LLAMADAS"'
done

instalar root "$INSTALADO" "$FALTA"
comprobar "con root" '[ "$CODIGO" -eq 0 ]'
comprobar "con root" '[ "$LLAMADAS" = "update -q${NL}install -y -q --no-install-recommends $FALTA" ]'

# A user sudo allows installs through it, asked for his password once at most.
for como in sudo-libre sudo-clave; do
  instalar "$como" "$INSTALADO" "$FALTA"
  comprobar "$como" '[ "$CODIGO" -eq 0 ] && [[ "$SALIDA" == "Instalando: $FALTA"* ]]'
  comprobar "$como" '[ "$(grep -v "^contraseña" <<<"$LLAMADAS")" = "sudo apt-get update -q${NL}update -q${NL}sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $FALTA${NL}install -y -q --no-install-recommends $FALTA" ]'
done
comprobar "sudo-clave" '[ "$CONTRASENAS" -eq 1 ]'

exit $((FALLOS > 0))
