#!/usr/bin/env bash
# Comprueba la instalación de un usuario nuevo en un Debian 12 recién creado (debootstrap
# --variant=minbase bookworm), con las órdenes del README, y anota paquetes, descargas, disco y
# tiempos. No forma parte de la integración continua: tarda de 7 minutos a un cuarto de hora
# y descarga unos 300 MB.
#
# Uso, como root, desde cualquier carpeta:
#     scripts/instalacion_limpia.sh [CARPETA]     # por omisión /var/tmp/zarvelin-limpia
# TRABAJOS=N limita la compilación y las pruebas dentro del sistema a N procesadores (4).
#
# En orden, dentro del sistema nuevo (una copia del árbol del proyecto en /srv/zarvelin):
#   1. ./ejecutar.sh como usuario sin sudo: debe decir qué paquetes faltan y salir con error;
#   2. ./ejecutar.sh como root: instala lo del programa, compila y abre el programa en un
#      servidor X de esta máquina (Xvfb con openbox): la ayuda de bienvenida, Esc («Iniciar»),
#      la ventana principal, «torah» escrito en ella sin ningún clic, y una captura;
#   3. una segunda ./ejecutar.sh, cronometrada (sin pantalla, el programa termina al arrancar);
#   4. ./probar.sh: añade lo de las pruebas y las pasa todas;
#   5. ./ejecutar.sh otra vez hasta la ventana principal, con su captura y su tiempo.
# Deja en CARPETA el informe (informe.txt), los registros de cada orden y las capturas; el
# sistema queda en CARPETA/sistema para mirarlo (se borra al empezar la siguiente ejecución).
set -euo pipefail

# ARBOL=CARPETA prueba otro árbol del proyecto que el de este guion.
RAIZ="${ARBOL:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
DESTINO="$(realpath -m "${1:-/var/tmp/zarvelin-limpia}")"
SISTEMA="$DESTINO/sistema"
PROYECTO=/srv/zarvelin
INFORME="$DESTINO/informe.txt"
TRABAJOS="${TRABAJOS:-4}"
ESPEJO=http://deb.debian.org/debian

if [ "$(id -u)" -ne 0 ]; then
  echo "Hace falta ser root (debootstrap, chroot y mount)." >&2
  exit 1
fi
for orden in Xvfb openbox xdotool import; do
  command -v "$orden" >/dev/null || {
    echo "Falta «$orden» en esta máquina: ./probar.sh lo instala." >&2
    exit 1
  }
done
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

# --- el servidor X de esta máquina y el desmontaje al terminar ---------------------------------

PROCESOS=()
desmontar() {
  local m
  for m in tmp dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$SISTEMA/$m"; then umount -l "$SISTEMA/$m"; fi
  done
  if mountpoint -q "$SISTEMA"; then umount -l "$SISTEMA"; fi
}
terminar() {
  local p
  for p in "${PROCESOS[@]}"; do kill "$p" 2>/dev/null || true; done
  desmontar
}
trap terminar EXIT

# Un Xvfb con openbox en el primer número de pantalla libre. El sistema nuevo comparte /tmp
# con esta máquina, así que el programa de dentro llega a él por su socket.
arrancar_x() {
  local n
  for n in $(seq 60 99); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >"$DESTINO/xvfb.log" 2>&1 &
    PROCESOS+=($!)
    sleep 1
    if kill -0 "$!" 2>/dev/null; then
      export DISPLAY=":$n"
      DISPLAY=":$n" openbox --sm-disable >"$DESTINO/openbox.log" 2>&1 &
      PROCESOS+=($!)
      sleep 1
      return 0
    fi
  done
  echo "No se pudo arrancar Xvfb." >&2
  exit 1
}

# --- medidas ---------------------------------------------------------------------------------------

anotar() { echo "$*" | tee -a "$INFORME"; }

segundos_desde() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'; }

# Cada línea con su hora, para ver en los registros cuánto tardó cada parte.
con_hora() { while IFS= read -r linea; do printf '%(%T)T %s\n' -1 "$linea"; done; }

paquetes_instalados() { chroot "$SISTEMA" dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$'; }

# MB del sistema sin la carpeta de compilación ni los .deb descargados (lo instalado), de la
# caché de apt y de la carpeta de compilación.
tamanos() {
  local sistema cache compilacion
  sistema=$(du -smx --exclude="$SISTEMA/tmp" --exclude="$SISTEMA$PROYECTO/build" \
    --exclude="$SISTEMA/var/cache/apt/archives" --exclude="$SISTEMA/proc" --exclude="$SISTEMA/sys" \
    --exclude="$SISTEMA/dev" "$SISTEMA" | cut -f1)
  cache=$(du -smx "$SISTEMA/var/cache/apt/archives" | cut -f1)
  compilacion=$( (du -smx "$SISTEMA$PROYECTO/build" 2>/dev/null || echo 0) | cut -f1)
  echo "sistema ${sistema} MB, .deb descargados ${cache} MB, build/ ${compilacion} MB"
}

# Lo que apt dice de la descarga y del disco en un registro (cada línea empieza por su hora).
resumen_apt() {
  grep -E '^[0-9:]+ (Need to get|After this operation|[0-9]+ upgraded, [0-9]+ newly installed)' "$1" |
    cut -d' ' -f2- || echo "(apt no instaló nada)"
}

# Cuánto duró cada parte de una orden según las horas de su registro: la instalación hasta la
# primera línea de CMake, la compilación hasta la primera de ctest, las pruebas hasta el final.
fases() {
  awk '
    function s(h) { split(h, p, ":"); return p[1] * 3600 + p[2] * 60 + p[3] }
    NR == 1 { inicio = s($1) }
    !cmake && $2 == "--" { cmake = s($1) }
    !ctest && $2 == "Test" && $3 == "project" { ctest = s($1) }
    { fin = s($1) }
    END {
      if (cmake) printf "instalación %d s, ", cmake - inicio; else cmake = inicio
      if (ctest) printf "compilación %d s, pruebas %d s\n", ctest - cmake, fin - ctest
      else printf "compilación y arranque %d s\n", fin - cmake
    }' "$1"
}

# en_sistema ORDEN...: la orden dentro del sistema nuevo, como root, en la carpeta del proyecto,
# con un entorno limpio y TRABAJOS procesadores.
en_sistema() {
  taskset -c "0-$((TRABAJOS - 1))" chroot "$SISTEMA" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CMAKE_BUILD_PARALLEL_LEVEL="$TRABAJOS" \
    ${DISPLAY:+DISPLAY="$DISPLAY"} bash -c "cd $PROYECTO && $*"
}

# cronometrar NOMBRE ORDEN: la orden dentro del sistema, cada línea de su salida con su hora,
# en CARPETA/NOMBRE.log; deja en SEGUNDOS lo que tardó y en CODIGO cómo terminó.
cronometrar() {
  local nombre="$1" inicio
  shift
  inicio=$(date +%s.%N)
  set +e
  en_sistema "$@" 2>&1 | con_hora >"$DESTINO/$nombre.log"
  CODIGO=${PIPESTATUS[0]}
  set -e
  SEGUNDOS=$(segundos_desde "$inicio")
}

# esperar_ventana SEGUNDOS PID TITULO...: el identificador de una ventana visible con uno de
# esos títulos exactos, mientras el proceso PID siga vivo.
esperar_ventana() {
  local limite=$((SECONDS + $1)) pid="$2" ventana titulo
  shift 2
  while [ $SECONDS -lt "$limite" ] && kill -0 "$pid" 2>/dev/null; do
    for ventana in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      for titulo in "$@"; do
        if [ "$(xdotool getwindowname "$ventana" 2>/dev/null)" = "$titulo" ]; then
          echo "$ventana"
          return 0
        fi
      done
    done
    sleep 0.2
  done
  return 1
}

# hasta_principal NOMBRE: ./ejecutar.sh con la pantalla de esta máquina hasta la ventana
# principal, pasando por la ayuda de bienvenida si se abre; escribe «torah» sin ningún clic,
# guarda una captura y cierra el programa.
hasta_principal() {
  local nombre="$1" inicio pid ayuda principal programa
  inicio=$(date +%s.%N)
  { en_sistema ./ejecutar.sh 2>&1 | con_hora >"$DESTINO/$nombre.log"; } &
  pid=$!
  # La ayuda se abre mientras no se marque su casilla; si no, la principal directamente.
  ayuda=$(esperar_ventana 3600 "$pid" "Zarvelin - Ayuda" Zarvelin) || {
    anotar "  FALLO: ninguna ventana del programa (ver $nombre.log)"
    return 1
  }
  programa=$(xdotool getwindowpid "$ayuda")
  if [ "$(xdotool getwindowname "$ayuda")" != Zarvelin ]; then
    anotar "  la ayuda de bienvenida, a los $(segundos_desde "$inicio") s"
    import -window root "$DESTINO/$nombre-ayuda.png"
    xdotool windowactivate --sync "$ayuda" key Escape
  fi
  if principal=$(esperar_ventana 60 "$pid" Zarvelin); then
    anotar "  la ventana principal, a los $(segundos_desde "$inicio") s"
    sleep 2
    xdotool type --delay 80 torah
    sleep 1
    import -window root "$DESTINO/$nombre.png"
    anotar "  captura tras escribir «torah» sin ningún clic: $DESTINO/$nombre.png"
  else
    anotar "  FALLO: la ventana principal no apareció (ver $nombre.log)"
  fi
  kill "$programa" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$principal" ]
}

# --- el sistema nuevo ---------------------------------------------------------------------------

mkdir -p "$DESTINO"
if [ -d "$SISTEMA" ]; then
  desmontar
  rm -rf --one-file-system "$SISTEMA"
fi
: >"$INFORME"
anotar "Instalación limpia de Zarvelin, $(date '+%F %T'), $(nproc) procesadores ($TRABAJOS para el sistema nuevo)"
anotar "Árbol: $RAIZ ($(git -C "$RAIZ" rev-parse --short HEAD 2>/dev/null || echo 'sin git'))"

inicio=$(date +%s)
debootstrap --variant=minbase bookworm "$SISTEMA" "$ESPEJO" >"$DESTINO/debootstrap.log" 2>&1
BASE=$(paquetes_instalados)
anotar "debootstrap minbase: $(($(date +%s) - inicio)) s, $BASE paquetes"

# Las fuentes de un Debian 12 recién instalado; ningún servicio arranca dentro (CUPS).
cat >"$SISTEMA/etc/apt/sources.list" <<EOF
deb $ESPEJO bookworm main
deb $ESPEJO bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
printf '#!/bin/sh\nexit 101\n' >"$SISTEMA/usr/sbin/policy-rc.d"
chmod 755 "$SISTEMA/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$SISTEMA/etc/resolv.conf"
en_sistema "apt-get update -q" >"$DESTINO/apt-update.log" 2>&1 || true

# El proyecto, sin sus carpetas de compilación ni git.
mkdir -p "$SISTEMA$PROYECTO"
tar -C "$RAIZ" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$SISTEMA$PROYECTO" -xf -
chmod -R a+rX "$SISTEMA$PROYECTO"

# La raíz del sistema nuevo, punto de montaje de sí misma: como en una máquina de verdad, las
# pruebas que montan en un espacio de nombres propio (un tmpfs pequeño, el cupsd de las pruebas)
# pueden hacer privada su raíz; en un chroot a secas, unshare no puede.
mount --bind "$SISTEMA" "$SISTEMA"
mount -t proc proc "$SISTEMA/proc"
mount -t sysfs sys "$SISTEMA/sys"
mount --bind /dev "$SISTEMA/dev"
mount --bind /dev/pts "$SISTEMA/dev/pts"
mount -t tmpfs shm "$SISTEMA/dev/shm"
mount --bind /tmp "$SISTEMA/tmp"
anotar "al empezar: $(paquetes_instalados) paquetes; $(tamanos)"

# 1. Sin root y sin sudo.
anotar ""
anotar "1. ./ejecutar.sh como «nobody», sin sudo"
set +e
en_sistema "setpriv --reuid=nobody --regid=nogroup --clear-groups ./ejecutar.sh" >"$DESTINO/sin-sudo.log" 2>&1
CODIGO=$?
set -e
anotar "  salida $CODIGO:"
sed 's/^/    /' "$DESTINO/sin-sudo.log" | tee -a "$INFORME"

# 2. La primera ./ejecutar.sh, hasta la ventana principal.
arrancar_x
anotar ""
anotar "2. ./ejecutar.sh (primera vez), pantalla $DISPLAY de esta máquina"
antes=$(paquetes_instalados)
hasta_principal ejecutar-1 || true
anotar "  paquetes instalados: $(($(paquetes_instalados) - antes))"
resumen_apt "$DESTINO/ejecutar-1.log" | sed 's/^/  /' | tee -a "$INFORME"
anotar "  $(tamanos)"
anotar "  pasos de compilación: $(grep -cE '^[0-9:]+ \[[0-9]+/[0-9]+\]' "$DESTINO/ejecutar-1.log")"
anotar "  $(fases "$DESTINO/ejecutar-1.log")"

# 3. La segunda, cronometrada: sin pantalla el programa termina en cuanto arranca, así que el
# tiempo es el de la comprobación de paquetes, compilación y datos más ese arranque fallido.
anotar ""
anotar "3. ./ejecutar.sh otra vez (sin pantalla: el programa sale al arrancar)"
for vez in 1 2 3; do
  DISPLAY='' cronometrar "ejecutar-segunda-$vez" ./ejecutar.sh
  anotar "  vez $vez: $SEGUNDOS s (salida $CODIGO)"
done

# 4. ./probar.sh.
anotar ""
anotar "4. ./probar.sh"
antes=$(paquetes_instalados)
cronometrar probar ./probar.sh
anotar "  $SEGUNDOS s, salida $CODIGO"
anotar "  paquetes instalados: $(($(paquetes_instalados) - antes)) (en total desde debootstrap: $(($(paquetes_instalados) - BASE)))"
resumen_apt "$DESTINO/probar.log" | sed 's/^/  /' | tee -a "$INFORME"
grep -E 'tests passed|tests failed|The following tests FAILED' "$DESTINO/probar.log" | sed 's/^[0-9:]* /  /' | tee -a "$INFORME" || true
anotar "  pasos de compilación: $(grep -cE '^[0-9:]+ \[[0-9]+/[0-9]+\]' "$DESTINO/probar.log")"
anotar "  $(fases "$DESTINO/probar.log")"
anotar "  $(tamanos)"

# 5. ./ejecutar.sh tras ./probar.sh.
anotar ""
anotar "5. ./ejecutar.sh tras ./probar.sh"
DISPLAY='' cronometrar ejecutar-tras-probar ./ejecutar.sh
anotar "  sin pantalla: $SEGUNDOS s (salida $CODIGO)"
hasta_principal ejecutar-2 || true
anotar ""
anotar "Total: $(paquetes_instalados) paquetes en el sistema; registros y capturas en $DESTINO"
