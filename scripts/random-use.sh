#!/usr/bin/env bash
# A long random-use run: tests/tst_randomuse.cpp's pupil doing anything at all,
# with the lesson's promises checked after every event, for EVENTS events
# (default 100000, about a minute) from SEED (default: a fresh one, printed).
# A failure prints its seed and the count that replays it exactly.
#   scripts/random-use.sh [EVENTS [SEED]]     BUILD=DIR picks the build (default build/tests;
#                                             build/sanitize, as scripts/test.sh makes it, runs it under ASan and UBSan)
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-100000}"
seed="${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
build="${BUILD:-build/tests}"

scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLESSON_WERROR=ON >/dev/null
fi
cmake --build "$build" --target tst_randomuse -j "$(nproc)" >/dev/null

# Used by a sanitizer build only, as in scripts/test.sh.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
echo "random use: $events events from seed $seed"
RANDOM_USE_SEED="$seed" RANDOM_USE_EVENTS="$events" QT_QPA_PLATFORM=offscreen \
    "$build/tests/tst_randomuse" -maxwarnings 0 2>&1 | grep -v 'propagateSizeHints'
