#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds into build/. Safe to run again.
#   scripts/setup.sh [--no-build]    --no-build: only the packages
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc qt6-multimedia-dev
  libsodium-dev unixodbc-dev odbcinst libsqliteodbc
  dbus libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth qt6-qpa-plugins fonts-dejavu-core libxcb-xtest0-dev qt6-translations-l10n
  clang libclang-rt-14-dev llvm lld
  baresip-core netcat-openbsd libxcb1-dev desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = --no-build ] && exit 0

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/dalvora-ccache}"
jobs=$(nproc)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja
fi
cmake --build build -j "$jobs"
