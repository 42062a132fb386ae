#!/usr/bin/env bash
# Builds, then starts the program in demonstration mode on a data folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export DALVORA_HOME="${DALVORA_HOME:-$PWD/build/demo-home}"
mkdir -p "$DALVORA_HOME/file"
station="$DALVORA_HOME/file/gestion.txt"
if [ ! -f "$station" ]; then
  printf '[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n[CONNEXION]\r\nNAMEBV=101\r\nSetupConfig=Non\r\nConfig=Oui\r\n[TELEPHONE]\r\nTel=101\r\n' > "$station"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual one (xvfb-run)." >&2
  exec xvfb-run -a build/bin/dalvora "$@"
fi
exec build/bin/dalvora "$@"
