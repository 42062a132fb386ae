#!/usr/bin/env bash
# Builds, then starts the program in demonstration mode on a data folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export DALVORA_HOME="${DALVORA_HOME:-$PWD/build/demo-home}"
mkdir -p "$DALVORA_HOME/file"
station="$DALVORA_HOME/file/gestion.txt"
# The demonstration station: agent 101, the incoming-call pop-up on.
if [ ! -f "$station" ]; then
  cp scripts/demo/gestion.txt "$station"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual one (xvfb-run)." >&2
  exec xvfb-run -a build/bin/dalvora "$@"
fi
exec build/bin/dalvora "$@"
