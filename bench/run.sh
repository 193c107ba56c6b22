#!/usr/bin/env bash
# The one benchmark command. Builds a release build (build-bench beside the
# sources, or TAVRIN_BENCH_BUILD_DIR) and runs every figure once, side by side with
# its floor and its goal, on a virtual X server of its own. Arguments go to
# bench_tavrin (--rounds N, --big-rounds N, --big-mb N, --dir FOLDER, --no-launch,
# --only GROUPS: launch, halving, sign-in, answer, count, roster, log, overview).
#
# usage: bash bench/run.sh [OPTIONS]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVRIN_BENCH_BUILD_DIR:-$root/build-bench}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target bench_tavrin >/dev/null
exec bash "$root/tests/display/with_display.sh" "$build/bench/bench_tavrin" "$@"
