#!/usr/bin/env bash
# Cross-builds the program, the simulator and the tests for the panel (armhf) with
# Debian multiarch Qt, and runs the test suites under qemu-arm.
#   scripts/cross-build.sh                 install packages, build, run every suite
#   scripts/cross-build.sh --deps-only     only install the packages
#   scripts/cross-build.sh --no-test       build only
#   scripts/cross-build.sh --tests REGEX   run only the suites matching REGEX (ctest -R)
#   scripts/cross-build.sh --exclude REGEX leave out the suites matching REGEX (ctest -E)
#   scripts/cross-build.sh --all-suites    also run the suites that cannot pass under qemu-user
#   scripts/cross-build.sh --package       also make the Debian package (and test it in scratch
#                                          roots: scripts/package-test.sh) and the update file
#
# Under qemu-user (7.2) QProcess cannot start a program: Qt's clone with a pidfd is
# refused. The suites that start the simulator or another program are therefore left
# out by default (QEMU_EXCLUDE); they run in the native ./test.sh, as does the session
# keeper's suite, which runs the native Bootload. So is the hostile
# bus suite, which runs the same code as natively and would take minutes here, and
# so is the suite that lays out every page in every language (the same layout as
# natively). Each run is kept in its own PID namespace when possible: a test whose
# helper failed to start must not signal the caller's process group (kill(0)).
# BUILD_DIR (default build-armhf) and JOBS (default 2) may be set; extra cmake options
# go in CMAKE_EXTRA (e.g. CMAKE_EXTRA=-DPRESSDECK_PANEL=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

BUILD_DIR=${BUILD_DIR:-build-armhf}
JOBS=${JOBS:-2}
RUN_TESTS=1 DEPS_ONLY=0 PACKAGE=0 TESTS_RE=""
QEMU_EXCLUDE=${QEMU_EXCLUDE:-^(tst_framework|tst_session|tst_parammge|tst_crash_restart|tst_motion_sim|tst_presssim|tst_serial_sim|tst_telemetry|tst_hostile_bus|tst_qml_pagetexts|tst_event_log|tst_random_taps)$}
EXCLUDE_RE=$QEMU_EXCLUDE
while [ $# -gt 0 ]; do
  case "$1" in
    --deps-only) DEPS_ONLY=1 ;;
    --no-test) RUN_TESTS=0 ;;
    --tests) TESTS_RE=$2; shift ;;
    --exclude) EXCLUDE_RE=$2; shift ;;
    --all-suites) EXCLUDE_RE="" ;;
    --package) PACKAGE=1 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

# Host tools (moc, rcc, lrelease, qmlcachegen, the font subsetter) come from the native packages;
# the libraries and the QML modules the tests load come from the armhf ones.
NATIVE=(cmake make pkg-config g++-arm-linux-gnueabihf qemu-user
        qtbase5-dev-tools qttools5-dev-tools qtdeclarative5-dev-tools fonts-noto-cjk fonttools dpkg-dev file)
ARMHF=(libc6-dev qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5serialport5-dev
       libqt5svg5-dev qttools5-dev libmosquitto-dev
       qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
       qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtgraphicaleffects
       qml-module-qttest)

install_deps() {
  local missing=() p
  for p in "${NATIVE[@]}" "${ARMHF[@]/%/:armhf}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    $SUDO dpkg --add-architecture armhf
  fi
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_deps
[ "$DEPS_ONLY" = 1 ] && exit 0

LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Build-time tools run on this machine: the picture renderer is built natively.
HOST_DIR=${HOST_DIR:-build-host}
./scripts/install-deps.sh
cmake -S . -B "$HOST_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$HOST_DIR" -j"$JOBS" --target pressdeck_artrender

# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRESSDECK_PANEL=ON "${LAUNCHER[@]}" \
  -DPRESSDECK_ARTRENDER="$PWD/$HOST_DIR/bin/pressdeck_artrender" ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

if [ "$PACKAGE" = 1 ]; then
  (cd "$BUILD_DIR" && cpack -G DEB)
  # Into scratch roots only (dpkg --root); dpkg needs root there, as CI has.
  if [ "$(id -u)" -eq 0 ]; then
    ./scripts/package-test.sh "$BUILD_DIR"/pressdeck_*_armhf.deb
  else
    echo "package test skipped: dpkg --root needs root"
  fi
  cmake --build "$BUILD_DIR" --target pressdeck_update
fi

if [ "$RUN_TESTS" = 1 ]; then
  cd "$BUILD_DIR"
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
  args=(--output-on-failure -j"$JOBS" --timeout 1200)
  [ -n "$TESTS_RE" ] && args+=(-R "$TESTS_RE")
  [ -n "$EXCLUDE_RE" ] && args+=(-E "$EXCLUDE_RE")
  ISOLATE=(setsid --wait)
  if unshare -p -f --mount-proc true 2>/dev/null; then
    ISOLATE=(unshare -p -f --mount-proc)
  fi
  "${ISOLATE[@]}" ctest "${args[@]}"
fi
