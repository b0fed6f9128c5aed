# What `cmake --install` lays out, and the Debian package made from it (scripts/package-linux.sh).
include(GNUInstallDirs)

install(TARGETS koris2nv-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET koris2nv)
  install(TARGETS koris2nv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET koris2nv AND NOT WIN32)
  # The desktop entry opens *.jdf files, the MIME type that tells file managers which files
  # those are; the desktop's own triggers (update-mime-database, update-desktop-database) take
  # both in when a package installs them.
  install(FILES packaging/linux/koris2nv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/linux/koris2nv-jdf.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES packaging/linux/koris2nv.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The drawn sizes too, for desktops and toolkits that read no SVG.
  foreach(size IN LISTS KORIS_ICON_SIZES)
    install(FILES ${KORIS_ICON_DIR}/${size}/koris2nv.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

configure_file(packaging/linux/koris2nv-cli.1 ${CMAKE_BINARY_DIR}/koris2nv-cli.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/koris2nv-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The sample log, the same kind of log as a boring exchange file, and their data folder.
# share/koris2nv/ beside bin/ also tells the program that it is an installed copy, whose folder is
# not the user's (see MarkerFolder).
install(FILES examples/sample.jdf examples/BED0001.XML
        DESTINATION ${CMAKE_INSTALL_DATADIR}/koris2nv/examples)
install(DIRECTORY examples/data DESTINATION ${CMAKE_INSTALL_DATADIR}/koris2nv/examples)

if(WIN32)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koris2nv)
set(CPACK_PACKAGE_VENDOR "koris2nv")
set(CPACK_PACKAGE_CONTACT "koris2nv developers <koris2nv@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converts Japanese boring-log data files for a geological drawing program")
set(CPACK_PACKAGE_DESCRIPTION
    "koris2nv reads a boring-log data file (Shift-JIS, *.jdf) and writes the fixed-format\n"
    "files a geological drawing program reads, growing a shared soil-name dictionary.\n"
    "It has a window (koris2nv) and a command line (koris2nv-cli).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sheet's PDF embeds this font, so a PDF made on any machine looks the same; the libraries
# come from the binaries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-noto-cjk)
include(CPack)
