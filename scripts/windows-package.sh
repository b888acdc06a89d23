#!/usr/bin/env bash
# Cross-builds the program and its tests for 64-bit Windows against the cached
# Qt (scripts/windows-qt.sh makes it), stages the folder the program runs from
# and packs it:
#   build/windows/economics-lesson-<version>-setup.exe   (NSIS, per-machine)
#   build/windows/economics-lesson-<version>-x64.msi     (for Group Policy)
#   build/windows/economics-lesson-<version>-win64.zip   (runs without installing)
# Usage: scripts/windows-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh librsvg2-bin icoutils nsis wixl msitools zip qt6-translations-l10n
# shellcheck source=scripts/windows-toolchain.sh
. scripts/windows-toolchain.sh
# shellcheck source=scripts/windows-nsis.sh
. scripts/windows-nsis.sh
# shellcheck source=scripts/windows-msi.sh
. scripts/windows-msi.sh

fail() { echo "windows: $*" >&2; exit 1; }
cleanup() {
    local status=$?
    [ -n "$nsis_lists" ] && rm -rf "$nsis_lists"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM # so that the cleanup runs then too
[ -f "$qt_stamp_file" ] || fail "no Qt for Windows in $qt_prefix: run scripts/windows-qt.sh first"
mkdir -p "$out"

build_program() {
    local started=$SECONDS
    cmake -S . -B "$app_build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DLESSON_WERROR=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh;$qt_prefix/bin;${mingw_dirs[0]};${mingw_dirs[1]};--" \
        >"$out/configure.log" 2>&1 || { tail -n 40 "$out/configure.log" >&2; return 1; }
    cmake --build "$app_build" -j "$jobs"
    echo "The program and its tests cross-built in $((SECONDS - started)) s"
}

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

# Each DLL the folder imports from Qt or the MinGW runtime is copied in, and then
# what that DLL imports, until nothing new comes in.
copy_imports() {
    local queue=("$@") file dll dir found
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
}

# The check: every import of every executable and DLL in the folder is in the
# folder or is Windows's own.
check_imports() {
    local unmet=() file dll
    while IFS= read -r -d '' file; do
        for dll in $(imports "$file"); do
            shipped "$dll" || is_windows_dll "$dll" || unmet+=("${file#"$stage/"} imports $dll")
        done
    done < <(find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
    if [ ${#unmet[@]} -gt 0 ]; then
        printf 'windows: %s, neither shipped nor part of Windows\n' "${unmet[@]}" >&2
        return 1
    fi
}

stage_folder() {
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
    copy_imports "$stage/economics.exe" "$stage/platforms/qwindows.dll"
    check_imports
    echo "The folder: $(find "$stage" -type f | wc -l) files, $(du -sh "$stage" | cut -f 1)"
}

# wixl: the components from wixl-heat over the same folder, then the texts in Ukrainian.
make_msi() {
    local nsis="$app_build/windows"
    (cd "$stage_root" && find "$name" -type f | sort) |
        wixl-heat --prefix "$name/" --directory-ref INSTALLDIR --component-group Files \
            --var var.Stage --win64 >"$nsis/files.wxs"
    # wixl takes paths relative to the folder it runs in.
    (cd "$nsis" && wixl --arch x64 -D Stage="$(realpath --relative-to=. "$stage")" -D Win64=yes \
        -o "$out/$name-x64.msi" economics.wxs files.wxs)
    msi_in_ukrainian "$out/$name-x64.msi" "$nsis" "$title" "$journal_title"
}

build_program
program_names
stage_folder
rm -f "$out"/economics-lesson-*-setup.exe "$out"/economics-lesson-*-x64.msi "$out"/economics-lesson-*-win64.zip
(cd "$stage_root" && zip -qrX "$out/$name-win64.zip" "$name")
nsis_setup "$stage" "$out/$name-setup.exe"
make_msi
ls -l "$out/$name-setup.exe" "$out/$name-x64.msi" "$out/$name-win64.zip"
