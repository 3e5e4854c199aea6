# An installation is a panel root: the program sits in the project directory
# beside its Config, Language and Fonts folders, as it looks for them.
# Desktop: cmake --install build --prefix <panel root>
install(TARGETS PressDeck RUNTIME DESTINATION ${PRESSDECK_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Config/ DESTINATION ${PRESSDECK_INSTALL_DIR}/Config
        PATTERN "CMakeLists.txt" EXCLUDE PATTERN "*.md" EXCLUDE)

# The factory configuration tree (technology library with the built-in user, the
# production folder) is written by the program's own code, and only where missing.
if(TARGET pressdeck_factory)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    install(CODE "message(STATUS \"pressdeck_factory not run (cross build without emulator): the panel's Config tree must come from a native install\")")
  else()
    set(_factory_cmd ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:pressdeck_factory>")
    string(REPLACE ";" "\" \"" _factory_cmd "${_factory_cmd}")
    install(CODE "
      set(_project \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PRESSDECK_INSTALL_DIR}\")
      execute_process(COMMAND \"${_factory_cmd}\" \"\${_project}\" RESULT_VARIABLE _rc)
      if(NOT _rc EQUAL 0)
        message(FATAL_ERROR \"pressdeck_factory failed (\${_rc}) for \${_project}\")
      endif()")
  endif()
endif()
