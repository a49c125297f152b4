#!/usr/bin/env bash
# Every kind of campaign played by the game built with the address and
# undefined-behaviour sanitizers (the fuzz tree's WinZrTevorScripted), each in
# its own copy of the main build's starter installation, with the state checks
# where the runner offers them:
#   - a generated campaign of one battle on 20 x 20, whose phase files are
#     kept, then resumed from its phase-3 and its phase-5 file;
#   - a long campaign stopped after its first battle;
#   - the starter user campaign (slot 0) stopped after its first battle;
#   - a generated campaign through the screens: CAMPAIGNS, GENERATE, the
#     set-up's CONTINUE, the core force's DONE, the deployment, START TURN,
#     END TURN until the battle ends, the report and the campaign summary.
#
#   tools/sanitizedcampaigns.sh GAME STARTER OUT
#     GAME     the sanitized WinZrTevorScripted
#     STARTER  the starter installation (the main build's build/game)
#     OUT      a folder for the logs (emptied first)
#
# Prints a line per run and exits 1 when a sanitizer reported anything or a
# run did not end with exit code 0. The logs stay in OUT.
set -euo pipefail
if (($# != 3)); then
    sed -n '2,19s/^# \{0,1\}//p' "$0"
    exit 2
fi
GAME="$(realpath "$1")"
STARTER="$(realpath "$2")"
OUT="$3"
rm -rf "$OUT" && mkdir -p "$OUT"
OUT="$(realpath "$OUT")"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# run NAME ARGS...: plays in a fresh copy of the installation, the output in
# OUT/NAME.log, and prints the result line. A walk's copy is made first
# (with its preferences): it is used as it is.
run() {
    local name="$1" dir="$OUT/$1.game"
    shift
    if [[ ! -d "$dir" ]]; then cp -r "$STARTER" "$dir"; fi
    local code=0
    (cd "$dir" && "$GAME" "$@" >"$OUT/$name.log" 2>&1) || code=$?
    local sanitizer=clean
    if grep -q -E "runtime error|AddressSanitizer|LeakSanitizer" "$OUT/$name.log"; then
        sanitizer=REPORTED
    fi
    echo "$name exit $code sanitizers $sanitizer"
    rm -rf "$dir"
}

# The generated campaign keeps a file of every phase; the resumes read them.
generated() {
    mkdir -p "$OUT/phases"
    run generated --campaign generated --nations USA,Germany,Germany,Germany --battles 1 --map 20x20 --seed 1 --check \
        --save-dir "$OUT/phases" --out "$OUT/generated.sav"
    local phase
    for phase in 3 5; do
        local file
        file="$(find "$OUT/phases" -name "*-p$phase.sav" | sort | head -n 1)"
        if [[ -z "$file" ]]; then
            echo "resume-phase$phase exit none: the generated campaign wrote no phase-$phase file"
            continue
        fi
        run "resume-phase$phase" --campaign generated --resume "$file" --check \
            --out "$OUT/resume$phase.sav"
    done
}

# The walk through the screens: each input after the frames of the step
# before it; the turns are ended until the report is on screen.
walk() {
    local script="$OUT/walk.txt" step
    {
        for step in "press CAMPAIGNS" "press GENERATE" "await CONTINUE" "press CONTINUE" \
            "await DONE" "press DONE" "await DONE" "press DONE" "await HUMAN DEPLOY" \
            "press HUMAN DEPLOY" "key q" "await QUIT DEPLOY" "press QUIT DEPLOY" \
            "await START TURN" "press START TURN"; do
            printf 'move 300 200\nmove 300 200\nmove 300 200\n%s\n' "$step"
        done
        for ((turn = 1; turn <= 90; ++turn)); do
            printf 'await #26|Continue\n'
            for ((i = 0; i < 20; ++i)); do printf 'move 300 200\n'; done
            printf 'press? #26\nmove 300 200\nmove 300 200\nkey y\n'
            for ((i = 0; i < 5; ++i)); do printf 'move 300 200\n'; done
        done
        for step in "await Continue" "press Continue" "press #3" "await #3" "press #3" "key W" \
            "key Enter" "await CONTINUE"; do
            printf 'move 300 200\nmove 300 200\nmove 300 200\n%s\n' "$step"
        done
        printf 'quit\n'
    } >"$script"
    # A small map, which the computer plays quickly.
    cp -r "$STARTER" "$OUT/walk.game"
    sed -i -e 's/^PREF_MAP_WIDTH=.*/PREF_MAP_WIDTH=20/' -e 's/^PREF_MAP_HEIGHT=.*/PREF_MAP_HEIGHT=20/' \
        "$OUT/walk.game/game data/Game Preferences.ini"
    run walk --script "$script" --log "$OUT/walk.screens.log" --seed 5
    if ! grep -q "^text .* CAMPAIGN SUMMARY" "$OUT/walk.screens.log" 2>/dev/null; then
        echo "walk: the campaign summary was not reached (see walk.screens.log)"
    fi
}

cd "$OUT"
generated >"$OUT/generated.result" &
run long --campaign long --nation USA --stop-after 1 --map 20x20 --seed 1 --check \
    --out "$OUT/long.sav" >"$OUT/long.result" &
run user --campaign user --slot 0 --stop-after 1 --seed 2 --check --out "$OUT/user.sav" \
    >"$OUT/user.result" &
walk >"$OUT/walk.result" &
wait
cat "$OUT"/*.result | tee "$OUT/summary.txt"
# Six runs, each ending with 0 and no sanitizer report.
[[ "$(wc -l <"$OUT/summary.txt")" -eq 6 ]] && ! grep -q -v "exit 0 sanitizers clean" "$OUT/summary.txt"
