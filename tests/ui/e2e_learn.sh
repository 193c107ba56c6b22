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
cp "$bin/tavrin" "$bin/librimbo.so" "$bin/libtavrin-ondemand.so" "$work/"
printf '7 x 8 = 56\t ***>  Your answer was  (54)\r\n7 / 19 = 2r5\t ***>  Your answer was  (2r4)\r\n' \
  >"$work/KIM.MIS"
cp "$work/KIM.MIS" "$work/fixture"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
start_program

# Signs in as kim, practises the missed questions (Learn, Missed Questions) and
# answers the first wrong (the right answer with a 0 after it), the second right.
practise kim missed append0 right
for q in "$q1" "$q2"; do
  case "$q" in "7 x 8" | "19 / 7") ;; *) fail "asked '$q', which is not in the pupil's file" ;; esac
done

visit "Progress Grid" "alt+l g" "Escape"
visit "Class Overview" "alt+l c" "Escape"

# Print: the worksheet is picked first; Save as PDF asks for the file's name.
keys alt+l p
print=$(shown "^Print$") || fail "no print dialog"
focus "$print"
keys alt+s
save=$(shown "Save as PDF") || fail "no Save as PDF dialog"
focus "$save"
keys ctrl+a
xdotool type --delay 40 "$work/worksheet.pdf"
keys Return
gone "Save as PDF" || fail "the Save as PDF dialog stayed open"
# The worksheet is written once the dialog has closed; it is whole when it ends
# with the PDF's end-of-file marker.
pdf_written() { [ -s "$work/worksheet.pdf" ] && tail -c 32 "$work/worksheet.pdf" | grep -q '%%EOF'; }
until_true 10 pdf_written || fail "no whole worksheet.pdf was written"
focus "$print"
keys Escape
gone "^Print$" || fail "the print dialog stayed open"
focus "$main"

exit_program

pages=$(pdfinfo "$work/worksheet.pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
[ "$pages" = 2 ] || fail "the worksheet has '${pages:-no}' pages instead of 2"

(cat "$work/fixture"; line_of "$q1" "$a1") | file_holds KIM.MIS

echo "1 passed, 0 failed"
