# Shared by the screen reader's end-to-end scripts; sourced after e2e_lib.sh, in
# the D-Bus session the caller runs in. Starts the accessibility bus and Orca
# with its debug output as the record of what it speaks, and offers the waits on
# that record: speaks, opens, never_spoke.
# The screen reader hears every key before the program gets it; keys a little
# slower than the other runs' keep a busy machine from running them together.
export TAVRIN_E2E_KEY_DELAY=${TAVRIN_E2E_KEY_DELAY:-120}

# The accessibility bus of this session, then the screen reader with settings of
# its own (none: Orca's defaults) and its debug output in the scratch folder.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
until_true 10 bus_up || fail "the accessibility bus did not start"
speech=$work/orca.debug
mkdir -p "$work/orca"
# No voice is needed, only the record: Orca is given no speech server, so that it
# never waits for one to start (which may hang on a machine with no sound card),
# and its record is written a line at a time, so that a sentence can be waited for.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
PY
orca --replace --user-prefs "$work/orca" --debug-file "$speech" >"$work/orca.out" 2>&1 &
orca_pid=$!
finish() {
  if [ -f "$speech" ]; then
    [ -z "${TAVRIN_ORCA_RECORD:-}" ] || sentences >"$TAVRIN_ORCA_RECORD"
    [ -z "${TAVRIN_ORCA_DEBUG:-}" ] || cp "$speech" "$TAVRIN_ORCA_DEBUG"
  fi
  kill "$orca_pid" "$bus_pid" 2>/dev/null || true
  cleanup
}
trap finish EXIT

# The sentences spoken so far, one a line, in order.
sentences() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \?{.*/\1/p" "$speech" 2>/dev/null; }
heard=0
said_since() {
  found=$(sentences | tail -n +"$((heard + 1))" | grep -n -m1 -F -- "$1") || return 1
}
# speaks SENTENCE: waits (up to 15 s) until the screen reader has spoken a
# sentence holding SENTENCE since the last one waited for; fails otherwise. The
# sentences after it are what the next wait looks at.
speaks() {
  local found=
  until_true 15 said_since "$1" || {
    echo "--- spoken since the last sentence waited for:"
    sentences | tail -n +"$((heard + 1))"
    fail "the screen reader did not speak '$1'"
  }
  heard=$((heard + ${found%%:*}))
}
# opens KEYS SENTENCE: opens a menu with its keys and waits until the screen
# reader speaks its first item. A chord pressed while the screen reader is still
# busy with the keys before it may reach the window as Alt alone, which opens
# nothing: the keys are pressed again (up to 5 times), after Escape should the
# menu bar have taken the focus.
opens() {
  local try found=
  for try in 1 2 3 4 5; do
    keys "$1"
    if until_true 3 said_since "$2"; then
      heard=$((heard + ${found%%:*}))
      return 0
    fi
    keys Escape
  done
  sentences | tail -n +"$((heard + 1))"
  fail "the menu $1 was not heard opening"
}
# never_spoke TEXT: fails when a sentence since the last wait holds TEXT.
never_spoke() {
  if sentences | tail -n +"$((heard + 1))" | grep -q -F -- "$1"; then
    sentences | tail -n +"$((heard + 1))"
    fail "the screen reader spoke '$1'"
  fi
}

# (grep's status 2 for a missing file would end the wait at once.)
orca_on() { [ -f "$speech" ] && grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$speech"; }
until_true 20 orca_on || fail "Orca did not start: $(cat "$work/orca.out")"
heard=$(sentences | wc -l)
