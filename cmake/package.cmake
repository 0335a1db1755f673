# The Debian package: cpack -G DEB in a configured build folder (or
# cpack --preset deb after the release build) packs what cmake --install puts
# under /usr, plus the AppStream metainfo that software centres read.

# Software centres know the program by this id; a packager with a domain of
# its own sets both to match where the screenshot is published. The image a
# metainfo file names must be a web address: the package ships the picture in
# share/planet/screenshots/ so it can be published there unchanged.
set(PLANET_APP_ID "org.example.planet" CACHE STRING "AppStream component id")
set(PLANET_SCREENSHOT_URL "https://example.org/planet/screenshots/planet.png"
  CACHE STRING "Web address of the screenshot the metainfo names")
set(PLANET_HOMEPAGE_URL "https://example.org/planet" CACHE STRING "The project's web page")

# The day PROJECT_VERSION came out: change the two together.
set(PLANET_RELEASE_DATE 2026-12-12)

set(PLANET_METAINFO ${CMAKE_BINARY_DIR}/metainfo/${PLANET_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/planet.metainfo.xml.in ${PLANET_METAINFO}
  @ONLY)
install(FILES ${PLANET_METAINFO} DESTINATION share/metainfo)
install(FILES ${PLANET_SCREENSHOT} DESTINATION share/planet/screenshots RENAME planet.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME planet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "large planet that floats on the desktop")
set(CPACK_PACKAGE_CONTACT "planet developers <planet@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGE_DESCRIPTION "A large, finely drawn planet in a frameless window that blends
pixel by pixel with the desktop behind it. Drag it, resize it with Ctrl and
the mouse wheel, and reach every command from its right-click menu.")
# The libraries it links (Qt, xcb) become the package's dependencies. What it
# only starts or loads is named here: the openers for help, links and files,
# the sound library it opens on the first sound (the same name on Debian 12 and 13), and a
# sound server's backend for its sounds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, libcanberra0")
# The layer-shell route runs on Qt's Wayland platform plugin, which it loads.
if(PLANET_LAYER_SHELL_BUILT)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-wayland")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
