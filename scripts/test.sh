#!/usr/bin/env bash
# The whole test suite from a clean clone: installs what is missing, builds
# with AddressSanitizer and UndefinedBehaviorSanitizer (tests, benchmarks, the
# data set, and a replay program of each fuzz target for its committed
# seeds), and runs every CTest test, the window tests on a private Xvfb
# display. The layers are shared libraries there, so that the two hundred
# test programs do not each carry a copy. The libFuzzer build itself is
# scripts/fuzz.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJOV_SANITIZE=ON -DJOV_WERROR=ON -DJOV_SHARED_LAYERS=ON
cmake --build build-asan -j "$jobs"

source scripts/xvfb.sh
start_xvfb
# The tests play no sound: SDL's audio opens its dummy driver.
export SDL_AUDIODRIVER=dummy

# Mesa, X11 and SDL keep allocations for the life of the process; only leaks
# in the project's own code are of interest.
# use_tls=0: at the exit check LeakSanitizer's tracer walks every thread's
# dynamic TLS, where the GL driver that a closed window unloaded leaves stale
# entries; on a loaded machine that walk has crashed the tracer after every
# test had passed. The project keeps no heap object reachable only from TLS.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The programs that start the whole game wait on it most of the time, using a
# fraction of a core: four of them run side by side, on top of the other
# tests' one job a core.
ctest --test-dir build-asan -j "$(( jobs + 4 ))" --output-on-failure
