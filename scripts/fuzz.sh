#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/, then runs each from its seeds in fuzz/corpus/<target>/, with its dictionary
# fuzz/dict/<target>.dict, for a number of executions or a time, whichever ends first.
#   scripts/fuzz.sh [target ...]     every target when none is named
# FUZZ_RUNS (10000000) and FUZZ_SECONDS (7200) bound each run; FUZZ_JOBS (3) targets run at
# once, at the lowest priority, each in FUZZ_FORKS (1) processes. Prints one line per target:
# executions, executions per second, coverage (edges), corpus size (inputs and bytes),
# findings; exits non-zero when any run found a crash, a leak or a timeout.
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
# Workers per target (FUZZ_FORKS): above one, libFuzzer runs the target in that many processes
# at once, sharing one corpus, and the executions are those of all of them; a timeout or a
# memory limit then ends the run as a crash does.
forks="${FUZZ_FORKS:-1}"
fork=()
((forks > 1)) && fork=(-fork="$forks" -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=0)
seconds="${FUZZ_SECONDS:-7200}"
jobs="${FUZZ_JOBS:-3}"
# The byte that cuts a stream into pieces, a CTI frame of the largest payload and an empty
# frame after it.
max_len=$((1 + 10 + 999999 + 10))
# Leaks (FUZZ_LEAKS): "end" (the default) has the sanitizer look once, when the run ends,
# for every block the run lost, and libFuzzer not after each input, where its scan of the
# whole heap costs far more than the input; "input" looks after every input as well; "off"
# not at all. The fixtures live for the run, reachable from statics: what they hold is no leak.
case "${FUZZ_LEAKS:-end}" in
  end) asan_leaks=1 fuzzer_leaks=0 ;;
  input) asan_leaks=1 fuzzer_leaks=1 ;;
  off) asan_leaks=0 fuzzer_leaks=0 ;;
  *) echo "FUZZ_LEAKS: end, input or off" >&2; exit 2 ;;
esac
# The sanitizer's quarantine holds freed blocks back from reuse to catch a late use of them; at
# its default of 256 MB every input's blocks come from pages never touched before, and the page
# faults cost more than most inputs. 16 MB is many inputs' worth of frees.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=$asan_leaks:abort_on_error=1:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# The figures of a finished run, from libFuzzer's last status line and final statistics; a run
# of several workers has only its status lines ("#executions: cov: ... corp: ... time: Ns").
report() {
  local t="$1" log="build-fuzz/$1.log" verdict="$2"
  local units rate cov corp last
  if ((forks > 1)); then
    last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1)
    units=$(echo "$last" | grep -o '^#[0-9]*' | tr -d '#')
    local elapsed
    elapsed=$(echo "$last" | grep -o ' time: [0-9]*s' | grep -o '[0-9]*')
    rate=$( ((${elapsed:-0} > 0)) && echo $((units / elapsed)) || echo '?')
    corp=$(echo "$last" | grep -o 'corp: [0-9]*' | grep -o '[0-9]*')
    corp="$corp/$(du -sk "build-fuzz/corpus/$t" | cut -f1)Kb"
    # The workers' status lines count coverage otherwise: one pass over the corpus counts
    # its edges as a run of one process does.
    cov=$(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" build-fuzz/bin/"fuzz_$t" -runs=0 -max_len="$max_len" "build-fuzz/corpus/$t" 2>&1 |
          grep -o 'cov: [0-9]*' | tail -1 | grep -o '[0-9]*' || echo '?')
  else
    units=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    rate=$(grep -m1 -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1 | cut -d' ' -f2 || echo '?')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
  fi
  printf '%-18s %12s %10s %8s %14s  %s\n' "$t" "${units:-?}" "${rate:-?}" "${cov:-?}" "${corp:-?}" "$verdict"
}

# A slow input is picked the less often for its time (-entropic_scale_per_exec_time): a frame
# of the largest payload costs a thousand small ones, and would otherwise take most of a run
# whose corpus holds a few of them, while the limit stays at the largest frame.
run_one() {
  local t="$1" dict=()
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  if nice -n 19 build-fuzz/bin/"fuzz_$t" -runs="$runs" -max_total_time="$seconds" -max_len="$max_len" \
       -timeout=20 -rss_limit_mb=4096 -detect_leaks="$fuzzer_leaks" -entropic_scale_per_exec_time=1 -print_final_stats=1 "${fork[@]}" "${dict[@]}" \
       -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" > "build-fuzz/$t.log" 2>&1; then
    report "$t" "none"
  else
    report "$t" "FOUND A FAULT: build-fuzz/$t.log, build-fuzz/crashes/$t/"
    return 1
  fi
}

printf '%-18s %12s %10s %8s %14s  %s\n' target executions exec/s coverage corpus findings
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
