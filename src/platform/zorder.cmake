# Window stacking: Win32 on Windows; elsewhere it goes through the GUI
# toolkit's native interface, so it lives in the Qt part of the program.
if(WIN32)
    target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/zorder_windows.cpp)
    target_link_libraries(korvel_platform PUBLIC user32)
elseif(TARGET korvel_core)
    # X11 through xcb where Qt runs on it; elsewhere (macOS) nothing to do.
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND AND QT_FEATURE_xcb)
        pkg_check_modules(KORVEL_XCB QUIET IMPORTED_TARGET GLOBAL xcb)
    endif()
    if(KORVEL_XCB_FOUND)
        target_sources(korvel_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/zorder_x11.cpp)
        target_link_libraries(korvel_core PRIVATE PkgConfig::KORVEL_XCB)
    else()
        target_sources(korvel_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/zorder_other.cpp)
    endif()
endif()
