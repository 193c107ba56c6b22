#!/usr/bin/env bash
# End to end with the keyboard alone: no pointer event is sent. A new pupil signs
# in, picks table 7, answers one question right and one wrong, opens and leaves
# the users, missed-questions and table dialogs, and leaves by File, Exit Program.
# The pupil's file must then hold exactly the one line of the wrong answer.
#
# usage: e2e_keyboard.sh BIN_DIR        (runs itself again on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=150
source "$(dirname "$script")/e2e_lib.sh"

cp "$bin/tavrin" "$bin/librimbo.so" "$work/"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
start_program

login=$(shown "Please Enter First Name") || fail "no login dialog"
# The program's icon reaches the login dialog once it is up, small and large.
icons=
has_icons() {
  icons=$(xprop -id "$login" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  case "$icons" in *"Icon (16 x 16)"*"Icon (64 x 64)"*) return 0 ;; esac
  return 1
}
until_true 5 has_icons || fail "the login dialog carries no icon at 16 and 64 pixels (has: ${icons:-none})"

# Signs in as kim, picks table 7, answers the first question right and the second
# wrong (one more than the product).
practise kim "table 7" right plus1

# Users: the list has the focus; Tab past View and Delete to Close, Space presses it.
visit "Current Users" "alt+u c" "Tab Tab Tab space"
# Missed questions: Done's access key.
visit "All Missed Questions" "alt+f v" "alt+d"
# Table: Done has the focus when the dialog opens; Enter presses it.
visit "Select Number" "alt+v t" "Return"

exit_program

read -r a x b <<<"$q2"
printf '7 x %d = %d\t ***>  Your answer was  (%d)\r\n' "$b" "$((a * b))" "$a2" | file_holds KIM.MIS

echo "1 passed, 0 failed"
