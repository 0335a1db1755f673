# Installation layout. The program folder <prefix>/lib/planet holds the
# executable with resources/ and help/ beside it, the same shape as the build's
# stage folder, so the program finds its files the same way in both places.
# <prefix>/bin/planet is a relative symlink into it; the launcher and the icon
# go where desktops look for them.
set(PLANET_INSTALL_DIR lib/planet)

install(TARGETS planet RUNTIME DESTINATION ${PLANET_INSTALL_DIR})
install(DIRECTORY ${PLANET_STAGE_DIR}/resources ${PLANET_STAGE_DIR}/help
  DESTINATION ${PLANET_INSTALL_DIR})

# Made here and installed as a link, so DESTDIR and relocated prefixes keep it
# pointing at the program beside it.
set(PLANET_BIN_LINK ${CMAKE_BINARY_DIR}/install-links/planet)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
file(CREATE_LINK ../${PLANET_INSTALL_DIR}/planet ${PLANET_BIN_LINK} SYMBOLIC)
install(FILES ${PLANET_BIN_LINK} DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/planet.desktop
  DESTINATION share/applications)
install(FILES ${PLANET_STAGE_DIR}/resources/images/planet.png
  DESTINATION share/icons/hicolor/256x256/apps)

# The licence the about panel states, where packagers and users look for it.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/planet)
