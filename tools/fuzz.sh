#!/usr/bin/env bash
# Long runs of the libFuzzer targets in the fuzz tree (build-fuzz/, or
# $ZR_BUILD_DIR-fuzz; tools/setup.sh makes it, run here when it is missing).
#
#   tools/fuzz.sh TARGET [SECONDS]   one target (gamefile_fuzz, ini_fuzz, ...)
#   tools/fuzz.sh all [SECONDS]      every target, three at a time
#   tools/fuzz.sh list               the targets
#
# A run stops after SECONDS (default 600) or 1,000,000 runs, whichever is
# first. Its corpus grows in fuzz/corpus/TARGET (kept from run to run), a
# finding is written to fuzz/findings/TARGET/, and the log, whose last lines
# give the runs and the edges (cov:), to fuzz/logs/TARGET.log.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZR_BUILD_DIR:-$ROOT/build}"
FUZZ_DIR="${ZR_FUZZ_BUILD_DIR:-$BUILD_DIR-fuzz}"
target="${1:-}"
seconds="${2:-600}"
if [[ -z "$target" ]]; then
    sed -n '2,13s/^# \{0,1\}//p' "$0"
    exit 2
fi
if [[ ! -f "$FUZZ_DIR/build.ninja" ]]; then
    ZR_FUZZ=1 "$ROOT/tools/setup.sh"
fi
# ZR_FUZZ_NO_BUILD=1 runs the targets as built (while the tree is being changed).
if [[ -z "${ZR_FUZZ_NO_BUILD:-}" ]]; then
    cmake --build "$FUZZ_DIR" -j "${ZR_FUZZ_JOBS:-3}" >/dev/null
fi
targets=()
for config in "$FUZZ_DIR"/fuzz/*_fuzz.cmake; do
    targets+=("$(basename "$config" .cmake)")
done
if [[ "$target" == list ]]; then
    printf '%s\n' "${targets[@]}"
    exit 0
fi

# Targets that write files work in a temporary folder in memory when there is one.
if [[ -d /dev/shm ]]; then export TMPDIR=/dev/shm; fi

# One target: fresh seeds, then the run over the kept corpus and the seeds.
run_one() {
    local name="$1" config="$FUZZ_DIR/fuzz/$1.cmake"
    [[ -f "$config" ]] || { echo "No fuzz target $name (tools/fuzz.sh list)" >&2; return 2; }
    cmake -DCONFIG="$config" -DMODE=seeds -P "$ROOT/cmake/ZrFuzzRun.cmake"
    local maxLen
    maxLen="$(sed -n 's/^set(FUZZ_MAX_LEN \([0-9]*\))$/\1/p' "$config")"
    mkdir -p "$FUZZ_DIR/fuzz/corpus/$name" "$FUZZ_DIR/fuzz/findings/$name" "$FUZZ_DIR/fuzz/logs"
    # One process works on a corpus: it need not look for other processes' inputs
    # there every second (-reload=0).
    local options=(-max_total_time="$seconds" -runs=1000000 -timeout=60 -rss_limit_mb=4096
                   -reload=0 -print_final_stats=1
                   -artifact_prefix="$FUZZ_DIR/fuzz/findings/$name/")
    if [[ "${maxLen:-0}" -gt 0 ]]; then options+=(-max_len="$maxLen"); fi
    local rc=0
    (cd "$FUZZ_DIR/fuzz" && "./$name" "${options[@]}" "corpus/$name" "seeds/$name") \
        >"$FUZZ_DIR/fuzz/logs/$name.log" 2>&1 || rc=$?
    echo "$name: $(grep -E '^#[0-9]+.*(DONE|cov:)' "$FUZZ_DIR/fuzz/logs/$name.log" | tail -1) (exit $rc)"
    return $rc
}

if [[ "$target" == all ]]; then
    failed=0
    for name in "${targets[@]}"; do
        while (($(jobs -rp | wc -l) >= 3)); do wait -n || failed=1; done
        run_one "$name" &
    done
    while (($(jobs -rp | wc -l) > 0)); do wait -n || failed=1; done
    exit $failed
fi
run_one "$target"
