#!/usr/bin/env bash
# Formats test sources in the code's shape: every run of Qt Test table rows
# (QTest::addRow / QTest::newRow statements) is first wrapped in
# "// clang-format off" / "// clang-format on", so that the rows stay one to a
# line, then clang-format applies tests/.clang-format. Runs already wrapped are
# left as they are, so the script can run again on formatted files.
# Usage: scripts/format-tests.sh [FILE...]   (default: every file in tests/)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format

if [ "$#" -eq 0 ]; then
    mapfile -t files < <(git ls-files 'tests/*.cpp' 'tests/*.h')
else
    files=("$@")
fi

for file in "${files[@]}"; do
    wrapped="$(mktemp)"
    awk '
        function indent(line) { match(line, /^[ \t]*/); return substr(line, 1, RLENGTH) }
        function flush() { if (haveHeld) print held; haveHeld = 0 }
        # A row inside a loop or condition without braces: the markers go around its header too.
        function header(line) { return line ~ /^[ \t]*(for|if|while) *\(.*\)[ \t]*$/ || line ~ /^[ \t]*else[ \t]*$/ }
        /^[ \t]*\/\/ clang-format off/ { flush(); kept = 1 }
        kept { print; if ($0 ~ /^[ \t]*\/\/ clang-format on/) kept = 0; next }
        /^[ \t]*QTest::(addRow|newRow)\(/ {
            if (!inRows) {
                start = haveHeld && header(held) ? held : $0
                pad = indent(start)
                if (haveHeld && !header(held)) flush()
                print pad "// clang-format off"
                inRows = 1
            }
            flush()
            print
            while ($0 !~ /;[ \t]*(\/\/.*)?$/ && (getline) > 0) print
            next
        }
        inRows && header($0) { flush(); held = $0; haveHeld = 1; next }
        inRows { flush(); print pad "// clang-format on"; inRows = 0 }
        { flush(); held = $0; haveHeld = 1 }
        END { flush(); if (inRows) print pad "// clang-format on" }
' "$file" >"$wrapped"
    cat "$wrapped" >"$file"
    rm -f "$wrapped"
    clang-format -i "$file"
done
