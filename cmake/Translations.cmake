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

# The texts of the code alone, as lupdate finds them (<build>/Language/ui-texts.ts):
# tst_translations compares every .ts file and .qm file with it, so a text added
# without running scripts/update-translations.sh, or left untranslated, fails.
file(GLOB_RECURSE _ui_text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/QML/*.qml ${CMAKE_SOURCE_DIR}/QML/*.js
  ${CMAKE_SOURCE_DIR}/PressDeck/*.cpp ${CMAKE_SOURCE_DIR}/PressDeck/*.h
  ${CMAKE_SOURCE_DIR}/ZuzAvazaMotion/*.cpp ${CMAKE_SOURCE_DIR}/ZuzAvazaMotion/*.h
  ${CMAKE_SOURCE_DIR}/ParamMge/*.cpp ${CMAKE_SOURCE_DIR}/ParamMge/*.h
  ${CMAKE_SOURCE_DIR}/AppMainFram/*.cpp ${CMAKE_SOURCE_DIR}/AppMainFram/*.h)
set(PRESSDECK_UI_TEXTS ${PRESSDECK_QM_DIR}/ui-texts.ts)
add_custom_command(
  OUTPUT ${PRESSDECK_UI_TEXTS}
  COMMAND ${CMAKE_COMMAND} -E env LUPDATE=$<TARGET_FILE:Qt5::lupdate>
          bash ${CMAKE_SOURCE_DIR}/scripts/update-translations.sh --texts ${PRESSDECK_UI_TEXTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/update-translations.sh ${_ui_text_sources}
  COMMENT "Listing the texts of the UI"
  VERBATIM)
add_custom_target(pressdeck_ui_texts ALL DEPENDS ${PRESSDECK_UI_TEXTS})
