#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/, then runs each from its seeds in fuzz/corpus/<target>/ for a number of
# executions or a time, whichever ends first.
#   scripts/fuzz.sh [target ...]     every target when none is named
# FUZZ_RUNS (10000000) and FUZZ_SECONDS (600) bound each run; FUZZ_JOBS targets run at once.
# New inputs go to build-fuzz/corpus/<target>/, crashes to build-fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvora-ccache}"
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDALVORA_FUZZ=ON -DDALVORA_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=()
  for f in fuzz/corpus/*/; do targets+=("$(basename "$f")"); done
fi
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

runs="${FUZZ_RUNS:-10000000}"
seconds="${FUZZ_SECONDS:-600}"
jobs="${FUZZ_JOBS:-$(nproc)}"
# No leak checks here: the targets keep their fixtures across inputs on purpose (the
# sanitized test suite checks for leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local t="$1"
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  if build-fuzz/bin/"fuzz_$t" -runs="$runs" -max_total_time="$seconds" -max_len=65536 -timeout=20 \
       -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t/" \
       "build-fuzz/corpus/$t" "fuzz/corpus/$t" > "build-fuzz/$t.log" 2>&1; then
    echo "fuzz_$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | grep -o '[0-9]*$') executions, nothing found"
  else
    echo "fuzz_$t: FOUND A FAULT, see build-fuzz/$t.log and build-fuzz/crashes/$t/"
    return 1
  fi
}

status=0
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
