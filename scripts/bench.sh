#!/usr/bin/env bash
# Measures the program against a bare Qt window under Xvfb with a window
# manager and prints the table: first frame, press to next frame beside the
# bare window's own full-screen repaint, the opening animation's stages, peak memory.
#   scripts/bench.sh                 Release build in build/bench, 15 runs, 1024x768 and 3840x2160
#   scripts/bench.sh --smoke [DIR]   one short run at 1024x768 with the build in DIR
#                                    (default build/bench): checks that it works, times nothing
# RUNS, ROUNDS and SIZES override the defaults; JOBS the build's parallel jobs (6).
# SWITCHES, a list of the program's LESSON_NO_* variables, adds runs with each
# set (alternating with the runs with everything on) and a table of what the
# speed-up each switches off buys.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
runs="${RUNS:-15}"
rounds="${ROUNDS:-3}"
sizes="${SIZES:-1024x768 3840x2160}"
if [ "${1:-}" = "--smoke" ]; then
    build="${2:-$build}"
    runs=1 rounds=1 sizes=1024x768
fi

scripts/setup.sh xvfb x11-utils openbox libxcb1-dev
# Configured again every time, so that a build folder made before a target was added knows it.
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" >/dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target bare-window bare-floor lesson-first-frame lesson-driver bench-table -j "${JOBS:-6}" >/dev/null

# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
# The programs get a runtime folder of the script's own: the cleanup removes
# that folder and nothing else, whenever the script ends.
runtime_dir=""
wm=""
stop_display() {
    if [ -n "$wm" ]; then
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
    fi
    wm=""
    stop_xvfb
}
cleanup() {
    stop_display
    if [ -n "$runtime_dir" ]; then
        rm -rf "$runtime_dir"
    fi
}
trap cleanup EXIT
runtime_dir="$(mktemp -d)"

# A display of its own at the given size, with openbox ready on it.
start_display() {
    local ready
    start_xvfb "$1"
    ready="$runtime_dir/openbox-ready"
    openbox --startup "touch $ready" >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.05; done
    rm -f "$ready"
}

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$runtime_dir"
switches=()
for variable in ${SWITCHES:-}; do
    switches+=(--switch "$variable")
done
for size in $sizes; do
    start_display "$size"
    "$build/bench/bench-table" --size "${size/x/×}" --runs "$runs" --rounds "$rounds" "${switches[@]}"
    stop_display
done
