# `cmake --install build --prefix DIR` gives programs that run from DIR/bin, since they look for what ships in
# ../share/zavvo, and a desktop entry through which the desktop opens zavvo: links with the installed program.

install(TARGETS zavvo zavvo-server zavvo-replay RUNTIME DESTINATION bin)
install(DIRECTORY ${ZAVVO_SHARE_DIR}/ DESTINATION share/zavvo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/builtin/Brand/icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME zavvo.svg)

# The entry names the program by its full path, which is known only when the prefix is.
set(ZAVVO_DESKTOP_ENTRY ${PROJECT_SOURCE_DIR}/resources/zavvo.desktop)
install(CODE "
    set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(ZAVVO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/zavvo\")
    configure_file(\"${ZAVVO_DESKTOP_ENTRY}\" \"\${prefix}/share/applications/zavvo.desktop\" @ONLY)
    message(STATUS \"Installing: \${prefix}/share/applications/zavvo.desktop\")
")
