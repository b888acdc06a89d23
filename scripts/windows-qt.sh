#!/usr/bin/env bash
# Makes sure the Qt for Windows the program builds against is in the cache
# (scripts/windows-toolchain.sh names it): when it is not, fetches Debian's own
# qt6-base source, cross-builds it with MinGW-w64 (about 12 minutes at -j 6)
# and installs it there, dropping builds of other stamps. One build at a time
# per machine: a second run waits on the lock and then finds it done.
# Usage: scripts/windows-qt.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh perl util-linux
# shellcheck source=scripts/windows-toolchain.sh
. scripts/windows-toolchain.sh

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# What the cleanup removes; each is set just before the thing it names is made.
src_entry=""
qt_work=""
cleanup() {
    local status=$?
    if [ -n "$src_entry" ]; then
        $sudo rm -f "$src_entry"
        # Drop the source lists the entry brought in, so apt is as it was.
        $sudo apt-get update -qq || true
    fi
    [ -n "$qt_work" ] && rm -rf "$qt_work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM # so that the cleanup runs then too

# The deb-src twin of the machine's own Debian entry: same mirror, suite and key.
debian_entry() {
    local suite="$1"
    awk -v suite="$suite" '
        function flush() {
            if (!done && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ")) {
                print uris; print signed; done = 1
            }
            types = suites = uris = signed = ""
        }
        FNR == 1 || /^[[:space:]]*$/ { flush() }
        /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types) }
        /^Suites:/ { suites = $0; sub(/^Suites:[[:space:]]*/, "", suites) }
        /^URIs:/ { uris = $0; sub(/^URIs:[[:space:]]*/, "", uris) }
        /^Signed-By:/ { signed = $0; sub(/^Signed-By:[[:space:]]*/, "", signed) }
        END { flush() }' /etc/apt/sources.list.d/*.sources 2>/dev/null
}

# Unpacks the source of the machine's qt6-base into $qt_work and sets qt_src to
# its folder; run in this shell, so that the cleanup knows the apt entry it adds.
qt_src=""
fetch_source() {
    local suite uris signed
    # shellcheck source=/dev/null
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    { read -r uris && read -r signed; } < <(debian_entry "$suite") || true
    uris="${uris:-http://deb.debian.org/debian}"
    signed="${signed:-/usr/share/keyrings/debian-archive-keyring.gpg}"
    src_entry=/etc/apt/sources.list.d/economics-lesson-qt-source.sources
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$uris" "$suite" "$signed" | $sudo tee "$src_entry" >/dev/null
    $sudo apt-get update -qq
    (cd "$qt_work" && apt-get source "qt6-base=$qt_version") >"$qt_work/source.log" 2>&1 ||
        { tail -n 20 "$qt_work/source.log" >&2; return 1; }
    $sudo rm -f "$src_entry"
    src_entry=""
    $sudo apt-get update -qq
    qt_src="$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
    [ -n "$qt_src" ] || { echo "windows-qt: no qt6-base source in $qt_work" >&2; return 1; }
}

build_qt() {
    local started=$SECONDS
    qt_work="$(mktemp -d "$cache/build.XXXXXX")"
    fetch_source

    echo "Cross-building Qt $qt_version for Windows into $qt_prefix (a few minutes)"
    cmake -S "$qt_src" -B "$qt_work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_flags[@]}" >"$qt_work/configure.log" 2>&1 ||
        { tail -n 40 "$qt_work/configure.log" >&2; return 1; }
    cmake --build "$qt_work/build" -j "$jobs" >"$qt_work/build.log" 2>&1 ||
        { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$qt_work/build.log" >&2; return 1; }
    cmake --install "$qt_work/build" --strip --prefix "$qt_work/prefix" >"$qt_work/install.log" 2>&1 ||
        { tail -n 20 "$qt_work/install.log" >&2; return 1; }
    printf '%s\n' "$stamp_text" >"$qt_work/prefix/economics-lesson-stamp.txt"
    # Older builds of other stamps are of no further use.
    find "$cache" -maxdepth 1 -name 'qt6-mingw-*' ! -name "qt6-mingw-$stamp" -exec rm -rf {} +
    mv "$qt_work/prefix" "$qt_prefix"
    rm -rf "$qt_work"
    qt_work=""
    echo "Qt for Windows built in $((SECONDS - started)) s"
}

mkdir -p "$cache"
exec 9>"$cache/qt6-mingw.lock"
flock 9
if [ -f "$qt_stamp_file" ]; then
    echo "Qt for Windows: cached in $qt_prefix"
else
    build_qt
fi
