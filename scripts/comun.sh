# Shared by ejecutar.sh and probar.sh: install what is missing, then configure and build.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
COMPILACION="$RAIZ/build"

PAQUETES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6svg6 libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 culmus breeze-icon-theme xvfb xauth xdotool poppler-utils
  python3 openbox x11-utils imagemagick
  clang libclang-rt-14-dev libhdate-dev
  bibledit-data sword-text-sparv libsword-dev
  libcups2-dev cups printer-driver-cups-pdf
)

instalar_paquetes() {
  # One query for the whole list: a second run must start the program in well under 2 s.
  local instalados faltan=()
  instalados=" $( (dpkg-query -W -f='${db:Status-Status}:${Package} ' "${PAQUETES[@]}" 2>/dev/null || true) |
    tr ' ' '\n' | sed -n 's/^installed://p' | tr '\n' ' ') "
  for p in "${PAQUETES[@]}"; do
    [[ "$instalados" == *" $p "* ]] || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltan[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${faltan[@]}"
}

compilar() {
  # Configured once; afterwards Ninja itself runs CMake again when a CMakeLists.txt changes.
  [ -f "$COMPILACION/build.ninja" ] ||
    cmake -S "$RAIZ" -B "$COMPILACION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  # The program and the tests, then the data folder DATOS beside the executable, prepared from
  # the installed packages (a stamp makes that a no-op when nothing changed).
  cmake --build "$COMPILACION" --target all datos
}
