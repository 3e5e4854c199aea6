#!/usr/bin/env bash
# Walks through the account pages on a virtual display with the simulated press:
# creates the user "anna" with password 4321, looks at its account page, tries a
# wrong password, logs in with the right one and checks that the work screen sent
# anna's material (set to 175 °C beforehand) to the press. Takes the pictures
# docs/screenshot-users.png and docs/screenshot-account.png, the others in $SHOT_DIR.
# The list is opened by build/bin/panel_open_page, the panel with a page hook,
# until the application page's tile leads there.
#   BUILD_DIR     build folder (default build)
#   XVFB_DISPLAY  number of the virtual display (default 82)
#   SHOT_DIR      where the pictures of the other steps go (default a temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
./scripts/install-deps.sh imagemagick xdotool xvfb >/dev/null

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j2 --target PressDeck presssim pressdeck_factory pressdeck_translations panel_open_page >/dev/null

ROOT=$(mktemp -d /tmp/pressdeck-users.XXXXXX)
SHOT_DIR=${SHOT_DIR:-$ROOT/shots}
mkdir -p "$SHOT_DIR"
export PRESSDECK_PANEL_ROOT="$ROOT"
cmake --install "$BUILD_DIR" --prefix "$ROOT" >/dev/null
USERS="$ROOT/home/tpuser/Public/Zemtor/Config/TechLibrary/MainMaterial"

pids=()
finish() {
  for p in "${pids[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${KEEP_ROOT:-}" ] || rm -rf "$ROOT"
}
trap finish EXIT

"$BUILD_DIR/bin/presssim" --root "$ROOT" >"$ROOT/sim.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "$ROOT/dev/ttyS3" ] && break; sleep 0.1; done

export DISPLAY=:${XVFB_DISPLAY:-82}
Xvfb "$DISPLAY" -screen 0 800x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1

PRESSDECK_OPEN_PAGE="qrc:/ZuzAvaza_new/Design/Application/UserInformation/UserInformation.qml" \
  "$BUILD_DIR/bin/panel_open_page" >"$ROOT/panel.log" 2>&1 &
PANEL=$!
pids+=($PANEL)

fail() { echo "walk-users: $*" >&2; tail -20 "$ROOT/panel.log" >&2; exit 1; }
wait_for() {
  local n=$(( $1 * 5 )); shift
  for _ in $(seq "$n"); do "$@" >/dev/null 2>&1 && return 0; kill -0 "$PANEL" 2>/dev/null || return 1; sleep 0.2; done
  return 1
}
tap() { xdotool mousemove "$1" "$2" click 1; sleep 0.8; }
double_tap() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.8; }
shot() { import -window root -crop 800x480+0+0 +repage -colors 256 "PNG8:$1"; echo "$1"; }

# Keys of the name keyboards: a 10 x 4 grid from (10, 75) to (790, 450);
# "^" is the caps key, "<" delete and ">" confirm.
key() {
  local rows=("1234567890" "qwertyuiop" "asdfghjkl_" "^zxcvbnm<>") r col
  for r in 0 1 2 3; do
    col=$(awk -v s="${rows[$r]}" -v c="$1" 'BEGIN { print index(s, c) - 1 }')
    [ "$col" -ge 0 ] && break
  done
  tap $(( 10 + col * 782 / 10 + 38 )) $(( 75 + r * 954 / 10 + 44 ))
}
type_text() { local s="$1" i; for (( i = 0; i < ${#s}; i++ )); do key "${s:i:1}"; done; }
sent() { grep -c "ok	\$100=1750" "$ROOT/presssim.log" || true; }

wait_for 120 xdotool search --name "Press Deck" || fail "the panel window did not appear"
sleep 3
shot "$SHOT_DIR/1-list.png"

# New user: add button (third row once Guest is alone: second), name, password.
tap 400 195
type_text anna; key '>'
shot "$SHOT_DIR/2-password.png"
type_text 4321; key '>'
[ -f "$USERS/anna/info.ini" ] || fail "anna was not created"
grep -q "^m_sPassWord=4321" "$USERS/anna/info.ini" || fail "anna's password is not 4321"
sed -i 's/^m_nDestTemperature=.*/m_nDestTemperature=175/' "$USERS"/anna/[0-7].ini
shot docs/screenshot-users.png

# The account page behind anna's password (double tap), then back to the list.
double_tap 400 195
type_text 4321; key '>'
shot docs/screenshot-account.png
tap 715 37

# Login: a wrong password first, then the right one.
before=$(sent)
tap 400 195
sleep 0.5
type_text 99; key '>'
shot "$SHOT_DIR/3-wrong.png"
tap 400 330
type_text 4321; key '>'
wait_for 20 test "$(sent)" -gt "$before" || fail "no batch with anna's 175 °C reached the press"
sleep 2
shot "$SHOT_DIR/4-work.png"
echo "anna's batch at the press:"
grep -E "ok	\\\$1(00|50|60)=" "$ROOT/presssim.log" | tail -3
echo "walk-users: done, pictures in docs/ and $SHOT_DIR"
