#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. Xvfb picks a free display
# number itself and reports it (-displayfd), so tests started at the same time
# never race for one number, as `xvfb-run -a` does. The server ends with the
# command; the command's exit code is passed on.
#
# usage: with_display.sh COMMAND [ARG...]
#   TAVRIN_XVFB_SCREEN  screen geometry and depth (default 1024x768x24)
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARG...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "with_display: Xvfb is not installed" >&2; exit 1; }

dir=$(mktemp -d)
xvfb=
child=
cleanup() {
  [ -n "$child" ] && kill -TERM "$child" 2>/dev/null
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server writes its display number into the pipe once it accepts clients;
# should it fail to start, the pipe closes empty.
mkfifo "$dir/ready"
Xvfb -displayfd 3 -screen 0 "${TAVRIN_XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
  3>"$dir/ready" 2>"$dir/xvfb.log" </dev/null &
xvfb=$!
number=
read -r -t 30 number <"$dir/ready"
if [ -z "$number" ]; then
  echo "with_display: the virtual X server did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$number"
unset XAUTHORITY
# In the background, so that a TERM from a time limit reaches the trap at once.
"$@" &
child=$!
wait "$child"
rc=$?
child=
exit "$rc"
