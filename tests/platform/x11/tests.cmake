# Window stacking on X11. The same test program runs three times: on the
# offscreen platform, where stacking must do nothing, and on a private Xvfb
# server without and with a window manager, where it restacks real windows.
if(TARGET PkgConfig::KORVEL_XCB)
    korvel_add_test(test_zorder_x11 ${CMAKE_CURRENT_LIST_DIR}/test_zorder_x11.cpp)
    target_link_libraries(test_zorder_x11 PRIVATE PkgConfig::KORVEL_XCB)
    foreach(mode bare wm)
        add_test(NAME test_zorder_x11_${mode}
            COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_on_xvfb.sh $<TARGET_FILE:test_zorder_x11> ${mode})
        set_tests_properties(test_zorder_x11_${mode} PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
    endforeach()
endif()
# The full-screen watch, on a private Xvfb server where the test writes the
# window manager's properties itself.
if(TARGET PkgConfig::KORVEL_XCB)
    korvel_add_test(test_fullscreen_x11 ${CMAKE_CURRENT_LIST_DIR}/test_fullscreen_x11.cpp
        BUILD_ONLY LINK korvel_platform)
    target_link_libraries(test_fullscreen_x11 PRIVATE PkgConfig::KORVEL_XCB)
    add_test(NAME test_fullscreen_x11
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_on_xvfb.sh $<TARGET_FILE:test_fullscreen_x11>)
    set_tests_properties(test_fullscreen_x11 PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endif()
