#!/usr/bin/env bash
# Installs what is missing, builds the game and its data set, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ ! -x build/data/plumora ]; then
  echo "The data set is built in build/data, but the game is not runnable yet:"
  echo "the engine starts, but the application shell (its main loop, screens and loader) is not built yet."
  exit 0
fi
cd build/data
exec ./plumora
