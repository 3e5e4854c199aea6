#!/usr/bin/env bash
# Power-cut soak: a writer child built from the panel's own classes changes settings,
# materials, users and production counts in bursts and is killed with SIGKILL at random
# moments, KILLS times (default 1000); after each kill every INI file it writes must
# parse and every value written a second before the kill must be there. Prints kills,
# bad files and lost values. Not part of CI (ctest runs the same with 30 kills).
#   scripts/soak.sh [KILLS]     BUILD_DIR (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-2}" --target tst_crash_restart >/dev/null
# A thousand kills take longer than the test function timeout of QtTest.
export QT_QPA_PLATFORM=offscreen PRESSDECK_CRASH_KILLS=${1:-1000} QTEST_FUNCTION_TIMEOUT=86400000
"$BUILD_DIR/tests/crash/tst_crash_restart" kill_and_restart -maxwarnings 0 2>&1 | grep -E '^(QINFO|FAIL|PASS|Totals|   Loc)'
