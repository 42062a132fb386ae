#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs the test suite there; any report fails its test.
#   scripts/sanitize.sh [--unit]    --unit: leaves out the whole-program tests
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvora-ccache}"
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -G Ninja -DDALVORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build-asan -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
run=(ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600)
[ "${1:-}" = --unit ] && run+=(-LE program)
if command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "${run[@]}"
fi
exec "${run[@]}"
