#!/usr/bin/env bash
# saltadas of scripts/comun.sh, which ./probar.sh runs after ctest: from a ctest log of three
# tests run in parallel, it names the two that skipped themselves, each with the reason its own
# output gave, and not the one that passed.
# Usage: prueba_saltadas.sh COMUN_SH
set -u
TEMPORAL=$(mktemp -d)
trap 'rm -rf "$TEMPORAL"' EXIT
mkdir -p "$TEMPORAL/Testing/Temporary"
bloque() {  # NUMERO NOMBRE SALIDA...
  local numero="$1" nombre="$2"
  shift 2
  printf '%s/3 Testing: %s\n%s/3 Test: %s\nCommand: "/x" "--gtest_filter=%s"\nOutput:\n' "$numero" "$nombre" "$numero" "$nombre" "$nombre"
  printf -- '----------------------------------------------------------\n'
  printf '%s\n' "$@"
  printf '<end of output>\nTest time =   0.29 sec\n'
  printf -- '----------------------------------------------------------\n\n'
}
{
  bloque 2 A.Saltada "[ RUN      ] A.Saltada" "/src/a.cpp:12: Skipped" "ZV_ALGO no está definida" "[  SKIPPED ] A.Saltada (7 ms)"
  bloque 1 B.Superada "[ RUN      ] B.Superada" "Skipped no es aquí el final de la línea" "[       OK ] B.Superada (3 ms)"
  bloque 3 C.SinMotivo "[ RUN      ] C.SinMotivo" "/src/c.cpp:40: Skipped" "" "[  SKIPPED ] C.SinMotivo (1 ms)"
} >"$TEMPORAL/Testing/Temporary/LastTest.log"

SALIDA=$(bash -c 'source "$0"; COMPILACION="$1"; saltadas' "$1" "$TEMPORAL")
ESPERADA="Pruebas saltadas (ctest las cuenta como superadas), con su motivo:
    A.Saltada: ZV_ALGO no está definida
    C.SinMotivo: (sin motivo)"
if [ "$SALIDA" != "$ESPERADA" ]; then
  printf 'FALLO: saltadas dijo:\n%s\nse esperaba:\n%s\n' "$SALIDA" "$ESPERADA"
  exit 1
fi
# With nothing skipped, nothing is said.
bloque 1 B.Superada "[       OK ] B.Superada (3 ms)" >"$TEMPORAL/Testing/Temporary/LastTest.log"
SALIDA=$(bash -c 'source "$0"; COMPILACION="$1"; saltadas' "$1" "$TEMPORAL")
if [ -n "$SALIDA" ]; then
  printf 'FALLO: sin pruebas saltadas, saltadas dijo:\n%s\n' "$SALIDA"
  exit 1
fi
