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

# The licence the about panel states, in Debian's machine-readable form where
# packagers and users look for it, the changelog and the manual page, both
# compressed the way Debian ships them (no name or time in the gzip header, so
# two builds give the same bytes).
install(FILES ${CMAKE_SOURCE_DIR}/resources/package/copyright DESTINATION share/doc/planet)
set(PLANET_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${PLANET_DOC_DIR})
foreach(doc changelog planet.1)
  add_custom_command(OUTPUT ${PLANET_DOC_DIR}/${doc}.gz
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${CMAKE_SOURCE_DIR}/resources/package/${doc}
      ${PLANET_DOC_DIR}/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/package/${doc}
    VERBATIM)
  list(APPEND PLANET_DOCS ${PLANET_DOC_DIR}/${doc}.gz)
endforeach()
add_custom_target(planet_docs ALL DEPENDS ${PLANET_DOCS})
install(FILES ${PLANET_DOC_DIR}/changelog.gz DESTINATION share/doc/planet)
install(FILES ${PLANET_DOC_DIR}/planet.1.gz DESTINATION share/man/man1)
