# Builds one resource file from everything under QML/ plus generated files
# (artwork, font). The qrc is written at configure time; new QML files are
# picked up through CONFIGURE_DEPENDS.
file(GLOB_RECURSE PRESSDECK_QML_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/QML ${CMAKE_SOURCE_DIR}/QML/*)
list(FILTER PRESSDECK_QML_FILES EXCLUDE REGEX "(^|/)\\.|\\.md$|CMakeLists\\.txt$")

set(_qrc "${CMAKE_BINARY_DIR}/pressdeck.qrc")
set(_content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
set(_deps)
foreach(f IN LISTS PRESSDECK_QML_FILES)
  string(APPEND _content "  <file alias=\"${f}\">${CMAKE_SOURCE_DIR}/QML/${f}</file>\n")
  list(APPEND _deps ${CMAKE_SOURCE_DIR}/QML/${f})
endforeach()
# PRESSDECK_GENERATED_RESOURCES holds pairs "alias|absolute path" set by the artwork and font steps.
foreach(pair IN LISTS PRESSDECK_GENERATED_RESOURCES)
  string(REPLACE "|" ";" _p "${pair}")
  list(GET _p 0 _alias)
  list(GET _p 1 _abs)
  string(APPEND _content "  <file alias=\"${_alias}\">${_abs}</file>\n")
  list(APPEND _deps ${_abs})
endforeach()
string(APPEND _content "</qresource>\n</RCC>\n")
file(WRITE "${_qrc}.tmp" "${_content}")
configure_file("${_qrc}.tmp" "${_qrc}" COPYONLY)

# The panel's Qt 5.12 reads resource data of format 1 and 2 only (it would show
# no screens), and compressed data from a newer rcc links to a symbol 5.12 does
# not have (qt_resourceFeatureZlib, so the program would not start at all).
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/qrc_pressdeck.cpp
  COMMAND Qt5::rcc --name pressdeck --format-version 2 --no-compress
          -o ${CMAKE_BINARY_DIR}/qrc_pressdeck.cpp ${_qrc}
  DEPENDS ${_qrc} ${_deps}
  COMMENT "Compiling the UI resources")
include(${CMAKE_CURRENT_LIST_DIR}/QmlCache.cmake)
add_library(pressdeck_res OBJECT ${CMAKE_BINARY_DIR}/qrc_pressdeck.cpp ${PRESSDECK_QMLCACHE_SOURCES})
target_link_libraries(pressdeck_res PRIVATE Qt5::Core Qt5::Qml)
set_target_properties(pressdeck_res PROPERTIES AUTOMOC OFF)
