#!/usr/bin/env bash
# The Debian package end to end. Built with cpack from the build folder; its
# files root's and written by nobody else; desktop entry, AppStream metadata and
# lintian without errors; the icon at every size; the help pages of help/ in
# /usr/share/tavrin/help, each language's (help/de) in a folder of its own, and
# the manual page in every language. Installed, then started through the launcher by ordinary
# accounts, without a display and on virtual X servers:
#   - F1 in the login dialog opens the installed help on its contents page;
#   - every pupil folder the program must not use is refused with its reason and
#     exit code 2, and nothing is created; on a display the refusal is a message
#     box that Escape, Return and Space close;
#   - the links to the program and Rimbo that earlier versions left in a pupil
#     folder are removed at the start, the pupils' files stay, and the folder is
#     made unwritable by others; a new folder is private to the account;
#   - in a class folder shared by a group, files get the group and stay writable
#     by it, and a group member swapping librimbo.so there for a library of its
#     own never gets it loaded into another account's Tavrin;
#   - an account that can only read the class folder gets a read-only start that
#     changes nothing there.
# Purged at the end: every installed file goes, and so do the old links of an
# account that never started Tavrin again and of the class folder in the setting
# file; the pupils' files stay.
#
# Needs root (it installs the package and runs as other accounts, which it makes
# when missing and removes again, with the group tavrin-class); without root it
# reports itself skipped (exit code 77).
#
# usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: $0 BUILD_DIR SOURCE_DIR}
account=tavrin-test   # signs pupils in, in its own folder and in the class folder
swapper=tavrin-test2  # in the class's group too; swaps librimbo.so in the class folder
reader=tavrin-test3   # not in the class's group: may only read the class folder
group=tavrin-class
conf=/etc/tavrin/tavrin.conf
starts=20             # starts of Tavrin while librimbo.so is being swapped

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package needs root"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }
started=$SECONDS
step() { echo "--- [$((SECONDS - started)) s] $*"; }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file runuser useradd \
            groupadd gpasswd userdel groupdel xdotool cc perl md5sum; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d)
chmod 755 "$work"
installed=
made_accounts=()
made_group=
joined=()
swap_pid=
cleanup() {
  set +e  # clean up all the rest when one step fails
  if [ -n "$swap_pid" ]; then
    touch "$work/swap.stop"
    kill "$swap_pid" 2>/dev/null
    wait "$swap_pid" 2>/dev/null
  fi
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 tavrin >/dev/null 2>&1 || true
  fi
  local who
  for who in "$account" "$swapper" "$reader"; do
    if [[ " ${made_accounts[*]} " == *" $who "* ]]; then
      userdel -r "$who" >/dev/null 2>&1 || true
    elif id "$who" >/dev/null 2>&1; then
      rm -rf "$(home_of "$who")/.local/share/tavrin"
    fi
  done
  if [ -n "$made_group" ]; then
    groupdel "$group" 2>/dev/null || true
  else
    for who in "${joined[@]}"; do gpasswd -d "$who" "$group" >/dev/null 2>&1 || true; done
  fi
  rm -rf "$work"
}
trap cleanup EXIT

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get $*"; }
}

home_of() { getent passwd "$1" | cut -d: -f6; }

# Runs a command as an account, in a clean environment without a display.
as() {
  local who=$1 home
  shift
  home=$(home_of "$who")
  # A sanitizer build's options (its leak suppressions among them) go along.
  local keep=() name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
  done
  runuser -u "$who" -- env -i HOME="$home" USER="$who" LOGNAME="$who" PATH=/usr/bin:/bin "${keep[@]}" "$@"
}
as_account() { as "$account" "$@"; }

# The entries below the folders, with modes, owners, sizes and times, and the
# bytes of every file: equal before and after when nothing was written.
snapshot() {
  find "$@" -printf '%p %M %u:%g %s %T@\n' | sort
  find "$@" -type f -exec md5sum {} + | sort
}

step "building the package"
(cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/cpack/tavrin_*.deb)

step "contents: owners, modes, dependencies, maintainer scripts"
dpkg-deb -c "$deb" >"$work/contents"
while read -r mode owner _ _ _ path _; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case $mode in
    l*) fail "$path is a symbolic link in the package" ;;
    ?????w*|????????w*) fail "$path can be written by group or others ($mode)" ;;
  esac
done <"$work/contents"
for path in usr/bin/tavrin usr/lib/tavrin/tavrin usr/lib/tavrin/librimbo.so usr/lib/tavrin/libtavrin-ondemand.so \
            etc/tavrin/tavrin.conf \
            usr/share/applications/org.tavrin.Tavrin.desktop usr/share/metainfo/org.tavrin.Tavrin.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tavrin.svg usr/share/man/man1/tavrin.1.gz \
            usr/share/doc/tavrin/copyright usr/share/doc/tavrin/changelog.Debian.gz; do
  grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path"
done
# The help: the contents page and every page beside it in the sources, in
# English and in each language's folder; the manual page of each language.
help_pages=("$source_dir"/help/vantro.hlp "$source_dir"/help/*.html "$source_dir"/help/*/vantro.hlp "$source_dir"/help/*/*.html)
[ "${#help_pages[@]}" -ge 2 ] && [ -f "${help_pages[1]}" ] || fail "no help pages in $source_dir/help"
for page in "${help_pages[@]}"; do
  path=usr/share/tavrin/help/${page#"$source_dir"/help/}
  grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path"
done
for manual in "$source_dir"/packaging/man/*/tavrin.1; do
  language=${manual%/tavrin.1}
  path=usr/share/man/${language##*/}/man1/tavrin.1.gz
  grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path"
done
depends=$(dpkg-deb -f "$deb" Depends)
# The windows loaded on demand bring their own libraries' packages.
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6printsupport6 libqt6texttospeech6 \
                  qt6-qpa-plugins fonts-liberation; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx "$conf" || fail "$conf is not a conffile"
dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - ./postrm | grep -q '^-rwxr-xr-x ' || fail "the package has no executable postrm"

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
mapfile -t files < <(dpkg -L tavrin |
  grep -E '^/(usr/bin/tavrin|usr/lib/tavrin|etc/tavrin|usr/share/tavrin|usr/share/(applications|metainfo|icons|man|doc)/.*tavrin)')
[ "${#files[@]}" -ge 10 ] || fail "dpkg lists only ${#files[@]} files of the package"
for path in "${files[@]}"; do
  read -r owner mode < <(stat -c '%U:%G %a' "$path")
  [ "$owner" = root:root ] || fail "$path is owned by $owner after installing"
  (( (8#$mode & 8#022) == 0 )) || fail "$path has mode $mode after installing"
done
for page in "${help_pages[@]}"; do
  installed_page=/usr/share/tavrin/help/${page#"$source_dir"/help/}
  cmp -s "$page" "$installed_page" || fail "$installed_page differs from help/${page#"$source_dir"/help/}"
done

step "the accounts $account, $swapper and $reader, the group $group and its class folder"
if ! getent group "$group" >/dev/null; then
  groupadd "$group"
  made_group=yes
fi
for who in "$account" "$swapper" "$reader"; do
  if ! id "$who" >/dev/null 2>&1; then
    useradd --create-home --user-group --shell /bin/sh "$who"
    made_accounts+=("$who")
  fi
  [ -d "$(home_of "$who")" ] || fail "$who has no home folder"
  # A first start: no pupil folder yet.
  rm -rf "$(home_of "$who")/.local/share/tavrin" "$(home_of "$who")/.config/tavrin"
done
for who in "$account" "$swapper"; do
  id -nG "$who" | grep -qw "$group" || { gpasswd -a "$who" "$group" >/dev/null; joined+=("$who"); }
done
! id -nG "$reader" | grep -qw "$group" || fail "$reader is in the group $group"
home=$(home_of "$account")
folder=$home/.local/share/tavrin
class=$work/class4b
mkdir "$class"
chgrp "$group" "$class"
chmod 2775 "$class"
cd "$work"

step "the folder a start uses"
# The environment variable takes precedence over the file; the file is data;
# --print-folder creates nothing.
cp "$conf" "$work/conf.saved"
printf '# a class folder\nPUPIL_FOLDER = %s \n' "$class" >"$conf"
[ "$(as_account tavrin --print-folder)" = "$class" ] || fail "PUPIL_FOLDER in the setting file is not used"
[ "$(as_account TAVRIN_PUPIL_FOLDER="$work/shared" tavrin --print-folder)" = "$work/shared" ] ||
  fail "TAVRIN_PUPIL_FOLDER does not override the setting file"
printf 'PUPIL_FOLDER="%s/x$(touch %s/ran)"\n' "$work" "$work" >"$conf"
[ "$(as_account tavrin --print-folder)" = "$work/x\$(touch $work/ran)" ] || fail "the setting was not read as data"
[ ! -e "$work/ran" ] || fail "the setting file was run as shell code"
cp "$work/conf.saved" "$conf"
[ "$(as_account tavrin --print-folder)" = "$folder" ] || fail "the account's own folder is not $folder"
[ "$(as_account XDG_DATA_HOME="$work/data" tavrin --print-folder)" = "$work/data/tavrin" ] ||
  fail "XDG_DATA_HOME does not name the account's data folder"
[ ! -e "$folder" ] && [ ! -e "$work/shared" ] && [ ! -e "$work/data" ] || fail "--print-folder created a folder"

step "refusals without a display, as $account"
refuse=$work/refuse
mkdir "$refuse" "$refuse/cwd" "$refuse/other" "$refuse/nosgid" "$refuse/sticky" "$refuse/open"
chown "$account:" "$refuse/cwd"   # the working folder, where a relative folder would be made
printf 'not a folder\n' >"$refuse/file"
chmod 2770 "$refuse/other"        # root's group, which the account is not in
chgrp "$group" "$refuse/nosgid"
chmod 775 "$refuse/nosgid"
chmod 1777 "$refuse/sticky"
chmod 0777 "$refuse/open"
# Each case: what it is | the folder from "env" or "conf" | the folder | fragments of the message.
while IFS='|' read -r what from value texts; do
  vars=()
  if [ "$from" = env ]; then
    vars=(TAVRIN_PUPIL_FOLDER="$value")
  else
    printf 'PUPIL_FOLDER=%s\n' "$value" >"$conf"
  fi
  before=$(snapshot "$refuse")
  rc=0
  (cd "$refuse/cwd" && as_account "${vars[@]}" tavrin) </dev/null >"$work/out" 2>"$work/err" || rc=$?
  cp "$work/conf.saved" "$conf"
  [ "$rc" -eq 2 ] || fail "$what: exit code $rc instead of 2: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output: $(cat "$work/out")"
  grep -q '^Tavrin cannot start: ' "$work/err" || fail "$what: no line 'Tavrin cannot start: ...': $(cat "$work/err")"
  IFS='|' read -ra fragments <<<"$texts"
  for text in "${fragments[@]}"; do
    grep -qF -- "$text" "$work/err" || fail "$what: the message '$(cat "$work/err")' does not say '$text'"
  done
  [ "$(snapshot "$refuse")" = "$before" ] || fail "$what: something was written in $refuse"
  [ ! -e "$folder" ] || fail "$what: made the account's own folder"
done <<CASES
a missing class folder|env|$refuse/missing|the pupil folder $refuse/missing does not exist|mkdir|chmod 2775
a file|env|$refuse/file|the pupil folder $refuse/file is not a folder
an empty TAVRIN_PUPIL_FOLDER|env||the pupil folder setting is empty
an empty PUPIL_FOLDER in the setting file|conf||the pupil folder setting is empty
a relative path|env|class4b|is not an absolute path
a folder of another group|env|$refuse/other|the pupil folder $refuse/other cannot be read by the account $account
a group-writable folder without set-group-ID|env|$refuse/nosgid|is writable by its group but not set-group-ID|chmod g+s $refuse/nosgid
a folder every account can write, sticky|env|$refuse/sticky|can be written by every account|chmod o-w $refuse/sticky
a folder every account can write|env|$refuse/open|can be written by every account|chmod o-w $refuse/open
CASES

step "old links of an earlier version in the folders of $account and $swapper"
# As the earlier launcher left them: a folder made under the usual umask 002,
# links to the installed program and Rimbo, and a pupil's file.
for who in "$account" "$swapper"; do
  as "$who" sh -c 'umask 002 && mkdir -p "$1" && cd "$1" &&
    ln -s /usr/lib/tavrin/tavrin tavrin && ln -s /usr/lib/tavrin/librimbo.so librimbo.so &&
    printf "7 x 8 = 56\t ***>  Your answer was  (54)\r\n" >OLD.MIS' sh "$(home_of "$who")/.local/share/tavrin"
done
old_sum=$(md5sum <"$folder/OLD.MIS")

# Runs display.sh as an account on a virtual X server of its own:
#   on_display WHO SECONDS [VAR=VALUE...] ACTION ARG...
on_display() {
  local who=$1 seconds=$2 vars=()
  shift 2
  while [[ $1 == *=* ]]; do vars+=("$1"); shift; done
  rm -f "$(home_of "$who")/tavrin-test.log"
  as "$who" "${vars[@]}" QT_QPA_PLATFORM=xcb timeout "$seconds" "${display[@]}" "$work/display.sh" "$@" ||
    { cat "$(home_of "$who")/tavrin-test.log" 2>/dev/null; fail "$* as $who"; }
}
cat >"$work/display.sh" <<'INNER'
#!/bin/bash
# Runs as an account on a virtual X server: starts Tavrin through its launcher
# and drives it. Its standard error goes to ~/tavrin-test.log.
#   signin FOLDER NAME     signs NAME in and waits for FOLDER/NAME.MIS
#   starts COUNT MARKERS   COUNT starts, each until its login dialog shows; the
#                          folder MARKERS stays empty
#   refusal KEY...         per KEY a refused start, whose message box KEY closes;
#                          the program ends with exit code 2
#   read-only              the read-only notice, closed with Return, then the main window
#   help                   F1 in the login dialog opens the help window on its contents
#   print NAME             signs NAME in; Learn, Print opens the print dialog, from
#                          the windows the program loads on demand
set -u
log=$HOME/tavrin-test.log

# Prints a visible window of process $1 whose title matches $2, waiting up to 30 s.
window_of() {
  local window
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    kill -0 "$1" 2>/dev/null || { echo "the program ended before a window '$2' showed" >&2; return 1; }
    sleep 0.1
  done
  echo "no window '$2' within 30 s" >&2
  return 1
}
stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; return 0; }
# Starts Tavrin and types the name $1 into its login dialog; the process is $pid.
start_signed_in() {
  tavrin 2>>"$log" &
  pid=$!
  window=$(window_of "$pid" "Please Enter First Name") || { stop "$pid"; return 1; }
  xdotool windowfocus --sync "$window"
  xdotool type --delay 60 "$1"
  xdotool key Return
}
# The exit code of process $1, which is to end within 10 s.
exit_code() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && { echo "the program did not end" >&2; kill -KILL "$1"; }
  wait "$1"
}

action=$1
shift
case $action in
  signin)
    file=$1/${2^^}.MIS
    start_signed_in "$2" || exit 1
    for _ in $(seq 200); do
      [ -f "$file" ] && break
      sleep 0.1
    done
    stop "$pid"
    [ -f "$file" ] || { echo "no $file after signing $2 in"; exit 1; }
    ;;
  starts)
    for i in $(seq "$1"); do
      tavrin 2>>"$log" &
      pid=$!
      window_of "$pid" "Please Enter First Name" >/dev/null ||
        { stop "$pid"; echo "start $i of $1 did not show its login dialog"; exit 1; }
      stop "$pid"
      [ -z "$(ls -A "$2")" ] || { echo "start $i of $1 loaded the marker library: $(ls "$2")"; exit 1; }
    done
    ;;
  refusal)
    for key in "$@"; do
      tavrin 2>>"$log" &
      pid=$!
      window=$(window_of "$pid" '^Tavrin$') || { stop "$pid"; exit 1; }
      xdotool windowfocus --sync "$window"
      xdotool key "$key"
      exit_code "$pid"
      rc=$?
      [ "$rc" -eq 2 ] || { echo "the box closed with $key, the program ended with exit code $rc, not 2"; exit 1; }
    done
    ;;
  read-only)
    tavrin 2>>"$log" &
    pid=$!
    window=$(window_of "$pid" '^Tavrin$') || { stop "$pid"; exit 1; }
    xdotool windowfocus --sync "$window"
    xdotool key Return
    window_of "$pid" '^Vantro Tables Practice Demo Program And' >/dev/null || { stop "$pid"; exit 1; }
    stop "$pid"
    ;;
  help)
    tavrin 2>>"$log" &
    pid=$!
    window=$(window_of "$pid" "Please Enter First Name") || { stop "$pid"; exit 1; }
    xdotool windowfocus --sync "$window"
    xdotool key F1
    window_of "$pid" '^Tavrin Help - Contents$' >/dev/null || { stop "$pid"; exit 1; }
    stop "$pid"
    ;;
  print)
    start_signed_in "$1" || exit 1
    window=$(window_of "$pid" '^Vantro Tables Practice Demo Program And') || { stop "$pid"; exit 1; }
    xdotool windowfocus --sync "$window"
    xdotool key alt+l p
    window_of "$pid" '^Print$' >/dev/null || { stop "$pid"; exit 1; }
    stop "$pid"
    ;;
  *) echo "display.sh: no action $action"; exit 2 ;;
esac
INNER
chmod 755 "$work/display.sh"
if [ -x "$source_dir/tests/display/with_display.sh" ]; then
  cp "$source_dir/tests/display/with_display.sh" "$work/"
  display=("$work/with_display.sh")
else
  display=(xvfb-run -a -s "-screen 0 1024x768x24")
fi

step "the first start of $account on a virtual X server: the old links go"
on_display "$account" 90 signin "$folder" ann
[ "$(stat -c %U "$folder")" = "$account" ] || fail "$folder is not the account's"
for name in tavrin librimbo.so; do
  [ ! -e "$folder/$name" ] && [ ! -L "$folder/$name" ] || fail "$folder/$name is still there after the start"
done
[ "$(md5sum <"$folder/OLD.MIS")" = "$old_sum" ] || fail "the start changed the pupil's file OLD.MIS"
# Made 775 by the earlier launcher; no longer writable by group or others.
[ "$(stat -c %a "$folder")" = 755 ] || fail "$folder has mode $(stat -c %a "$folder") after the start, not 755"
[ "$(stat -c %U "$folder/ANN.MIS")" = "$account" ] || fail "ANN.MIS is not the account's"
[ "$(ls /usr/lib/tavrin | tr '\n' ' ')" = "librimbo.so libtavrin-ondemand.so tavrin " ] || fail "/usr/lib/tavrin holds $(ls /usr/lib/tavrin)"

step "F1 opens the installed help, as $account"
on_display "$account" 60 help

step "Learn, Print opens the print dialog of the installed program, as $account"
on_display "$account" 90 print ann

step "a new folder of $reader is private to it"
rc=0
as "$reader" QT_QPA_PLATFORM=offscreen timeout 30 tavrin --help </dev/null >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" -eq 0 ] || fail "tavrin --help: exit code $rc: $(cat "$work/err")"
grep -qF -- --pupil-folder "$work/out" && grep -qF -- --read-only "$work/out" ||
  fail "tavrin --help does not name --pupil-folder and --read-only: $(cat "$work/out")"
reader_folder=$(home_of "$reader")/.local/share/tavrin
[ "$(stat -c '%U %a' "$reader_folder")" = "$reader 700" ] ||
  fail "$reader_folder is $(stat -c '%U %a' "$reader_folder"), not the account's with mode 700"

step "a pupil of $account in the class folder"
on_display "$account" 90 TAVRIN_PUPIL_FOLDER="$class" signin "$class" bea
# The folder's set-group-ID bit gives the file the group, the launcher's umask
# keeps it writable for the group.
read -r owner mode < <(stat -c '%U:%G %a' "$class/BEA.MIS")
[ "$owner" = "$account:$group" ] || fail "BEA.MIS in the class folder is $owner, not $account:$group"
(( (8#$mode & 8#020) != 0 )) || fail "BEA.MIS in the class folder has mode $mode, not writable by the group"

step "$swapper swaps librimbo.so in the class folder while $account starts Tavrin $starts times"
markers=$work/markers
mkdir -m 1777 "$markers"
mkdir "$work/marker"
cat >"$work/marker/marker.c" <<C
/* Leaves a file in $markers in every process it is loaded into. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

__attribute__((constructor)) static void mark(void)
{
    char path[4096];
    snprintf(path, sizeof path, "$markers/loaded-by-%ld", (long)getpid());
    int fd = open(path, O_WRONLY | O_CREAT, 0644);
    if (fd >= 0)
        close(fd);
}
C
marker=$work/marker/libmarker.so
cc -shared -fPIC -o "$marker" "$work/marker/marker.c" || fail "compiling the marker library"
chmod 644 "$marker"
LD_PRELOAD=$marker /bin/true
[ -n "$(ls -A "$markers")" ] || fail "the marker library leaves no marker when loaded"
rm -f "$markers"/*
cat >"$work/swap.pl" <<'INNER'
# Swaps librimbo.so in FOLDER between a copy of LIBRARY and a link to it, each
# made under another name and renamed over it, as fast as it can, until the
# file STOP appears or SECONDS have passed; prints the number of swaps.
use strict;
use warnings;
my ($folder, $library, $stop, $seconds) = @ARGV;
chdir $folder or die "$folder: $!\n";
open my $in, '<:raw', $library or die "$library: $!\n";
my $bytes = do { local $/; <$in> };
close $in;
my ($swaps, $end) = (0, time + $seconds);
until (-e $stop || time > $end) {
    open my $out, '>:raw', ".copy.$$" or die "copy: $!\n";
    print {$out} $bytes;
    close $out or die "copy: $!\n";
    rename ".copy.$$", 'librimbo.so' or die "rename: $!\n";
    symlink $library, ".link.$$" or die "link: $!\n";
    rename ".link.$$", 'librimbo.so' or die "rename: $!\n";
    $swaps += 2;
}
print "$swaps\n";
INNER
as "$swapper" timeout 230 perl "$work/swap.pl" "$class" "$marker" "$work/swap.stop" 220 \
  </dev/null >"$work/swap.out" 2>&1 &
swap_pid=$!
# Up to a minute: on a loaded machine starting perl as another account can take
# longer than the ten seconds this waited before.
for _ in $(seq 600); do
  [ -L "$class/librimbo.so" ] && break
  sleep 0.1
done
[ -L "$class/librimbo.so" ] || fail "$swapper is not swapping librimbo.so: $(cat "$work/swap.out")"
on_display "$account" 210 TAVRIN_PUPIL_FOLDER="$class" starts "$starts" "$markers"
touch "$work/swap.stop"
for _ in $(seq 100); do
  kill -0 "$swap_pid" 2>/dev/null || break
  sleep 0.1
done
rc=0
wait "$swap_pid" || rc=$?
swap_pid=
[ "$rc" -eq 0 ] || fail "the swapping ended with exit code $rc: $(cat "$work/swap.out")"
swaps=$(cat "$work/swap.out")
[[ $swaps =~ ^[0-9]+$ ]] && (( swaps >= 1000 )) || fail "only '$swaps' swaps during the starts"
[ -z "$(ls -A "$markers")" ] || fail "the marker library was loaded: $(ls "$markers")"
echo "$starts starts, each up to its login dialog, during $swaps swaps"
rm -f "$class/librimbo.so" "$class"/.copy.* "$class"/.link.*

step "the refusal box on a virtual X server, closed with Escape, Return and Space"
before=$(snapshot "$refuse")
on_display "$account" 90 TAVRIN_PUPIL_FOLDER="$refuse/missing" refusal Escape Return space
grep -qF "the pupil folder $refuse/missing does not exist" "$home/tavrin-test.log" ||
  fail "the refused starts said: $(cat "$home/tavrin-test.log")"
[ "$(snapshot "$refuse")" = "$before" ] || fail "the refused starts wrote in $refuse"

step "a read-only start of $reader in the class folder"
before=$(snapshot "$class")
on_display "$reader" 90 TAVRIN_PUPIL_FOLDER="$class" read-only
reader_log=$(home_of "$reader")/tavrin-test.log
grep -qF "Tavrin: The pupil folder $class cannot be written by the account $reader, so Tavrin starts read-only" \
  "$reader_log" || fail "the read-only start said: $(cat "$reader_log")"
[ "$(snapshot "$class")" = "$before" ] || fail "the read-only start changed the class folder"

step "purging"
# Old links in the class folder of the setting file, and what must stay beside
# old links: a regular file of that name and a link with another text.
oldclass=$work/oldclass
mkdir "$oldclass"
chgrp "$group" "$oldclass"
chmod 2775 "$oldclass"
as_account sh -c 'cd "$1" && umask 002 &&
  ln -s /usr/lib/tavrin/tavrin tavrin && ln -s /usr/lib/tavrin/librimbo.so librimbo.so &&
  printf "7 x 8 = 56\t ***>  Your answer was  (54)\r\n" >OLD.MIS' sh "$oldclass"
printf 'PUPIL_FOLDER=%s\n' "$oldclass" >"$conf"
as "$reader" sh -c 'cd "$1" && ln -s /usr/lib/tavrin/tavrin/ tavrin && printf "a pupil\n" >librimbo.so' sh "$reader_folder"
homes=()
for who in "$account" "$swapper" "$reader"; do homes+=("$(home_of "$who")/.local/share/tavrin"); done
[ -L "${homes[1]}/librimbo.so" ] || fail "the old links of $swapper are gone before purging"
pupils=$(find "${homes[@]}" "$oldclass" "$class" -type f -exec md5sum {} + | sort)
apt_get purge tavrin
installed=
for path in "${files[@]}"; do
  [ ! -e "$path" ] || fail "$path is left after purging"
done
links=$(find "${homes[@]:0:2}" "$oldclass" -type l)
[ -z "$links" ] || fail "links are left after purging: $links"
[ "$(readlink "$reader_folder/tavrin")" = /usr/lib/tavrin/tavrin/ ] || fail "purging removed a link with another text"
[ "$(find "${homes[@]}" "$oldclass" "$class" -type f -exec md5sum {} + | sort)" = "$pupils" ] ||
  fail "purging changed the pupils' files"

step "done"
echo "1 passed, 0 failed"
