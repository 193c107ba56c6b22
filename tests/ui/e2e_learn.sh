#!/usr/bin/env bash
# End to end through the Learn menu with the keyboard alone. A pupil whose file
# holds a times and a division fact practises the missed questions: one answer
# wrong (its exact line must land in the file), one right. The progress grid and
# the class overview open and close, and a worksheet saved as PDF has its two
# pages (questions, then answers).
#
# usage: e2e_learn.sh BIN_DIR        (runs itself again on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=170
source "$(dirname "$script")/e2e_lib.sh"

command -v pdfinfo >/dev/null || fail "pdfinfo is not installed (poppler-utils)"
cp "$bin/tavrin" "$bin/librimbo.so" "$work/"
printf '7 x 8 = 56\t ***>  Your answer was  (54)\r\n7 / 19 = 2r5\t ***>  Your answer was  (2r4)\r\n' \
  >"$work/KIM.MIS"
cp "$work/KIM.MIS" "$work/fixture"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
start_program

# The expected answer of a logged question: "7 x 8" or "19 / 7" (dividend first).
expected() {
  local a op b
  read -r a op b <<<"$1"
  if [ "$op" = x ]; then
    echo "$((a * b))"
  elif [ $((a % b)) -eq 0 ]; then
    echo "$((a / b))"
  else
    echo "$((a / b))r$((a % b))"
  fi
}
# The line a wrong answer writes: the divisor first in a division line.
line_of() {
  local a op b
  read -r a op b <<<"$1"
  if [ "$op" = x ]; then
    printf '%s x %s = %s\t ***>  Your answer was  (%s)\r\n' "$a" "$b" "$(expected "$1")" "$2"
  else
    printf '%s / %s = %s\t ***>  Your answer was  (%s)\r\n' "$b" "$a" "$(expected "$1")" "$2"
  fi
}
# Opens a window with menu keys, checks it shows, leaves it with Escape.
visit() {
  local title=$1 open=$2 id
  keys $open
  id=$(shown "$title") || fail "no window '$title' after $open"
  xdotool windowfocus --sync "$id"
  sleep 0.5
  keys Escape
  gone "$title" || fail "the window '$title' stayed open"
  xdotool windowfocus --sync "$main"
  sleep 0.3
}

login=$(shown "Please Enter First Name") || fail "no login dialog"
xdotool windowfocus --sync "$login"
xdotool type --delay 80 "kim"
keys Return
gone "Please Enter First Name" || fail "the login dialog stayed open"
main=$(window "Is Practicing") || fail "no main window after signing in"
xdotool windowfocus --sync "$main"
sleep 0.5

keys alt+l m
q1=$(question 1) || fail "no missed question was asked"
case "$q1" in "7 x 8" | "19 / 7") ;; *) fail "asked '$q1', which is not in the pupil's file" ;; esac
wrong="$(expected "$q1")0"
xdotool type --delay 80 "$wrong"
keys Return
grep -q 'checked: .* wrong' "$log" || fail "the wrong answer was not counted wrong"
keys space
q2=$(question 2) || fail "no second missed question"
case "$q2" in "7 x 8" | "19 / 7") ;; *) fail "asked '$q2', which is not in the pupil's file" ;; esac
xdotool type --delay 80 "$(expected "$q2")"
keys Return
grep -q 'checked: .* right' "$log" || fail "the right answer was not counted right"

visit "Progress Grid" "alt+l g"
visit "Class Overview" "alt+l c"

# Print: the worksheet is picked first; Save as PDF asks for the file's name.
keys alt+l p
print=$(shown "^Print$") || fail "no print dialog"
xdotool windowfocus --sync "$print"
keys alt+s
save=$(shown "Save as PDF") || fail "no Save as PDF dialog"
xdotool windowfocus --sync "$save"
sleep 0.5
keys ctrl+a
xdotool type --delay 40 "$work/worksheet.pdf"
keys Return
gone "Save as PDF" || fail "the Save as PDF dialog stayed open"
for _ in $(seq 50); do [ -s "$work/worksheet.pdf" ] && break; sleep 0.1; done
xdotool windowfocus --sync "$print"
keys Escape
gone "^Print$" || fail "the print dialog stayed open"
xdotool windowfocus --sync "$main"
sleep 0.3

exit_program

pages=$(pdfinfo "$work/worksheet.pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
[ "$pages" = 2 ] || fail "the worksheet has '${pages:-no}' pages instead of 2"

(cat "$work/fixture"; line_of "$q1" "$wrong") | file_holds KIM.MIS

echo "1 passed, 0 failed"
