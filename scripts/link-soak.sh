#!/usr/bin/env bash
# Controller-link soak: batches and polls for SECONDS (default 600) against a stand-in on a
# real pseudo-terminal whose answers come 0-400 ms late, get lost (5 %, half of them lines it
# never heard), come twice or split over two reads; the last sixth it answers at once.
# Prints lines queued, lines the stand-in received (copies in a row as one) and whether in
# queued order, lines taken as acknowledged that it never received (must be 0), the longest
# time the poll was stopped and the writes per line once delays stopped. Not part of CI
# (ctest runs the same for 20 s).
#   scripts/link-soak.sh [SECONDS]     BUILD_DIR (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-2}" --target tst_link_soak >/dev/null
# Ten minutes take longer than the test function timeout of QtTest.
export QT_QPA_PLATFORM=offscreen PRESSDECK_LINK_SOAK_SECONDS=${1:-600} QTEST_FUNCTION_TIMEOUT=86400000
"$BUILD_DIR/tests/serial/tst_link_soak" -maxwarnings 0 2>&1 | grep -E '^(QINFO|FAIL|PASS|Totals|   Loc)'
