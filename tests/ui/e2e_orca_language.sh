#!/usr/bin/env bash
# What a screen reader speaks of the practice loop when the desktop is in another
# language (LANGUAGE): the program's own texts reach Orca translated. The run
# signs a pupil in, picks a table from the Practice menu by its translated access
# keys, and waits for the sentences in the language: the login dialog and its
# field, each question, the verdict with the expected answer. The sentences are
# those of the language's translation file, looked up here, so the run follows
# the translation.
#
# usage: e2e_orca_language.sh BIN_DIR SOURCE_DIR LANGUAGE
#                                   (runs itself again in a D-Bus session of its
#                                    own, on a virtual X server)
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR SOURCE_DIR LANGUAGE}
source_dir=${2:?usage: $0 BIN_DIR SOURCE_DIR LANGUAGE}
language=${3:?usage: $0 BIN_DIR SOURCE_DIR LANGUAGE}
script=${BASH_SOURCE[0]}
limit=170

if [ -z "${TAVRIN_ORCA_SESSION:-}" ]; then
  for tool in orca dbus-run-session /usr/libexec/at-spi-bus-launcher python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  TAVRIN_ORCA_SESSION=1 exec dbus-run-session -- bash "$script" "$bin" "$source_dir" "$language"
fi
source "$(dirname "$script")/e2e_lib.sh"
source "$(dirname "$script")/e2e_orca_lib.sh"

# A text of the program in the language: CONTEXT SOURCE [VALUES...] gives the
# translation with %1, %2... filled in, as the program shows it.
translated() {
  python3 - "$source_dir/translations/tavrin_$language.ts" "$@" <<'PY'
import sys, xml.etree.ElementTree as ET
path, context, source, *values = sys.argv[1:]
for ctx in ET.parse(path).getroot():
    if ctx.findtext('name') != context:
        continue
    for message in ctx.findall('message'):
        if message.findtext('source') == source:
            text = message.findtext('translation')
            for i in range(len(values), 0, -1):
                text = text.replace('%' + str(i), values[i - 1])
            print(text)
            sys.exit(0)
sys.exit('no translation of "%s" in %s' % (source, context))
PY
}
# The access key of a translated caption, as xdotool names the key.
key_of() {
  python3 -c 'import sys; t = sys.argv[1]; k = t[t.index("&") + 1].lower(); print(k if k.isascii() else "0x%x" % (0x1000000 + ord(k)))' "$1"
}

# The program with its translations beside it, as installed: bin/ and share/.
mkdir -p "$work/bin"
cp "$bin/tavrin" "$bin/librimbo.so" "$bin/libtavrin-ondemand.so" "$work/bin/"
cp -r "$bin/../share" "$work/share"
export QT_LOGGING_RULES="tavrin.practice.debug=true"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANGUAGE=$language
(cd "$work/bin" && exec ./tavrin) 2>"$log" &
app_pid=$!

login_title=$(translated ui::frmLogin "Please Enter First Name")
login=$(shown "$login_title") || fail "no login dialog titled '$login_title'"
focus "$login"
speaks "$login_title"
speaks "$(translated ui::frmLogin "First Name")"
typed kim
keys Return
gone "$login_title" || fail "the login dialog stayed open"
main=$(program_window) || fail "no main window after signing in"
focus "$main"
title_is "$main" "$(translated ui::frmMain "Vantro Tables Practice Demo Program And  *%1*  Is Practicing" KIM)"
# The window is heard before a key is pressed; the menus are waited for after it,
# so that no word of its title is taken for a menu's item.
speaks "*KIM*"

# Practice, Times Tables by their translated keys; the seventh table.
opens "alt+$(key_of "$(translated ui::frmMain "&Practice")")" "$(translated ui::frmMain "&Times Tables" | tr -d '&')"
keys "$(key_of "$(translated ui::frmMain "&Times Tables")")"
speaks "20"
keys Down Down Down Down Down Down Down
speaks "7"
keys Return
q=$(question 1) || fail "no question after picking table 7"
read -r a _ b <<<"$q"
asked=$(translated ReadAloud "%1 times %2" "$a" "$b")
speaks "$asked"

# A wrong answer: the verdict and the expected answer, in the language.
typed $((a * b + 1))
keys Return
checked 1 $((a * b + 1)) wrong
speaks "$(translated frmMain "Incorrect. %1 is %2." "$asked" $((a * b)))"
keys n
q=$(question 2) || fail "no second question"
read -r a _ b <<<"$q"
asked=$(translated ReadAloud "%1 times %2" "$a" "$b")
speaks "$asked"
typed $((a * b))
keys Return
checked 2 $((a * b)) right
speaks "$(translated frmMain "Correct. %1 is %2." "$asked" $((a * b)))"
echo "1 passed, 0 failed"
