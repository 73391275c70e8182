# The one place where the build picks code by operating system. It fills
#   KORVEL_OS_PLATFORM_SOURCES / _LIBS  the statistics reader and the stacking
#                                       call of src/platform (Qt-free)
#   KORVEL_OS_PANEL_SOURCES / _LIBS     the panel's look-up of its X connection
# Every other source file builds everywhere.
if(WIN32)
    set(KORVEL_OS_PLATFORM_SOURCES stats_windows.cpp zorder_windows.cpp
        windows_thermal.cpp windows_pdh_calls.cpp windows_gpu.cpp windows_d3dkmt_calls.cpp
        windows_library.cpp windows_text.cpp autostart_windows.cpp
        details_windows.cpp details_windows_calls.cpp)
    # pdh.dll, gdi32.dll's D3DKMT functions, ntdll.dll's system information
    # and powrprof.dll's power information are loaded at run time from the
    # system directory (windows_library.cpp), not linked.
    # The sign-in shortcut goes through the shell's COM objects.
    set(KORVEL_OS_PLATFORM_LIBS iphlpapi user32 ole32 uuid shell32 advapi32)
    set(KORVEL_OS_PANEL_SOURCES window/x11_connection_none.cpp)
    return()
endif()

set(KORVEL_OS_PLATFORM_SOURCES stats_linux.cpp procfs_parsers.cpp
    sensor_parsers.cpp sysfs_listing.cpp linux_temperature.cpp linux_gpu.cpp
    nvml_library.cpp nvml_gpus.cpp autostart_linux.cpp details_linux.cpp details_parsers.cpp)
# NVML is loaded at run time, where the machine has it.
set(KORVEL_OS_PLATFORM_LIBS ${CMAKE_DL_LIBS})
# X11 stacking through xcb where Qt runs on it; elsewhere (macOS, a Qt
# without xcb) there is nothing to do.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND AND QT_FEATURE_xcb)
    pkg_check_modules(KORVEL_XCB QUIET IMPORTED_TARGET GLOBAL xcb)
endif()
if(KORVEL_XCB_FOUND)
    list(APPEND KORVEL_OS_PLATFORM_SOURCES zorder_x11.cpp)
    list(APPEND KORVEL_OS_PLATFORM_LIBS PkgConfig::KORVEL_XCB)
    set(KORVEL_OS_PANEL_SOURCES window/x11_connection_xcb.cpp)
else()
    list(APPEND KORVEL_OS_PLATFORM_SOURCES zorder_other.cpp)
    set(KORVEL_OS_PANEL_SOURCES window/x11_connection_none.cpp)
endif()
