#!/usr/bin/env bash
# comparar_primera.sh ANTES DESPUES CARPETA: runs two builds of primera_busqueda -v on the terms
# the tests and benchmarks search, at every level of the program, and fails unless both store
# the same matches in the same order (their own times aside). Each build searches all terms of
# a level in one process, so searches that follow another are compared too. Every level is
# compared and reported. Exits 0 when they agree, 1 when they differ, 2 on wrong arguments,
# and 3 as soon as either build fails (wrong arguments, or a data file missing or damaged): a
# failed run is no result to compare.
#   ANTES, DESPUES: primera_busqueda executables; CARPETA: PENTA.H and the NNN.H files.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "uso: $0 ANTES DESPUES CARPETA" >&2
  exit 2
fi
antes=$1 despues=$2 carpeta=$3

# As the search receives them (after the search type): YHVHVY both ways, the heavy and light
# benchmark terms, SHALOM, MOSHE, TORAH, YHVH.
terminos=(e9e4e5e4e5e9 e9e5e4e5e4e9 e4e5e9e0ecf8 e5e9e4e0ecfa f9ece5ee f6e3f7 e9e5e4 eef9e4 e4f9ee
          fae5f8e4 e9e4e5e4)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# buscar LADO PROGRAMA NIVEL: runs one build (LADO antes or despues) into $dir/LADO; ends the
# script with 3 when it fails.
buscar() {
  local lado=$1 programa=$2 nivel=$3 codigo=0
  "$programa" -v "$carpeta" "$nivel" "${terminos[@]}" > "$dir/$lado.salida" || codigo=$?
  if [ "$codigo" -ne 0 ]; then
    echo "nivel $nivel: $lado ($programa) ha fallado con el código $codigo" >&2
    exit 3
  fi
  # The header line of each search ends with its time: left out.
  sed 's/ ms [0-9.]*$//' "$dir/$lado.salida" > "$dir/$lado"
}

fallos=0
for nivel in 1000 5000 10000; do
  buscar antes "$antes" "$nivel"
  buscar despues "$despues" "$nivel"
  if cmp -s "$dir/antes" "$dir/despues"; then
    echo "nivel $nivel: iguales ($(grep -c '^term' "$dir/antes") términos, $(grep -vc '^term' "$dir/antes") coincidencias)"
  else
    # Every level is compared and reported; the first lines of each difference are shown
    # from a file, so that no pipe is cut short under pipefail.
    echo "nivel $nivel: DISTINTOS"
    diff "$dir/antes" "$dir/despues" > "$dir/diferencias" || true
    head -20 "$dir/diferencias"
    fallos=1
  fi
done
exit $fallos
