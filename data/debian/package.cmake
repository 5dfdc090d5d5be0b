# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree writes nurvel_VERSION_ARCH.deb with the
# dependencies dpkg-shlibdeps finds in the programs.
# Debian wants a name and an address in the Maintainer field and in each changelog signature.
# The project has no mailbox; the default's domain is one that can never exist (.invalid), so
# that no reader writes to a stranger. Whoever builds a package to hand on sets their own.
set(NURVEL_MAINTAINER "The Nurvel developers <maintainer@nurvel.invalid>" CACHE STRING
  "The package's maintainer, as Name <address>")
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/nurvel)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${debian_doc})
# The changelog's newest entry carries the project's version and the maintainer; the folder of
# the compressed copy exists from configure time on, whatever the generator.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9n < '${CMAKE_BINARY_DIR}/debian/changelog' > '${changelog}'"
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${debian_doc})

# `cpack` in the build tree builds what it packs first, so that it works after a partial build
# (`./nurvel.sh run` builds only the program).
configure_file(${CMAKE_CURRENT_LIST_DIR}/buildfirst.cmake.in ${CMAKE_BINARY_DIR}/debian/buildfirst.cmake
  @ONLY)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/debian/buildfirst.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nurvel)
set(CPACK_PACKAGE_VENDOR "The Nurvel developers")
set(CPACK_PACKAGE_CONTACT "${NURVEL_MAINTAINER}")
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
include(CPack)
