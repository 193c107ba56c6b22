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
source "$(dirname "$script")/e2e_orca_lib.sh"

cp "$bin/tavrin" "$bin/librimbo.so" "$bin/libtavrin-ondemand.so" "$work/"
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
