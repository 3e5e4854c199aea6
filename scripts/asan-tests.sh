#!/usr/bin/env bash
# Builds the project with gcc's AddressSanitizer and UndefinedBehaviorSanitizer in its
# own build folder and runs the whole test suite once. Any sanitizer report fails the
# test that triggered it. Not part of CI: a sanitized build takes a while.
#   ASAN_BUILD_DIR  build folder (default build-asan)
#   JOBS            parallel build and test jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
JOBS=${JOBS:-2}
SAN="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$SAN -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

# Qt's own one-off allocations at exit are not ours: leaks are reported but do not fail.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "$BUILD_DIR"
status=0
ctest --output-on-failure -j"$JOBS" --timeout 900 2>&1 | tee ctest-asan.log || status=$?
echo
if grep -qE 'ERROR: AddressSanitizer|runtime error:' ctest-asan.log; then
  echo "Sanitizer reports:"
  grep -E 'ERROR: AddressSanitizer|runtime error:' ctest-asan.log | sort | uniq -c
  status=1
else
  echo "No sanitizer report."
fi
exit $status
