#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own and runs every test in it, leak checking on. Memory
# errors, undefined behaviour and leaks fail the test they happen in. Leaks that
# are not the program's own (the system's font configuration, the X libraries)
# are named, narrowly, in tests/lsan.supp.
#
# usage: scripts/sanitize.sh [CTEST ARG...]
#   TAVRIN_ASAN_BUILD_DIR  build folder (default build-asan)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVRIN_ASAN_BUILD_DIR:-$root/build-asan}

# -O1 and line tables only: a build about as quick as the normal one, with stack
# traces that name files and lines. Assertions stay on.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Sanitize \
  "-DCMAKE_CXX_FLAGS=-O1 -g1 -fno-omit-frame-pointer $sanitizers" \
  "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizers" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$sanitizers" >/dev/null
cmake --build "$build" -j "$(nproc)"

# Whole stacks for every allocation (Qt is built without frame pointers), so that
# the leak suppressions can name the project's own frames.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
# All but the screen reader's run: it checks what Orca speaks while the keys are
# typed, and Qt hands every key to the screen reader first with a short time
# limit, which the sanitizers' slowdown overruns (keys then arrive late and
# sentences are missed). It runs in the plain build of the test command; the code
# it drives is checked here by the accessibility and window tests. Nor the race of
# two accounts (race_links), a few minutes of the same file steps and program
# starts over and over: its steps' code is checked here by the file layer's tests.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -E '^(ui_e2e_orca|race_links)$' "$@"
