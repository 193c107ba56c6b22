#!/usr/bin/env bash
# The real program started from a folder without librimbo.so (and with no
# registered library): it says so in a message box, and once that is dismissed
# it ends with exit code 1, having written no file.
#
# usage: e2e_missing_library.sh BIN_DIR   (runs itself again on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
script=${BASH_SOURCE[0]}
limit=60
source "$(dirname "$script")/e2e_lib.sh"

cp "$bin/tavrin" "$work/"
start_program

box=$(shown "Tavrin") || fail "no message box about the missing library"
focus "$box"
xdotool key Return

rc=0
await_end "the program did not end after the message"
wait "$app_pid" || rc=$?
app_pid=
[ "$rc" = 1 ] || fail "exit code $rc instead of 1"
leftovers=$(find "$work" -mindepth 1 ! -name tavrin ! -name stderr.log)
[ -z "$leftovers" ] || fail "files were written: $leftovers"

echo "1 passed, 0 failed"
