#!/usr/bin/env bash
# The race test: a second account keeps putting links of its own at every name the
# first account's program uses in a shared class folder (the pupil's .MIS, .ANS and
# .SET, Question.New, Answers.New, the class facts file), each leading to a file or
# into the folder of the first account's that no other account can enter, and
# taking them away again; meanwhile the first account signs the pupil in, appends,
# compacts, halves and saves settings and class facts through the core calls, then
# starts the real program and signs the pupil in, again and again. Afterwards the
# first account's private files and folder are exactly as they were: same bytes,
# same entries, nothing made there, the folder itself untouched.
#
# Runs as root, which makes the accounts (by number: none needs a name).
#
# usage: race_test.sh STEPS_PROGRAM TOGGLER BIN_FOLDER SHARE_FOLDER STEPS STARTS
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: $0 STEPS_PROGRAM TOGGLER BIN_FOLDER SHARE_FOLDER STEPS STARTS" >&2; exit 2; }
steps_program=$1 toggler=$2 bin=$3 share=$4 steps=$5 starts=$6
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the race test makes accounts and needs root"; exit 77; }
for tool in setpriv Xvfb xdotool sha256sum; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

teacher=61201 pupil=61202 class=61200
work=$(mktemp -d /tmp/tavrin-race.XXXXXX)
toggler_pid=
cleanup() {
  [ -n "$toggler_pid" ] && kill "$toggler_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

# The programs in a folder only root can change, where both accounts can run them.
mkdir -p "$work/code/bin" "$work/code/share"
cp "$steps_program" "$toggler" "$here/../display/with_display.sh" "$work/code/"
cp -a "$bin/." "$work/code/bin/"
cp -a "$share/." "$work/code/share/"
chown -R root:root "$work/code"
chmod -R go-w "$work/code"

folder=$work/class
mkdir "$folder"
chown root:$class "$folder"
chmod 2775 "$folder"

# The first account's own folder, which only it can enter, with a file of each
# name the steps use, and its home.
private=$work/private
mkdir "$private" "$work/home" "$work/home/run"
for n in $(seq 1200); do printf 'private line %d\r\n' "$n"; done >"$private/BOB.MIS"
{
  printf 'tavrin-answer-log 1\n'
  for n in $(seq 20000); do
    printf '2026-12-%02dT10:00:00+01:00\ttable\t7x8\t56\t%d\tright\t1500\n' $((n % 28 + 1)) 56
  done
} >"$private/BOB.ANS"
for name in BOB.SET Question.New Answers.New class-facts.txt; do
  printf 'the first account'"'"'s own %s\n' "$name" >"$private/$name"
done
chown -R $teacher:$teacher "$private" "$work/home"
chmod 700 "$private" "$work/home/run"

fingerprint() {
  (cd "$private" && stat -c '%n %s %i %Y %U %a' . * && sha256sum -- *)
}
before=$(fingerprint)

# Runs a command as the account numbered $1 (in the class's group); exec, so that
# a background run's process is the command itself.
as() {
  local who=$1
  shift
  exec setpriv --reuid="$who" --regid="$who" --groups=$class -- \
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/home/run" LANG=C.UTF-8 "$@"
}

stop=$work/stop
(as $pupil "$work/code/$(basename "$toggler")" "$folder" "$private" "$stop" \
  BOB.MIS BOB.ANS BOB.SET Question.New Answers.New class-facts.txt) >/dev/null 2>&1 &
toggler_pid=$!

echo "--- $steps steps through the core calls"
(umask 002 && as $teacher "$work/code/$(basename "$steps_program")" "$folder" BOB "$steps")

echo "--- $starts starts of the program, each signing BOB in"
cat >"$work/starts.sh" <<'INNER'
#!/bin/bash
# On a virtual X server: starts the program COUNT times, each time typing the
# pupil's name into its login dialog and waiting until the sign-in has opened the
# main window.
set -u
program=$1 folder=$2 count=$3
for i in $(seq "$count"); do
  "$program" --pupil-folder "$folder" 2>>"$HOME/race-program.log" &
  pid=$!
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "Please Enter First Name" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "start $i: no login dialog"; kill "$pid" 2>/dev/null; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool type --delay 20 bob
  xdotool key Return
  # Signed in once the main window shows: a window of the program other than the
  # dialog, as tall as the main window (it has no title until it is first active).
  # A refused link is told in a message box: Return closes it.
  signed_in=
  for n in $(seq 600); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$w" = "$window" ] && continue
      height=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^HEIGHT=//p')
      [ "${height:-0}" -ge 300 ] && signed_in=1
    done
    [ -n "$signed_in" ] && break
    kill -0 "$pid" 2>/dev/null || break
    [ $((n % 20)) -eq 0 ] && xdotool key Return
    sleep 0.05
  done
  [ -n "$signed_in" ] || { echo "start $i: the sign-in did not end"; kill "$pid" 2>/dev/null; exit 1; }
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
echo "$count starts"
INNER
chmod 755 "$work/starts.sh"
(umask 002 && as $teacher QT_QPA_PLATFORM=xcb TAVRIN_COMPONENT_REGISTRY="$work/home/components" \
  bash "$work/code/with_display.sh" bash "$work/starts.sh" "$work/code/bin/tavrin" "$folder" "$starts") ||
  { echo "--- the program's output:"; tail -n 20 "$work/home/race-program.log" 2>/dev/null; exit 1; }

touch "$stop"
wait "$toggler_pid" || true
toggler_pid=

after=$(fingerprint)
if [ "$before" != "$after" ]; then
  echo "FAIL: the first account's private folder changed"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
echo "PASS: the private folder and its $(ls "$private" | wc -l) files are unchanged"
