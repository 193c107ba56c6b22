#!/bin/sh
# Writes the linker's dynamic list of the symbols the module of windows loaded on
# demand leaves undefined in its objects: the program exports those, and only
# those, for the module to take (exporting all of the program's symbols makes
# every start a little slower).
#
# usage: ondemandsymbols.sh NM OUTPUT OBJECT...
set -eu
nm=$1
out=$2
shift 2
{
  echo "{"
  "$nm" --undefined-only --format=posix "$@" | awk '$2 == "U" { print "  " $1 ";" }' | sort -u
  echo "};"
} >"$out.tmp"
mv "$out.tmp" "$out"
