#!/usr/bin/env bash
# The module of windows loaded on demand takes the windows library's symbols from
# the program: every symbol it leaves undefined must be one the program exports or
# one of the libraries it names defines. A symbol missing here would make the
# module fail to load when a pupil first prints or opens the weekly progress.
#
# usage: ondemand_links_test.sh BIN_DIR
set -euo pipefail

bin=${1:?usage: $0 BIN_DIR}
module=$bin/libtavrin-ondemand.so
[ -f "$module" ] || { echo "FAIL: no $module"; exit 1; }

# Names without their version, one a line.
defined() { nm -D --defined-only "$1" | awk 'NF == 3 { sub(/@.*/, "", $3); print $3 }'; }

libraries=$(ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }')
[ -n "$libraries" ] || { echo "FAIL: ldd lists no library of the module"; exit 1; }
{
  defined "$bin/tavrin"
  for library in $libraries; do defined "$library"; done
} | sort -u > "${TMPDIR:-/tmp}/ondemand-defined.$$"
trap 'rm -f "${TMPDIR:-/tmp}/ondemand-defined.$$"' EXIT

# Strong references only: a weak one may stay unresolved.
missing=$(nm -D --undefined-only "$module" | awk '$1 == "U" { sub(/@.*/, "", $2); print $2 }' | sort -u |
  comm -23 - "${TMPDIR:-/tmp}/ondemand-defined.$$")
if [ -n "$missing" ]; then
  echo "FAIL: the module needs symbols that nothing it is loaded with defines:"
  echo "$missing" | c++filt
  exit 1
fi
count=$(nm -D --undefined-only "$module" | grep -c ' U ')
echo "1 passed, 0 failed ($count symbols resolved)"
