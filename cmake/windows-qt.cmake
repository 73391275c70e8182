# The whole program for Windows, cross-built with mingw-w64 against the Qt
# that scripts/build-qt-windows.sh installs (KORVEL_QT_WINDOWS). Included
# from the top CMakeLists.txt before Qt is looked for.

set(KORVEL_QT_WINDOWS "" CACHE PATH "Qt for Windows (cross-built) to build against")
if(NOT KORVEL_QT_WINDOWS)
    return()
endif()
if(NOT EXISTS "${KORVEL_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Qt for Windows in ${KORVEL_QT_WINDOWS}: run scripts/build-qt-windows.sh")
endif()
list(APPEND CMAKE_PREFIX_PATH "${KORVEL_QT_WINDOWS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${KORVEL_QT_WINDOWS}")

# Every executable lands in one directory, beside the DLLs it needs, so that
# the tests run in place.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# nlohmann-json is header-only. The host's /usr/include must not reach the
# cross compiler (its C library headers would shadow the target's), so the
# json headers are copied into the build tree and used from there.
find_path(KORVEL_HOST_JSON_INCLUDE nlohmann/json.hpp
    PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KORVEL_HOST_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found (install nlohmann-json3-dev)")
endif()
file(COPY ${KORVEL_HOST_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/json/include)
set(nlohmann_json_FOUND TRUE)

set(KORVEL_WINDOWS_QT_APP ON)
