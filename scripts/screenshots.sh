#!/usr/bin/env bash
# Makes the screenshots in docs/: starts ./run.sh on a virtual display
# with a fresh panel root, drives the simulated press and taps the panel as an
# operator would, and keeps the 800 x 480 virtual screen (the panel window) each time.
#   scripts/screenshots.sh              the pictures of docs/screens.md
#   scripts/screenshots.sh --languages  the work screen, both pages of the application
#                                       page and the settings menu in each of the seven
#                                       languages, as docs/lang/<screen>-<XX>.png
#   BUILD_DIR     build folder handed to run.sh (default build)
#   XVFB_DISPLAY  number of the virtual display (default 95)
#   OUT_DIR       where the pictures go (default docs)
#   SHOTS_ROOT    prefix of the fresh panel roots (default /tmp/pressdeck-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
./scripts/install-deps.sh imagemagick xdotool

BUILD_DIR=${BUILD_DIR:-build}
OUT_DIR=${OUT_DIR:-docs}
mkdir -p "$OUT_DIR"

# Always a virtual display of our own, never the desktop the script runs on.
unset DISPLAY
export XVFB_DISPLAY=${XVFB_DISPLAY:-95}
ROOT="" RUN_PID="" LOG=""

# start_panel [language number]: the panel on a fresh panel root, its global store
# holding the language (as the language page leaves it) when one is given.
start_panel() {
  ROOT=$(mktemp -d "${SHOTS_ROOT:-/tmp/pressdeck-shots}.XXXXXX")
  LOG="$ROOT/run.log"
  if [ -n "${1:-}" ]; then
    mkdir -p "$ROOT/home/tpuser/Public/Zemtor/Config"
    printf '[General]\nm_nLanguage=%s\n' "$1" >"$ROOT/home/tpuser/Public/Zemtor/Config/GlobalPara.ini"
  fi
  BUILD_DIR="$BUILD_DIR" PRESSDECK_PANEL_ROOT="$ROOT" DISPLAY="" ./run.sh >"$LOG" 2>&1 &
  RUN_PID=$!
  export DISPLAY=:$XVFB_DISPLAY
  # The build may take minutes on a fresh tree.
  wait_for 1800 xdotool search --name "Press Deck" || fail "the panel window did not appear"
  # The status poll runs once the start-up downloads are acknowledged.
  sim temp 160
  settle
}
stop_panel() {
  [ -n "$RUN_PID" ] || return 0
  kill "$RUN_PID" 2>/dev/null || true
  wait "$RUN_PID" 2>/dev/null || true
  rm -rf "$ROOT"
  RUN_PID=""
}
trap stop_panel EXIT

sim() { "$BUILD_DIR/bin/presssim" --root "$ROOT" --send "$*" >/dev/null; }
fail() { echo "screenshots: $*" >&2; tail -20 "$LOG" >&2; exit 1; }
# wait_for <seconds> <command...>: retries the command every 0.2 s.
wait_for() {
  local n=$(( $1 * 5 )); shift
  for _ in $(seq "$n"); do "$@" >/dev/null 2>&1 && return 0; kill -0 "$RUN_PID" 2>/dev/null || return 1; sleep 0.2; done
  return 1
}
# Taps at a point of the 800 x 480 design (the window sits at the top left).
tap() { xdotool mousemove "$1" "$2" click 1; sleep 0.8; }
# 8-bit palette keeps the files small; the panel's flat colours survive it.
shot() {
  mkdir -p "$(dirname "$OUT_DIR/$1")"
  import -window root -crop 800x480+0+0 +repage -colors 256 "PNG8:$OUT_DIR/$1"
  echo "$OUT_DIR/$1 ($(stat -c %s "$OUT_DIR/$1") bytes)"
}
# The panel reads the controller's state only between command batches (every
# visit of the work screen sends one): settled means three fresh polls.
polls() { grep -c "	poll	" "$ROOT/presssim.log" || true; }
polls_reach() { [ "$(polls)" -ge "$1" ]; }
settle() {
  local from; from=$(polls)
  wait_for 30 polls_reach $((from + 3)) || fail "the panel stopped polling the simulated press"
}
# swipe <from x> <to x>: a finger drag across the middle of the screen.
swipe() {
  xdotool mousemove "$1" 300 mousedown 1
  local step=$(( ($2 - $1) / 8 ))
  for i in $(seq 8); do xdotool mousemove $(( $1 + i * step )) 300; sleep 0.05; done
  xdotool mouseup 1
  sleep 1.5
}
# Nothing hovers under the pointer in a screenshot.
park() { xdotool mousemove 799 479; sleep 0.5; }

if [ "${1:-}" = "--languages" ]; then
  n=0
  for lang in CN EN DE FR ES PT PO; do
    start_panel "$n"
    shot "lang/work-$lang.png"
    tap 725 430                      # application key: opens on the menu page
    park
    shot "lang/application-$lang.png"
    swipe 150 700
    park
    shot "lang/presets-$lang.png"
    swipe 700 150
    tap 115 340                      # settings tile
    park
    shot "lang/settings-$lang.png"
    stop_panel
    n=$((n + 1))
  done
  exit 0
fi

start_panel

# 1. Work screen, common counter, at temperature.
shot screenshot-work.png

# 2. Temperature key pad (tap the temperature panel), then back with return.
tap 200 230
shot screenshot-temperature.png
tap 712 280

# 3. An alarm from the controller over the work screen.
sim error 1
settle
shot screenshot-alarm.png
sim error 0
settle

# 4. Work in progress: the temperature and countdown panels carry a lock mark,
#    their keys and the run-mode switch are dimmed.
sim start
settle
shot screenshot-work-locked.png
sim stop
settle

# 5. Separate counters: the check box at the top right of the countdown.
tap 755 206
settle
shot screenshot-work-separate.png

# 6. Application page: a new own material "M2" (150 °C, 30 s, 40 psi) through
#    the name page and the three wizard steps, then both pages of the menu.
tap 725 430                                          # application key: opens on the second page
tap 115 160                                          # "添加材质"
tap 48 406; tap 596 406; tap 48 406; tap 126 119     # cap, m, cap, 2
tap 752 406                                          # confirm: the wizard's temperature step
tap 88 167; tap 244 280; tap 556 167; tap 712 393    # 150
tap 400 167; tap 556 167; tap 712 393                # 30
tap 88 280; tap 556 167; tap 712 393                 # 40: back on the application page
park
shot screenshot-application-menu.png
swipe 150 700
park
shot screenshot-application-presets.png
