#!/usr/bin/env bash
# Installs what is missing, builds the game and its data set, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ ! -x build/data/plumora ]; then
  echo "The data set is built in build/data, but the game is not runnable yet:"
  echo "the program cannot start until the engine start-up lands."
  exit 0
fi
cd build/data
exec ./plumora
