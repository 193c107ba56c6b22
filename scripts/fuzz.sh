#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, then runs each one
# from its seed corpus (tests/fuzz/corpus/<target>). New inputs go to a scratch
# corpus, never into the repository. A failed property or a sanitizer report
# fails the run; the input that caused it is kept and its path printed.
#
# By default each target runs a fixed number of inputs from a fixed random seed
# (about 20 s each on CI's machine), so the same sources give the same run: CI
# never fails by chance. --time and --runs explore instead, with a new seed each
# time, for a time or a number of inputs per target; --jobs N spreads that over N
# processes that restart from the shared corpus now and then (libFuzzer's fork
# mode), which also keeps a long run from slowing as one process's memory grows.
#
# usage: scripts/fuzz.sh [--time SECONDS_EACH | --runs INPUTS_EACH] [--jobs N] [TARGET...]
#   TAVRIN_FUZZ_BUILD_DIR  build folder (default build-fuzz)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=
inputs=
jobs=
usage="usage: $0 [--time SECONDS_EACH | --runs INPUTS_EACH] [--jobs N] [TARGET...]"
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds=${2:?$usage}; shift 2 ;;
    --runs) inputs=${2:?$usage}; shift 2 ;;
    --jobs) jobs=${2:?$usage}; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
# Inputs each target runs by default.
declare -A runs=(
  [fuzz_val]=400000
  [fuzz_pupilname]=300000
  [fuzz_missedfile]=8000
  [fuzz_answerlog]=600000
  [fuzz_propertybag]=100000
  [fuzz_layoutdata]=100000
  [fuzz_typelibrary]=100000
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_val fuzz_pupilname fuzz_missedfile fuzz_answerlog fuzz_propertybag
                                     fuzz_layoutdata fuzz_typelibrary)

command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (scripts/packages/fuzz.list)" >&2; exit 1; }

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVRIN_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# Long runs keep 32 MB of freed memory poisoned rather than 256 MB (one input
# frees far less, so a use after free within it is still caught) and record five
# frames of each allocation: recycling the large quarantine cost the file-bound
# target a third of its time.
asan=detect_leaks=1:abort_on_error=1
[ -z "$seconds$inputs" ] || asan+=:quarantine_size_mb=32:malloc_context_size=5
export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
failed=()
for target in "${targets[@]}"; do
  seeds=$root/tests/fuzz/corpus/$target
  scratch=$(mktemp -d)
  artifacts=$build/fuzz-artifacts/$target
  mkdir -p "$artifacts"
  if [ -n "$seconds" ]; then
    limit=(-max_total_time="$seconds")
  elif [ -n "$inputs" ]; then
    limit=(-runs="$inputs")
  else
    limit=(-runs="${runs[$target]:?unknown target $target}" -seed=1 -max_total_time=120)
  fi
  [ -z "$jobs" ] || limit+=(-fork="$jobs")
  echo "=== $target"
  if "$build/tests/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$scratch" "$seeds" >"$scratch.log" 2>&1; then
    # One process reports its runs and peak memory; fork mode its total runs.
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done|^INFO: fuzzed for' "$scratch.log" || true
    [ -z "$jobs" ] || grep -E '^#[0-9]+: cov' "$scratch.log" | tail -n 1
  else
    grep -v '^#[0-9]' "$scratch.log" | tail -n 40
    echo "FAIL: $target; the input is kept in $artifacts"
    failed+=("$target")
  fi
  rm -rf "$scratch" "$scratch.log"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}"
  echo "$((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
  exit 1
fi
echo "${#targets[@]} passed, 0 failed"
