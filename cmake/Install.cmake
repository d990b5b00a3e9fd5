# Installation and the Debian package. Unless the user keeps one in their data folder, the program
# reads "default.clr" from its own directory, so both live in a private directory and bin/ holds a
# relative link to the executable: the program resolves the link when it looks for the file,
# wherever it is started from.
include(GNUInstallDirs)

set(HUEVANE_PRIVATE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/huevane)
set(HUEVANE_METAINFO_ID org.huevane.huevane)

# Only system libraries are linked, so the installed program needs no search path of its own.
set_target_properties(huevane PROPERTIES INSTALL_RPATH "")
install(TARGETS huevane RUNTIME DESTINATION ${HUEVANE_PRIVATE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/default.clr DESTINATION ${HUEVANE_PRIVATE_DIR})

# Relative, so that the link survives a different prefix, a DESTDIR and packaging.
file(RELATIVE_PATH HUEVANE_LINK_TARGET ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${HUEVANE_PRIVATE_DIR}/huevane)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${HUEVANE_LINK_TARGET} ${CMAKE_BINARY_DIR}/launcher/huevane SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/huevane DESTINATION ${CMAKE_INSTALL_BINDIR})

# KDE Plasma's KWin lets a program read the screen through its own interface when a desktop file
# lists that interface and names the program by its absolute path (links resolved): the launcher
# names the command in bin/ of the prefix installed to, known only when installing.
install(CODE "
    set(HUEVANE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/huevane\")
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/huevane.desktop.in\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/huevane.desktop\"
        @ONLY)
")
install(FILES ${PROJECT_SOURCE_DIR}/resources/huevane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME ${HUEVANE_METAINFO_ID}.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/resources/huevane.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/huevane-128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME huevane.png)

# The manual page and the files Debian asks of every package: its copyright and its changelog,
# compressed without a name or a time stamp so that builds give the same bytes.
set(HUEVANE_DOCS ${CMAKE_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/resources/huevane.1.in ${HUEVANE_DOCS}/huevane.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${HUEVANE_DOCS}/changelog @ONLY)
find_program(HUEVANE_GZIP gzip REQUIRED)
foreach(document huevane.1 changelog)
    execute_process(COMMAND ${HUEVANE_GZIP} -9nkf ${HUEVANE_DOCS}/${document}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${HUEVANE_DOCS}/huevane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${HUEVANE_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/huevane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huevane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Huevane)
# Lines kept short for the package's control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small single-window color picker for web colors: one current color shown\n"
    "in linked views (decimal and hexadecimal editors, a hexadecimal triplet,\n"
    "gradient bars, a web-safe palette, a screen magnifier), its codes copied to\n"
    "the clipboard in one click, and a list of saved colors in plain text files.")
set(CPACK_PACKAGE_CONTACT "Huevane developers <developers@huevane.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HUEVANE_BANNER_LINK})
# Loaded at run time, so no library link reveals them: the X11 and Wayland platform plugins and a
# font close to the layout's.
set(HUEVANE_RUNTIME_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-liberation")
find_program(HUEVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(HUEVANE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ${HUEVANE_RUNTIME_DEPENDS})
else()
    string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libgcc-s1, libstdc++6, libxcb1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), "
        "libqt6widgets6 (>= 6.4), ${HUEVANE_RUNTIME_DEPENDS}")
endif()
# Qt's own texts (file dialogs, message-box buttons) in the user's language; without them those
# stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
