#!/usr/bin/env bash
# Builds the program for 64-bit Windows on this Debian machine and packs it:
#   build/windows/economics-lesson-<version>-setup.exe   (NSIS, per-machine)
#   build/windows/economics-lesson-<version>-x64.msi     (for Group Policy)
#   build/windows/economics-lesson-<version>-win64.zip   (runs without installing)
# Qt for Windows is cross-built once from Debian's own qt6-base source and kept in
# a machine-local cache outside the work tree; it is rebuilt when Debian's
# qt6-base version, the flags below or the toolchain file change.
#
# Usage: scripts/windows.sh            build the three files
#        scripts/windows.sh --check    and test them under Wine: the whole test
#                                      suite, the staged folder's imports, the
#                                      silent set-up, the start screen, the MSI,
#                                      each refusing beside the other, the
#                                      command line and one lesson per session
#        scripts/windows.sh --qt       only make sure the cached Qt is there
# LESSON_JOBS sets the build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
case "$mode" in
    "" | --check | --qt) ;;
    *) echo "usage: $0 [--check|--qt]" >&2; exit 2 ;;
esac

scripts/setup.sh g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools dpkg-dev \
    ninja-build perl util-linux
jobs="${LESSON_JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
out="$PWD/build/windows"
mkdir -p "$out"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# What the cleanup removes; each is set just before the thing it names is made.
src_entry=""
qt_work=""
wine_prefixes=()
pids=()
xvfb_started=""
cleanup() {
    local status=$?
    if [ -n "$src_entry" ]; then
        $sudo rm -f "$src_entry"
        # Drop the source lists the entry brought in, so apt is as it was.
        $sudo apt-get update -qq || true
    fi
    [ -n "$qt_work" ] && rm -rf "$qt_work"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for p in "${wine_prefixes[@]}"; do
        WINEPREFIX="$p" wineserver -k 2>/dev/null || true
    done
    [ -n "$xvfb_started" ] && stop_xvfb
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM # so that the cleanup runs then too

# ---------------------------------------------------------------- Qt for Windows
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF # the dfsg source has no wintab header
    -DINPUT_opengl=no
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=ON
    -DFEATURE_testlib=ON
)
stamp_text="qt6-base $qt_version
$("$triple-g++-posix" --version | head -n 1)
${qt_flags[*]}
$(sha256sum <"$toolchain")"
stamp="$(sha256sum <<<"$stamp_text" | cut -c 1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/economics-lesson"
qt_prefix="$cache/qt6-mingw-$stamp"
mkdir -p "$cache"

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

build_qt() {
    local suite uris signed src started
    started=$SECONDS
    # shellcheck source=/dev/null
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    { read -r uris && read -r signed; } < <(debian_entry "$suite") || true
    uris="${uris:-http://deb.debian.org/debian}"
    signed="${signed:-/usr/share/keyrings/debian-archive-keyring.gpg}"

    qt_work="$(mktemp -d "$cache/build.XXXXXX")"
    src_entry=/etc/apt/sources.list.d/economics-lesson-qt-source.sources
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$uris" "$suite" "$signed" | $sudo tee "$src_entry" >/dev/null
    $sudo apt-get update -qq
    (cd "$qt_work" && apt-get source "qt6-base=$qt_version") >"$qt_work/source.log" 2>&1 ||
        { tail -n 20 "$qt_work/source.log" >&2; return 1; }
    $sudo rm -f "$src_entry"
    src_entry=""
    $sudo apt-get update -qq
    src="$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"

    echo "Cross-building Qt $qt_version for Windows into $qt_prefix (a few minutes)"
    cmake -S "$src" -B "$qt_work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_flags[@]}" >"$qt_work/configure.log" 2>&1 ||
        { tail -n 40 "$qt_work/configure.log" >&2; return 1; }
    cmake --build "$qt_work/build" -j "$jobs" >"$qt_work/build.log" 2>&1 ||
        { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$qt_work/build.log" >&2; return 1; }
    cmake --install "$qt_work/build" --strip --prefix "$qt_work/prefix" >"$qt_work/install.log" 2>&1
    printf '%s\n' "$stamp_text" >"$qt_work/prefix/economics-lesson-stamp.txt"
    # Older builds of other stamps are of no further use.
    find "$cache" -maxdepth 1 -name 'qt6-mingw-*' ! -name "qt6-mingw-$stamp" -exec rm -rf {} +
    mv "$qt_work/prefix" "$qt_prefix"
    rm -rf "$qt_work"
    qt_work=""
    echo "Qt for Windows built in $((SECONDS - started)) s"
}

# One build at a time per machine; a second run waits and then finds it done.
exec 9>"$cache/qt6-mingw.lock"
flock 9
if [ -f "$qt_prefix/economics-lesson-stamp.txt" ]; then
    echo "Qt for Windows: cached in $qt_prefix"
else
    build_qt
fi
flock -u 9
[ "$mode" = --qt ] && exit 0

# ---------------------------------------------------------------- the program
scripts/setup.sh librsvg2-bin icoutils nsis wixl msitools zip qt6-translations-l10n
mingw_dirs=("/usr/lib/gcc/$triple/$("$triple-g++-posix" -dumpversion)" "/usr/$triple/lib")
app_build="$out/app"
started=$SECONDS
cmake -S . -B "$app_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DLESSON_WERROR=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh;$qt_prefix/bin;${mingw_dirs[0]};${mingw_dirs[1]};--" \
    >"$out/configure.log" 2>&1 || { tail -n 40 "$out/configure.log" >&2; exit 1; }
cmake --build "$app_build" -j "$jobs"
echo "The program and its tests cross-built in $((SECONDS - started)) s"
version="$(cat "$app_build/windows/version.txt")"
name="economics-lesson-$version"

# ---------------------------------------------------------------- the folder
# The DLLs Windows itself provides on 10 and 11, 64-bit; anything else the
# program or a DLL imports must be in the folder.
declare -A windows_dll=()
for dll in advapi32 authz comctl32 comdlg32 d2d1 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32 \
    imm32 kernel32 msvcrt mpr netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 \
    userenv uxtheme version winmm ws2_32 wtsapi32; do
    windows_dll[$dll.dll]=1
done
windows_dll[winspool.drv]=1
imports() { # the DLL names a Windows executable or DLL imports, in lower case
    "$triple-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]'
}
is_windows_dll() {
    [[ -n "${windows_dll[$1]:-}" || "$1" == api-ms-win-* || "$1" == ext-ms-win-* ]]
}
# Windows looks for a DLL beside the program, whichever folder imports it.
shipped() { [ -n "$(find "$stage" -maxdepth 1 -iname "$1")" ]; }

stage_root="$out/stage"
stage="$stage_root/$name"
rm -rf "$stage_root"
mkdir -p "$stage/platforms"
cp "$app_build/economics.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp LICENSE "$stage/COPYING.txt"
# Qt's own texts (a text box's menu, the file and print dialogs) in Ukrainian;
# a .qm file is the same on every platform, so Debian's serves.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_uk.qm "$stage/translations/"
"$triple-strip" --strip-unneeded "$stage/economics.exe"
# Each DLL the folder imports from Qt or the MinGW runtime is copied in, and then
# what that DLL imports, until nothing new comes in.
queue=("$stage/economics.exe" "$stage/platforms/qwindows.dll")
while [ ${#queue[@]} -gt 0 ]; do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    for dll in $(imports "$file"); do
        shipped "$dll" && continue
        is_windows_dll "$dll" && continue
        for dir in "$qt_prefix/bin" "${mingw_dirs[@]}"; do
            found="$(find "$dir" -maxdepth 1 -iname "$dll" | head -n 1)"
            if [ -n "$found" ]; then
                cp "$found" "$stage/"
                # The MinGW runtime comes with its symbols (libstdc++ is 23 MB so).
                "$triple-strip" --strip-unneeded "$stage/$(basename "$found")"
                queue+=("$stage/$(basename "$found")")
                break
            fi
        done
    done
done
# The check: every import of every executable and DLL in the folder is in the
# folder or is Windows's own.
unmet=()
while IFS= read -r -d '' file; do
    for dll in $(imports "$file"); do
        shipped "$dll" || is_windows_dll "$dll" || unmet+=("${file#"$stage/"} imports $dll")
    done
done < <(find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
if [ ${#unmet[@]} -gt 0 ]; then
    printf 'windows: %s, neither shipped nor part of Windows\n' "${unmet[@]}" >&2
    exit 1
fi
echo "The folder: $(find "$stage" -type f | wc -l) files, $(du -sh "$stage" | cut -f 1)"

# ---------------------------------------------------------------- the packages
rm -f "$out"/economics-lesson-*-setup.exe "$out"/economics-lesson-*-x64.msi "$out"/economics-lesson-*-win64.zip
(cd "$stage_root" && zip -qrX "$out/$name-win64.zip" "$name")

# NSIS: the install and uninstall lists of a folder's files, deepest folders removed last.
nsis="$app_build/windows"
nsis_setup() { # STAGED_FOLDER SETUP.EXE [makensis options]
    local folder="$1" setup="$2" lists
    shift 2
    lists="$(mktemp -d "$out/nsis.XXXXXX")"
    (cd "$folder" && find . -type d | sort) | while read -r dir; do
        d="${dir#.}"
        echo "SetOutPath \"\$INSTDIR${d//\//\\}\""
        find "$folder$d" -maxdepth 1 -type f -printf "File \"$folder$d/%f\"\n" | sort
    done >"$lists/install-files.nsh"
    echo "SetOutPath \"\$INSTDIR\"" >>"$lists/install-files.nsh"
    {
        (cd "$folder" && find . -type f | sort) | while read -r f; do
            f="${f#./}"
            echo "Delete \"\$INSTDIR\\${f//\//\\}\""
        done
        (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
            d="${d#./}"
            echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
        done
    } >"$lists/uninstall-files.nsh"
    (cd "$nsis" && makensis -V2 -INPUTCHARSET UTF8 -DOUTFILE="$setup" -DLISTS="$lists" \
        -DSIZE_KB="$(du -sk "$folder" | cut -f 1)" "$@" setup.nsi)
    rm -rf "$lists"
}
nsis_setup "$stage" "$out/$name-setup.exe"

# wixl: the components from wixl-heat over the same folder.
(cd "$stage_root" && find "$name" -type f | sort) |
    wixl-heat --prefix "$name/" --directory-ref INSTALLDIR --component-group Files \
        --var var.Stage --win64 >"$nsis/files.wxs"
# wixl takes paths relative to the folder it runs in.
(cd "$nsis" && wixl --arch x64 -D Stage="$(realpath --relative-to=. "$stage")" -D Win64=yes \
    -o "$out/$name-x64.msi" economics.wxs files.wxs)
title="$(cat content/program-title.txt)"
journal_title="Журнал уроку"
# shellcheck source=scripts/windows-msi.sh
. scripts/windows-msi.sh
msi_in_ukrainian "$out/$name-x64.msi" "$nsis" "$title" "$journal_title"
ls -l "$out/$name-setup.exe" "$out/$name-x64.msi" "$out/$name-win64.zip"
[ "$mode" = --check ] || exit 0

# ---------------------------------------------------------------- under Wine
scripts/setup.sh wine wine64 xvfb x11-utils openbox imagemagick
fail() { echo "windows check: $*" >&2; exit 1; }
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no questions about Mono and Gecko

# The whole test suite, each test in the three locales, through scripts/wine-run.sh.
started=$SECONDS
tests_prefix="$out/wine-tests"
rm -rf "$tests_prefix" "$tests_prefix.lock"
wine_prefixes+=("$tests_prefix")
# The wrapper makes the prefix on first use; made here, no test pays for it.
WINEPREFIX="$tests_prefix" scripts/wine-run.sh -- cmd /c exit 0
WINEPREFIX="$tests_prefix" ctest --test-dir "$app_build" --output-on-failure -j "$jobs"
WINEPREFIX="$tests_prefix" wineserver -k 2>/dev/null || true
echo "The tests ran under Wine in $((SECONDS - started)) s"

# From here on Wine draws on an X server, as on a desktop, with Wine's own
# windows platform: the set-up programs and the installed program.
started=$SECONDS
# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
xvfb_started=1
start_xvfb 1024x768 || fail "no X server"
openbox >/dev/null 2>&1 &
pids+=($!)
export WINEPREFIX="$out/wine-install"
rm -rf "$WINEPREFIX"
wine_prefixes+=("$WINEPREFIX")
wineboot --init >/dev/null 2>&1
wineserver -w

drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Economics Lesson"
shortcut_name="Microsoft/Windows/Start Menu/Programs/$(cat content/program-title.txt).lnk"
shortcut="$drive/ProgramData/$shortcut_name"
journal_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$journal_title.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\economics-lesson'
files_of() { (cd "$1" && find . -type f | sort); }
# What Wine itself writes as it goes (temporary files, its own caches) is left out.
drive_files() { files_of "$drive" | grep -Eiv '/(temp|inetcache|crashdumps)/' || true; }

# The layout comparison with the design's picture (layout_difference, layout_limit).
# shellcheck source=scripts/layout.sh
. scripts/layout.sh

# Starts the installed program from its Start-menu shortcut and waits for the
# start screen; it must match docs/start-screen.png in layout.
start_screen() {
    local shot="$1" diff=""
    wine start /unix "$shortcut" >/dev/null 2>&1
    # The opening animation plays for several seconds; the start screen then stays still.
    for _ in $(seq 60); do
        sleep 0.5
        import -window root "$shot"
        diff="$(layout_difference "$shot" docs/start-screen.png)"
        awk -v d="$diff" -v l="$layout_limit" 'BEGIN { exit !(d <= l) }' && break
    done
    echo "start screen under Wine: $diff % of its 8x8 blocks differ in layout from docs/start-screen.png (at most $layout_limit %)"
    awk -v d="$diff" -v l="$layout_limit" 'BEGIN { exit !(d <= l) }' ||
        fail "the start screen under Wine differs from docs/start-screen.png (see $shot)"
}

# The set-up program, silently, as an administrator does for a whole room: first
# an older version with a file the newer one no longer has, then this one over it.
before="$out/drive-before.txt"
drive_files >"$before"
old="$out/old"
rm -rf "$old"
cp -r "$stage" "$old"
echo "Dropped in a later version." >"$old/old-notes.txt"
nsis_setup "$old" "$out/old-setup.exe" -DVERSION=0.9
wine "$out/old-setup.exe" /S
wineserver -w
[ -f "$installed/old-notes.txt" ] || fail "the older set-up program did not install"
wine "$out/$name-setup.exe" /S
wineserver -w
rm -rf "$old" "$out/old-setup.exe"
[ ! -e "$installed/old-notes.txt" ] || fail "installing over an older version left its files"
[ -f "$installed/economics.exe" ] || fail "the set-up program did not install economics.exe"
diff <(files_of "$stage") <(files_of "$installed" | grep -vx './uninstall.exe') >&2 ||
    fail "the set-up program installed other files than the folder holds"
desktop="$drive/users/Public/Desktop/$(cat content/program-title.txt).lnk"
[ -f "$desktop" ] || fail "no desktop shortcut $desktop"
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
[ -f "$journal_shortcut" ] || fail "no Start-menu shortcut $journal_shortcut"
registry="$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')"
for value in DisplayName DisplayVersion Publisher DisplayIcon QuietUninstallString EstimatedSize; do
    grep -q "^ *$value " <<<"$registry" || fail "the Apps & features entry has no $value"
done
grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$registry" || fail "the Apps & features entry is not version $version"
start_screen "$out/start-screen-setup.png"
wineserver -k
wineserver -w
# shellcheck source=scripts/windows-install-checks.sh
. scripts/windows-install-checks.sh
check_one_lesson
check_command_line
msi="$(winepath -w "$out/$name-x64.msi")"
product_code="$(msiinfo export "$out/$name-x64.msi" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')"
check_msi_refused_beside_setup "$msi" "$product_code"
wine "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $installed: $(files_of "$installed" | tr '\n' ' ')"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the Apps & features entry"
diff "$before" <(drive_files) >&2 || fail "after the uninstaller the drive holds other files than before"

# The MSI, as Group Policy installs it and removes it.
wine msiexec /i "$msi" /qn
wineserver -w
diff <(files_of "$stage") <(files_of "$installed") >&2 || fail "the MSI installed other files than the folder holds"
msi_desktop_shortcut >/dev/null || fail "the MSI made no desktop shortcut"
check_msi_entry "$product_code"
check_setup_refused_beside_msi "$out/$name-setup.exe"
# Windows puts the shortcut of a per-machine MSI (ALLUSERS=1) in the common
# Start menu; Wine's msiexec puts it in the user's.
if [ ! -f "$shortcut" ]; then
    shortcut="$(echo "$drive"/users/*/AppData/Roaming/"$shortcut_name")"
    [ -f "$shortcut" ] || fail "the MSI made no Start-menu shortcut"
fi
start_screen "$out/start-screen-msi.png"
wineserver -k
wine msiexec /x "$msi" /qn
wineserver -w
[ ! -e "$installed" ] || fail "removing the MSI left $installed"
[ ! -e "$shortcut" ] || fail "removing the MSI left the shortcut"
msi_desktop_shortcut >/dev/null && fail "removing the MSI left the desktop shortcut"
# DESKTOP_SHORTCUT=0 leaves the desktop alone, and only the desktop.
wine msiexec /i "$msi" /qn DESKTOP_SHORTCUT=0
wineserver -w
[ -f "$shortcut" ] || fail "the MSI with DESKTOP_SHORTCUT=0 made no Start-menu shortcut"
msi_desktop_shortcut >/dev/null && fail "the MSI with DESKTOP_SHORTCUT=0 made a desktop shortcut"
wine msiexec /x "$msi" /qn
wineserver -w
[ ! -e "$installed" ] || fail "removing the MSI again left $installed"
diff "$before" <(drive_files) >&2 || fail "after removing the MSI the drive holds other files than before"
echo "Set-up, start screen and removal under Wine checked in $((SECONDS - started)) s"
