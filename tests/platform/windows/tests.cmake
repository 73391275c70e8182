# Tests of the Windows platform layer: its decisions over made-up readings
# (the temperature, GPU and disk activity readers over counter and kernel
# calls that the tests answer), its readings of the running system and the
# stacking of real windows, under Wine.
foreach(name stats_logic stats_system zorder thermal_reader gpu_reader sensors_system
    autostart details_windows disk_activity process_records)
    korvel_add_test(win_${name} ${CMAKE_CURRENT_LIST_DIR}/test_${name}.cpp)
    set_tests_properties(win_${name} PROPERTIES LABELS windows)
endforeach()
