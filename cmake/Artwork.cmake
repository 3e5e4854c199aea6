# Pictures of the UI: every art/<name>.svg becomes the resource
# ZuzAvaza_new/Image/<name>.png, rendered at the SVG's own size by a small
# host tool. A new picture is one new SVG file (picked up at configure time).
# A cross build renders with a native copy of the tool (PRESSDECK_ARTRENDER, built by
# scripts/cross-build.sh): the pictures come out the same, and quicker than under qemu.
set(PRESSDECK_ARTRENDER "" CACHE FILEPATH "Native pressdeck_artrender to use in a cross build")
if(PRESSDECK_ARTRENDER)
  add_executable(pressdeck_artrender IMPORTED)
  set_target_properties(pressdeck_artrender PROPERTIES IMPORTED_LOCATION ${PRESSDECK_ARTRENDER})
else()
  add_executable(pressdeck_artrender ${CMAKE_SOURCE_DIR}/art/tool/artrender.cpp)
  target_link_libraries(pressdeck_artrender PRIVATE Qt5::Gui Qt5::Svg)
  set_target_properties(pressdeck_artrender PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()

file(GLOB PRESSDECK_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.svg)
list(SORT PRESSDECK_ART_SOURCES)
set(PRESSDECK_ART_PNGS)
foreach(svg IN LISTS PRESSDECK_ART_SOURCES)
  get_filename_component(_name ${svg} NAME_WE)
  set(_png ${CMAKE_BINARY_DIR}/art/${_name}.png)
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/art
    COMMAND pressdeck_artrender ${svg} ${_png}
    DEPENDS pressdeck_artrender ${svg}
    COMMENT "Rendering ${_name}.png"
    VERBATIM)
  list(APPEND PRESSDECK_ART_PNGS ${_png})
  list(APPEND PRESSDECK_GENERATED_RESOURCES "ZuzAvaza_new/Image/${_name}.png|${_png}")
endforeach()

# Further names of a picture, one "name = picture" a line in art/aliases.txt.
set(_aliases_file ${CMAKE_SOURCE_DIR}/art/aliases.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_aliases_file})
if(EXISTS ${_aliases_file})
  file(STRINGS ${_aliases_file} _alias_lines ENCODING UTF-8)
  foreach(_line IN LISTS _alias_lines)
    if(_line MATCHES "^[ \t]*#" OR NOT _line MATCHES "=")
      continue()
    endif()
    string(REGEX REPLACE "^[ \t]*([^= \t]+)[ \t]*=[ \t]*([^ \t]+)[ \t]*$" "\\1;\\2" _pair "${_line}")
    list(LENGTH _pair _n)
    if(NOT _n EQUAL 2)
      message(FATAL_ERROR "art/aliases.txt: cannot read \"${_line}\"")
    endif()
    list(GET _pair 0 _alias)
    list(GET _pair 1 _target)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/art/${_target}.svg)
      message(FATAL_ERROR "art/aliases.txt: ${_alias} names a picture that does not exist: ${_target}")
    endif()
    if(EXISTS ${CMAKE_SOURCE_DIR}/art/${_alias}.svg)
      message(FATAL_ERROR "art/aliases.txt: ${_alias} is a picture of its own already")
    endif()
    list(APPEND PRESSDECK_GENERATED_RESOURCES
      "ZuzAvaza_new/Image/${_alias}.png|${CMAKE_BINARY_DIR}/art/${_target}.png")
  endforeach()
endif()

# Contact sheet of every picture, for looking them over (not built by default):
#   cmake --build <build> --target pressdeck_art_sheet  ->  <build>/art-sheet.png
add_custom_target(pressdeck_art_sheet
  COMMAND pressdeck_artrender --sheet ${CMAKE_BINARY_DIR}/art-sheet.png ${PRESSDECK_ART_PNGS}
  COMMENT "Contact sheet of the UI pictures: ${CMAKE_BINARY_DIR}/art-sheet.png"
  VERBATIM)
add_dependencies(pressdeck_art_sheet pressdeck_res)
