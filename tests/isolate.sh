#!/bin/sh
# Runs one test program inside a fresh temporary folder that serves as its
# working folder, HOME and U3_APP_DATA_PATH, and removes the folder afterwards.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/jovtest.XXXXXX") || exit 1
mkdir -p "$root/home" "$root/appdata" "$root/work"
export HOME="$root/home"
export U3_APP_DATA_PATH="$root/appdata"
export JOV_TEST_ROOT="$root"
# No driver threads: LeakSanitizer's exit check suspends every thread, and a
# rasteriser or shader-cache thread still winding down under a loaded machine
# has crashed its tracer. The test windows are small enough to draw on one.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
cd "$root/work" || exit 1
"$@"
status=$?
rm -rf "$root"
exit $status
