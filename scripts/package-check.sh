#!/usr/bin/env bash
# Builds the Debian package and checks it as a classroom machine would meet it:
# the desktop entry and AppStream data validate, lintian finds nothing to
# complain of, and the program unpacked from the package starts, stays up and
# draws the start screen that the AppStream data shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev librsvg2-bin desktop-file-utils appstream lintian file \
    xvfb openbox xdotool x11-utils imagemagick
scripts/package.sh >/dev/null
# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
# shellcheck source=scripts/layout.sh
. scripts/layout.sh

fail() { echo "package check: $*" >&2; exit 1; }
unset QT_QPA_PLATFORM # chosen below for each run of the program
deb="$(ls build/package/*.deb)"
# The lesson's own entry; the teacher's "Журнал уроку" entry beside it is validated too.
desktop="$(find packaging -maxdepth 1 -name '*.desktop' ! -name '*.journal.desktop')"
id="$(basename "$desktop" .desktop)"
exec_name="$(sed -n 's/^Exec=//p' "$desktop")"
# How long the program must stay up by itself to count as started.
stay_up=2s
# The program running under X, once check_start_screen starts it.
app=""

# The package unpacks here; the X server and what runs on it are xdisplay.sh's.
root=""
cleanup() {
    stop_started
    [ -n "$root" ] && rm -rf "$root"
}
trap cleanup EXIT
root="$(mktemp -d)"

# Succeeds when PROGRAM is still running after $stay_up (timeout then ends it
# with 124); a program that ends by itself in that time, however, fails.
stays_up() {
    local status=0
    timeout "$stay_up" "$@" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ]
}

validate_metadata() {
    desktop-file-validate packaging/*.desktop
    appstreamcli validate --no-net --pedantic "packaging/$id.metainfo.xml"
    lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
}

# The metainfo, its desktop entry and the icon find each other once installed.
check_unpacked_tree() {
    local size kind
    dpkg -x "$deb" "$root"
    appstreamcli validate-tree --no-net "$root"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
    [ -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
    for size in 16 22 24 32 48 64 128 256; do
        kind="$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")"
        [[ "$kind" == "PNG image data, $size x $size,"* ]] || fail "no $size px icon: $kind"
    done
}

# A real X server with a window manager, so that the window is shown full screen
# as on a desktop. The opening animation plays for several seconds; the start
# screen then stays still. It must match docs/start-screen.png in layout
# (scripts/layout.sh), so that another FreeType or fontconfig, which draws the
# edges of glyphs a little otherwise, passes while a caption that wraps or moves
# fails; how many pixels differ exactly is told, not judged.
check_start_screen() {
    local seen=build/package/start-screen.png green pixels
    start_xvfb 1024x768 || fail "no X server"
    start_openbox || fail "no window manager"
    LANG=C.UTF-8 "$program" >/dev/null 2>&1 &
    app=$!
    started_pids+=("$app")
    for _ in $(seq 40); do
        sleep 0.5
        kill -0 "$app" 2>/dev/null || fail "the unpacked program ended by itself under X"
        import -window root "$seen"
        layout_matches "$seen" docs/start-screen.png && break
    done
    if ! layout_matches "$seen" docs/start-screen.png; then
        green="$(convert "$seen" -fill white -opaque '#00FF00' -fill black +opaque white -format '%[fx:mean>0.5]' info:)"
        [ "$green" = 1 ] || fail "the unpacked program did not draw its green start screen (see $seen)"
        fail "the start screen differs in layout from docs/start-screen.png, which the AppStream data shows," \
             "in $(layout_difference "$seen" docs/start-screen.png) % of its 8x8 blocks (at most $layout_limit %);" \
             "if the change is meant, look at $seen and copy it over docs/start-screen.png"
    fi
    pixels="$(compare -metric AE "$seen" docs/start-screen.png null: 2>&1 || true)"
    echo "package check: start screen within $(layout_difference "$seen" docs/start-screen.png) % of 8x8 blocks" \
         "of docs/start-screen.png in layout (at most $layout_limit %); $pixels pixels differ exactly"
}

# The desktop matches the running window to its menu entry by the window's class on X11.
check_window_class() {
    local class classes window
    class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
    classes="$(for window in $(xdotool search --pid "$app"); do xprop -id "$window" WM_CLASS; done)"
    grep -q "\"$class\"\$" <<<"$classes" || fail "no window of the program has the class $class of its desktop entry"
}

# On CI's throwaway machine, the round trip a school makes: apt installs the package
# with what it depends on, the installed program starts, and apt removes every file.
check_apt_round_trip() {
    local name files left
    name="$(dpkg-deb -f "$deb" Package)"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "./$deb" >/dev/null
    files="$(dpkg -L "$name" | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)"
    [ -n "$files" ] || fail "apt installed $name without files"
    QT_QPA_PLATFORM=offscreen stays_up "/usr/bin/$exec_name" || fail "the installed program ended by itself"
    apt-get remove -y -qq "$name" >/dev/null
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed' && fail "apt did not remove $name"
    left="$(for f in $files; do if [ -e "$f" ]; then echo "$f"; fi; done)"
    [ -z "$left" ] || fail "apt remove left files behind: $left"
    echo "package check: apt installs, starts and removes $name cleanly"
}

validate_metadata
check_unpacked_tree
program="$root/usr/bin/$exec_name"
QT_QPA_PLATFORM=offscreen stays_up "$program" ||
    fail "the unpacked program ended by itself on the offscreen platform"
check_start_screen
check_window_class
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ] && ! dpkg-query -W "$(dpkg-deb -f "$deb" Package)" >/dev/null 2>&1; then
    check_apt_round_trip
fi
echo "package check: $deb is sound"
