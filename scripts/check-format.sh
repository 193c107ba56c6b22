#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says, with
# the clang-format Debian ships; prints the places that are not and fails.
#
# usage: scripts/check-format.sh [--fix]   --fix rewrites the files instead
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files laid out as .clang-format says"
