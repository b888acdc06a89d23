#!/usr/bin/env bash
# Developer aid: starts the program under Xvfb with a window manager and saves
# screenshots. Usage: scripts/screenshot.sh OUT_DIR WIDTHxHEIGHT [xdotool steps...]
# APP_LANG sets the program's locale (e.g. uk_UA.UTF-8) without changing xdotool's;
# LESSON_BINARY names another build of the program (default build/release/economics).
# Each step is either "shot NAME", "sleep SECONDS" or an xdotool command line.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 OUT_DIR WIDTHxHEIGHT [steps...]" >&2; exit 2; }
# Paths given by the caller are the caller's, before the cd to the root.
out="$(realpath -m "$1")"; size="$2"; shift 2
bin="$(realpath -m "${LESSON_BINARY:-$(dirname "$0")/../build/release/economics}")"
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb x11-utils openbox xdotool imagemagick
if [ -z "${LESSON_BINARY:-}" ] && [ ! -x "$bin" ]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release --target economics -j "$(nproc)" >/dev/null
fi
[ -x "$bin" ] || { echo "screenshot: no program at $bin" >&2; exit 1; }
mkdir -p "$out"

# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
trap stop_started EXIT

start_xvfb "$size" || { echo "screenshot: no X server" >&2; exit 1; }
start_openbox || { echo "screenshot: no window manager" >&2; exit 1; }

unset QT_QPA_PLATFORM
LANG="${APP_LANG:-${LANG:-C.UTF-8}}" "$bin" &
app=$!
started_pids+=("$app")
# Returns once the program's window is mapped.
timeout 20 xdotool search --sync --onlyvisible --pid "$app" >/dev/null \
    || { echo "screenshot: the program shows no window" >&2; exit 1; }
for step in "$@"; do
    case "$step" in
        shot\ *) import -window root "$out/${step#shot }.png" ;;
        sleep\ *) sleep "${step#sleep }" ;;
        *) read -ra words <<<"$step"; xdotool "${words[@]}" ;;
    esac
done
