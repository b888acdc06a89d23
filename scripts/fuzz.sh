#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan too) and runs each
# for a bounded time. A target is tests/fuzz/NAME_fuzz.cpp; the program's
# sources it links, paths from the root, stand one a line in
# tests/fuzz/NAME_fuzz.sources; Qt Core and Qt Gui are linked to every target.
#   scripts/fuzz.sh [SECONDS [NAME...]]   default 15 s each, every target
# The inputs found so far are kept in build/fuzz/corpus/NAME and grow from run
# to run; an input that breaks a target is left in build/fuzz/NAME-crash-*.
# The runs start from one seed (FUZZ_SEED, 1 by default), so that a test run
# explores the same inputs on every machine of the same speed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
[ $# -gt 0 ] && shift
scripts/setup.sh clang-14 libclang-rt-14-dev pkg-config

out=build/fuzz
mkdir -p "$out"
if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for target in tests/fuzz/*_fuzz.cpp; do names+=("$(basename "$target" .cpp)"); done
fi

read -ra qt_flags <<<"$(pkg-config --cflags Qt6Core Qt6Gui)"
read -ra qt_libs <<<"$(pkg-config --libs Qt6Core Qt6Gui)"
# Qt is built with reduced relocations: code that uses it must be position independent.
# shellcheck disable=SC2054 # the commas belong to the options
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
    -I. -Itests/fuzz "${qt_flags[@]}")

build() {
    local name="$1" list="tests/fuzz/$1.sources" sources
    [ -f "$list" ] || { echo "fuzz: $name has no $list" >&2; return 1; }
    mapfile -t sources < <(grep -v '^[[:space:]]*\(#\|$\)' "$list")
    clang++-14 "${flags[@]}" "tests/fuzz/$name.cpp" "${sources[@]}" -o "$out/$name" "${qt_libs[@]}"
}
builds=()
for name in "${names[@]}"; do
    build "$name" &
    builds+=($!)
done
for pid in "${builds[@]}"; do wait "$pid"; done

for name in "${names[@]}"; do
    mkdir -p "$out/corpus/$name"
    log="$out/$name.log"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/$name" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/$name-" "$out/corpus/$name" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz: $name broke; the input is in $out/$name-crash-* (run $out/$name FILE to replay)" >&2
        exit 1
    fi
    echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" || echo finished)"
done
