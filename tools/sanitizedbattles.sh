#!/usr/bin/env bash
# The 16 headless battles of the four starter nations (every ordered pairing,
# Assault against Defend, 40 x 40, length 10, seed 1, with the state checks)
# played by the game built with the address and undefined-behaviour
# sanitizers, in build-asan/ (or $ZR_ASAN_BUILD_DIR), each in its own copy of
# the main build's starter installation.
#
#   tools/sanitizedbattles.sh [JOBS]     JOBS battles at a time (default 4)
#
# Prints a line per battle and exits 1 when a sanitizer reported anything or
# a battle did not end with exit code 0. The logs stay in build-asan/battles/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZR_BUILD_DIR:-$ROOT/build}"
ASAN_DIR="${ZR_ASAN_BUILD_DIR:-$ROOT/build-asan}"
JOBS="${1:-4}"
if [[ ! -d "$BUILD_DIR/game" ]]; then
    "$ROOT/tools/setup.sh"
fi
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
cmake -S "$ROOT" -B "$ASAN_DIR" -G Ninja -DZR_SANITIZE=ON >/dev/null
cmake --build "$ASAN_DIR" -j "$(nproc)" --target WinZrTevorScripted >/dev/null
OUT="$ASAN_DIR/battles"
rm -rf "$OUT" && mkdir -p "$OUT"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

play() {
    local a="$1" b="$2" dir="$OUT/$1_$2"
    cp -r "$BUILD_DIR/game" "$dir"
    local code=0
    (cd "$dir" && "$ASAN_DIR/bin/WinZrTevorScripted" --battle "$a,$b" --missions A,D \
        --date 6/44 --map 40x40 --length 10 --seed 1 --check >"$OUT/$1_$2.log" 2>&1) || code=$?
    local sanitizer=clean
    if grep -q -E "runtime error|AddressSanitizer|LeakSanitizer" "$OUT/$1_$2.log"; then
        sanitizer=REPORTED
    fi
    echo "$a,$b exit $code sanitizers $sanitizer $(grep -o 'state checks: [0-9]* finding(s)' "$OUT/$1_$2.log" || true)"
    rm -rf "$dir"
}
export -f play
export OUT BUILD_DIR ASAN_DIR
pairs=()
for a in 12 16 11 7; do for b in 12 16 11 7; do pairs+=("$a $b"); done; done
printf '%s\n' "${pairs[@]}" | xargs -P "$JOBS" -L 1 bash -c 'play "$0" "$1"' | sort | tee "$OUT/summary.txt"
! grep -q -v "exit 0 sanitizers clean" "$OUT/summary.txt"
