#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs the
# test suite there; any report fails its test.
#   scripts/sanitize.sh [--unit]    --unit: builds and runs all but the whole-program tests
# The build is clang's, a third of the time GCC takes over the instrumented code, at -O0: a
# fifth faster to build than -O1, and every fault is still caught where it happens. It reads
# every header itself: clang's warnings over a precompiled header are not those of the plain
# build. It compiles each test file alone, where the plain build combines them, so that a test
# file that leans on another's includes or names fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvora-ccache}"
program=ON
targets=()
if [ "${1:-}" = --unit ]; then
  program=OFF
  targets=(--target dalvora_unit_tests)
fi
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DDALVORA_SANITIZE=ON -DDALVORA_PROGRAM_TESTS=$program -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DDALVORA_TESTS_UNITY_BUILD=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g -DNDEBUG" >/dev/null
cmake --build build-asan -j "$(nproc)" "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
run=(ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600)
if command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "${run[@]}"
fi
exec "${run[@]}"
