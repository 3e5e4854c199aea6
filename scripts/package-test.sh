#!/usr/bin/env bash
# Installs the panel package into scratch roots (dpkg --root, never this machine's /)
# and checks what an install, two upgrades and a removal do to a panel:
#   - a fresh root: what dpkg and the package create below tpuser's home is tpuser's;
#   - a used panel: an operator's Config tree owned by tpuser (changed files, a private
#     mode, a file of another owner, a plain file and a link where factory folders
#     belong) stays byte for byte with its owners and modes through an install and two
#     upgrades, only missing factory files are added, and every configure step succeeds;
#   - dpkg -r stops a running session keeper;
#   - the package states versioned library needs (libc6) and ships stripped binaries.
#   scripts/package-test.sh <pressdeck_*.deb>
# Run as root (dpkg --root needs it, as CI has); cross-build.sh --package runs it.
set -euo pipefail
DEB=$(realpath "$1")
export LC_ALL=C.UTF-8
WORK=$(mktemp -d)
session=""
cleanup() {
  [ -n "$session" ] && kill "$session" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { if eval "$1"; then echo "PASS: $2"; else fail "$2 ($1)"; fi; }

TP_UID=4242 OTHER_UID=4343
ZEMTOR=home/tpuser/Public/Zemtor

new_root() {
  local r=$WORK/$1
  mkdir -p "$r/etc" "$r/var/lib/dpkg/info" "$r/var/lib/dpkg/updates" "$r/tmp"
  : >"$r/var/lib/dpkg/status"
  echo "root:x:0:0:root:/root:/bin/sh" >"$r/etc/passwd"
  echo "tpuser:x:$TP_UID:$TP_UID:panel:/home/tpuser:/bin/sh" >>"$r/etc/passwd"
  echo "$r"
}
dpkg_in() {   # root, dpkg arguments...
  local r=$1; shift
  dpkg --root="$r" --force-architecture --force-depends --force-script-chrootless \
       --force-not-root --log=/dev/null "$@"
}
status_of() {
  dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${Status}' pressdeck 2>/dev/null || true
}
# Every file and folder below a tree with its owner, mode and content.
snapshot() {
  (cd "$1" && find . -mindepth 1 -printf '%P %U:%G %m %y\n' | sort
   cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# The same package with a higher version, for the upgrades.
repack() {   # version out
  local x=$WORK/repack
  rm -rf "$x"
  dpkg-deb -R "$DEB" "$x"
  sed -i "s/^Version: .*/Version: $1/" "$x/DEBIAN/control"
  dpkg-deb -b --root-owner-group "$x" "$2" >/dev/null
}

# --- What the package says about itself ---------------------------------------------
info=$(dpkg-deb --info "$DEB")
depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
check 'echo "$depends" | grep -q "libc6 (>= "' "the package needs a stated libc6 version"
check 'echo "$depends" | grep -q "libstdc++6 (>= "' "the package needs a stated libstdc++6 version"
check 'echo "$info" | grep -q "conffiles" && dpkg-deb --ctrl-tarfile "$DEB" | tar -xO ./conffiles | grep -qx /etc/xdg/autostart/pressdeck.desktop' \
  "the autostart file is a conffile"
check 'echo "$info" | grep -q " prerm" && echo "$info" | grep -q " postrm"' "the package stops its keeper on removal"
mkdir -p "$WORK/content"
dpkg-deb -x "$DEB" "$WORK/content"
check '! file "$WORK/content/$ZEMTOR/PressDeck" "$WORK/content/$ZEMTOR/Bootload" | grep -q "not stripped"' \
  "the binaries are stripped"
check 'ls "$(dirname "$DEB")"/pressdeck-dbgsym_*.ddeb >/dev/null 2>&1' "their debug symbols come separately"
# Of the factory tree: one file the used panel lacks, and two folders (not on its way) where
# the used panel has a plain file and a link.
factory=$WORK/content/usr/share/pressdeck/Config
missing_file=$(cd "$factory" && find . -type f | sed 's|^\./||' | sort | head -n 1)
mapfile -t others < <(cd "$factory" && find . -mindepth 1 -type d | sed 's|^\./||' | sort \
                      | while read -r d; do case "$missing_file" in "$d"/*) ;; *) echo "$d" ;; esac; done)
blocked_dir=${others[0]:-} linked_dir=${others[1]:-}
[ -n "$missing_file" ] && [ -n "$linked_dir" ] || { echo "FAIL: the factory tree is too small for this test"; exit 1; }

# --- A fresh panel --------------------------------------------------------------------
fresh=$(new_root fresh)
dpkg_in "$fresh" -i "$DEB" >"$WORK/fresh.log" 2>&1 || { cat "$WORK/fresh.log"; fail "install into a fresh root"; }
check '[ "$(status_of "$fresh")" = "install ok installed" ]' "fresh install configured"
for d in home/tpuser/Public "$ZEMTOR" "$ZEMTOR/Config" "$ZEMTOR/Language" "$ZEMTOR/PressDeck" "$ZEMTOR/Bootload"; do
  check '[ "$(stat -c %u "$fresh/$d")" = "$TP_UID" ]' "fresh install: $d is tpuser's"
done
check '[ -z "$(find "$fresh/$ZEMTOR/Config" ! -uid "$TP_UID")" ]' "fresh install: the factory tree is tpuser's"

# --- A used panel ---------------------------------------------------------------------
used=$(new_root used)
cfg=$used/$ZEMTOR/Config
mkdir -p "$cfg" "$used/outside"
cp -a "$factory/." "$cfg/"
printf '[General]\nm_nBright=120\nm_sUpdFile=KestrelK9Max\n' >"$cfg/GlobalPara.ini"
changed=$(cd "$factory" && find . -type f | sed 's|^\./||' | sort | sed -n 2p)
echo "; changed by the operator" >>"$cfg/$changed"
echo "secret" >"$cfg/private.txt"; chmod 600 "$cfg/private.txt"
echo "someone else's" >"$cfg/other.txt"
rm -rf "${cfg:?}/$blocked_dir" "${cfg:?}/$linked_dir"
echo "not a folder" >"$cfg/$blocked_dir"
ln -s "$used/outside" "$cfg/$linked_dir"
rm -f "$cfg/$missing_file"
chown -R -h "$TP_UID:$TP_UID" "$used/home/tpuser"
chown "$OTHER_UID:$OTHER_UID" "$cfg/other.txt"
# A state folder left root's by an earlier run, with a marker in it.
mkdir -p "$used/$ZEMTOR/.update/previous"; : >"$used/$ZEMTOR/.update/restart"
before=$(snapshot "$cfg")
repack 1.0.0+1 "$WORK/up1.deb"
repack 1.0.0+2 "$WORK/up2.deb"
round=0
for pkg in "$DEB" "$WORK/up1.deb" "$WORK/up2.deb"; do
  round=$((round + 1))
  dpkg_in "$used" -i "$pkg" >"$WORK/used$round.log" 2>&1 || { cat "$WORK/used$round.log"; fail "install $round"; }
  check '[ "$(status_of "$used")" = "install ok installed" ]' "install $round into a used panel configured"
  after=$(snapshot "$cfg")
  # Nothing that was there changed; only the one missing factory file came in.
  check '! diff <(echo "$before") <(echo "$after") | grep -q "^<"' \
    "install $round: every operator file and folder kept its bytes, owner and mode"
  added=$(diff <(echo "$before") <(echo "$after") | grep '^>' | grep -v -F "$missing_file" || true)
  check '[ -z "$added" ]' "install $round: nothing but the missing factory file was added"
  check '[ -f "$cfg/$missing_file" ] && [ "$(stat -c %u "$cfg/$missing_file")" = "$TP_UID" ]' \
    "install $round: the missing factory file is back, tpuser's"
  check '[ -z "$(ls -A "$used/outside")" ]' "install $round: nothing written through the link"
  check '[ "$(stat -c %u "$used/$ZEMTOR/PressDeck")" = "$TP_UID" ] && [ "$(stat -c %u "$used/$ZEMTOR/.update")" = "$TP_UID" ]' \
    "install $round: the program and its update state are tpuser's"
done
check 'grep -q "is not a folder" "$WORK/used1.log"' "the plain file in a factory folder's place is reported"

# --- Removal stops the keeper -----------------------------------------------------------
# The panel's binaries may be for another architecture: a stand-in program that stays up.
printf '#!/bin/sh\nexec sleep 600\n' >"$used/$ZEMTOR/PressDeck"
PRESSDECK_PANEL_ROOT=$used setsid sh "$used/$ZEMTOR/pressdeck-session" >"$WORK/session.log" 2>&1 &
session=$!
for _ in $(seq 50); do [ -s "$used/$ZEMTOR/.session.pid" ] && break; sleep 0.1; done
sleep 1
check 'kill -0 "$session" 2>/dev/null && pgrep -s "$session" -f "sleep 600" >/dev/null' "the keeper runs the program"
dpkg_in "$used" -r pressdeck >"$WORK/remove.log" 2>&1 || { cat "$WORK/remove.log"; fail "dpkg -r"; }
for _ in $(seq 50); do kill -0 "$session" 2>/dev/null || break; sleep 0.1; done
check '! kill -0 "$session" 2>/dev/null' "dpkg -r stops the session keeper"
check '! pgrep -s "$session" >/dev/null' "and the program it kept"
session=""
check '[ "$(snapshot "$cfg" | grep -c "^")" -gt 0 ] && [ -f "$cfg/private.txt" ]' "the operator's Config tree stays after removal"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
