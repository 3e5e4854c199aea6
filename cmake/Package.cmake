# Debian package for the panel (cpack -G DEB in a cross build directory) and the
# software-update file for the USB disk (target pressdeck_update).
#
# The package installs the program folder /home/tpuser/Public/Zemtor (program, Bootload,
# Language, Fonts, the session keeper) and the factory configuration tree in
# /usr/share/pressdeck/Config, which the post-install script copies into the program
# folder only where files are missing. The session autostart (a conffile) runs
# pressdeck-session; removing the package stops it (prerm).

file(WRITE ${CMAKE_BINARY_DIR}/VERSION "${PROJECT_VERSION}\n")
install(FILES ${CMAKE_BINARY_DIR}/VERSION DESTINATION ${PRESSDECK_INSTALL_DIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/pressdeck-session DESTINATION ${PRESSDECK_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/pressdeck.desktop DESTINATION etc/xdg/autostart)

if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
  set(_deb_arch armhf)
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _deb_arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
# What the package needs: the libraries come from dpkg-shlibdeps (versioned, with libc6 and
# libstdc++6, so that dpkg refuses a system too old to run the binaries); listed here is
# what it cannot see: the libraries and QML modules loaded at run time (Quick through the QML
# imports, the SVG image plugin, libmosquitto opened by the telemetry) and the tools the
# scripts use.
set(_pressdeck_depends
  "libqt5quick5, libqt5quickcontrols2-5, libqt5svg5, libmosquitto1, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, qml-module-qtquick-controls2, qml-module-qtgraphicaleffects, util-linux, coreutils (>= 8.24)")
set(PRESSDECK_DEB_EXTRA_DEPENDS "" CACHE STRING "Further Depends of the Debian package")
if(PRESSDECK_DEB_EXTRA_DEPENDS)
  string(APPEND _pressdeck_depends ", ${PRESSDECK_DEB_EXTRA_DEPENDS}")
endif()
# A panel image with its own Qt 5.12 names its library folder here: its libraries are then
# not looked up in Debian packages, and libc6 and libstdc++6 are still required.
set(PRESSDECK_DEB_PRIVATE_LIBS "" CACHE PATH "Folder of a Qt that the panel image brings itself")
# The oldest Qt the program runs on (the build keeps to its API, scripts/check-qt512.sh).
set(PRESSDECK_NEEDS_QT "5.12" CACHE STRING "Qt version an update file asks of the panel")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pressdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "PressDeck maintainers <pressdeck@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-panel program of the two-station heat-transfer press")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_deb_arch})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_pressdeck_depends}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(PRESSDECK_DEB_PRIVATE_LIBS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PRESSDECK_DEB_PRIVATE_LIBS})
endif()
# dpkg-shlibdeps reads armhf binaries only when told the architecture (cpack passes its
# environment on).
set(CPACK_PRESSDECK_DEB_HOST_ARCH ${_deb_arch})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageProject.cmake)
# Stripped binaries in the package; their debug symbols in pressdeck-dbgsym_*.ddeb.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/packaging/postinst ${CMAKE_SOURCE_DIR}/packaging/prerm
  ${CMAKE_SOURCE_DIR}/packaging/postrm ${CMAKE_SOURCE_DIR}/packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRESSDECK_PROGRAM_DIR ${PRESSDECK_INSTALL_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageFactoryTree.cmake)
include(CPack)

# The update file for the USB disk: the installed program folder without Config,
# packed by Bootload, named as the software update looks for it (m_sUpdFile).
set(PRESSDECK_UPDATE_NAME "KestrelK9Max" CACHE STRING "File name of the software update on the USB disk")
set(_stage ${CMAKE_BINARY_DIR}/update-stage)
add_custom_target(pressdeck_update
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${_stage} --strip
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:Bootload>
          --make ${CMAKE_BINARY_DIR}/${PRESSDECK_UPDATE_NAME}
          --from ${_stage}/${PRESSDECK_INSTALL_DIR} --version ${PROJECT_VERSION}
          --needs-qt ${PRESSDECK_NEEDS_QT}
  DEPENDS PressDeck Bootload
  COMMENT "Update file ${CMAKE_BINARY_DIR}/${PRESSDECK_UPDATE_NAME}"
  VERBATIM)
