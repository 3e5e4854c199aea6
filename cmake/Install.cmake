# An installation is a panel root: the program sits in the project directory
# beside its Config, Language and Fonts folders, as it looks for them.
# Desktop: cmake --install build --prefix <panel root>
install(TARGETS PressDeck RUNTIME DESTINATION ${PRESSDECK_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Config/ DESTINATION ${PRESSDECK_INSTALL_DIR}/Config
        PATTERN "CMakeLists.txt" EXCLUDE PATTERN "*.md" EXCLUDE)
