#!/usr/bin/env bash
# The launcher's own messages in every shipped language. A copy of the launcher
# that names a program folder without the program, and the build's catalogues,
# is started in each language (LANGUAGE, as a desktop sets it): it refuses with
# exit code 2 and says why in that language, as the language's catalogue has
# it; in English for English and for a language without a catalogue. A path
# with "%s" and a backslash in it is shown as it is, never read as a format.
#
# usage: launcher_messages_test.sh SOURCE_DIR LOCALE_DIR LANGUAGE...
set -euo pipefail

source_dir=${1:?usage: $0 SOURCE_DIR LOCALE_DIR LANGUAGE...}
locale_dir=${2:?usage: $0 SOURCE_DIR LOCALE_DIR LANGUAGE...}
shift 2
[ $# -gt 0 ] || { echo "usage: $0 SOURCE_DIR LOCALE_DIR LANGUAGE..." >&2; exit 2; }
command -v gettext >/dev/null || { echo "FAIL: gettext is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

program_dir='/nowhere/lib%s\n'
sed -e "s|@TAVRIN_PKGLIBDIR@|${program_dir//\\/\\\\}|g" -e "s|@TAVRIN_CONF@|$work/none.conf|g" \
    -e "s|@TAVRIN_LOCALEDIR@|$locale_dir|g" "$source_dir/packaging/tavrin.sh.in" >"$work/tavrin"

# A message's translation in a catalogue, read from the .po file itself (one-line
# entries); the message itself where the catalogue has none.
translation() { # po msgid
    local found
    found=$(awk -v id="msgid \"$2\"" '$0 == id { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' "$1")
    printf '%s' "${found:-$2}"
}
fill() { # pattern value
    printf '%s' "${1%%%s*}$2${1#*%s}"
}

# Runs the launcher in a language with HOME set or not; prints what it said.
launch() { # language home
    local rc=0
    env -i LC_ALL=C.UTF-8 LANGUAGE="$1" ${2:+HOME="$2"} TAVRIN_PUPIL_FOLDER=/tmp PATH="$PATH" \
        sh "$work/tavrin" 2>"$work/err" >/dev/null || rc=$?
    [ "$rc" = 2 ] || fail "language $1: exit code $rc, not 2"
    cat "$work/err"
}

missing="the program $program_dir/tavrin is missing."
for language in en xx; do
    said=$(launch "$language" /home/pupil)
    [ "$said" = "Tavrin cannot start: $missing" ] || fail "language $language: said '$said'"
done
said=$(env -i LC_ALL=C.UTF-8 LANGUAGE=en PATH="$PATH" sh "$work/tavrin" 2>&1 >/dev/null || true)
[ "$said" = "Tavrin cannot start: HOME is not set, so this account has no folder for its pupils' files." ] ||
    fail "no HOME, in English: said '$said'"

for language in "$@"; do
    po=$source_dir/packaging/launcher/$language.po
    [ -f "$po" ] || { fail "no catalogue $po"; continue; }
    cannot=$(translation "$po" 'Tavrin cannot start: %s')
    [ "$cannot" != 'Tavrin cannot start: %s' ] || fail "$language: 'Tavrin cannot start' is not translated"
    expected=$(fill "$cannot" "$(fill "$(translation "$po" 'the program %s is missing.')" "$program_dir/tavrin")")
    said=$(launch "$language" /home/pupil)
    [ "$said" = "$expected" ] || fail "$language: said '$said', not '$expected'"
    expected=$(fill "$cannot" "$(translation "$po" "HOME is not set, so this account has no folder for its pupils' files.")")
    # Without HOME, and without XDG_DATA_HOME, the account has no folder.
    said=$(env -i LC_ALL=C.UTF-8 LANGUAGE="$language" PATH="$PATH" sh "$work/tavrin" 2>&1 >/dev/null || true)
    [ "$said" = "$expected" ] || fail "$language, no HOME: said '$said', not '$expected'"
done

[ "$failures" = 0 ] || exit 1
echo "the launcher refuses in English and in $# languages"
