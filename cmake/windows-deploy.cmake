# Windows deployment: copies what korvel.exe needs at run time (the Qt DLLs,
# the Windows platform plugin, the mingw runtime) beside the executables in
# the build's bin directory, where the tests run, and makes the folder a
# Windows user unzips and runs: build/<preset>/korvel-windows.

function(korvel_mingw_runtime_dll name out)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "mingw runtime ${name} not found")
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(KORVEL_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    korvel_mingw_runtime_dll(${dll} path)
    list(APPEND KORVEL_RUNTIME_DLLS ${path})
endforeach()
set(KORVEL_QT_DLLS
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(KORVEL_QT_PLUGINS_DIR ${KORVEL_QT_WINDOWS}/plugins)
set(KORVEL_DEPLOY_DIR ${CMAKE_BINARY_DIR}/korvel-windows)
set(KORVEL_BIN_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(deploy_commands)
foreach(dir ${KORVEL_DEPLOY_DIR} ${KORVEL_BIN_DIR})
    list(APPEND deploy_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/platforms ${dir}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KORVEL_RUNTIME_DLLS} ${KORVEL_QT_DLLS} ${dir}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${KORVEL_QT_PLUGINS_DIR}/platforms/qwindows.dll ${dir}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${KORVEL_QT_PLUGINS_DIR}/styles/qwindowsvistastyle.dll ${dir}/styles)
endforeach()
# The tests also need QtTest and the offscreen platform.
if(TARGET Qt6::Test)
    list(APPEND deploy_commands
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${KORVEL_BIN_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${KORVEL_QT_PLUGINS_DIR}/platforms/qoffscreen.dll ${KORVEL_BIN_DIR}/platforms)
endif()

add_custom_target(korvel_deploy ALL
    ${deploy_commands}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:korvel> ${KORVEL_DEPLOY_DIR}
    DEPENDS korvel
    COMMENT "Deploying korvel.exe with its DLLs to ${KORVEL_DEPLOY_DIR}"
    VERBATIM)
