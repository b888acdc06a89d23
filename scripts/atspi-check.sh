#!/usr/bin/env bash
# Checks the program against a real screen-reader bus: under Xvfb, with a D-Bus
# session and at-spi2-core's accessibility bus of its own, it starts the program
# and lets scripts/atspi_check.py walk each screen's accessible tree.
# Usage: scripts/atspi-check.sh [PROGRAM]   (default: the release build, made if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb x11-utils dbus-x11 at-spi2-core python3-pyatspi
bin="${1:-build/release/economics}"
if [ ! -x "$bin" ]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release --target economics -j "$(nproc)"
    bin=build/release/economics
fi

# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
trap stop_started EXIT

start_xvfb 1024x768 || { echo "atspi-check: no X server"; exit 1; }

# A fresh machine may have no D-Bus machine id yet, without which no session bus starts.
if [ ! -s /etc/machine-id ] && [ ! -s /var/lib/dbus/machine-id ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo dbus-uuidgen --ensure
fi
eval "$(dbus-launch --sh-syntax)"
# Only what this script started: a DBUS_SESSION_BUS_PID inherited from the
# caller's desktop names the caller's own bus.
started_pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
started_pids+=($!)

# Each study mode makes its screens at other moments: a run of the program for each.
for mode in learning testing; do
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$bin" >/dev/null 2>&1 &
    program=$!
    started_pids+=("$program")
    # Debian's own python, the one that sees python3-pyatspi.
    timeout 120 /usr/bin/python3 scripts/atspi_check.py "$mode"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
done
