#!/usr/bin/env bash
# Takes the README's pictures of the windows again: builds the screenshot test,
# runs it on a virtual X server (it writes one picture a window into its build
# folder) and copies the pictures to docs/screenshots/.
#
# usage: scripts/readme-screenshots.sh [BUILD_DIR]     (default: build/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tst_screenshots

if [ -x "$root/tests/display/with_display.sh" ]; then
  display=("$root/tests/display/with_display.sh")
else
  display=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
shots=$build/tests/ui/screenshots
rm -rf "$shots"
(cd "$build/tests/ui" && QT_QPA_PLATFORM=xcb "${display[@]}" ./tst_screenshots >/dev/null)

mkdir -p "$root/docs/screenshots"
for name in login main-times main-division users missed table help-window; do
  cp "$shots/$name.png" "$root/docs/screenshots/$name.png"
done
echo "pictures in $root/docs/screenshots"
