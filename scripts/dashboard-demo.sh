#!/usr/bin/env bash
# The fleet page filled with simulated presses, in one command:
#   scripts/dashboard-demo.sh [N]      (N presses, default 6)
# Starts Mosquitto on loopback with dashboard/mosquitto.conf (ports and page folder
# adapted, no persistence) and N simulated presses, prints the page's address and
# runs until Ctrl-C (or RUN_SECONDS). MQTT_PORT / WS_PORT (default 1884 / 8080)
# and BUILD_DIR (default build) may be set; builds the page if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:-6}
BUILD_DIR=${BUILD_DIR:-build}
MQTT_PORT=${MQTT_PORT:-1884}
WS_PORT=${WS_PORT:-8080}
WWW="$(pwd)/$BUILD_DIR/dashboard/www"

if [ ! -f "$WWW/mqtt.min.js" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD_DIR" --target dashboard
fi

TMP=$(mktemp -d /tmp/pressdeck-dashboard-demo.XXXXXX)
sed -e "s|^listener 1883\$|listener $MQTT_PORT 127.0.0.1|" \
    -e "s|^listener 8080\$|listener $WS_PORT 127.0.0.1|" \
    -e "s|^http_dir .*|http_dir $WWW|" \
    -e "s|^persistence true|persistence false|" \
    dashboard/mosquitto.conf > "$TMP/mosquitto.conf"

pids=()
stop() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$TMP"
}
trap stop EXIT
trap 'exit 0' INT TERM

mosquitto -c "$TMP/mosquitto.conf" 2>"$TMP/mosquitto.log" &
pids+=($!)
sleep 0.5
kill -0 "${pids[0]}" 2>/dev/null || { cat "$TMP/mosquitto.log"; exit 1; }

names=$(seq -f 'press-%g' 1 "$N" | paste -sd,)
NODE_PATH="$(pwd)/$BUILD_DIR/dashboard/node_modules" \
  node dashboard/sim/press-sim.js --url "mqtt://127.0.0.1:$MQTT_PORT" --prefix shop --names "$names" &
pids+=($!)

echo "Fleet page: http://127.0.0.1:$WS_PORT/   ($N simulated presses on mqtt://127.0.0.1:$MQTT_PORT, Ctrl-C stops)"
if [ -n "${RUN_SECONDS:-}" ]; then sleep "$RUN_SECONDS"; else wait; fi
