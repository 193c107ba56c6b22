#!/usr/bin/env bash
# End to end through the real program: a copy of tavrin and librimbo.so in a
# scratch folder, run on a virtual X server and driven by synthesized keys. A new
# pupil signs in, picks table 7, answers one question right and one wrong, and
# leaves by File, Exit Program. The pupil's file must then hold exactly the one
# line of the wrong answer, ended by CR LF.
#
# usage: e2e_practice.sh BIN_DIR        (runs itself again on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=120
source "$(dirname "$script")/e2e_lib.sh"

cp "$bin/tavrin" "$bin/librimbo.so" "$work/"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
start_program

login=$(window "Please Enter First Name") || fail "no login dialog"
xdotool windowfocus --sync "$login"
xdotool type --delay 60 "zed"
keys Return

# The main window takes its title when it becomes active; there is no window
# manager here to activate it, so give it the focus first.
for _ in $(seq 100); do
  xdotool search --onlyvisible --pid "$app_pid" --name "Please Enter First Name" >/dev/null 2>&1 || break
  sleep 0.1
done
main=$(window ".") || fail "no main window after signing in"
xdotool windowfocus --sync "$main"
sleep 0.5
title=$(xdotool getwindowname "$main")
[ "$title" = "Vantro Tables Practice Demo Program And  *ZED*  Is Practicing" ] || fail "main window title '$title'"
keys alt+p t

# Into the table list with Tab, then pick 7 by typing it.
asked=
for _ in $(seq 12); do
  keys Tab 7
  if grep -q 'question: 7 x' "$log"; then asked=yes; break; fi
done
[ -n "$asked" ] || fail "table 7 was never picked"

q1=$(question 1) || fail "no first question"
read -r a x b <<<"$q1"
[ "$a" = 7 ] && [ "$x" = x ] || fail "unexpected first question '$q1'"
xdotool type --delay 60 "$((a * b))"
keys Return
grep -q 'checked: .* right' "$log" || fail "the right answer was not counted right"
keys space

q2=$(question 2) || fail "no second question"
read -r a x b <<<"$q2"
[ "$a" = 7 ] && [ "$x" = x ] || fail "unexpected second question '$q2'"
wrong=$((a * b + 1))
xdotool type --delay 60 "$wrong"
keys Return
grep -q 'checked: .* wrong' "$log" || fail "the wrong answer was not counted wrong"

exit_program

printf '7 x %d = %d\t ***>  Your answer was  (%d)\r\n' "$b" "$((a * b))" "$wrong" | file_holds ZED.MIS

echo "1 passed, 0 failed"
