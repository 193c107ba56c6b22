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

# Opens a dialog with menu keys, checks it shows, leaves it with more keys.
dialog() {
  local title=$1 open=$2 leave=$3 id
  keys $open
  id=$(shown "$title") || fail "no dialog '$title' after $open"
  xdotool windowfocus --sync "$id"
  keys $leave
  gone "$title" || fail "the dialog '$title' stayed open after $leave"
  xdotool windowfocus --sync "$main"
  sleep 0.3
}

login=$(shown "Please Enter First Name") || fail "no login dialog"
# The program's icon reaches the login dialog once it is up, small and large.
icons=
for _ in $(seq 30); do
  icons=$(xprop -id "$login" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ -n "$icons" ] && break
  sleep 0.1
done
case "$icons" in
  *"Icon (16 x 16)"*"Icon (64 x 64)"*) ;;
  *) fail "the login dialog carries no icon at 16 and 64 pixels (has: ${icons:-none})" ;;
esac
xdotool windowfocus --sync "$login"
xdotool type --delay 80 "kim"
keys Return
gone "Please Enter First Name" || fail "the login dialog stayed open"
main=$(window ".") || fail "no main window after signing in"
xdotool windowfocus --sync "$main"
sleep 0.5

keys alt+p t
asked=
for _ in $(seq 12); do
  keys Tab 7
  if grep -q 'question: 7 x' "$log"; then asked=yes; break; fi
done
[ -n "$asked" ] || fail "table 7 was never picked"

q1=$(question 1) || fail "no first question"
read -r a x b <<<"$q1"
xdotool type --delay 80 "$((a * b))"
keys Return
grep -q 'checked: .* right' "$log" || fail "the right answer was not counted right"
keys space
q2=$(question 2) || fail "no second question"
read -r a x b <<<"$q2"
wrong=$((a * b + 1))
xdotool type --delay 80 "$wrong"
keys Return
grep -q 'checked: .* wrong' "$log" || fail "the wrong answer was not counted wrong"

# Users: the list has the focus; Tab past View and Delete to Close, Space presses it.
dialog "Current Users" "alt+u c" "Tab Tab Tab space"
# Missed questions: Done's access key.
dialog "All Missed Questions" "alt+f v" "alt+d"
# Table: Done has the focus when the dialog opens; Enter presses it.
dialog "Select Number" "alt+v t" "Return"

exit_program

printf '7 x %d = %d\t ***>  Your answer was  (%d)\r\n' "$b" "$((a * b))" "$wrong" | file_holds KIM.MIS

echo "1 passed, 0 failed"
