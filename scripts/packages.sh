#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only those missing.
# With "fuzz", also what the fuzz build needs (scripts/fuzz.sh).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl1-mesa-dev libxkbcommon-dev
  libsodium-dev libxxhash-dev
  libgtest-dev libgmock-dev libbenchmark-dev libhpdf-dev
  qpdf poppler-utils
  bindfs fusefat dosfstools exfat-fuse exfatprogs
  xvfb xauth libx11-dev libxtst-dev
  fonts-liberation
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
