# shellcheck shell=bash disable=SC2154 # out and app_build are set by scripts/windows-toolchain.sh
# Sourced by the Windows scripts that make a set-up program: the program's own
# (scripts/windows-package.sh) and the older version its check installs first
# (scripts/windows-wine-check.sh). nsis_setup FOLDER SETUP.EXE [makensis
# options] writes the install and uninstall lists of FOLDER's files, deepest
# folders removed last, so that the uninstaller removes exactly what was
# installed, and runs makensis on packaging/windows/setup.nsi.in as configured.
# The lists' folder is in nsis_lists while it exists, for the caller's cleanup.

nsis_lists=""

nsis_setup() { # STAGED_FOLDER SETUP.EXE [makensis options]
    local folder="$1" setup="$2" nsis="$app_build/windows"
    shift 2
    nsis_lists="$(mktemp -d "$out/nsis.XXXXXX")"
    (cd "$folder" && find . -type d | sort) | while read -r dir; do
        d="${dir#.}"
        echo "SetOutPath \"\$INSTDIR${d//\//\\}\""
        find "$folder$d" -maxdepth 1 -type f -printf "File \"$folder$d/%f\"\n" | sort
    done >"$nsis_lists/install-files.nsh"
    echo "SetOutPath \"\$INSTDIR\"" >>"$nsis_lists/install-files.nsh"
    {
        (cd "$folder" && find . -type f | sort) | while read -r f; do
            f="${f#./}"
            echo "Delete \"\$INSTDIR\\${f//\//\\}\""
        done
        (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
            d="${d#./}"
            echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
        done
    } >"$nsis_lists/uninstall-files.nsh"
    (cd "$nsis" && makensis -V2 -INPUTCHARSET UTF8 -DOUTFILE="$setup" -DLISTS="$nsis_lists" \
        -DSIZE_KB="$(du -sk "$folder" | cut -f 1)" "$@" setup.nsi)
    rm -rf "$nsis_lists"
    nsis_lists=""
}
