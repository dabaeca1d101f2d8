#!/usr/bin/env bash
# Fuzzes the rich-text reader with libFuzzer: fuzz_rtf.sh [SECONDS] (600 by default).
# Builds with clang in build-fuzz/, starts from the corpus kept in tests/rtf/corpus and writes
# what it finds into build-fuzz/corpus; crashes are left in build-fuzz/ as crash-* files.
# To fold new findings back into the kept corpus:
#   build-fuzz/fuzz_rtf -merge=1 tests/rtf/corpus build-fuzz/corpus
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
# clang and its libFuzzer: this script alone needs them.
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" clang libclang-rt-14-dev
SALIDA="$RAIZ/build-fuzz"
SEGUNDOS="${1:-600}"

CXX=clang++ cmake -S "$RAIZ/tests/rtf/fuzz" -B "$SALIDA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$SALIDA"
mkdir -p "$SALIDA/corpus"
cd "$SALIDA"
# fontconfig keeps its caches for the life of the process: not a leak of the reader.
export LSAN_OPTIONS="suppressions=$RAIZ/tests/rtf/fuzz/lsan.supp"
./fuzz_rtf -max_total_time="$SEGUNDOS" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict="$RAIZ/tests/rtf/fuzz/rtf.dict" -print_final_stats=1 \
  corpus "$RAIZ/tests/rtf/corpus"
