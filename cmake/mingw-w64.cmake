# Cross-builds for 64-bit Windows with Debian's mingw-w64 (posix thread
# model). The runtime libraries are linked in statically, so the executables
# run under Wine without any mingw DLL next to them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVEL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVEL_MINGW_TRIPLET}-windres)

# Headers and libraries come from the mingw sysroot only; build tools from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KORVEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static also pulls in winpthread, which the posix thread model needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest runs the test executables through Wine.
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE KORVEL_TOOLCHAIN_DIR)
cmake_path(APPEND KORVEL_TOOLCHAIN_DIR .. scripts wine_run.sh OUTPUT_VARIABLE KORVEL_WINE_RUN)
cmake_path(NORMAL_PATH KORVEL_WINE_RUN)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVEL_WINE_RUN})
