#!/usr/bin/env bash
# Checks what scripts/windows-package.sh built, under Wine: the whole test suite
# in the three locales, then on an X server with a window manager, as on a
# desktop, with Wine's own windows platform: the silent set-up over an older
# version, the start screen, one lesson per session, the command line, the MSI
# and each refusing beside the other, and that removing either leaves the drive
# as it was.
# Usage: scripts/windows-wine-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh wine wine64 xvfb x11-utils openbox imagemagick nsis msitools
# shellcheck source=scripts/windows-toolchain.sh
. scripts/windows-toolchain.sh
# shellcheck source=scripts/windows-nsis.sh
. scripts/windows-nsis.sh
# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
# The layout comparison with the design's picture (layout_difference, layout_limit).
# shellcheck source=scripts/layout.sh
. scripts/layout.sh

fail() { echo "windows check: $*" >&2; exit 1; }
[ -f "$app_build/windows/version.txt" ] || fail "nothing built in $app_build: run scripts/windows-package.sh first"
program_names
for package in "$out/$name-setup.exe" "$out/$name-x64.msi"; do
    [ -f "$package" ] || fail "no $package: run scripts/windows-package.sh first"
done

# What the cleanup removes; each is set just before the thing it names is made.
# The X server and the window manager are xdisplay.sh's, ended by stop_started.
wine_prefixes=()
cleanup() {
    local status=$? p
    [ -n "$nsis_lists" ] && rm -rf "$nsis_lists"
    for p in "${wine_prefixes[@]}"; do
        WINEPREFIX="$p" wineserver -k 2>/dev/null || true
    done
    stop_started
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM # so that the cleanup runs then too
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no questions about Mono and Gecko

# The teacher's view's two test programs pass every check under Wine and then,
# now and then, never end: unloading libstdc++ waits for ever on the MinGW
# threads runtime's key lock, which a thread that Wine ended at the process's
# exit still holds. Those two run alone, in the C locale (Wine has no uk_UA or
# de_DE here for their Cyrillic file names), and are judged by their closing
# line: a failed check fails, a hang after "0 failed" does not.
hangs_at_exit='^tst_journal_(view|items)(_.*)?$'
judge_by_totals() { # PREFIX TEST
    local output totals
    output="$(WINEPREFIX="$1" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen timeout 240 scripts/wine-run.sh \
        "$qt_prefix/bin" "${mingw_dirs[@]}" -- "$app_build/$2.exe" 2>&1 || true)"
    totals="$(grep -E '^Totals: [0-9]+ passed, [0-9]+ failed' <<<"$output" | tail -1)"
    if [ -z "$totals" ] || ! grep -q ' 0 failed' <<<"$totals"; then
        printf '%s\n' "$output" >&2
        fail "$2 under Wine: ${totals:-no closing line}"
    fi
    echo "$2 under Wine: $totals"
}

# The whole test suite, each test in the three locales, through scripts/wine-run.sh.
run_tests() {
    local started=$SECONDS tests_prefix="$out/wine-tests"
    rm -rf "$tests_prefix" "$tests_prefix.lock"
    wine_prefixes+=("$tests_prefix")
    # The wrapper makes the prefix on first use; made here, no test pays for it.
    WINEPREFIX="$tests_prefix" scripts/wine-run.sh -- cmd /c exit 0
    WINEPREFIX="$tests_prefix" ctest --test-dir "$app_build" --output-on-failure -j "$jobs" -E "$hangs_at_exit"
    for test in tst_journal_view tst_journal_items; do
        judge_by_totals "$tests_prefix" "$test"
    done
    WINEPREFIX="$tests_prefix" wineserver -k 2>/dev/null || true
    echo "The tests ran under Wine in $((SECONDS - started)) s"
}

# An X server with openbox ready on it, and a fresh Wine prefix for the installs.
start_desktop() {
    start_xvfb 1024x768 || fail "no X server"
    start_openbox || fail "no window manager"
    export WINEPREFIX="$out/wine-install"
    rm -rf "$WINEPREFIX"
    wine_prefixes+=("$WINEPREFIX")
    wineboot --init >/dev/null 2>&1
    wineserver -w
}

files_of() { (cd "$1" && find . -type f | sort); }
# What Wine itself writes as it goes (temporary files, its own caches) is left out.
drive_files() { files_of "$drive" | grep -Eiv '/(temp|inetcache|crashdumps)/' || true; }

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
install_setup_over_older() {
    local old="$out/old"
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
}

# The set-up program's shortcuts and its entry in "Apps & features".
check_setup_entries() {
    local desktop="$drive/users/Public/Desktop/$title.lnk" registry value
    [ -f "$desktop" ] || fail "no desktop shortcut $desktop"
    [ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
    [ -f "$journal_shortcut" ] || fail "no Start-menu shortcut $journal_shortcut"
    registry="$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')"
    for value in DisplayName DisplayVersion Publisher DisplayIcon QuietUninstallString EstimatedSize; do
        grep -q "^ *$value " <<<"$registry" || fail "the Apps & features entry has no $value"
    done
    grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$registry" ||
        fail "the Apps & features entry is not version $version"
}

check_setup_program() {
    install_setup_over_older
    check_setup_entries
    start_screen "$out/start-screen-setup.png"
    wineserver -k
    wineserver -w
    check_one_lesson
    check_command_line
    check_msi_refused_beside_setup "$msi" "$product_code"
    wine "$installed/uninstall.exe" /S
    wineserver -w
    [ ! -e "$installed" ] || fail "the uninstaller left $installed: $(files_of "$installed" | tr '\n' ' ')"
    wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the Apps & features entry"
    diff "$before" <(drive_files) >&2 || fail "after the uninstaller the drive holds other files than before"
}

# The MSI, as Group Policy installs it and removes it.
check_msi() {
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
}

run_tests
started=$SECONDS
start_desktop
drive="$WINEPREFIX/drive_c"
installed="$drive/Program Files/Economics Lesson"
shortcut_name="Microsoft/Windows/Start Menu/Programs/$title.lnk"
shortcut="$drive/ProgramData/$shortcut_name"
journal_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$journal_title.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\economics-lesson'
msi="$(winepath -w "$out/$name-x64.msi")"
product_code="$(msiinfo export "$out/$name-x64.msi" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')"
# shellcheck source=scripts/windows-install-checks.sh
. scripts/windows-install-checks.sh
before="$out/drive-before.txt"
drive_files >"$before"
check_setup_program
check_msi
echo "Set-up, start screen and removal under Wine checked in $((SECONDS - started)) s"
