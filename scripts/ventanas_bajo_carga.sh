#!/usr/bin/env bash
# Runs the tests that drive the real program in a real X server N times while K busy processes
# (and, with -r, a ctest of every other test, over and over) load the machine, then prints each
# test's failures out of N with the line of its output that says which step failed.
#
# Usage: scripts/ventanas_bajo_carga.sh [-n N] [-k K] [-j J] [-r] [-L LABEL | -R REGEX] [-b BUILD]
#   -n N      runs (20)
#   -k K      busy processes (as many as processors)
#   -j J      tests of one run at the same time (all of them)
#   -r        also run every other test (ctest -LE LABEL) in a loop meanwhile
#   -L LABEL  which tests: the ctest label of the real-window tests (servidor_x)
#   -R REGEX  which tests, by name instead of label
#   -b BUILD  the build folder (build/ of the repository)
# The outputs of every run stay in BUILD/bajo_carga/.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n=20
k=$(nproc)
j=""
resto=0
etiqueta=servidor_x
regex=""
compilacion="$raiz/build"
while getopts "n:k:j:rL:R:b:h" opcion; do
  case "$opcion" in
    n) n="$OPTARG" ;;
    k) k="$OPTARG" ;;
    j) j="$OPTARG" ;;
    r) resto=1 ;;
    L) etiqueta="$OPTARG" ;;
    R) regex="$OPTARG" ;;
    b) compilacion="$(cd "$OPTARG" && pwd)" ;;
    *) sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[ -f "$compilacion/CTestTestfile.cmake" ] || { echo "No hay pruebas configuradas en $compilacion: ejecute antes ./probar.sh" >&2; exit 2; }

if [ -n "$regex" ]; then
  seleccion=(-R "$regex")
  resto_seleccion=(-E "$regex")
else
  seleccion=(-L "$etiqueta")
  resto_seleccion=(-LE "$etiqueta")
fi
# Their names, without the fixtures they need (ctest runs those too).
mapfile -t pruebas < <(cd "$compilacion" && ctest -N "${seleccion[@]}" -FA '.*' 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p')
[ ${#pruebas[@]} -gt 0 ] || { echo "Ninguna prueba elegida (${seleccion[*]})" >&2; exit 2; }
[ -n "$j" ] || j=${#pruebas[@]}

salida="$compilacion/bajo_carga"
rm -rf "$salida"
mkdir -p "$salida"

# The load: K processes spinning, and the loop of the other tests; and the run under way. Each
# is a process group of its own (setsid), ended by its own id when the script ends, however it
# ends: the tests and the X servers they started go with their ctest.
carga=()
terminar() {
  local pid
  for pid in "${carga[@]}"; do
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  done
  for pid in "${carga[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  carga=()
}
trap terminar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

for ((i = 0; i < k; i++)); do
  setsid bash -c 'while :; do :; done' &
  carga+=("$!")
done
if [ "$resto" = 1 ]; then
  setsid bash -c 'cd "$1"; shift; while :; do ctest -j "$(nproc)" "$@" >/dev/null 2>&1 || true; done' \
    resto "$compilacion" "${resto_seleccion[@]}" &
  carga+=("$!")
fi

echo "${#pruebas[@]} pruebas (${pruebas[*]}), $n veces, $j a la vez; $k procesos ocupados$([ "$resto" = 1 ] && echo " y las demás pruebas en bucle"); $(nproc) procesadores"
for ((vez = 1; vez <= n; vez++)); do
  # In the background, waited for: a signal to the script is handled at once, not after the run.
  (cd "$compilacion" && exec setsid ctest "${seleccion[@]}" -j "$j" --output-junit "$salida/vez-$vez.xml" \
    >"$salida/vez-$vez.txt" 2>&1) &
  carga+=("$!")
  wait "$!" || true
  unset 'carga[-1]'
  carga_media=$(cut -d' ' -f1 /proc/loadavg)
  echo "vez $vez de $n: $(grep -E '^[0-9]+% tests passed' "$salida/vez-$vez.txt" || echo '¿sin resultado?') (carga $carga_media)"
done

# The JUnit files hold every test's output: the failing step is the first line that names a
# failure (the walks' "FALLO en el paso …", GoogleTest's "Failure" and the line after it).
python3 - "$salida" "$n" "${pruebas[@]}" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET

salida, n, pruebas = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
fallos = {p: [] for p in pruebas}
for fichero in sorted(glob.glob(os.path.join(salida, "vez-*.xml")), key=lambda f: int(re.findall(r"\d+", os.path.basename(f))[0])):
    vez = re.findall(r"\d+", os.path.basename(fichero))[0]
    try:
        casos = ET.parse(fichero).getroot().iter("testcase")
    except ET.ParseError:
        continue
    for caso in casos:
        nombre = caso.get("name")
        if caso.get("status") in ("run", "notrun", "disabled") and caso.find("failure") is None:
            continue
        texto = (caso.findtext("system-out") or "").splitlines()
        linea = ""
        for i, l in enumerate(texto):
            if "FALLO" in l or "Timeout" in l:
                linea = l.strip()
                break
            if re.search(r": Failure$", l):
                linea = (l.strip() + " " + (texto[i + 1].strip() if i + 1 < len(texto) else "")).strip()
                break
        if not linea:
            linea = next((l.strip() for l in reversed(texto) if l.strip()), caso.get("status") or "fallo")
        # ctest's own verdict (Timeout, Exception...) is in its summary of the run.
        with open(fichero[:-4] + ".txt", errors="replace") as f:
            veredicto = re.search(r"Test +#\d+: " + re.escape(nombre) + r" \.*\*+(\w+)", f.read())
        if veredicto and veredicto.group(1) != "Failed":
            linea = f"({veredicto.group(1)}) {linea}"
        fallos.setdefault(nombre, []).append(f"vez {vez}: {linea}")
print()
for prueba, lista in fallos.items():
    print(f"{prueba}: {len(lista)} fallos de {n}")
    for l in lista:
        print(f"    {l}")
PY
