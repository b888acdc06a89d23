#!/usr/bin/env bash
# Lists every function of the program (not of its tests) longer
# than LIMIT lines (default 60), longest first, as FILE:LINE, its length and
# its name, and fails when there is one. A function that runs past a screen of
# text reads better split by block: one function a problem, a panel, a step.
# The lengths are universal-ctags's, from a function's first line to its last.
# Usage: scripts/long-functions.sh [LIMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh universal-ctags
limit="${1:-60}"

long="$(git ls-files -z 'app/*' 'frame/*' 'exercises/*' 'results/*' 'ui/*' 'journal/*' 'bench/*' |
    grep -zE '\.(cpp|h)$' |
    xargs -0 ctags --languages=C++ --kinds-C++=f --fields=+ne -o - |
    awk -F '\t' -v limit="$limit" '{
        start = end = ""
        for (i = 4; i <= NF; i++) {
            if ($i ~ /^line:/) start = substr($i, 6)
            if ($i ~ /^end:/) end = substr($i, 5)
        }
        if (end != "" && end - start + 1 > limit) print end - start + 1 "\t" $2 ":" start "\t" $1
    }' | sort -rn)"
if [ -n "$long" ]; then
    echo "long functions: over $limit lines" >&2
    printf '%s\n' "$long" >&2
    exit 1
fi
echo "long functions: none over $limit lines"
