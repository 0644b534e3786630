# A Debian package of what `cmake --install` puts in place:
#   cmake --build build/release --target package   ->  build/release/terco_<version>_<arch>.deb
# Its dependencies are read off the libraries the program links
# (dpkg-shlibdeps), so they follow whatever Debian release it is built on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME terco)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Terço developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pray the rosary and other chaplets bead by bead")
set(CPACK_PACKAGE_DESCRIPTION
  "Terço leads you through a Catholic chaplet one prayer at a time: the rosary\n of Our Lady, the chaplet of Divine Mercy, the Little Crown of Our Lady and\n the rosary of Liberation. The rosary hangs on screen as a chain of beads;\n the bead being prayed lights up, a narrator reads each prayer, and your\n place is saved at every step. Texts in Portuguese, Spanish, English and\n Italian; the daily liturgy in Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Terço developers <terco@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/terco/terco")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The certificates are what the liturgy's TLS is checked against.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian asks every package for its copyright and a changelog under
# /usr/share/doc/<package>.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(TERCO_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/desktop/changelog.gz)
add_custom_command(OUTPUT ${TERCO_CHANGELOG_GZ}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/desktop/debian/changelog > ${TERCO_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/desktop/debian/changelog VERBATIM)
add_custom_target(terco_changelog ALL DEPENDS ${TERCO_CHANGELOG_GZ})
install(FILES ${TERCO_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)

# `cmake --build build/release --target uninstall` takes back what the last
# install put in place, and the folders it made that are left empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)
