#!/usr/bin/env bash
# What a screen reader speaks of the practice loop, with the keyboard alone. Orca,
# the desktop's screen reader, runs on the accessibility bus beside the program;
# its debug output records every sentence it speaks, and the run waits for the
# sentences a pupil must hear: the dialog, the table list, each question as it is
# shown, the verdict with the expected answer, the next question, and a dialog
# opened from the menu.
#
# usage: e2e_orca.sh BIN_DIR        (runs itself again in a D-Bus session of its
#                                    own, on a virtual X server)
# TAVRIN_ORCA_RECORD=FILE keeps the spoken sentences in FILE, and
# TAVRIN_ORCA_DEBUG=FILE the screen reader's whole debug output.
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=170

if [ -z "${TAVRIN_ORCA_SESSION:-}" ]; then
  for tool in orca dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_ORCA_SESSION=1 exec dbus-run-session -- bash "$script" "$bin"
fi
source "$(dirname "$script")/e2e_lib.sh"
# The screen reader hears every key before the program gets it; keys a little
# slower than the other runs' keep a busy machine from running them together.
export TAVRIN_E2E_KEY_DELAY=${TAVRIN_E2E_KEY_DELAY:-120}

# The accessibility bus of this session, then the screen reader with settings of
# its own (none: Orca's defaults) and its debug output in the scratch folder.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
until_true 10 bus_up || fail "the accessibility bus did not start"
speech=$work/orca.debug
mkdir -p "$work/orca"
# No voice is needed, only the record: Orca is given no speech server, so that it
# never waits for one to start (which may hang on a machine with no sound card),
# and its record is written a line at a time, so that a sentence can be waited for.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
PY
orca --replace --user-prefs "$work/orca" --debug-file "$speech" >"$work/orca.out" 2>&1 &
orca_pid=$!
finish() {
  if [ -f "$speech" ]; then
    [ -z "${TAVRIN_ORCA_RECORD:-}" ] || sentences >"$TAVRIN_ORCA_RECORD"
    [ -z "${TAVRIN_ORCA_DEBUG:-}" ] || cp "$speech" "$TAVRIN_ORCA_DEBUG"
  fi
  kill "$orca_pid" "$bus_pid" 2>/dev/null || true
  cleanup
}
trap finish EXIT

# The sentences spoken so far, one a line, in order.
sentences() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \?{.*/\1/p" "$speech" 2>/dev/null; }
heard=0
said_since() {
  found=$(sentences | tail -n +"$((heard + 1))" | grep -n -m1 -F -- "$1") || return 1
}
# speaks SENTENCE: waits (up to 15 s) until the screen reader has spoken a
# sentence holding SENTENCE since the last one waited for; fails otherwise. The
# sentences after it are what the next wait looks at.
speaks() {
  local found=
  until_true 15 said_since "$1" || {
    echo "--- spoken since the last sentence waited for:"
    sentences | tail -n +"$((heard + 1))"
    fail "the screen reader did not speak '$1'"
  }
  heard=$((heard + ${found%%:*}))
}
# opens KEYS SENTENCE: opens a menu with its keys and waits until the screen
# reader speaks its first item. A chord pressed while the screen reader is still
# busy with the keys before it may reach the window as Alt alone, which opens
# nothing: the keys are pressed again (up to 5 times), after Escape should the
# menu bar have taken the focus.
opens() {
  local try found=
  for try in 1 2 3 4 5; do
    keys "$1"
    if until_true 3 said_since "$2"; then
      heard=$((heard + ${found%%:*}))
      return 0
    fi
    keys Escape
  done
  sentences | tail -n +"$((heard + 1))"
  fail "the menu $1 was not heard opening"
}
# never_spoke TEXT: fails when a sentence since the last wait holds TEXT.
never_spoke() {
  if sentences | tail -n +"$((heard + 1))" | grep -q -F -- "$1"; then
    sentences | tail -n +"$((heard + 1))"
    fail "the screen reader spoke '$1'"
  fi
}

# (grep's status 2 for a missing file would end the wait at once.)
orca_on() { [ -f "$speech" ] && grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$speech"; }
until_true 20 orca_on || fail "Orca did not start: $(cat "$work/orca.out")"
heard=$(sentences | wc -l)

cp "$bin/tavrin" "$bin/librimbo.so" "$work/"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
# Qt talks to the accessibility bus whenever a screen reader is said to be on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

login=$(shown "Please Enter First Name") || fail "no login dialog"
focus "$login"
speaks "Please Enter First Name"
speaks "First Name"
typed kim
keys Return
gone "Please Enter First Name" || fail "the login dialog stayed open"
main=$(program_window) || fail "no main window after signing in"
focus "$main"
title_is "$main" "Vantro Tables Practice Demo Program And  *KIM*  Is Practicing"
# The window is heard before a key is pressed.
speaks "Is Practicing frame"

# Practice, Times Tables: the table list takes the focus; seven steps down and
# Enter pick table 7.
opens alt+p "Times Tables"
keys t
speaks "List with 20 items"
keys Down Down Down Down Down Down Down
speaks "7"
keys Return
q=$(question 1) || fail "no question after picking table 7"
case $q in "7 x "[0-9]*) ;; *) fail "unexpected question '$q'" ;; esac
read -r a _ b <<<"$q"
speaks "$a times $b"

# A wrong answer: the verdict and the expected answer are spoken.
typed $((a * b + 1))
keys Return
checked 1 $((a * b + 1)) wrong
speaks "Incorrect. $a times $b is $((a * b))."

# Any key asks the next question, which is spoken; the right answer is confirmed.
keys n
q=$(question 2) || fail "no second question"
read -r a _ b <<<"$q"
speaks "$a times $b"
typed $((a * b))
keys Return
checked 2 $((a * b)) right
speaks "Correct. $a times $b is $((a * b))."
never_spoke "Tables. List"

# A dialog from the menu is spoken with its list; leaving it returns to the practice.
keys space
question 3 >/dev/null || fail "no third question"
opens alt+v "Tables"
keys t
table=$(shown "Select Number") || fail "no table dialog"
focus "$table"
speaks "Select Number"
keys Return
gone "Select Number" || fail "the table dialog stayed open"
focus "$main"

# File, Exit Program: the menu heard opening, then its item's key. Should the
# key not reach the menu (see opens), the menu is opened again.
for try in 1 2 3; do
  opens alt+f "View Missed Questions"
  keys e
  until_true 10 has_ended && break
done
await_end "the program did not end after Exit Program"
wait "$app_pid" || fail "the program ended with an error"
app_pid=
echo "1 passed, 0 failed"
