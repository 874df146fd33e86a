#!/usr/bin/env bash
# Runs one fuzz target for real: scripts/fuzz.sh NAME SECONDS
# New inputs go to build-fuzz/corpus/NAME; the committed seeds stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
seconds=${2:-600}
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJOV_FUZZ=ON
cmake --build build-fuzz --target "${name}_fuzz"
work=build-fuzz/corpus/$name
mkdir -p "$work" build-fuzz/artifacts
exec "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ "$work" "fuzz/corpus/$name"
