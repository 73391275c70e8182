# Desktop entry, software-centre metadata, icon, manual page, release notes,
# copyright and the Debian package (`cpack` in a release build directory).
# Only Linux desktops read the entry, the metadata and the icon.
if(NOT UNIX OR APPLE)
    return()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# AppStream wants the metadata file named after the component's id.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvel.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME invalid.korvel.korvel.metainfo.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Who answers for the package: Debian's tools want a real mail domain. The
# project has no domain of its own yet; a packager sets theirs here.
set(KORVEL_MAINTAINER "The Korvel developers <maintainers@korvel.invalid>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

# The manual page, the release notes and the licence, as Debian keeps them:
# the first two compressed reproducibly (no name or time in the gzip header).
set(KORVEL_DOC_DIR ${CMAKE_CURRENT_BINARY_DIR}/doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korvel.1 ${KORVEL_DOC_DIR}/korvel.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${KORVEL_DOC_DIR}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${KORVEL_DOC_DIR}/copyright @ONLY)
find_program(KORVEL_GZIP gzip REQUIRED)
foreach(doc korvel.1 changelog)
    add_custom_command(OUTPUT ${KORVEL_DOC_DIR}/${doc}.gz
        COMMAND ${KORVEL_GZIP} -9 -n -f -k ${KORVEL_DOC_DIR}/${doc}
        DEPENDS ${KORVEL_DOC_DIR}/${doc}
        COMMENT "Compressing ${doc}")
    list(APPEND KORVEL_COMPRESSED_DOCS ${KORVEL_DOC_DIR}/${doc}.gz)
endforeach()
add_custom_target(korvel_docs ALL DEPENDS ${KORVEL_COMPRESSED_DOCS})
install(FILES ${KORVEL_DOC_DIR}/korvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KORVEL_DOC_DIR}/changelog.gz ${KORVEL_DOC_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvel)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "korvel")
set(CPACK_PACKAGE_VENDOR "Korvel")
set(CPACK_PACKAGE_CONTACT "${KORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small translucent desktop panel with live system figures")
set(CPACK_PACKAGE_DESCRIPTION
    "A frameless, translucent pill that floats near the top of the screen and\nshows CPU load, memory use, disk use, network throughput and battery\ncharge, refreshed once a second.")
# Stripped as Debian's dh_strip does, by a script of ours: CPack's own
# stripping keeps the .comment and .note sections.
set(CPACK_STRIP_FILES OFF)
set(CPACK_KORVEL_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Qt loads its platform plugin at run time, so no scan of the binary sees
# it: qt6-qpa-plugins is always named. The linked libraries come from
# dpkg-shlibdeps where it is available (it takes the versions from the
# build system's packages), otherwise from the list of Debian 12's packages.
find_program(KORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KORVEL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4)")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), qt6-qpa-plugins (>= 6.4)")
endif()
# Qt's own texts (the colour dialog's buttons and labels) in the user's
# language; without them those stay English and the rest still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
