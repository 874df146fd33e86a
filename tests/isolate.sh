#!/bin/sh
# Runs one test program inside a fresh temporary folder that serves as its
# working folder, HOME and U3_APP_DATA_PATH, and removes the folder afterwards.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/jovtest.XXXXXX") || exit 1
mkdir -p "$root/home" "$root/appdata" "$root/work"
export HOME="$root/home"
export U3_APP_DATA_PATH="$root/appdata"
export JOV_TEST_ROOT="$root"
# No driver threads and no shader cache on disk: the test windows are small
# enough to draw on one thread, and a fresh HOME would only fill a new cache.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
cd "$root/work" || exit 1
"$@"
status=$?
rm -rf "$root"
exit $status
