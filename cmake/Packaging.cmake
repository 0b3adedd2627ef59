# `make deb`: an installable Debian package of what `cmake --install` puts under /usr. The shared
# libraries the programs and their modules (printing, document conversion) link give the dependencies (dpkg-shlibdeps);
# what is loaded at run time without being linked is named here: the toolkit's platform plugins and the SVG icon engine,
# and the fonts the program is meant to show as recommendations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphwell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwick Software")
set(CPACK_PACKAGE_CONTACT "Tarnwick Software <support@tarnwick.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pick a character of a symbol font and carry it elsewhere")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Glyphwell shows every character of a symbol font such as Wingdings, Webdings\n"
    "or Symbol, or of any TrueType font, with a large preview and the keystroke that\n"
    "types it. The chosen character is copied as rich text that a word processor\n"
    "pastes in the same font, size, colour and style, or as a picture; saved as a\n"
    "WMF, EMF or BMP file; or printed as a chart of the whole font.\n"
    ".\n"
    "glyphwell-cli writes the same text, pictures and charts from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GLYPHWELL_WEBPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, xdg-utils, qt6-translations-l10n, fonts-symbola, fonts-liberation2, fonts-wine, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package's own files are only what the install rules name.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
