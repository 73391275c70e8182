# Window stacking: Win32 on Windows; elsewhere it goes through the GUI
# toolkit's native interface, so it lives in the Qt part of the program.
if(WIN32)
    target_sources(korvel_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/zorder_windows.cpp)
    target_link_libraries(korvel_platform PUBLIC user32)
elseif(TARGET korvel_core)
    target_sources(korvel_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/zorder_other.cpp)
endif()
