#!/usr/bin/env bash
# Installs every Debian package the project needs that is not yet installed.
# Safe to run any number of times; uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-14 libclang-rt-14-dev
  libsdl2-dev libglew-dev libimgui-dev libfreetype-dev libpng-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev librecast-dev libtweeny-dev libspdlog-dev
  libcli11-dev libglm-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-droid-fallback fonts-dejavu-core fonts-noto-cjk
  xvfb xauth libgl1-mesa-dri python3 clang-format-14 clang-tidy-14
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
