# shellcheck shell=bash
# Sourced by the scripts that need a real X server (the AT-SPI check, the
# package check, the benchmark, the screenshot aid). start_xvfb SIZE starts
# Xvfb on a free display and returns once the server answers, with DISPLAY
# exported and XVFB_PID set; stop_xvfb ends it and waits until it is gone. An
# X server resets itself each time its last client leaves, and refuses
# connections while it does: with short-lived clients (xdpyinfo, dbus-launch)
# coming and going before the program starts, the program could meet a server
# in the middle of a reset. Hence -noreset.
# start_openbox starts the window manager on that display and returns once it
# manages the screen (openbox runs its --startup command then): a window shown
# before that is neither full screen nor focused.
# A script that starts more beside the server adds their ids to started_pids
# and sets "trap stop_started EXIT", which ends them and then the server.

XVFB_PID=""
started_pids=()

start_xvfb() {
    local size="$1" fifo number
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    if ! read -r -t 10 number <"$fifo"; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=""
}

start_openbox() {
    local ready
    ready="$(mktemp -d)" || return 1
    openbox --startup "touch $ready/up" >/dev/null 2>&1 &
    started_pids+=($!)
    for _ in $(seq 100); do
        if [ -e "$ready/up" ]; then
            rm -rf "$ready"
            return 0
        fi
        sleep 0.05
    done
    rm -rf "$ready"
    echo "openbox on $DISPLAY did not start" >&2
    return 1
}

stop_started() {
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
}
