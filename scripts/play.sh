#!/usr/bin/env bash
# Installs what is missing, builds the game and its data set in a release
# configuration (only those: no tests, no benchmarks), and starts it from the
# data folder. Exits with the game's own status.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target plumora data

cd build/data
exec ./plumora
