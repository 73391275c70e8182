# Tests of the Windows platform layer: its decisions over made-up readings,
# its readings of the running system and the stacking of real windows,
# under Wine.
foreach(name stats_logic stats_system zorder autostart)
    korvel_add_test(win_${name} ${CMAKE_CURRENT_LIST_DIR}/test_${name}.cpp)
    set_tests_properties(win_${name} PROPERTIES LABELS windows)
endforeach()
