#!/usr/bin/env bash
# Installs whatever the build, the data generators and the tests need that this
# machine lacks. Costs about a second when everything is already there.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  libsdl1.2-dev libgl-dev zlib1g-dev libjpeg-dev libogg-dev libvorbis-dev
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libcairo2-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick valgrind libxdamage-dev
  xdg-utils mold faketime
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
