# Translations: Language/Translate_<XX>.ts -> <build>/Language/Translate_<XX>.qm,
# installed into the program's Language folder. The .ts files are kept current
# with scripts/update-translations.sh.
file(GLOB PRESSDECK_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Language/Translate_*.ts)
list(SORT PRESSDECK_TS_FILES)
set(PRESSDECK_QM_DIR ${CMAKE_BINARY_DIR}/Language)
set(PRESSDECK_QM_FILES)
foreach(ts IN LISTS PRESSDECK_TS_FILES)
  get_filename_component(_name ${ts} NAME_WE)
  set(_qm ${PRESSDECK_QM_DIR}/${_name}.qm)
  add_custom_command(
    OUTPUT ${_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PRESSDECK_QM_DIR}
    COMMAND Qt5::lrelease -silent ${ts} -qm ${_qm}
    DEPENDS ${ts}
    COMMENT "Compiling ${_name}.qm"
    VERBATIM)
  list(APPEND PRESSDECK_QM_FILES ${_qm})
endforeach()
add_custom_target(pressdeck_translations ALL DEPENDS ${PRESSDECK_QM_FILES})
install(FILES ${PRESSDECK_QM_FILES} DESTINATION ${PRESSDECK_INSTALL_DIR}/Language)
