# Shared by ejecutar.sh and probar.sh: install what is missing, then configure and build.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
COMPILACION="$RAIZ/build"

PAQUETES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6svg6 libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 culmus breeze-icon-theme xvfb xauth xdotool poppler-utils
  clang libclang-rt-14-dev libhdate-dev
  bibledit-data sword-text-sparv libsword-dev
)

instalar_paquetes() {
  local faltan=()
  for p in "${PAQUETES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltan[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${faltan[@]}"
}

compilar() {
  cmake -S "$RAIZ" -B "$COMPILACION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$COMPILACION"
  # The data folder DATOS beside the executable, prepared from the installed packages.
  cmake --build "$COMPILACION" --target datos
}
