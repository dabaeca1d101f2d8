# Shared by ejecutar.sh and probar.sh: install what is missing, then configure and build.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
COMPILACION="$RAIZ/build"

# What the program, the data tool and the data folder need to build and run: compilers and
# build tools, Qt (its xcb platform plugin comes with libqt6gui6, the SVG icon engine with
# libqt6svg6, Qt's own texts in Spanish with qt6-translations-l10n), xcb to ask the holder of the
# clipboard whether it answers and the X server which window has the keyboard, CUPS for printing, SWORD for the Spanish books, the fonts and
# icons the windows draw with, and the Debian packages the data folder is prepared from.
PAQUETES_PROGRAMA=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev libqt6svg6 qt6-translations-l10n libcups2-dev libsword-dev
  fonts-dejavu-core fonts-liberation2 culmus breeze-icon-theme
  bibledit-data sword-text-sparv
)

# What the tests and the benchmarks add: GoogleTest, Google Benchmark, libhdate to check the
# calendar against, SIMDe to run the vector kernels the processor lacks, an X server with a
# window manager and the tools that drive it and look at the screen and the printed pages, and
# a CUPS with a PDF printer.
PAQUETES_PRUEBAS=(
  libgtest-dev libbenchmark-dev libhdate-dev libsimde-dev
  python3 xvfb xauth openbox x11-utils xdotool xclip imagemagick poppler-utils
  cups printer-driver-cups-pdf
)

# instalar_paquetes PAQUETE...: installs those of the packages that are missing, without the
# packages they only recommend. Someone who is neither root nor may use sudo is told which are
# missing and the command to install them as root, and the script stops.
instalar_paquetes() {
  # One query for the whole list: a second run must start the program in well under 2 s.
  local instalados faltan=()
  instalados=" $( (dpkg-query -W -f='${db:Status-Status}:${Package} ' "$@" 2>/dev/null || true) |
    tr ' ' '\n' | sed -n 's/^installed://p' | tr '\n' ' ') "
  for p in "$@"; do
    [[ "$instalados" == *" $p "* ]] || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! puede_usar_sudo; then
      {
        echo "Faltan estos paquetes de Debian: ${faltan[*]}"
        echo "No se pueden instalar desde aquí: este usuario no es root y no puede usar «sudo»."
        echo "Instálelos como root con esta orden (pide la contraseña de root) y vuelva a empezar:"
        echo "    su -c 'apt-get update && apt-get install -y --no-install-recommends ${faltan[*]}'"
      } >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Instalando: ${faltan[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltan[@]}"
}

# puede_usar_sudo: true when sudo is there and lets this user run commands. Without a password
# sudo says so at once; otherwise only its list of what the user may run, after the password
# (which sudo then keeps for the installation that follows), tells a user it allows from one it
# refuses. With no terminal to ask on, sudo cannot be used either.
puede_usar_sudo() {
  command -v sudo >/dev/null || return 1
  sudo -n -l >/dev/null 2>&1 && return 0
  sudo -l >/dev/null 2>&1
}

# compilar ON|OFF OBJETIVO...: builds the targets, then the data folder DATOS beside the
# executable, prepared from the installed packages (a stamp makes that a no-op when nothing
# changed). ON configures the tests and benchmarks too. Both scripts share build/, so that
# DATOS is prepared once beside the one program: configured once (afterwards Ninja itself runs
# CMake again when a CMakeLists.txt changes); probar.sh turns the tests on in a folder that
# ejecutar.sh configured without them, and ejecutar.sh leaves them on and builds the program only.
compilar() {
  local pruebas="$1"
  shift
  if [ ! -f "$COMPILACION/build.ninja" ] ||
    { [ "$pruebas" = ON ] && ! grep -qx 'ZARVELIN_PRUEBAS:BOOL=ON' "$COMPILACION/CMakeCache.txt"; }; then
    cmake -S "$RAIZ" -B "$COMPILACION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVELIN_PRUEBAS="$pruebas"
  fi
  cmake --build "$COMPILACION" --target "$@" datos
}

# saltadas: the tests of the last ctest run that skipped themselves, each with the reason it
# gave. ctest counts them as passed and shows their output only on failure; the reasons are in
# its log alone.
saltadas() {
  local registro="$COMPILACION/Testing/Temporary/LastTest.log"
  [ -f "$registro" ] || return 0
  local lista
  lista=$(awk '
    /^[0-9]+\/[0-9]+ Testing: / { prueba = $3; next }
    motivo { print "    " prueba ": " ($0 == "" ? "(sin motivo)" : $0); motivo = 0; next }
    /: Skipped$/ { motivo = 1 }' "$registro")
  [ -n "$lista" ] || return 0
  echo "Pruebas saltadas (ctest las cuenta como superadas), con su motivo:"
  echo "$lista"
}
