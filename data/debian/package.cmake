# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree writes nurvel_VERSION_ARCH.deb with the
# dependencies dpkg-shlibdeps finds in the programs.
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/nurvel)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${debian_doc})
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9n < '${CMAKE_CURRENT_LIST_DIR}/changelog' > '${changelog}'"
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${debian_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nurvel)
set(CPACK_PACKAGE_VENDOR "The Nurvel developers")
set(CPACK_PACKAGE_CONTACT "The Nurvel developers <developers@nurvel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the user base of a Brevand BBS")
# Debian shows the description as it stands: lines within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Nurvel is the sysop's editor for the user base of a Brevand dial-up bulletin"
  "board system: one file of fixed 624-byte user records, users.brv. It shows"
  "the users in a configurable, sortable grid, lets the sysop add, remove, view"
  "and edit users, find a user by name, move users between two running copies"
  "through the clipboard and see totals over the base, and writes the file back"
  "in exactly the layout the BBS reads.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No library links the platform plugins, and Qt only recommends them; without one no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://nurvel.org/)
include(CPack)
