# Shared by the end-to-end scripts; sourced, not run. The caller sets `script`
# (its own path), `bin` (the build's program folder) and `limit` (seconds), then
# sources this file: it re-runs the caller under a virtual X server, makes a
# scratch folder `work`, and offers start_program, fail and window.

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_E2E_INSIDE=1 exec timeout "$limit" xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$script" "$bin"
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

fail() {
  echo "FAIL: $*"
  echo "--- program output:"; cat "$log"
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
