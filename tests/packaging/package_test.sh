#!/usr/bin/env bash
# The Debian package end to end. Built with cpack from the build folder; its
# files root's and written by nobody else; desktop entry, AppStream metadata and
# lintian without errors; the icon at every size. Installed, then started through
# the launcher by an ordinary account on a virtual X server: the account's
# program folder is made, Rimbo is found there with nothing registered, and a
# pupil's file lands there after a sign-in. A class folder the account cannot
# write is refused with a message and exit code 2, and nothing is created. Purged
# at the end: every installed file goes, the pupils' folder stays.
#
# Needs root (it installs the package and runs as another account); without root
# it reports itself skipped (exit code 77).
#
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: $0 BUILD_DIR SOURCE_DIR}
account=tavrin-test
conf=/etc/tavrin/tavrin.conf

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
started=$SECONDS
step() { echo "--- [$((SECONDS - started)) s] $*"; }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file runuser useradd xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d)
chmod 755 "$work"
installed=
home=
cleanup() {
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 tavrin >/dev/null 2>&1 || true
  fi
  [ -n "$home" ] && rm -rf "$home/.local/share/tavrin"
  rm -rf "$work"
}
trap cleanup EXIT

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get $*"; }
}

step "building the package"
(cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/cpack/tavrin_*.deb)

step "contents: owners, modes, dependencies"
dpkg-deb -c "$deb" >"$work/contents"
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case $mode in
    l*) fail "$path is a symbolic link in the package" ;;
    ?????w*|????????w*) fail "$path can be written by group or others ($mode)" ;;
  esac
done <"$work/contents"
for path in usr/bin/tavrin usr/lib/tavrin/tavrin usr/lib/tavrin/librimbo.so etc/tavrin/tavrin.conf \
            usr/share/applications/org.tavrin.Tavrin.desktop usr/share/metainfo/org.tavrin.Tavrin.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tavrin.svg usr/share/man/man1/tavrin.1.gz \
            usr/share/doc/tavrin/copyright usr/share/doc/tavrin/changelog.Debian.gz; do
  grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx "$conf" || fail "$conf is not a conffile"

step "desktop entry, AppStream metadata, icons"
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.tavrin.Tavrin.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tavrin.Tavrin.metainfo.xml" || fail "AppStream metadata"
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tavrin.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
grep -qx 'Icon=tavrin' "$root/usr/share/applications/org.tavrin.Tavrin.desktop" || fail "the desktop entry names another icon"

step "lintian"
rc=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || rc=$?
cat "$work/lintian.log"
[ "$rc" -eq 0 ] || fail "lintian found errors"

step "installing"
if dpkg-query -W -f='${Status}' tavrin 2>/dev/null | grep -q 'install ok installed'; then
  fail "tavrin is installed already; purge it before this test"
fi
installed=yes
apt_get install --no-install-recommends "$deb"
mapfile -t files < <(dpkg -L tavrin | grep -E '^/(usr/bin/tavrin|usr/lib/tavrin|etc/tavrin|usr/share/(applications|metainfo|icons|man|doc)/.*tavrin)')
[ "${#files[@]}" -ge 10 ] || fail "dpkg lists only ${#files[@]} files of the package"
for path in "${files[@]}"; do
  read -r owner mode < <(stat -c '%U:%G %a' "$path")
  [ "$owner" = root:root ] || fail "$path is owned by $owner after installing"
  (( (8#$mode & 8#022) == 0 )) || fail "$path has mode $mode after installing"
done

step "the account $account"
id "$account" >/dev/null 2>&1 || useradd --create-home --user-group --shell /bin/sh "$account"
home=$(getent passwd "$account" | cut -d: -f6)
[ -d "$home" ] || fail "$account has no home folder"
folder=$home/.local/share/tavrin
# A first start: no program folder yet, and Rimbo registered nowhere.
rm -rf "$folder" "$home/.config/tavrin"
cd "$work"
as_account() {
  runuser -u "$account" -- env -i HOME="$home" USER="$account" LOGNAME="$account" PATH=/usr/bin:/bin "$@"
}

step "a class folder the account cannot write"
locked=$work/locked
mkdir "$locked"
chmod 755 "$locked"
refused() {  # refused WHAT EXPECTED-TEXT ENV...
  local what=$1 text=$2 rc=0
  shift 2
  as_account "$@" tavrin >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -eq 2 ] || fail "$what: exit code $rc instead of 2"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output: $(cat "$work/out")"
  grep -qF "$text" "$work/err" || fail "$what: the message '$(cat "$work/err")' does not say '$text'"
  [ -z "$(ls -A "$locked")" ] || fail "$what: created $(ls -A "$locked") in the locked folder"
  [ ! -e "$home/.local/share/tavrin" ] || fail "$what: made the account's own folder"
}
refused "a folder to create" "the pupil folder $locked/class4b (TAVRIN_PUPIL_FOLDER) cannot be created" \
  TAVRIN_PUPIL_FOLDER="$locked/class4b"
refused "a folder to write" "the pupil folder $locked (TAVRIN_PUPIL_FOLDER) cannot be written" \
  TAVRIN_PUPIL_FOLDER="$locked"
refused "a relative folder" "is not an absolute path" TAVRIN_PUPIL_FOLDER="class4b"
cp "$conf" "$work/conf.saved"
printf '# a class folder\nPUPIL_FOLDER = %s \n' "$locked/class4b" >"$conf"
refused "the setting file" "the pupil folder $locked/class4b (PUPIL_FOLDER in $conf) cannot be created"
# The environment variable takes precedence over the file; the file is data.
[ "$(as_account TAVRIN_PUPIL_FOLDER="$work/shared" tavrin --print-folder)" = "$work/shared" ] ||
  fail "TAVRIN_PUPIL_FOLDER does not override the setting file"
printf 'PUPIL_FOLDER="%s/x$(touch %s/ran)"\n' "$work" "$work" >"$conf"
[ "$(as_account tavrin --print-folder)" = "$work/x\$(touch $work/ran)" ] || fail "the setting was not read as data"
[ ! -e "$work/ran" ] || fail "the setting file was run as shell code"
cp "$work/conf.saved" "$conf"
[ "$(as_account tavrin --print-folder)" = "$folder" ] || fail "the account's own folder is not $folder"

step "starting as $account on a virtual X server"
cat >"$work/start.sh" <<'INNER'
#!/bin/bash
# Runs as the account: starts the launcher, signs a pupil in, waits for the file.
set -u
folder=$1
tavrin 2>"$HOME/tavrin-test.log" &
pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name "Please Enter First Name" 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its login dialog showed"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no login dialog"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool type --delay 60 ann
xdotool key Return
for _ in $(seq 200); do
  [ -f "$folder/ANN.MIS" ] && break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -f "$folder/ANN.MIS" ] || { echo "no ANN.MIS after signing in"; exit 1; }
INNER
chmod 755 "$work/start.sh"
if [ -x "$source_dir/tests/display/with_display.sh" ]; then
  cp "$source_dir/tests/display/with_display.sh" "$work/"
  display=("$work/with_display.sh")
else
  display=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
as_account QT_QPA_PLATFORM=xcb timeout 90 "${display[@]}" "$work/start.sh" "$folder" ||
  { cat "$home/tavrin-test.log" 2>/dev/null; fail "the start as $account"; }
rm -f "$home/tavrin-test.log"
[ "$(stat -c %U "$folder")" = "$account" ] || fail "$folder is not the account's"
for name in tavrin librimbo.so; do
  [ "$(readlink "$folder/$name")" = "/usr/lib/tavrin/$name" ] || fail "$folder/$name is not a link to the installed $name"
done
[ "$(stat -c %U "$folder/ANN.MIS")" = "$account" ] || fail "ANN.MIS is not the account's"
[ "$(ls /usr/lib/tavrin | tr '\n' ' ')" = "librimbo.so tavrin " ] || fail "/usr/lib/tavrin holds $(ls /usr/lib/tavrin)"

step "purging"
apt_get purge tavrin
installed=
for path in "${files[@]}"; do
  [ ! -e "$path" ] || fail "$path is left after purging"
done
[ -f "$folder/ANN.MIS" ] || fail "purging removed the pupil's file"

step "done"
echo "1 passed, 0 failed"
