#!/usr/bin/env bash
# End to end with the keyboard alone: no pointer event is sent. A new pupil signs
# in, picks table 7, answers one question right and one wrong, opens and leaves
# the users, missed-questions and table dialogs, and leaves by File, Exit Program.
# The pupil's file must then hold exactly the one line of the wrong answer, and
# the answer log both answers.
#
# usage: e2e_keyboard.sh BIN_DIR        (runs itself again on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=150
source "$(dirname "$script")/e2e_lib.sh"

cp "$bin/tavrin" "$bin/librimbo.so" "$bin/libtavrin-ondemand.so" "$work/"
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

# The answer log beside it: its header, then both answers, each with its local
# time and offset, the kind of practice, the fact, the expected and typed answers,
# the verdict and a time in milliseconds that a person could have taken.
log_line() {
  local q=$1 typed=$2 verdict=$3 a b
  read -r a _ b <<<"$q"
  printf '[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2}\ttable\t%dx%d\t%d\t%s\t%s\t[0-9]+' \
    "$a" "$b" "$((a * b))" "$typed" "$verdict"
}
[ -f "$work/KIM.ANS" ] || fail "no answer log KIM.ANS beside KIM.MIS"
mapfile -t logged <"$work/KIM.ANS"
[ "${#logged[@]}" = 3 ] || fail "KIM.ANS holds ${#logged[@]} lines instead of 3: $(cat "$work/KIM.ANS")"
[ "${logged[0]}" = "tavrin-answer-log 1" ] || fail "KIM.ANS begins '${logged[0]}'"
grep -qxE "$(log_line "$q1" "$a1" right)" <<<"${logged[1]}" || fail "first answer logged as '${logged[1]}'"
grep -qxE "$(log_line "$q2" "$a2" wrong)" <<<"${logged[2]}" || fail "second answer logged as '${logged[2]}'"
for line in "${logged[1]}" "${logged[2]}"; do
  ms=${line##*$'\t'}
  [ "$ms" -ge 50 ] && [ "$ms" -le 60000 ] || fail "an answer took $ms ms, which no typing takes: '$line'"
  day=${line%%T*}
  [ "$day" = "$(date +%F)" ] || [ "$day" = "$(date -d yesterday +%F)" ] || fail "an answer logged on $day: '$line'"
done

echo "1 passed, 0 failed"
