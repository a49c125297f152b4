#!/usr/bin/env bash
# Shared set-up of ./play and ./test: install the Debian packages the build
# needs when they are missing, configure, build every program and generate the
# starter installation into build/game/ (into $ZR_BUILD_DIR when it is set).
# Then, when clang is installed, the fuzz tree beside it (build-fuzz/, or
# $ZR_BUILD_DIR-fuzz): the libFuzzer targets and the readers' tests built with
# clang and the sanitizers. ZR_FUZZ=0 leaves the fuzz tree out.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZR_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-mixer-dev
    qt6-base-dev
    zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev fonts-dejavu-core fonts-terminus-otb fonts-liberation2
    libsqlite3-dev libsodium-dev libcsv-dev
    clang libclang-rt-14-dev clang-format lld python3
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    SUDO=""
    if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# --packages-only: stop here (.ci/run checks the formatting before building).
if [[ "${1:-}" == --packages-only ]]; then exit 0; fi

# Repeated builds from other folders (CI clones) hit the compiler cache.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true

# ZR_DEBUG_INFO=lines (the CI run) builds with line tables only; any other
# run builds with full debug information again.
DEBUG_INFO="-DZR_DEBUG_INFO=${ZR_DEBUG_INFO:-full}"
JOBS="$(nproc)"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$DEBUG_INFO" ${ZR_CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j "$JOBS"

# The fuzz tree: a second CMake tree with clang, whose libraries carry the
# sanitizers and libFuzzer's coverage; it reads the starter installation above.
if [[ "${ZR_FUZZ:-1}" != 0 ]] && command -v clang++ >/dev/null; then
    FUZZ_DIR="${ZR_FUZZ_BUILD_DIR:-$BUILD_DIR-fuzz}"
    cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DZR_FUZZ=ON -DZR_STARTER_DIR="$BUILD_DIR/game" "$DEBUG_INFO" >/dev/null
    # Its compiles (with the sanitizers, and the scripted game's screens) are
    # the heaviest: four at a time at most.
    cmake --build "$FUZZ_DIR" -j "$((JOBS < 4 ? JOBS : 4))"
fi
