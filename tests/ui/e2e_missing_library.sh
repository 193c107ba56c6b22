#!/usr/bin/env bash
# The real program started from a folder without librimbo.so (and with no
# registered library): it says so in a message box, and once that is dismissed
# it ends with exit code 1, having written no file.
#
# usage: e2e_missing_library.sh BIN_DIR   (runs itself again under xvfb-run)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_E2E_INSIDE=1 exec timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$here/e2e_missing_library.sh" "$bin"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$bin/tavrin" "$work/"
export TAVRIN_COMPONENT_REGISTRY=$work/components
export QT_QPA_PLATFORM=xcb
(cd "$work" && exec ./tavrin) 2>"$work/stderr.log" &
app_pid=$!

fail() {
  echo "FAIL: $*"
  echo "--- program output:"; cat "$work/stderr.log"
  exit 1
}

box=
for _ in $(seq 200); do
  box=$(xdotool search --onlyvisible --pid "$app_pid" --name "Tavrin" 2>/dev/null | head -n1 || true)
  [ -n "$box" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended without a message"
  sleep 0.1
done
[ -n "$box" ] || fail "no message box about the missing library"
xdotool windowfocus --sync "$box"
sleep 0.3
xdotool key Return

rc=0
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after the message"
wait "$app_pid" || rc=$?
app_pid=
[ "$rc" = 1 ] || fail "exit code $rc instead of 1"
leftovers=$(find "$work" -mindepth 1 ! -name tavrin ! -name stderr.log)
[ -z "$leftovers" ] || fail "files were written: $leftovers"

echo "1 passed, 0 failed"
