#!/usr/bin/env bash
# CTest's emulator for the Windows build of the tests: runs a Windows program
# under Wine, headless, with the environment a Qt test expects.
# Usage: scripts/wine-run.sh DLL_DIR... -- PROGRAM [ARGS...]
# DLL_DIR are Linux folders holding DLLs the program loads (Qt's bin, the MinGW
# runtime). The Wine prefix is $WINEPREFIX, by default build/windows/wine-tests,
# made on first use.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

windows_path() { # a Linux path as Wine's drive Z: shows it
    local path
    path="$(cd "$1" && pwd)"
    printf 'Z:%s' "${path//\//\\}"
}

dll_path=""
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    dll_path+="$(windows_path "$1");"
    shift
done
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: $0 DLL_DIR... -- PROGRAM [ARGS...]" >&2; exit 2; }

# Wine hands no QT_ variable to a Windows program, but passes WINEQT_X as QT_X.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Qt Test writes through OutputDebugString unless told otherwise.
export WINEQT_FORCE_STDERR_LOGGING=1
# The offscreen platform on Windows finds fonts only in this folder.
export WINEQT_QPA_FONTDIR
WINEQT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/liberation2)"

export WINEPATH="$dll_path"
export WINEPREFIX="${WINEPREFIX:-$root/build/windows/wine-tests}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no questions about Mono and Gecko
# The tests are headless: no X display for this prefix's Wine session.
unset DISPLAY WAYLAND_DISPLAY

# A prefix is ready once wineboot has finished with it; until then its files
# are there but half written. Parallel tests wait for the one that makes it.
ready="$WINEPREFIX/.economics-lesson-ready"
if [ ! -f "$ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    if [ ! -f "$ready" ]; then
        wineboot --init >/dev/null 2>&1
        wineserver -w
        touch "$ready"
    fi
    exec 8>&-
fi
exec wine "$@"
