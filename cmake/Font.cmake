# The application font SourceHanSansCN-Regular.ttf: a subset of Noto Sans CJK SC
# (the same design as Source Han Sans CN) holding every character the UI texts,
# the translations and the modules' sources use, plus ASCII and the Latin
# letters of the seven languages. Rebuilt whenever one of those files changes.
find_file(PRESSDECK_CJK_FONT NAMES NotoSansCJK-Regular.ttc
  PATHS /usr/share/fonts/opentype/noto /usr/share/fonts/noto-cjk /usr/share/fonts/google-noto-cjk
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)   # a file of this machine, in a cross build too
# Its bold companion, cut the same way (SourceHanSansCN-Bold.ttf) for the bold texts.
find_file(PRESSDECK_CJK_BOLD_FONT NAMES NotoSansCJK-Bold.ttc
  PATHS /usr/share/fonts/opentype/noto /usr/share/fonts/noto-cjk /usr/share/fonts/google-noto-cjk
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(PRESSDECK_CJK_FONT_NUMBER 2 CACHE STRING "Index of the Simplified Chinese face in the collection")

# A Python that has fontTools (the distribution's, when another python3 comes first in PATH).
if(NOT PRESSDECK_FONT_PYTHON)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  foreach(_py ${Python3_EXECUTABLE} /usr/bin/python3)
    execute_process(COMMAND ${_py} -c "import fontTools.subset, fontTools.pens.cu2quPen"
                    RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(PRESSDECK_FONT_PYTHON ${_py} CACHE FILEPATH "Python with fontTools for the font step")
      break()
    endif()
  endforeach()
endif()

if(NOT PRESSDECK_FONT_PYTHON OR NOT PRESSDECK_CJK_FONT)
  message(WARNING "Application font not built (needs fonttools, fonts-noto-cjk and python3): "
                  "the program falls back to the default font.")
  return()
endif()

file(GLOB_RECURSE _font_text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/QML/*.qml ${CMAKE_SOURCE_DIR}/QML/*.js ${CMAKE_SOURCE_DIR}/QML/qmldir
  ${CMAKE_SOURCE_DIR}/Language/*.ts
  ${CMAKE_SOURCE_DIR}/PressDeck/*.cpp ${CMAKE_SOURCE_DIR}/PressDeck/*.h
  ${CMAKE_SOURCE_DIR}/ZuzAvazaMotion/*.cpp ${CMAKE_SOURCE_DIR}/ZuzAvazaMotion/*.h
  ${CMAKE_SOURCE_DIR}/ParamMge/*.cpp ${CMAKE_SOURCE_DIR}/ParamMge/*.h
  ${CMAKE_SOURCE_DIR}/AppMainFram/*.cpp ${CMAKE_SOURCE_DIR}/AppMainFram/*.h
  ${CMAKE_SOURCE_DIR}/Config/*.ini)
list(SORT _font_text_sources)

set(_font_dir ${CMAKE_BINARY_DIR}/Fonts)
set(PRESSDECK_FONT_FILE ${_font_dir}/SourceHanSansCN-Regular.ttf)
file(MAKE_DIRECTORY ${_font_dir})
# The file list goes through a file: the command line would grow with the UI.
string(REPLACE ";" "\n" _list "${_font_text_sources}")
file(WRITE ${_font_dir}/text-sources.txt.tmp "${_list}\n")
configure_file(${_font_dir}/text-sources.txt.tmp ${_font_dir}/text-sources.txt COPYONLY)

add_custom_command(
  OUTPUT ${PRESSDECK_FONT_FILE}
  COMMAND ${PRESSDECK_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/make_font.py
          ${_font_dir}/text-sources.txt ${PRESSDECK_CJK_FONT} ${PRESSDECK_CJK_FONT_NUMBER} ${PRESSDECK_FONT_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/make_font.py ${_font_dir}/text-sources.txt ${_font_text_sources}
  COMMENT "Cutting the application font"
  VERBATIM)

list(APPEND PRESSDECK_GENERATED_RESOURCES "Fonts/SourceHanSansCN-Regular.ttf|${PRESSDECK_FONT_FILE}")

if(PRESSDECK_CJK_BOLD_FONT)
  set(PRESSDECK_BOLD_FONT_FILE ${_font_dir}/SourceHanSansCN-Bold.ttf)
  add_custom_command(
    OUTPUT ${PRESSDECK_BOLD_FONT_FILE}
    COMMAND ${PRESSDECK_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/make_font.py
            ${_font_dir}/text-sources.txt ${PRESSDECK_CJK_BOLD_FONT} ${PRESSDECK_CJK_FONT_NUMBER} ${PRESSDECK_BOLD_FONT_FILE} Bold
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/make_font.py ${_font_dir}/text-sources.txt ${_font_text_sources}
    COMMENT "Cutting the application font's bold face"
    VERBATIM)
  list(APPEND PRESSDECK_GENERATED_RESOURCES "Fonts/SourceHanSansCN-Bold.ttf|${PRESSDECK_BOLD_FONT_FILE}")
  install(FILES ${PRESSDECK_BOLD_FONT_FILE} DESTINATION ${PRESSDECK_INSTALL_DIR}/Fonts)
  install(FILES ${PRESSDECK_BOLD_FONT_FILE} DESTINATION ${PRESSDECK_INSTALL_DIR}/QML/Fonts)
else()
  message(WARNING "No NotoSansCJK-Bold.ttc (fonts-noto-cjk): bold texts are drawn regular.")
endif()

# The program looks in "<app dir>/Fonts/" first, then in the project's QML/Fonts/.
install(FILES ${PRESSDECK_FONT_FILE} DESTINATION ${PRESSDECK_INSTALL_DIR}/Fonts)
install(FILES ${PRESSDECK_FONT_FILE} DESTINATION ${PRESSDECK_INSTALL_DIR}/QML/Fonts)
