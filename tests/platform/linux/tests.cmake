# Tests of the Linux system statistics: the pure parsers over text, and the
# facility over fixture trees of /proc and /sys.
korvel_add_test(test_procfs_parsers ${CMAKE_CURRENT_LIST_DIR}/test_procfs_parsers.cpp)
korvel_add_test(test_linux_stats ${CMAKE_CURRENT_LIST_DIR}/test_linux_stats.cpp)
korvel_add_test(test_autostart ${CMAKE_CURRENT_LIST_DIR}/test_autostart.cpp)
