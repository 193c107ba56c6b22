# Shared by the end-to-end scripts; sourced, not run. The caller sets `script`
# (its own path), `bin` (the build's program folder) and `limit` (seconds), then
# sources this file: it re-runs the caller on a virtual X server of its own, makes
# a scratch folder `work`, and offers start_program, fail and window.
#
# A failing run prints the program's output, the windows on the screen and the
# path of a screenshot, kept in TAVRIN_E2E_SHOTS (default: e2e-failures beside the
# program folder).

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_E2E_INSIDE=1 exec timeout "$limit" \
    bash "$(dirname "${BASH_SOURCE[0]}")/../display/with_display.sh" bash "$script" "$bin"
fi

work=$(mktemp -d)
log=$work/stderr.log
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export TAVRIN_COMPONENT_REGISTRY=$work/components
export QT_QPA_PLATFORM=xcb

# Starts the copy of the program in the scratch folder, its output going to $log.
start_program() {
  (cd "$work" && exec ./tavrin) 2>"$log" &
  app_pid=$!
}

# Saves a picture of the whole screen as PNG and prints where it went.
screenshot() {
  local dir=${TAVRIN_E2E_SHOTS:-$(dirname "$bin")/e2e-failures}
  local file
  file="$dir/$(basename "$script" .sh)-$(date +%Y%m%d-%H%M%S)-$$.png"
  if ! command -v xwd >/dev/null || ! command -v xwdtopnm >/dev/null || ! command -v pnmtopng >/dev/null; then
    echo "--- no screenshot: xwd (x11-apps) or netpbm is not installed"
    return 0
  fi
  mkdir -p "$dir"
  if xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$file" 2>/dev/null && [ -s "$file" ]; then
    echo "--- screenshot: $file"
  else
    rm -f "$file"
    echo "--- no screenshot: the screen could not be read"
  fi
}

fail() {
  echo "FAIL: $*"
  echo "--- program output:"; cat "$log"
  echo "--- windows on the screen:"
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'"
  done
  if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
    echo "--- the program has ended"
  fi
  screenshot
  exit 1
}

# Waits (up to 20 s) for a visible window of the program whose title matches;
# prints its id.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits (up to 10 s) for the program to end; fails when it does not.
await_end() {
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "$1"
}

# Presses keys with the modifiers of the keyboard cleared, then lets the program
# answer them.
keys() { xdotool key --clearmodifiers --delay "${TAVRIN_E2E_KEY_DELAY:-80}" "$@"; sleep 0.4; }

# The first visible window of the program with that title. xdotool matches a window
# on any one of its conditions unless told --all.
named() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1; }

# Waits (up to 10 s) for a visible window of the program with that title; prints its id.
shown() {
  local id
  for _ in $(seq 100); do
    id=$(named "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits (up to 10 s) until no visible window of the program has that title.
gone() {
  for _ in $(seq 100); do
    [ -z "$(named "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits (up to 10 s) until the program's log holds at least N question lines (the
# practice log is on with QT_LOGGING_RULES="tavrin.practice.debug=true"); prints
# the last question.
question() {
  local n=$1 lines
  for _ in $(seq 100); do
    lines=$(grep -c 'question:' "$log" || true)
    if [ "$lines" -ge "$n" ]; then
      grep 'question:' "$log" | tail -n1 | sed 's/.*question: //'
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Leaves by File, Exit Program and waits for a clean end.
exit_program() {
  keys alt+f e
  await_end "the program did not end after Exit Program"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=
}

# Fails unless the file in the scratch folder holds exactly the bytes read from
# standard input.
file_holds() {
  local expected actual
  expected=$(od -c)
  actual=$(od -c <"$work/$1")
  [ "$expected" = "$actual" ] || fail "$1 holds
$actual
instead of
$expected"
}
