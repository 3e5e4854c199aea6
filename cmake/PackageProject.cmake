# Read by cpack before it packs: dpkg-shlibdeps, run by cpack, takes the architecture of
# the binaries from the environment (a cross build packs armhf binaries on another machine).
if(CPACK_PRESSDECK_DEB_HOST_ARCH)
  set(ENV{DEB_HOST_ARCH} "${CPACK_PRESSDECK_DEB_HOST_ARCH}")
endif()
