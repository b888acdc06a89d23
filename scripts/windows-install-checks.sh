# shellcheck shell=bash disable=SC2154 # the names are set by scripts/windows-wine-check.sh
# Sourced by scripts/windows-wine-check.sh, under Wine with a fresh prefix: what the
# set-up program and the MSI do beside each other, the MSI's desktop shortcut
# and "Apps & features" entry, the command line of the installed program, and
# one lesson per session. Uses fail, files_of and the names that script
# sets (out, drive, installed, shortcut, title, version, uninstall_key).

msi_uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# How many lessons run in this Wine prefix (other prefixes may run theirs).
lessons_running() {
    local pid count=0
    for pid in $(pgrep -f 'economics\.exe' || true); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && count=$((count + 1))
    done
    echo "$count"
}

# The set-up program's version is installed: the MSI refuses and changes nothing.
check_msi_refused_beside_setup() {
    local msi="$1" product_code="$2" files_before
    files_before="$(files_of "$installed")"
    if wine msiexec /i "$msi" /qn; then
        fail "the MSI installed beside the set-up program"
    fi
    wineserver -w
    [ "$(files_of "$installed")" = "$files_before" ] || fail "the refused MSI changed the installed files"
    wine reg query "$msi_uninstall_root\\$product_code" >/dev/null 2>&1 &&
        fail "the refused MSI left an Apps & features entry"
    echo "The MSI refuses while the set-up program's version is installed"
}

# The MSI's version is installed: the set-up program refuses, silently too,
# with exit code 3, and changes nothing.
check_setup_refused_beside_msi() {
    local setup="$1" files_before status=0
    files_before="$(files_of "$installed")"
    wine "$setup" /S || status=$?
    wineserver -w
    [ "$status" -eq 3 ] || fail "the set-up program beside the MSI ended with $status, not 3"
    [ "$(files_of "$installed")" = "$files_before" ] || fail "the refused set-up program changed the installed files"
    wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the refused set-up program left its Apps & features entry"
    echo "The set-up program refuses while the MSI is installed"
}

# The MSI's entry in "Apps & features": the set-up program's version and the folder.
check_msi_entry() {
    local product_code="$1" registry
    registry="$(wine reg query "$msi_uninstall_root\\$product_code" 2>/dev/null | tr -d '\r')"
    grep -q "DisplayVersion *REG_SZ *$version\$" <<<"$registry" ||
        fail "the MSI's Apps & features entry is not version $version: $(grep DisplayVersion <<<"$registry")"
    grep -qi "InstallLocation *REG_SZ *.*Economics Lesson" <<<"$registry" ||
        fail "the MSI's Apps & features entry has no InstallLocation"
}

# Windows puts a per-machine MSI's desktop shortcut on the common desktop;
# Wine's msiexec may put it on the user's.
msi_desktop_shortcut() {
    local lnk
    for lnk in "$drive/users/Public/Desktop/$title.lnk" "$drive"/users/*/Desktop/"$title.lnk"; do
        [ -f "$lnk" ] && { echo "$lnk"; return 0; }
    done
    return 1
}

# The installed program answers --help and /? where it was asked, and does not
# hang; a fault with no handle to write to is a message box, which waits.
check_command_line() {
    local exe="$installed/economics.exe" answer option status=0 box=""
    for option in --help /?; do
        answer="$(timeout 60 wine "$exe" "$option" 2>/dev/null | tr -d '\r')" || status=$?
        [ "$status" -eq 0 ] || fail "economics.exe $option ended with $status"
        grep -q '^Використання:' <<<"$answer" || fail "economics.exe $option wrote no usage: $answer"
    done
    status=0
    timeout 60 wine "$exe" --journal >/dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "economics.exe --journal ended with $status, not 2"
    # Started as Explorer starts it, without standard handles, the fault waits in a box.
    wine start /unix "$exe" --journal
    for _ in $(seq 60); do
        sleep 0.5
        box="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" || true)"
        [ -n "$box" ] && break
    done
    import -window root "$out/command-line-fault.png"
    [ -n "$box" ] || fail "economics.exe --journal without a console showed no message box (see $out/command-line-fault.png)"
    wineserver -k
    wineserver -w
    echo "The command line answers --help, /? and a fault"
}

# A second start of the lesson brings the first to the front and ends: one lesson runs.
check_one_lesson() {
    local count=0
    wine start /unix "$shortcut" >/dev/null 2>&1
    for _ in $(seq 120); do
        sleep 0.5
        [ "$(lessons_running)" -ge 1 ] && break
    done
    sleep 5 # the first lesson is past its start
    wine start /unix "$shortcut" >/dev/null 2>&1
    # The later start ends at once, or after 5 s with a box if the lesson never answers.
    for _ in $(seq 30); do
        sleep 0.5
        count="$(lessons_running)"
        [ "$count" -le 1 ] && break
    done
    [ "$count" -eq 1 ] || fail "a second start of the lesson left $count lessons running"
    wineserver -k
    wineserver -w
    echo "A second start of the lesson leaves one lesson running"
}
