#!/usr/bin/env bash
# Runs the lesson under Debian 12's own screen reader, Orca 43, headless, drives
# a whole lesson through it by real keys, with a few mistakes on purpose, and
# fails when Orca does not say what a pupil who cannot see the screen needs to hear. Nothing is played: speech goes
# through speech-dispatcher and espeak-ng into libao's null output, and what Orca
# says is read from its debug file, where each utterance is a line
# "SPEECH OUTPUT: '…'". Everything runs in a private D-Bus session, on an X server
# of its own, with HOME and the XDG folders in a scratch folder, so that nothing
# of the machine's own settings, buses or screen readers is touched.
#
# Usage: scripts/orca-check.sh [PROGRAM]   (default: the release build, made if missing)
# ORCA_CHECK_LOG=FILE keeps Orca's debug file: what it heard from the program and what it said.
#
# Two things Orca's own launcher does would spoil a headless run, so a copy of it
# runs: its debug file is block-buffered (Orca's speech would show up only when it
# exits), and it refuses to start, or with --replace kills, any other Orca of the
# same user, including those of other sessions; the copy writes line by line and
# leaves other sessions' Orcas alone. Keys are held as a hand holds them: Orca
# takes a Ctrl tapped for a millisecond for no Ctrl at all.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${ORCA_CHECK_SESSION:-}" ]; then
    scripts/setup.sh xvfb x11-utils openbox xdotool dbus-x11 at-spi2-core python3-pyatspi \
        orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    bin="${1:-build/release/economics}"
    if [ ! -x "$bin" ]; then
        cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build/release --target economics -j "$(nproc)"
        bin=build/release/economics
    fi
    # A fresh machine may have no D-Bus machine id yet, without which no session bus starts.
    if [ ! -s /etc/machine-id ] && [ ! -s /var/lib/dbus/machine-id ]; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo dbus-uuidgen --ensure
    fi
    ORCA_CHECK_SESSION=1 exec dbus-run-session -- "$0" "$bin"
fi
bin="$1"

scratch="$(mktemp -d)"
pids=()
# shellcheck source=scripts/xdisplay.sh
. scripts/xdisplay.sh
# Orca may take its time over its farewell, or wait for a speech server already
# gone: each process gets two seconds to end before it is killed.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
    stop_xvfb
    if [ -n "${ORCA_CHECK_LOG:-}" ] && [ -f "$scratch/orca.log" ]; then
        cp "$scratch/orca.log" "$ORCA_CHECK_LOG"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca speaks Ukrainian, as in a classroom (Python's gettext reads LANGUAGE even
# where the uk_UA locale has not been generated).
export LANG=C.UTF-8 LANGUAGE=uk
unset LC_ALL

start_xvfb 1024x768 || { echo "orca-check: no X server"; exit 1; }
openbox >/dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# speech-dispatcher with espeak-ng, played into nothing.
echo "default_driver=null" >"$HOME/.libao"
cp -r /etc/speech-dispatcher "$scratch/speechd"
cat >>"$scratch/speechd/speechd.conf" <<EOF
DefaultModule espeak-ng
DefaultLanguage "uk"
AudioOutputMethod "libao"
LogDir "$scratch"
EOF
speech-dispatcher -s -t 0 -C "$scratch/speechd" >/dev/null 2>&1 &
pids+=($!)

sed -e 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' \
    -e 's/^    if otherOrcas():$/    if False:/' \
    -e "s/setProcessName('orca')/setProcessName('orca-check')/" /usr/bin/orca >"$scratch/orca"
log="$scratch/orca.log"
/usr/bin/python3 "$scratch/orca" -u "$scratch/orca-prefs" --debug --debug-file="$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 150); do
    grep -aq "SPEECH OUTPUT" "$log" 2>/dev/null && break
    sleep 0.1
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$bin" >/dev/null 2>&1 &
pids+=($!)
app=$!

# --- Listening -----------------------------------------------------------------

mark=0            # lines of the debug file already listened to
missed=()         # steps whose expected utterance never came
# Every utterance on a line of its own: an entry that runs over several lines of the
# file (a text with line breaks; continuations are indented by 18 spaces) is joined.
said() {
    awk -v q="'" '
        open { sub(/^ +/, ""); entry = entry " " $0; if (index($0, "{" q "established")) { print entry; open = 0 }; next }
        index($0, "SPEECH OUTPUT: " q) { entry = $0; if (index($0, "{" q "established")) print entry; else open = 1 }
    ' "$log" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/ *\[\?{'established'.*\$//" -e "s/'\$//"
}
spoken_since() { said | tail -n +"$((mark + 1))"; }
listen() { mark="$(said | wc -l)"; }

# Waits until Orca has said something containing TEXT since the last listen;
# PATIENCE seconds at most.
PATIENCE=4
# Alternatives are separated by "|".
heard() {
    local end=$((SECONDS + PATIENCE)) patterns=() alternatives=() alternative
    IFS='|' read -r -a alternatives <<<"$1"
    for alternative in "${alternatives[@]}"; do patterns+=(-e "$alternative"); done
    while [ "$SECONDS" -le "$end" ]; do
        # Not grep -q: it would stop reading early, and pipefail count that against the match.
        spoken_since | grep -F "${patterns[@]}" >/dev/null && return 0
        sleep 0.2
    done
    return 1
}

# Lets Orca finish speaking: no new utterance for half a second.
quiet() {
    local before now
    before="$(said | wc -l)"
    for _ in $(seq 20); do
        sleep 0.5
        now="$(said | wc -l)"
        [ "$now" -eq "$before" ] && return 0
        before="$now"
    done
}

# One step of the path: what was said during it, and whether it held TEXT.
check() {
    local step="$1" text="$2"
    if heard "$text"; then
        echo "orca-check: ok      $step: \"$text\""
    else
        echo "orca-check: MISSING $step: \"$text\""
        missed+=("$step")
    fi
    quiet
    spoken_since | sed 's/^/    | /'
    kill -0 "$app" 2>/dev/null || { echo "orca-check: FAIL: the program has ended"; exit 1; }
}

# Like check, for a line of FILE (any longer utterance found in it word for word).
heard_line_of() {
    local step="$1" file="$2" end=$((SECONDS + PATIENCE)) line
    while [ "$SECONDS" -le "$end" ]; do
        while IFS= read -r line; do
            line="${line%"${line##*[! ]}"}"
            if [ "${#line}" -gt 10 ] && grep -qF -- "$line" "$file"; then
                echo "orca-check: ok      $step: \"$line\""
                quiet
                return 0
            fi
        done < <(spoken_since)
        sleep 0.2
    done
    echo "orca-check: MISSING $step"
    missed+=("$step")
}

# --- Keys, as a hand presses them -------------------------------------------------

key() { xdotool key --delay 120 "$@"; }
hold() { # hold MODIFIER KEY
    xdotool keydown "$1"
    sleep 0.15
    xdotool key "$2"
    sleep 0.15
    xdotool keyup "$1"
}
# Presses Tab (or, with "back", Shift+Tab) until Orca names the control wanted;
# at most forty times.
tab_to() {
    local name="$1" direction="${2:-}" saved=$PATIENCE
    # Already there, when the screen's first focus is the control wanted.
    if said | tail -n 3 | grep -qF -- "$name"; then
        return 0
    fi
    PATIENCE=1
    for _ in $(seq 40); do
        listen
        if [ "$direction" = back ]; then hold shift Tab; else key Tab; fi
        if heard "$name"; then
            PATIENCE=$saved
            quiet
            return 0
        fi
    done
    PATIENCE=$saved
    echo "orca-check: FAIL: Tab never reaches \"$name\""
    exit 1
}

# Flat review's "read the current line" (KP_8, Up on the keypad, Num Lock off):
# Orca reads the line of what has the focus. On a screen it met while hidden it
# read the window's name alone.
flat_review() {
    listen; key KP_Up
    check "flat review: $1" "$2"
}

# Marks option LETTER (the Nth) of question Q of the test.
mark_option() {
    tab_to "Питання $1, варіант $2|Питання $1, варіант $3 з 4"
    listen; key space
    mark_heard "$1" "$3"
}

# --- Which answers were wrong, the test's marks ------------------------------------
# The matching, test and problems screens say which answers were wrong, and the
# test says each mark as it is made. Each step below is one of these, at its place
# on the path.

verdicts_after_matching() {
    check "matching: the wrong fields after the count (names)" "неправильно Імпортні квоти"
}

mark_heard() {
    check "test: the mark heard (names)" "Питання $1, позначено варіант $2 з 4"
}

verdicts_after_test() {
    check "test: the wrong question after the count (names)" "неправильно питання 3"
    tab_to "Неправильно виконані завдання" back
    check "test: the list of one wrong question (names)" "Питання 3"
    tab_to "Наступне завдання"
}

verdicts_after_problems() {
    check "problems: the wrong boxes after the count (names)" "неправильно Сальдо зовнішньої торгівлі"
}

# --- The path --------------------------------------------------------------------
# Each step says what a pupil does and what Orca must say then. Steps marked
# (names) depend on the accessible names and descriptions of the screens; adjust
# the text here when their wording changes.

listen
for _ in $(seq 100); do
    xdotool search --onlyvisible --class economics >/dev/null 2>&1 && break
    sleep 0.1
done
check "window" "Міжнародна торгівля"
# The opening animation ends by itself in a few seconds and leaves the menu.
PATIENCE=15 check "menu" "Про програму"

# The about text, read line by line: Down moves a caret and Orca reads the line
# it comes to; a word move there answers too.
listen; key space
# The about text may take the focus itself when it opens.
if heard "лише для читання"; then quiet; else tab_to "лише для читання"; fi
listen; key Down
heard_line_of "about: Down reads the next line" content/about.txt
listen; hold ctrl Right
check "about: Ctrl+Right reads the word crossed" "«Міжнародна"
tab_to "Ok|Гаразд"
listen; key space

tab_to "Тестування"
listen; key space
check "mode chosen" "Завдання 1"
flat_review "menu" "Завдання 1"

# Matching, one deliberate mistake: the first row's definition dropped on the
# first row's field, where it does not belong.
listen; key space
check "matching: screen name on arrival (names)" "Встанови відповідність"
flat_review "matching" "Визначення 1"
listen; key space
check "matching: definition picked up (names)" "Взято"
listen; hold shift Tab
check "matching: to the term's field" "Поле"
listen; key space
check "matching: dropped, where the text went (names)" "Покладено в поле"
tab_to "Готово"
listen; key space
check "matching: the count after Готово (names)" "Правильних відповідей"
verdicts_after_matching

# The crossword, on by the way on: word 1 typed, then typed over from its first
# letter, which must replace the letters rather than empty the cells.
listen; key space
check "crossword: screen name on arrival (names)" "Розгадай кросворд"
check "crossword: its instruction, then cell 1 (names)" "Слово 1, 6 літер, літера 1"
listen; xdotool type --delay 150 "валюта"
check "crossword: the word typed, on to word 2" "Слово 2, 7 літер, літера 1"
tab_to "Слово 1, 6 літер, літера 1 " back
listen; xdotool type --delay 200 "вал"
check "crossword: a filled word retyped, handed on" "Слово 1, 6 літер, літера 4"
flat_review "crossword: row 1 after retyping" "в а л ю т а"
tab_to "Готово" back
listen; key space
check "crossword: the count after Готово, the wrong words (names)" "неправильно слово 2"
tab_to "літера 1, правильно"
tab_to "Наступне завдання" back

# The test: every question right but question 3.
listen; key space
check "test: screen name on arrival (names)" "Тест"
check "test: the first option with its question (names)" "Одразу після підвищення ввізного мита"
flat_review "test" "Питання 1, варіант"
mark_option 1 "В" 3
mark_option 2 "Г" 4
mark_option 3 "А" 1
mark_option 4 "Г" 4
mark_option 5 "В" 3
tab_to "Готово"
listen; key space
check "test: the count after Готово (names)" "Правильних відповідей 4"
verdicts_after_test

# The problems: problem 1's turnover alone is answered.
listen; key space
check "problems: screen name on arrival (names)" "Розв'яжи задачі"
flat_review "problems" "Зовнішньоторговий оборот"
xdotool type --delay 150 "29235"
# The word moves that froze the program: Orca asks for the word at the caret.
listen; hold ctrl Left
check "problems: Ctrl+Left reads the number" "29235"
listen; hold ctrl Right
check "problems: Ctrl+Right reads the number" "29235"
listen; key Tab
check "problems: still answering after the word moves" "Сальдо"
tab_to "Готово" back
listen; key space
check "problems: the count after Готово (names)" "Правильних"
verdicts_after_problems

listen; key space
check "results: screen name on arrival (names)" "Нажми кнопку результат|Результати уроку"
flat_review "results" "Результат"
tab_to "Результат звичайна кнопка"
listen; key space
check "results: the grade (names)" "Оцінка"

if [ ${#missed[@]} -gt 0 ]; then
    echo "orca-check: FAIL: ${#missed[@]} expected utterances missing"
    exit 1
fi
echo "orca-check: passed"
