# The one place where the build picks code by operating system. It names
# folders, never files: each folder's own CMakeLists.txt lists its sources
# and the system libraries they need.
#   KORVEL_OS_FOLDERS  the folders of src/platform built here: the system's
#                      own readers (linux/, windows/) and, on Linux, the
#                      window stacking (x11/ where Qt runs on xcb, else
#                      none/, which stacks nothing)
#   KORVEL_X11_FOLDER  the folder of src/panel/window that finds the
#                      application's X connection: x11/, or none/ without X
#   KORVEL_NOTICES_FOLDER  the folder of src/panel/notices that tells alerts
#                      on the desktop: tray/ (the notification area) on
#                      Windows, dbus/ (the desktop's notification service)
#                      where Qt has its D-Bus module, else none/
if(WIN32)
    set(KORVEL_OS_FOLDERS windows)
    set(KORVEL_X11_FOLDER none)
    set(KORVEL_NOTICES_FOLDER tray)
    return()
endif()

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(FATAL_ERROR
        "Korvel has no platform folder for ${CMAKE_SYSTEM_NAME}: src/platform holds linux/ "
        "and windows/ only. A new system needs a folder of its own that defines each "
        "interface's make_*() function, named in cmake/os_choice.cmake.")
endif()

set(KORVEL_OS_FOLDERS linux)
# X11 stacking through xcb where Qt runs on it; elsewhere (a Qt without
# xcb) there is nothing to do.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND AND QT_FEATURE_xcb)
    pkg_check_modules(KORVEL_XCB QUIET IMPORTED_TARGET GLOBAL xcb)
endif()
if(KORVEL_XCB_FOUND)
    list(APPEND KORVEL_OS_FOLDERS x11)
    set(KORVEL_X11_FOLDER x11)
else()
    list(APPEND KORVEL_OS_FOLDERS none)
    set(KORVEL_X11_FOLDER none)
endif()

find_package(Qt6 QUIET COMPONENTS DBus)
if(Qt6DBus_FOUND)
    set(KORVEL_NOTICES_FOLDER dbus)
else()
    set(KORVEL_NOTICES_FOLDER none)
endif()
