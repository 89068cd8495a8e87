# The Debian package: `cpack -G DEB` in a configured build tree (scripts/package
# does it all) gives mirelda_<version>_<arch>.deb. The version is the one of
# the project() in CMakeLists.txt. Included from CMakeLists.txt after the
# install rules.

set(MIRELDA_MAINTAINER "Mirelda developers <mirelda@example.org>"
    CACHE STRING "The package's Maintainer field: a name and an address")

# ---- what Debian's policy asks of every package: its copyright and changelog
# A native package's changelog, dated the day of the version, compressed
# without a name or time stamp so that two builds give the same bytes.
set(debian_doc ${CMAKE_CURRENT_BINARY_DIR}/debian)
execute_process(COMMAND date --utc --rfc-email --date=${MIRELDA_RELEASE_DATE}
                OUTPUT_VARIABLE MIRELDA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(resources/debian/changelog.in ${debian_doc}/changelog @ONLY)
add_custom_command(OUTPUT ${debian_doc}/changelog.gz
  COMMAND gzip -9 -n -f -k ${debian_doc}/changelog
  DEPENDS ${debian_doc}/changelog
  COMMENT "Compressing the package's changelog" VERBATIM)
add_custom_target(mirelda_debian_changelog ALL DEPENDS ${debian_doc}/changelog.gz)
install(FILES resources/debian/copyright ${debian_doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirelda)

# ---- CPack ------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirelda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# A package lives in /usr whatever prefix the tree was configured for; the
# program finds its PDF reader relative to itself.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # mirelda_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRELDA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a picture of a chart into a table of numbers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Mirelda reads the numbers back from a chart that exists only as a picture:
a scanned page, a screenshot or a page of a PDF document. The axes are
calibrated with a few clicks and typed values (linear or logarithmic, not
necessarily perpendicular), the points are marked by clicking or found by a
colour scan, and the values come out as a table to copy or to save as text or
CSV. A proposed calibration can be read from the axes, ticks and numbers
printed on the chart.

A saved work is repeated from the command line, with no display, on many
charts of the same layout, one CSV table per chart.")
# The libraries the programs link, found by dpkg-shlibdeps, and what they load
# at run time that no linker sees: Tesseract's English data for reading tick
# labels, Qt's TIFF and WebP decoders (BMP, JPEG, PNG, GIF and ICO come with
# Qt's own libraries), and Qt's own translations, loaded at start for its
# buttons and dialogs. Qt's X11 platform plugin, which shows the window, is
# in libqt6gui6 itself, which dpkg-shlibdeps finds (qt6-qpa-plugins holds
# only the VNC and TUIO ones). The package test checks each of these against
# the package that owns the file on the build machine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tesseract-ocr-eng, qt6-image-formats-plugins, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Directories as Debian's packages have them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
