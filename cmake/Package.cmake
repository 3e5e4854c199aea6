# Debian package for the panel (cpack -G DEB in a cross build directory) and the
# software-update file for the USB disk (target pressdeck_update).
#
# The package installs the program folder /home/tpuser/Public/Zemtor (program, Bootload,
# Language, Fonts, the session keeper) and the factory configuration tree in
# /usr/share/pressdeck/Config, which the post-install script copies into the program
# folder only where files are missing. The session autostart runs pressdeck-session.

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
# Debian's Qt packages; a panel image with its own Qt 5.12 builds with this set to "".
set(PRESSDECK_DEB_DEPENDS
  "libqt5core5a, libqt5gui5, libqt5widgets5, libqt5qml5, libqt5quick5, libqt5quickcontrols2-5, libqt5serialport5, libqt5svg5, qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, qml-module-qtquick-controls2, qml-module-qtgraphicaleffects, libmosquitto1, util-linux"
  CACHE STRING "Depends of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pressdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "PressDeck maintainers <pressdeck@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-panel program of the two-station heat-transfer press")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_deb_arch})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${PRESSDECK_DEB_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postinst)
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
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${_stage}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:Bootload>
          --make ${CMAKE_BINARY_DIR}/${PRESSDECK_UPDATE_NAME}
          --from ${_stage}/${PRESSDECK_INSTALL_DIR} --version ${PROJECT_VERSION}
  DEPENDS PressDeck Bootload
  COMMENT "Update file ${CMAKE_BINARY_DIR}/${PRESSDECK_UPDATE_NAME}"
  VERBATIM)
