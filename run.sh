#!/usr/bin/env bash
# Sets everything up, builds, installs into a panel root folder, starts the
# simulated press and then the panel. Stop it with Ctrl+C.
#   PRESSDECK_PANEL_ROOT  sandbox folder standing for the panel's "/" (default ./panel-root)
#   RUN_SECONDS           stop by itself after this many seconds (default: run until Ctrl+C)
#   DISPLAY               used when set; otherwise a virtual 800x480 display (Xvfb) is started
#   XVFB_DISPLAY          number of that virtual display (default 77, so DISPLAY=:77)
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C.UTF-8
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what running needs: the program, the simulated press and what the install
# step copies (translations, factory tree). ./test.sh builds the tests and benchmarks.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target PressDeck presssim pressdeck_factory pressdeck_translations

ROOT=${PRESSDECK_PANEL_ROOT:-$PWD/panel-root}
mkdir -p "$ROOT"
ROOT=$(cd "$ROOT" && pwd)
export PRESSDECK_PANEL_ROOT="$ROOT"
cmake --install "$BUILD_DIR" --prefix "$ROOT" >/dev/null
APP="$ROOT/home/tpuser/Public/Zemtor/PressDeck"

pids=()
cleanup() {
  for p in "${pids[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM

if [ -x "$BUILD_DIR/bin/presssim" ]; then
  "$BUILD_DIR/bin/presssim" --root "$ROOT" &
  pids+=($!)
  for _ in $(seq 50); do [ -e "$ROOT/dev/ttyS3" ] && break; sleep 0.1; done
  echo "Simulated press on $ROOT/dev/ttyS3 (control: $BUILD_DIR/bin/presssim --root $ROOT --send 'help')"
fi

if [ -z "${DISPLAY:-}" ]; then
  if command -v Xvfb >/dev/null; then
    export DISPLAY=:${XVFB_DISPLAY:-77}
    # The panel's own screen size, so the window fills the display.
    Xvfb "$DISPLAY" -screen 0 800x480x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    echo "No display: the panel runs on the virtual display $DISPLAY (800x480)."
    echo "Screenshot, from a second terminal: DISPLAY=$DISPLAY scripts/screenshot.sh shot.png"
  else
    export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
  fi
fi

# A desktop build journals the program's restart after a language change
# instead of starting anything; the restart is carried out here: when the panel
# ends with a start of its own program in the journal, it is started again.
PANEL_PID_FILE="$ROOT/.panel.pid"
run_panel() {
  local before rc
  while :; do
    before=0
    [ -f "$ROOT/commands.log" ] && before=$(wc -l <"$ROOT/commands.log")
    "$APP" &
    echo $! >"$PANEL_PID_FILE"
    rc=0
    wait $! || rc=$?
    if [ "$rc" -eq 0 ] && tail -n +"$((before + 1))" "$ROOT/commands.log" 2>/dev/null | grep -qxF "$(realpath "$APP")"; then
      echo "The panel restarted itself (language change)."
      continue
    fi
    return "$rc"
  done
}
stop_panel() {
  [ -f "$PANEL_PID_FILE" ] && kill "$(cat "$PANEL_PID_FILE")" 2>/dev/null || true
}
trap 'stop_panel; cleanup' EXIT INT TERM

echo "Starting the panel from $APP. Press Ctrl+C to stop."
run_panel &
pids+=($!)
if [ -n "${RUN_SECONDS:-}" ]; then
  sleep "$RUN_SECONDS"
  echo "Stopping after ${RUN_SECONDS}s."
else
  wait "${pids[-1]}"
fi
