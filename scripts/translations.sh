#!/usr/bin/env bash
# The program's translations and its sources kept in step with Qt's lupdate.
#
#   bash scripts/translations.sh update   take the sources' texts into every
#                                         translations/tavrin_<language>.ts
#   bash scripts/translations.sh check    fail when lupdate would change a file
#                                         (a text added, changed or dropped in the
#                                         sources) or a translation is unfinished
#                                         or holds an obsolete entry
#
# The bevel buttons' captions are stored in the windows' layouts, not in C++:
# they are handed to lupdate as a listing of QT_TRANSLATE_NOOP lines, the
# window's name being the context the forms runtime translates them in.
#
# The launcher (packaging/tavrin.sh.in) is a shell script: its messages are a
# gettext catalogue a language, packaging/launcher/<language>.po, kept in step
# with the script the same way (xgettext, msgmerge).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=(${TAVRIN_LANGUAGES:-de fr es nl pl pt it tr uk ar}) # all shipped, or those named
mode=${1:-check}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The layouts' captions as C++ lupdate reads.
for layout in "$root"/ui/layouts/*.layout; do
    form=$(basename "$layout" .layout)
    sed -n 's/^caption = str "\(.*\)"$/QT_TRANSLATE_NOOP("'"$form"'", "\1");/p' "$layout"
done > "$work/layoutcaptions.cpp"

sources=("$root"/app "$root"/ui "$root"/core "$root"/platform/forms "$root"/platform/runtime "$work/layoutcaptions.cpp")

run_lupdate() { # ts files...
    "$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h \
        -tr-function-alias QT_TRANSLATE_NOOP+=CORE_TEXT,QT_TRANSLATE_NOOP+=START_TEXT "${sources[@]}" -ts "$@" >/dev/null 2>"$work/lupdate.log" || { cat "$work/lupdate.log" >&2; return 1; }
}

# The launcher's messages, as a catalogue template.
launcher_template() {
    xgettext -L Shell -k --keyword=say --keyword=say_with --no-location --from-code=UTF-8 \
        -o "$work/launcher.pot" "$root/packaging/tavrin.sh.in"
}

case $mode in
update)
    launcher_template
    for language in "${languages[@]}"; do
        po="$root/packaging/launcher/$language.po"
        [[ -f $po ]] && msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$work/launcher.pot"
    done
    for language in "${languages[@]}"; do
        ts="$root/translations/tavrin_$language.ts"
        [[ -f $ts ]] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"></TS>\n' "$language" > "$ts"
        run_lupdate "$ts"
    done
    ;;
check)
    failed=0
    for language in "${languages[@]}"; do
        ts="$root/translations/tavrin_$language.ts"
        if [[ ! -f $ts ]]; then
            echo "translations: $ts is missing" >&2
            failed=1
            continue
        fi
        cp "$ts" "$work/tavrin_$language.ts"
        run_lupdate "$work/tavrin_$language.ts"
        if ! diff -u "$ts" "$work/tavrin_$language.ts" > "$work/diff"; then
            echo "translations: the sources and $ts differ (run: bash scripts/translations.sh update):" >&2
            head -40 "$work/diff" >&2
            failed=1
        fi
        unfinished=$(grep -c 'type="unfinished"\|type="obsolete"\|type="vanished"' "$ts" || true)
        if [[ $unfinished != 0 ]]; then
            echo "translations: $ts has $unfinished unfinished or obsolete entries" >&2
            failed=1
        fi
    done
    launcher_template
    for language in "${languages[@]}"; do
        po="$root/packaging/launcher/$language.po"
        if [[ ! -f $po ]]; then
            echo "translations: $po is missing" >&2
            failed=1
            continue
        fi
        # The same messages as the script, each translated, none fuzzy or obsolete.
        if ! msgcmp "$po" "$work/launcher.pot" 2>"$work/msgcmp" \
            || ! msgcmp --use-untranslated "$work/launcher.pot" "$po" 2>>"$work/msgcmp"; then
            echo "translations: the launcher and $po differ (run: bash scripts/translations.sh update):" >&2
            cat "$work/msgcmp" >&2
            failed=1
        fi
        statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || statistics="$statistics (does not compile)"
        if [[ $statistics == *untranslated* || $statistics == *fuzzy* || $statistics == *compile* ]] \
            || grep -q '^#~' "$po"; then
            echo "translations: $po: $statistics" >&2
            failed=1
        fi
    done
    exit $failed
    ;;
*)
    echo "usage: bash scripts/translations.sh update|check" >&2
    exit 2
    ;;
esac
