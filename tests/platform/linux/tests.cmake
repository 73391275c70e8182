# Tests of the Linux system statistics: the pure parsers over text, and the
# facility over fixture trees of /proc and /sys.
korvel_add_test(test_procfs_parsers ${CMAKE_CURRENT_LIST_DIR}/test_procfs_parsers.cpp)
korvel_add_test(test_linux_stats ${CMAKE_CURRENT_LIST_DIR}/test_linux_stats.cpp)
# The CPU temperature and the GPU load: their parsers, and the readers over
# fixture trees of /sys and a stand-in for NVIDIA's library.
korvel_add_test(test_sensor_parsers ${CMAKE_CURRENT_LIST_DIR}/test_sensor_parsers.cpp)
korvel_add_test(test_linux_sensors ${CMAKE_CURRENT_LIST_DIR}/test_linux_sensors.cpp)
add_library(nvml_stand_in MODULE ${CMAKE_CURRENT_LIST_DIR}/nvml_stand_in.cpp)
korvel_add_test(test_nvml_gpus ${CMAKE_CURRENT_LIST_DIR}/test_nvml_gpus.cpp)
add_dependencies(test_nvml_gpus nvml_stand_in)
target_compile_definitions(test_nvml_gpus PRIVATE NVML_STAND_IN_NAME="$<TARGET_FILE_NAME:nvml_stand_in>")
target_link_libraries(test_nvml_gpus PRIVATE ${CMAKE_DL_LIBS})
korvel_add_test(test_autostart ${CMAKE_CURRENT_LIST_DIR}/test_autostart.cpp)
# What stands behind the figures: its parsers, and the reader over fixture trees.
korvel_add_test(test_details_linux ${CMAKE_CURRENT_LIST_DIR}/test_details_linux.cpp)
add_dependencies(test_details_linux nvml_stand_in)
target_compile_definitions(test_details_linux PRIVATE NVML_STAND_IN_NAME="$<TARGET_FILE_NAME:nvml_stand_in>")
target_link_libraries(test_details_linux PRIVATE ${CMAKE_DL_LIBS})
# The disk activity: /proc/diskstats and the reader over trees of /proc and /sys/block.
korvel_add_test(test_disk_activity ${CMAKE_CURRENT_LIST_DIR}/test_disk_activity.cpp)
# The process list: its parsers, and the reader over trees of /proc.
korvel_add_test(test_process_list ${CMAKE_CURRENT_LIST_DIR}/test_process_list.cpp)
