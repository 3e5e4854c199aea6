# The panel variant. Only the program itself runs commands and opens the real devices:
# its platform layer is compiled a second time with PRESSDECK_PANEL and linked in as
# object files, which the linker takes before the journaling copy inside pressdeck_core.
# Tests, benchmarks and tools keep the journaling layer, so a test of a panel build
# never runs a command or touches a device of the machine it runs on.
if(NOT PRESSDECK_PANEL)
  return()
endif()

add_library(pressdeck_platform_panel OBJECT ${CMAKE_SOURCE_DIR}/Platform/Platform.cpp)
target_compile_definitions(pressdeck_platform_panel PRIVATE PRESSDECK_PANEL=1)
target_include_directories(pressdeck_platform_panel PRIVATE ${CMAKE_SOURCE_DIR}/Platform ${CMAKE_SOURCE_DIR}/AppMainFram/Include/Tools)
target_link_libraries(pressdeck_platform_panel PRIVATE Qt5::Core)
target_link_libraries(PressDeck PRIVATE pressdeck_platform_panel)

# Checks the split above in the built binaries: the program answers isPanel() with true,
# a test program with false.
if(BUILD_TESTING AND CMAKE_OBJDUMP)
  add_test(NAME panel_variant COMMAND ${CMAKE_COMMAND}
    -DOBJDUMP=${CMAKE_OBJDUMP}
    -DPANEL_BIN=$<TARGET_FILE:PressDeck>
    -DDESKTOP_BIN=$<TARGET_FILE:tst_framework>
    -P ${CMAKE_SOURCE_DIR}/cmake/CheckPanelVariant.cmake)
endif()
