# Shared by the end-to-end scripts; sourced, not run. The caller sets `script`
# (its own path), `bin` (the build's program folder) and `limit` (seconds), then
# sources this file: it re-runs the caller on a virtual X server of its own, makes
# a scratch folder `work`, and offers start_program, fail, the waits below and
# practise, the practice the scripts go through.
#
# Nothing here sleeps for a fixed time to give the program time: every wait polls
# what it waits for (a window, a title, the keyboard focus, a line of the
# program's log, a file's bytes, the program's end) every 50 ms, up to a bound,
# and a run that passes goes on as soon as the program is there.
#
# A failing run prints the program's output, the windows on the screen and the
# path of a screenshot, kept in TAVRIN_E2E_SHOTS (default: e2e-failures beside the
# program folder).

if [ -z "${TAVRIN_E2E_INSIDE:-}" ]; then
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_E2E_INSIDE=1 exec timeout "$limit" \
    bash "$(dirname "${BASH_SOURCE[0]}")/../display/with_display.sh" bash "$script" "$@"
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

# Whether the program started last is still running.
running() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }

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
  echo "--- windows on the screen (the focus is on $(xdotool getwindowfocus -f 2>/dev/null || echo none)):"
  local id
  # The main window has no X title until it is first active: the program's
  # windows are listed by its process as well as by title.
  for id in $({ xdotool search --onlyvisible --name '.' 2>/dev/null
                [ -n "$app_pid" ] && xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; } | sort -u); do
    echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'"
  done
  if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
    echo "--- the program has ended"
  fi
  screenshot
  exit 1
}

# --- Waiting -----------------------------------------------------------------------

# until_true SECONDS COMMAND [ARG...]: runs the command every 50 ms until it
# succeeds, then returns 0. Returns 1 once SECONDS have passed, or at once when the
# command returns 2: it knows that the wait is lost (the program has ended).
until_true() {
  local seconds=$1 start now status
  shift
  start=${EPOCHREALTIME//[.,]/}
  while :; do
    status=0
    "$@" || status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" = 2 ] && return 1
    now=${EPOCHREALTIME//[.,]/}
    [ $((now - start)) -lt $((seconds * 1000000)) ] || return 1
    sleep 0.05
  done
}

# The first visible window of the program whose title matches. xdotool matches a
# window on any one of its conditions unless told --all.
named() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1; }

is_shown() {
  found=$(named "$1")
  [ -n "$found" ] && return 0
  running || return 2
  return 1
}
# shown TITLE [SECONDS]: waits (up to 20 s unless told) for a visible window of
# the program whose title matches; prints its id. Gives up when the program ends.
shown() {
  local found=
  until_true "${2:-20}" is_shown "$1" || return 1
  echo "$found"
}

is_gone() { [ -z "$(named "$1")" ]; }
# gone TITLE: waits (up to 10 s) until no visible window of the program has that
# title.
gone() { until_true 10 is_gone "$1"; }

has_window() {
  found=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
  [ -n "$found" ] && return 0
  running || return 2
  return 1
}
# Waits (up to 20 s) for a visible window of the program, whatever its title, and
# prints its id: for the main window, which has no X title (WM_NAME) until it is
# first active. Only when no other window of the program is up.
program_window() {
  local found=
  until_true 20 has_window || return 1
  echo "$found"
}

has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
# focus ID: gives the window the keyboard focus and waits (up to 10 s) until the X
# server has it there; fails otherwise. There is no window manager: the focus is
# set directly. The program reads its X events in order, so the keys pressed
# after this reach the window after its focus-in; that the program has made the
# window active shows only in the main window's title (see practise).
focus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  until_true 10 has_focus "$1" ||
    fail "the window $1 '$(xdotool getwindowname "$1" 2>/dev/null)' did not take the focus"
}

has_title() {
  title=$(xdotool getwindowname "$1" 2>/dev/null)
  [ "$title" = "$2" ]
}
# title_is ID TITLE: waits (up to 10 s) until the window has exactly that title;
# fails with the title it has.
title_is() {
  local title=
  until_true 10 has_title "$1" "$2" || fail "window title '$title' instead of '$2'"
}

has_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Waits (up to 10 s) for the program to end; fails when it does not.
await_end() { until_true 10 has_ended || fail "$1"; }

logged_lines() { [ "$(grep -c -- "$1: " "$log")" -ge "$2" ]; }
# Waits (up to 10 s) until the program's log holds at least N question lines (the
# practice log is on with QT_LOGGING_RULES="tavrin.practice.debug=true"); prints
# the last question: "7 x 8", or "19 / 7" for a division (dividend first).
question() {
  until_true 10 logged_lines question "$1" || return 1
  grep 'question: ' "$log" | tail -n1 | sed 's/.*question: //'
}

# checked N ANSWER right|wrong: waits (up to 10 s) for the Nth checked answer in
# the program's log and fails unless it is ANSWER, counted as told.
checked() {
  local line
  until_true 10 logged_lines checked "$1" || fail "answer $1 was never checked"
  line=$(grep 'checked: ' "$log" | sed -n "$1p")
  case $line in
    *"checked: \"$2\" $3") ;;
    *) fail "answer $1 was not '$2' counted $3: '$line'" ;;
  esac
}

# --- Keys --------------------------------------------------------------------------

# Presses keys with the modifiers of the keyboard cleared. It does not wait: the
# caller waits for what the keys are to bring about.
keys() { xdotool key --clearmodifiers --delay "${TAVRIN_E2E_KEY_DELAY:-80}" "$@"; }

# Types text into the window with the focus.
typed() { xdotool type --delay "${TAVRIN_E2E_KEY_DELAY:-80}" "$1"; }

# visit TITLE OPEN LEAVE: from the main window ($main), opens a window with the
# keys OPEN, waits for it and gives it the focus, leaves it with the keys LEAVE,
# waits until it has gone and gives the main window the focus back.
visit() {
  local title=$1 open=$2 leave=$3 id
  # shellcheck disable=SC2086 # each word a key
  keys $open
  id=$(shown "$title") || fail "no window '$title' after $open"
  focus "$id"
  # shellcheck disable=SC2086
  keys $leave
  gone "$title" || fail "the window '$title' stayed open after $leave"
  focus "$main"
}

# Leaves by File, Exit Program and waits for a clean end.
exit_program() {
  keys alt+f e
  await_end "the program did not end after Exit Program"
  wait "$app_pid" || fail "the program ended with an error"
  app_pid=
}

# --- Files -------------------------------------------------------------------------

holds() { [ -f "$work/$1" ] && [ "$(od -c <"$work/$1")" = "$2" ]; }
# Fails saying the file does not hold the bytes (od -c) given.
not_holding() {
  local actual
  actual=$(od -c <"$work/$1" 2>&1 || true)
  fail "$1 holds
$actual
instead of
$2"
}

# Fails unless the file in the scratch folder holds exactly the bytes read from
# standard input.
file_holds() {
  local expected
  expected=$(od -c)
  holds "$1" "$expected" || not_holding "$1" "$expected"
}

# Waits (up to 10 s) until the file in the scratch folder holds exactly the bytes
# read from standard input; fails when it does not.
file_becomes() {
  local expected
  expected=$(od -c)
  until_true 10 holds "$1" "$expected" || not_holding "$1" "$expected"
}

# --- Practice ------------------------------------------------------------------------

# The right answer to a logged question: "7 x 8" or "19 / 7" (dividend first);
# a division with a remainder is answered "2r5".
answer_to() {
  local a op b
  read -r a op b <<<"$1"
  if [ "$op" = x ]; then
    echo "$((a * b))"
  elif [ $((a % b)) -eq 0 ]; then
    echo "$((a / b))"
  else
    echo "$((a / b))r$((a % b))"
  fi
}

# The line a wrong answer adds to the pupil's file, ended by CR LF: the divisor
# first in a division line.
line_of() {
  local a op b
  read -r a op b <<<"$1"
  if [ "$op" = x ]; then
    printf '%s x %s = %s\t ***>  Your answer was  (%s)\r\n' "$a" "$b" "$(answer_to "$1")" "$2"
  else
    printf '%s / %s = %s\t ***>  Your answer was  (%s)\r\n' "$b" "$a" "$(answer_to "$1")" "$2"
  fi
}

asked_from_table() { grep -q "question: $1 x " "$log"; }

# practise NAME START ANSWER1 ANSWER2: the practice the scripts go through, with
# the keyboard alone, in the program started last.
#
# NAME signs in at the login dialog, which must close; the main window, given the
# focus, must take the title naming the pupil in capitals. START begins practising:
#   "table N"  Practice, Times, then table N (1 to 9) typed in the table list and
#              picked with Enter;
#              every question must be one of table N
#   missed     Learn, Missed Questions; every question must be one of the
#              pupil's file
# Two questions are answered, the second asked for with Space, as the answers say:
#   right      the right answer, which the program must count right
#   plus1      the right product plus one (times questions only), counted wrong
#   append0    the right answer with a 0 after it, counted wrong
# A wrong answer must add exactly its line to the pupil's file (NAME.MIS in
# capitals), in the scratch folder.
#
# Leaves `main` (the main window's id), `q1` and `q2` (the questions as the log
# has them: "7 x 8", "19 / 7") and `a1` and `a2` (the answers typed).
practise() {
  local name=$1 start=$2 login table='' missed='' picked='' try i q a verdict pupil grown
  local -a answers=("$3" "$4")
  pupil=${name^^}.MIS

  login=$(shown "Please Enter First Name") || fail "no login dialog"
  focus "$login"
  typed "$name"
  keys Return
  gone "Please Enter First Name" || fail "the login dialog stayed open"
  # The main window takes its title when it becomes active; there is no window
  # manager here to activate it, so it is given the focus.
  main=$(program_window) || fail "no main window after signing in"
  focus "$main"
  title_is "$main" "Vantro Tables Practice Demo Program And  *${name^^}*  Is Practicing"

  case $start in
    "table "[1-9])
      table=${start#table }
      # Times Tables puts the focus in the table list; the typed number moves to
      # the table there and Enter picks it.
      keys alt+p t "$table" Return
      until_true 10 asked_from_table "$table" && picked=yes
      [ -n "$picked" ] || fail "table $table was never picked"
      ;;
    missed)
      # The file's questions as the log has them: "7 x 8", and "19 / 7" for a line
      # "7 / 19 = ...".
      missed=$(sed -n -e 's|^\([0-9]*\) x \([0-9]*\) = .*|\1 x \2|p' \
        -e 's|^\([0-9]*\) / \([0-9]*\) = .*|\2 / \1|p' "$work/$pupil" 2>/dev/null || true)
      [ -n "$missed" ] || fail "practise: $pupil holds no missed question"
      keys alt+l m
      ;;
    *) fail "practise: no way to start '$start'" ;;
  esac

  for i in 1 2; do
    [ "$i" = 1 ] || keys space
    q=$(question "$i") || fail "no question $i"
    if [ -n "$table" ]; then
      case $q in
        "$table x "[0-9]*) ;;
        *) fail "unexpected question $i '$q'" ;;
      esac
    elif ! grep -qxF -- "$q" <<<"$missed"; then
      fail "asked '$q', which is not in the pupil's file"
    fi
    case ${answers[i - 1]} in
      right) a=$(answer_to "$q") verdict=right ;;
      plus1)
        case $q in *" x "*) ;; *) fail "practise: plus1 answers a times question, not '$q'" ;; esac
        a=$(($(answer_to "$q") + 1)) verdict=wrong
        ;;
      append0) a="$(answer_to "$q")0" verdict=wrong ;;
      *) fail "practise: no answer '${answers[i - 1]}'" ;;
    esac
    # What the pupil's file is to hold once the wrong answer is in.
    if [ "$verdict" = wrong ]; then
      grown=$({ cat "$work/$pupil" 2>/dev/null || true; line_of "$q" "$a"; } | od -c)
    fi
    typed "$a"
    keys Return
    checked "$i" "$a" "$verdict"
    if [ "$verdict" = wrong ]; then
      until_true 10 holds "$pupil" "$grown" || not_holding "$pupil" "$grown"
    fi
    printf -v "q$i" '%s' "$q"
    printf -v "a$i" '%s' "$a"
  done
}
