#!/usr/bin/env bash
# pressdeck-session's rules in scratch panel roots, with stand-in programs and a faked
# uptime ($root/proc/uptime): the program's ends, restart pauses, a marker that cannot
# be cleared, the restart a language change asks for, and, with the real Bootload,
# a new version that crashes or hangs at every start across simulated reboots.
#   tst_session.sh <pressdeck-session> <Bootload>
set -u
SESSION=$1
BOOTLOAD=$2
export LC_ALL=C.UTF-8
unset PRESSDECK_KEEPER PRESSDECK_BOOTLOAD_CUT PRESSDECK_BOOTLOAD_PAUSE
WORK=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "work folder: $WORK"
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { if eval "$1"; then echo "PASS: $2"; else fail "$2 ($1)"; fi; }

# A panel root with a stand-in program. Its plan is one word per start:
# a number = exit with it at once, "hang" = never end, "up" = stay until $root/go.
new_root() {
  root=$WORK/$1
  dir=$root/home/tpuser/Public/Zemtor
  mkdir -p "$dir/Config" "$root/proc" "$root/mnt/disk"
  echo "5.00 5.00" >"$root/proc/uptime"
  echo "1.0.0" >"$dir/VERSION"
  stand_in "$dir/PressDeck" "$2"
  if [ "${3:-}" = real ]; then
    cp "$BOOTLOAD" "$dir/Bootload"
  else
    printf '#!/bin/sh\nexit 0\n' >"$dir/Bootload"
    chmod +x "$dir/Bootload"
  fi
}

stand_in() {
  cat >"$1" <<EOF
#!/bin/bash
root='$root'
plan='$2'
n=\$(( \$(cat "\$root/starts" 2>/dev/null || echo 0) + 1 ))
echo \$n >"\$root/starts"
echo "start \$n keeper=\${PRESSDECK_KEEPER:-none} version=\$(basename "\$0")-\$(cat "\$(dirname "\$0")/VERSION")" >>"\$root/program.log"
if [ -f "\$root/running" ] && kill -0 "\$(cat "\$root/running")" 2>/dev/null; then
  echo "two programs" >>"\$root/violations"
fi
echo \$\$ >"\$root/running"
set -- \$plan
shift \$(( n > \$# ? \$# - 1 : n - 1 ))
case \$1 in
  hang) exec sleep 1000 ;;
  up) while [ ! -e "\$root/go" ]; do sleep 0.2; done; rm -f "\$root/running"; exit 0 ;;
  *) rm -f "\$root/running"; exit \$1 ;;
esac
EOF
  chmod +x "$1"
}

starts() { cat "$root/starts" 2>/dev/null || echo 0; }

# Runs the session in its own process group, so that a "board reset" can end all of it.
run_session() {
  PRESSDECK_PANEL_ROOT=$root setsid sh "$SESSION" >>"$root/session.log" 2>&1 &
  session=$!
}
wait_session() {   # seconds
  local i
  for ((i = 0; i < $1 * 10; i++)); do
    kill -0 "$session" 2>/dev/null || { wait "$session"; session_rc=$?; return 0; }
    sleep 0.1
  done
  session_rc=timeout
  return 1
}
wait_starts() {    # count seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    [ "$(starts)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The watchdog resets the board: the session and everything it started are gone, and
# the uptime starts again from a few seconds.
reset_board() {
  kill -KILL -- "-$session" 2>/dev/null
  wait "$session" 2>/dev/null
  rm -f "$root/running"
  echo "4.00 4.00" >"$root/proc/uptime"
}

# --- The program's own ends -----------------------------------------------------------
new_root exit0 "0"
run_session; wait_session 10
check '[ "$session_rc" = 0 ] && [ "$(starts)" = 1 ]' "exit 0 (close box) ends the session"
check 'grep -q "keeper=1" "$root/program.log"' "the program knows it is kept"

new_root crash-once "1 0"
run_session; wait_session 15
check '[ "$session_rc" = 0 ] && [ "$(starts)" = 2 ]' "a crash is started again"

new_root language "75 1 0"
run_session; wait_session 20
check '[ "$session_rc" = 0 ] && [ "$(starts)" = 3 ] && [ ! -e "$root/violations" ]' \
  "a restart asked for is done by the keeper, one program at a time, and a crash of the new copy is started again"

# --- No restart storm ------------------------------------------------------------------
new_root storm "1"
run_session; sleep 10
kill -TERM "$session"; wait_session 5
n=$(starts)
echo "restarts per minute of a program that always exits at once: $((n * 6)) (${n} starts in 10 s)"
check '[ "$n" -le 6 ]' "a crash loop waits between starts"

new_root marker "0"
mkdir -p "$dir/.update/restart/x"   # a marker that cannot be removed
run_session; wait_session 10
check '[ "$session_rc" = 1 ] && [ "$(starts)" = 0 ] && grep -q "cannot remove" "$root/session.log"' \
  "a restart marker that cannot be cleared stops the loop with a log line"

new_root update-marker "0 0"
mkdir -p "$dir/.update"
# The first run leaves the marker as the software update does.
stand_in "$dir/PressDeck" "0 0"
sed -i 's|^case|[ "$n" = 1 ] \&\& : >"$root/home/tpuser/Public/Zemtor/.update/restart"\ncase|' "$dir/PressDeck"
run_session; wait_session 15
check '[ "$session_rc" = 0 ] && [ "$(starts)" = 2 ] && [ ! -e "$dir/.update/restart" ]' \
  "exit 0 after the software update starts the program again, after a pause"

new_root removed "up"
run_session; wait_starts 1 10
kill -TERM "$(cat "$dir/.session.pid")"; wait_session 5
sleep 0.5
check '[ "$session_rc" = 0 ] && ! pgrep -f "$dir/PressDeck" >/dev/null' "TERM stops the keeper and the program"
rm -f "$dir/PressDeck"
run_session; wait_session 5
check '[ "$session_rc" = 1 ] && grep -q "no program" "$root/session.log"' "no program: the keeper stops instead of retrying"

# --- A new version on trial, with the real Bootload -------------------------------------
# Version 1.0.1 brings a Bootload that cannot run and a program that behaves as $2.
install_trial() {
  new_root "$1" "0" real
  local rel=$root/release
  mkdir -p "$rel/Language"
  printf '#!/bin/sh\nexit 1\n' >"$rel/Bootload"; chmod +x "$rel/Bootload"
  echo "new" >"$rel/Language/Translate_EN.qm"
  stand_in "$rel/PressDeck" "$2"
  "$BOOTLOAD" --make "$root/mnt/disk/KestrelK9Max" --from "$rel" --version 1.0.1 >/dev/null || fail "make"
  "$BOOTLOAD" --root "$root" >/dev/null || fail "install 1.0.1"
  rm -f "$dir/.update/restart"
  [ -e "$dir/.update/trial" ] || fail "1.0.1 is not on trial"
}

install_trial crash-every-start "1"
run_session; wait_session 30
check '[ "$session_rc" = 0 ] && [ "$(cat "$dir/VERSION")" = 1.0.0 ] && [ ! -e "$dir/.update/trial" ] && [ ! -e "$dir/Language" ]' \
  "a version that crashes at every start is rolled back (with its own Bootload broken)"
check 'grep -q "using the one kept" "$root/session.log" && [ "$(starts)" = 4 ]' "the kept Bootload did the rollback; three crashes, then the old program"

for how in hang 1; do
  install_trial "every-boot-$how" "$how"
  for boot in 1 2 3; do
    run_session
    wait_starts "$boot" 10 || fail "start at boot $boot"
    reset_board
  done
  run_session; wait_session 20
  check '[ "$session_rc" = 0 ] && [ "$(cat "$dir/VERSION")" = 1.0.0 ] && [ "$(starts)" = 4 ]' \
    "a version that $([ $how = hang ] && echo "hangs until the watchdog resets the board" || echo "crashes, with a reset after each crash,") is rolled back after three boots"
done

install_trial language-then-crashes "75 1 1 1"
run_session; wait_session 30
check '[ "$session_rc" = 0 ] && [ "$(cat "$dir/VERSION")" = 1.0.0 ] && [ "$(starts)" = 5 ] && [ ! -e "$root/violations" ]' \
  "after a language change the keeper restarts the trial version, and three crashes roll it back"

install_trial stays-up "up"
run_session; wait_starts 1 10
echo "70.00 70.00" >"$root/proc/uptime"   # a minute later, by the uptime
for _ in $(seq 50); do [ -e "$dir/.update/trial" ] || break; sleep 0.1; done
touch "$root/go"; wait_session 10
check '[ "$session_rc" = 0 ] && [ "$(cat "$dir/VERSION")" = 1.0.1 ] && [ ! -e "$dir/.update/trial" ]' \
  "a version that stays up a minute stays"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  for f in "$WORK"/*/session.log; do echo "== $f"; cat "$f"; done
  exit 1
fi
echo "all passed"
