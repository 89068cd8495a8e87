# What a desktop needs beside the program to list it, open files with it and
# explain it: the desktop entry, the work file's MIME type, the icon at the
# sizes menus and software centres ask for, the AppStream metainfo and the
# manual pages. Everything that carries the version is made from the
# project() of CMakeLists.txt, so the version is written once.
# Included from CMakeLists.txt after GNUInstallDirs.

set(desktop_files ${CMAKE_CURRENT_BINARY_DIR}/desktop)

# ---- the icon: the SVG is the one source ------------------------------------
# The PNGs are rendered at build time rather than committed, so that a change
# of the SVG cannot leave stale pictures behind, and no binary copies of it
# live in the repository; rendering nine sizes takes a fraction of a second.
find_program(RSVG_CONVERT rsvg-convert REQUIRED) # Debian: librsvg2-bin
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/mirelda.svg)
set(icon_pngs)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  set(png ${desktop_files}/icons/${size}x${size}/mirelda.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_files}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# ---- the manual pages: Portuguese by default, English under man/en ----------
# Compressed as Debian's policy asks; man reads them so from any prefix.
set(man_pages)
foreach(page IN ITEMS mirelda.1 mirelda.en.1)
  configure_file(resources/man/${page}.in ${desktop_files}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${desktop_files}/man/${page}.gz
    COMMAND gzip -9 -n -f -k ${desktop_files}/man/${page}
    DEPENDS ${desktop_files}/man/${page}
    COMMENT "Compressing the manual page ${page}" VERBATIM)
  list(APPEND man_pages ${desktop_files}/man/${page}.gz)
endforeach()
install(FILES ${desktop_files}/man/mirelda.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop_files}/man/mirelda.en.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1
        RENAME mirelda.1.gz)

add_custom_target(mirelda_desktop_files ALL DEPENDS ${icon_pngs} ${man_pages})

# ---- the desktop entry, the work file's MIME type, the metainfo -------------
set(MIRELDA_APP_ID io.github.mirelda.Mirelda)
configure_file(resources/${MIRELDA_APP_ID}.metainfo.xml.in
               ${desktop_files}/${MIRELDA_APP_ID}.metainfo.xml @ONLY)
install(FILES resources/mirelda.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/mirelda-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME mirelda.xml)
install(FILES ${desktop_files}/${MIRELDA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
