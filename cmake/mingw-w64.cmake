# Cross-builds the Qt-free Windows platform layer for 64-bit Windows with
# Debian's mingw-w64: the compilers and search rules of the shared build,
# with the runtime libraries linked in statically, so the executables run
# under Wine without any mingw DLL next to them.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-shared.cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static also pulls in winpthread, which the posix thread model needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest runs the test executables through Wine.
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE KORVEL_TOOLCHAIN_DIR)
cmake_path(APPEND KORVEL_TOOLCHAIN_DIR .. scripts wine_run.sh OUTPUT_VARIABLE KORVEL_WINE_RUN)
cmake_path(NORMAL_PATH KORVEL_WINE_RUN)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVEL_WINE_RUN})
