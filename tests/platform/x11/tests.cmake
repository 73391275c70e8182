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
