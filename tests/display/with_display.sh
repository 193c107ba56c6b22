#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. The display number is taken
# from a random place in 200-999, far from where `xvfb-run -a` (99 up) and
# servers picking the lowest free number (0 up) look, skipping numbers that have
# a lock file or a listening socket (also one of a server whose /tmp is not ours);
# Xvfb takes the number's lock itself and says when it is ready (-displayfd), and
# a number lost to a server started at the same moment is given up for the next.
# So tests started at once never share a display. The server is never reset
# between clients (-noreset), so a program started just as the last one ends
# still finds it. The server ends with the command; the command's exit code is
# passed on.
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

# Whether a display number looks free: no lock file, no listening socket.
free_display() {
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] &&
    ! grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# The server writes its display number into the pipe once it accepts clients;
# should it fail to start (the number was taken meanwhile), the pipe closes empty.
mkfifo "$dir/ready"
number=
candidate=$((200 + RANDOM % 800))
for _ in $(seq 50); do
  candidate=$((200 + (candidate - 200 + 1) % 800))
  free_display "$candidate" || continue
  Xvfb ":$candidate" -displayfd 3 -screen 0 "${TAVRIN_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$dir/ready" 2>"$dir/xvfb.log" </dev/null &
  xvfb=$!
  read -r -t 30 number <"$dir/ready" || true
  [ -n "$number" ] && break
  wait "$xvfb" 2>/dev/null
  xvfb=
done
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
