# Cross build for the panel's 32-bit ARM with Debian multiarch:
#   dpkg --add-architecture armhf && apt-get update
#   apt-get install g++-arm-linux-gnueabihf qemu-user qtbase5-dev:armhf qtdeclarative5-dev:armhf \
#     qtquickcontrols2-5-dev:armhf libqt5serialport5-dev:armhf libqt5svg5-dev:armhf
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake -DPRESSDECK_PANEL=ON
# scripts/cross-build.sh does all of this, with the native build-time tools.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf /usr/lib/arm-linux-gnueabihf)
set(CMAKE_PREFIX_PATH /usr/lib/arm-linux-gnueabihf/cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# ctest runs the armhf tests under qemu-user. No -L: the multiarch libc6:armhf the Qt
# libraries were built against provides /lib/ld-linux-armhf.so.3; mixing it with the
# cross compiler's older copy in /usr/arm-linux-gnueabihf crashes at the first thread.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
# pkg-config (libmosquitto) reads the armhf .pc files, not the native ones.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig")
