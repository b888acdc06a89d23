#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# headless; checks every screen over the AT-SPI bus, runs the benchmark once and
# checks the Debian package and the Windows build under Wine; then runs the
# tests again in a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh hunspell hunspell-uk qt6-base-private-dev
# The scripts themselves, before anything runs them.
scripts/setup.sh shellcheck
shellcheck scripts/*.sh .ci/run
# Leaf headers, which every screen may include: none of them includes a header of the program.
if grep -n '^#include "' app/ScreenId.h app/Module1.h app/NumberFormat.h; then
    echo "test: a leaf header includes a header of the program" >&2; exit 1
fi
# The code's shape: every source as clang-format writes it (tests/.clang-format
# keeps the _data() rows as tables; scripts/format-tests.sh formats the tests).
scripts/setup.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
# And no function of the program runs past a screen of text.
scripts/long-functions.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=Debug -DLESSON_WERROR=ON >/dev/null
cmake --build build/tests -j "$jobs"
ctest --test-dir build/tests --output-on-failure -j "$jobs"
# The same program over a real screen-reader bus (about ten seconds).
scripts/atspi-check.sh build/tests/economics
# And under Debian's own screen reader, Orca, driven by keys (about ninety seconds).
scripts/orca-check.sh build/tests/economics

# The benchmark, once and briefly, on a display of its own: this checks that it
# still measures, not how fast anything is (shared machines are too noisy).
scripts/bench.sh --smoke build/tests

# The calculator's reading, the problems' marking and the journal's reader under libFuzzer (clang), 15 s each.
scripts/fuzz.sh 15

# The Debian package: its validators, lintian, and the unpacked program on a real X server.
scripts/package-check.sh

# Windows: cross-built, its tests, set-up program and MSI under Wine (scripts/windows.sh).
scripts/windows.sh --check

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DLESSON_WERROR=ON -DLESSON_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
