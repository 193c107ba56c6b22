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

cp "$bin/tavrin" "$bin/librimbo.so" "$bin/libtavrin-ondemand.so" "$work/"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
start_program

# Signs in as zed (the main window's title must name ZED), picks table 7, answers
# the first question right and the second wrong (one more than the product).
practise zed "table 7" right plus1

exit_program

read -r a x b <<<"$q2"
printf '7 x %d = %d\t ***>  Your answer was  (%d)\r\n' "$b" "$((a * b))" "$a2" | file_holds ZED.MIS

echo "1 passed, 0 failed"
