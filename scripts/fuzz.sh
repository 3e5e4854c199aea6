#!/usr/bin/env bash
# Fuzzes the controller link's receive path with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (Debian clang), for a bounded time or number of inputs.
#   scripts/fuzz.sh [SECONDS]     default 600; RUNS=n stops after n inputs instead;
#                                 FORK=n runs n fuzzing processes (libFuzzer -fork)
# The harness is built with clang in its own build folder (FUZZ_BUILD_DIR, default
# build-fuzz); the seed corpus fuzz/corpus/receive holds real simulator reports and is
# not written to: new inputs go to <build dir>/corpus-receive.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
SECONDS_LIMIT=${1:-600}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
CXX_BIN=$(command -v clang++-14 || command -v clang++)
SAN="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX_BIN" "${launcher[@]}" \
  -DPRESSDECK_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-2}" --target fuzz_receive

work="$BUILD_DIR/corpus-receive"
mkdir -p "$work" "$BUILD_DIR/crashes"
# Short allocation stacks: recording deep ones costs a good part of the speed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:malloc_context_size=4}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
limit=(-max_total_time="$SECONDS_LIMIT")
[ -n "${RUNS:-}" ] && limit=(-runs="$RUNS")
[ -n "${FORK:-}" ] && limit+=(-fork="$FORK")
# -print_final_stats reports the number of inputs tried (stat::number_of_executed_units);
# with FORK the last "#<n>:" status line carries the total.
"$BUILD_DIR/bin/fuzz_receive" "${limit[@]}" -max_len=1024 -print_final_stats=1 \
  -dict=fuzz/receive.dict -artifact_prefix="$BUILD_DIR/crashes/" "$work" fuzz/corpus/receive
