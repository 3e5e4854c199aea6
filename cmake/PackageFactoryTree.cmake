# Run by cpack after its install step: the factory configuration tree goes to
# usr/share/pressdeck/Config, so that the package never owns (and an upgrade never
# replaces) a file of the operator's Config tree; the post-install script copies
# from there only what is missing.
set(_top "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(_config "${_top}/${CPACK_PRESSDECK_PROGRAM_DIR}/Config")
if(NOT IS_DIRECTORY "${_config}")
  message(FATAL_ERROR "no factory configuration tree in ${_config}")
endif()
file(MAKE_DIRECTORY "${_top}/usr/share/pressdeck")
file(REMOVE_RECURSE "${_top}/usr/share/pressdeck/Config")
file(RENAME "${_config}" "${_top}/usr/share/pressdeck/Config")
