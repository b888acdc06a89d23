#!/usr/bin/env bash
# Developer aid: starts the program under Xvfb with a window manager and saves
# screenshots. Usage: scripts/screenshot.sh OUT_DIR WIDTHxHEIGHT [xdotool steps...]
# APP_LANG sets the program's locale (e.g. uk_UA.UTF-8) without changing xdotool's.
# Each step is either "shot NAME", "sleep SECONDS" or an xdotool command line.
set -euo pipefail
out="$1"; size="$2"; shift 2
mkdir -p "$out"
bin="${LESSON_BINARY:-build/release/economics}"
display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
DISPLAY="$display" LANG="${APP_LANG:-${LANG:-C.UTF-8}}" "$bin" &
app=$!
sleep 1
for step in "$@"; do
    case "$step" in
        shot\ *) DISPLAY="$display" import -window root "$out/${step#shot }.png" ;;
        sleep\ *) sleep "${step#sleep }" ;;
        *) DISPLAY="$display" xdotool $step ;;
    esac
done
