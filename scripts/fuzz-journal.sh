#!/usr/bin/env bash
# Builds the journal reader's libFuzzer target with clang (ASan and UBSan) and
# runs it for a bounded time, from a seed corpus of real records and broken
# ones. Usage: scripts/fuzz-journal.sh [SECONDS] (20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-14 libclang-rt-14-dev pkg-config
seconds="${1:-20}"
out=build/fuzz-journal
mkdir -p "$out/corpus"

qt_flags="$(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)"
qt_libs="$(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets)"
sources=(tests/fuzz/journal_reader_fuzz.cpp journal/JournalRecord.cpp results/Grade.cpp app/NumberFormat.cpp
         frame/Marking.cpp ui/VbColour.cpp)
# shellcheck disable=SC2086 # the pkg-config flags are words
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. $qt_flags "${sources[@]}" $qt_libs -o "$out/journal_reader_fuzz"

# Seeds: a whole record and a few broken shapes of it.
cat >"$out/corpus/record.json" <<'JSON'
{"format": "economics-lesson-journal", "version": 1, "id": "0123456789abcdef0123456789abcdef",
 "finished": "2026-12-22T11:30:05+02:00", "computer": "pc07", "pupil": "Шевчук Оксана", "class": "10-А",
 "mode": "Тестування", "tasks": [{"correct": 4, "percent": 80, "seconds": 650},
 {"correct": 7, "percent": 77.78, "seconds": 760}, {"correct": 5, "percent": 100, "seconds": 810},
 {"correct": 1, "percent": 11.11, "seconds": 915}], "total": {"correct": 17, "percent": 60.71, "seconds": 3135},
 "grade": 7, "program": "1.0"}
JSON
printf '{"format": "economics-lesson-journal", "version": 2}' >"$out/corpus/later.json"
printf '[[[[' >"$out/corpus/nesting.json"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$out/journal_reader_fuzz" -max_total_time="$seconds" -max_len=70000 -timeout=5 \
    -artifact_prefix="$out/" "$out/corpus" 2>&1 | tail -n 5
