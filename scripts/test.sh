#!/usr/bin/env bash
# Builds, then runs the whole test suite through CTest, then the unit tests again in the
# sanitized build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
run=(ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300)
if command -v dbus-run-session >/dev/null; then
  run=(dbus-run-session -- "${run[@]}")
fi
status=0
"${run[@]}" || status=$?
scripts/sanitize.sh --unit || status=$?
exit $status
