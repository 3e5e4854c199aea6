#!/usr/bin/env bash
# Builds and runs every benchmark in bench/ and prints their figures; nothing is
# judged. Like run.sh it installs the panel into a throw-away panel root and uses
# a virtual display (Xvfb) when there is no DISPLAY.
# bench_ui prints the table of the panel against the hello-world window
# (bench_hello); both run on the offscreen platform with the software renderer.
#   BUILD_DIR      build folder (default build)
#   BENCH_SECONDS  length of the link benchmark's polling run (default 10)
#   BENCH_IDLE     seconds of bench_ui's idle-CPU measurement (default 60)
#   BENCH_RUNS     starts of each window for the first-frame median (default 5)
#   XVFB_DISPLAY   number of the virtual display (default 78)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" >/dev/null

ROOT=$(mktemp -d /tmp/pressdeck-bench.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$ROOT"
}
trap cleanup EXIT INT TERM
cmake --install "$BUILD_DIR" --prefix "$ROOT" >/dev/null 2>&1

if [ -z "${DISPLAY:-}" ]; then
  if command -v Xvfb >/dev/null; then
    export DISPLAY=:${XVFB_DISPLAY:-78}
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
  else
    export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
  fi
fi

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), Qt $(qmake -query QT_VERSION 2>/dev/null || echo '?'), build $BUILD_DIR"
status=0
for dir in bench/*/; do
  name=$(basename "$dir")
  [ -f "$dir/CMakeLists.txt" ] || continue
  bin="$BUILD_DIR/bin/bench_$name"
  [ "$name" = common ] || [ "$name" = hello ] && continue
  env=()
  case "$name" in
    ui) args=(--root "$ROOT" --runs "${BENCH_RUNS:-5}" --idle "$(( ${BENCH_IDLE:-60} * 1000 ))")
        env=(QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software) ;;
    link) args=(--seconds "${BENCH_SECONDS:-10}") ;;
    *) args=() ;;
  esac
  echo
  echo "### ${env[*]:+${env[*]} }$bin ${args[*]}"
  if [ ! -x "$bin" ]; then
    echo "(not built)"
    status=1
    continue
  fi
  env "${env[@]}" "$bin" "${args[@]}" 2>&1 | grep -v '^presssim: ' || status=1
done
exit $status
