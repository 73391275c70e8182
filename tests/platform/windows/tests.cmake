# Tests of the Windows platform layer: plain executables (the cross-build has
# no Qt) that CTest runs under Wine through the toolchain's emulator.
set(KORVEL_WINDOWS_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(korvel_add_windows_test name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${KORVEL_WINDOWS_TESTS_DIR})
    target_link_libraries(${name} PRIVATE korvel_platform)
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS windows)
endfunction()

korvel_add_windows_test(win_stats_logic ${KORVEL_WINDOWS_TESTS_DIR}/test_stats_logic.cpp)
korvel_add_windows_test(win_stats_system ${KORVEL_WINDOWS_TESTS_DIR}/test_stats_system.cpp)
korvel_add_windows_test(win_zorder ${KORVEL_WINDOWS_TESTS_DIR}/test_zorder.cpp)
