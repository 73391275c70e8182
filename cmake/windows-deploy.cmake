# Windows deployment: korvel.exe gets its icon, version information and
# manifest; what it needs at run time (the Qt DLLs, the Windows platform
# plugin, the mingw runtime, Qt's translations) is copied beside the executables in the build's
# bin directory, where the tests run, and stripped into the folder a Windows
# user runs: build/<preset>/korvel-windows. The target korvel_windows_packages
# makes the portable zip and the installer from that folder:
#   build/<preset>/korvel-<version>-windows-x64.zip
#   build/<preset>/korvel-<version>-windows-x64-setup.exe

enable_language(RC)
find_program(KORVEL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(KORVEL_ICOTOOL icotool REQUIRED)
find_program(KORVEL_ZIP zip REQUIRED)
find_program(KORVEL_MAKENSIS makensis REQUIRED)
if(NOT CMAKE_STRIP)
    message(FATAL_ERROR "no strip for the Windows target found")
endif()
set(KORVEL_WINDOWS_PACKAGING ${PROJECT_SOURCE_DIR}/packaging/windows)

# --- the exe's resources ---------------------------------------------------

# The icon, rendered from the project's SVG at the sizes Explorer, the
# taskbar and Alt+Tab ask for (256 stored as PNG, as Windows expects).
set(icon_dir ${CMAKE_BINARY_DIR}/icon)
set(KORVEL_ICON ${icon_dir}/korvel.ico)
set(icon_images)
foreach(size 16 20 24 32 40 48 64 256)
    set(png ${icon_dir}/korvel-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${KORVEL_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/packaging/korvel.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/korvel.svg
        VERBATIM)
    if(size EQUAL 256)
        list(APPEND icon_images --raw=${png})
    else()
        list(APPEND icon_images ${png})
    endif()
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${KORVEL_ICON}
    COMMAND ${KORVEL_ICOTOOL} -c -o ${KORVEL_ICON} ${icon_images}
    DEPENDS ${icon_pngs}
    COMMENT "Making korvel.ico from packaging/korvel.svg"
    VERBATIM)

# Windows wants four numbers where the project has two or three.
set(KORVEL_VERSION_PARTS)
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND KORVEL_VERSION_PARTS 0)
    else()
        list(APPEND KORVEL_VERSION_PARTS ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN KORVEL_VERSION_PARTS "," KORVEL_VERSION_QUAD)
list(JOIN KORVEL_VERSION_PARTS "." KORVEL_VERSION_QUAD_DOTS)

set(KORVEL_MANIFEST ${CMAKE_BINARY_DIR}/korvel.manifest)
configure_file(${KORVEL_WINDOWS_PACKAGING}/korvel.manifest ${KORVEL_MANIFEST} @ONLY)
configure_file(${KORVEL_WINDOWS_PACKAGING}/korvel.rc.in ${CMAKE_BINARY_DIR}/korvel.rc @ONLY)
target_sources(korvel PRIVATE ${CMAKE_BINARY_DIR}/korvel.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/korvel.rc PROPERTIES
    OBJECT_DEPENDS "${KORVEL_ICON};${KORVEL_MANIFEST}")

# --- the deploy folder -----------------------------------------------------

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
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    $<TARGET_FILE:Qt6::Network>)
set(KORVEL_QT_PLUGINS_DIR ${KORVEL_QT_WINDOWS}/plugins)
set(KORVEL_DEPLOY_DIR ${CMAKE_BINARY_DIR}/korvel-windows)
set(KORVEL_BIN_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# korvel_deploy_file(SOURCE RELATIVE [AS_IS]): SOURCE, stripped (or,
# with AS_IS, a data file copied as it is), becomes korvel-windows/RELATIVE;
# RELATIVE joins KORVEL_DEPLOY_FILES, the folder's list of files, which the
# zip and the installer take.
set(KORVEL_DEPLOY_FILES)
set(KORVEL_DEPLOYED)
function(korvel_deploy_file source relative)
    set(target_file ${KORVEL_DEPLOY_DIR}/${relative})
    get_filename_component(target_dir ${target_file} DIRECTORY)
    set(make_file ${CMAKE_STRIP} --strip-all -o ${target_file} ${source})
    if("${ARGN}" STREQUAL "AS_IS")
        set(make_file ${CMAKE_COMMAND} -E copy ${source} ${target_file})
    endif()
    add_custom_command(OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
        COMMAND ${make_file}
        DEPENDS ${source}
        VERBATIM)
    set(KORVEL_DEPLOY_FILES ${KORVEL_DEPLOY_FILES} ${relative} PARENT_SCOPE)
    set(KORVEL_DEPLOYED ${KORVEL_DEPLOYED} ${target_file} PARENT_SCOPE)
endfunction()

korvel_deploy_file($<TARGET_FILE:korvel> korvel.exe)
foreach(dll ${KORVEL_RUNTIME_DLLS})
    get_filename_component(name ${dll} NAME)
    korvel_deploy_file(${dll} ${name})
endforeach()
korvel_deploy_file($<TARGET_FILE:Qt6::Core> Qt6Core.dll)
korvel_deploy_file($<TARGET_FILE:Qt6::Gui> Qt6Gui.dll)
korvel_deploy_file($<TARGET_FILE:Qt6::Widgets> Qt6Widgets.dll)
korvel_deploy_file($<TARGET_FILE:Qt6::Network> Qt6Network.dll)
korvel_deploy_file(${KORVEL_QT_PLUGINS_DIR}/platforms/qwindows.dll platforms/qwindows.dll)
korvel_deploy_file(${KORVEL_QT_PLUGINS_DIR}/styles/qwindowsvistastyle.dll styles/qwindowsvistastyle.dll)

# Qt's own texts (the colour dialog's buttons and labels) in each language
# Korvel is translated into, which korvel.exe looks for in translations/
# beside itself. Qt for Windows is built here without its translations;
# the .qm files are the same on every system, so they come from Debian's
# qt6-translations-l10n (on Debian 12, of the same Qt version).
set(KORVEL_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Where Qt's qtbase_<language>.qm files are (Debian's qt6-translations-l10n)")
set(KORVEL_QT_TRANSLATION_FILES)
foreach(language de fr es pt_BR it pl ru uk zh_CN ja)
    set(qm ${KORVEL_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm} not found: install Debian's qt6-translations-l10n")
    endif()
    list(APPEND KORVEL_QT_TRANSLATION_FILES ${qm})
    korvel_deploy_file(${qm} translations/qtbase_${language}.qm AS_IS)
endforeach()

# The tests run in the bin directory, with QtTest and the offscreen platform
# besides.
set(bin_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory
        ${KORVEL_BIN_DIR}/platforms ${KORVEL_BIN_DIR}/styles ${KORVEL_BIN_DIR}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        ${KORVEL_QT_TRANSLATION_FILES} ${KORVEL_BIN_DIR}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KORVEL_RUNTIME_DLLS} ${KORVEL_QT_DLLS} ${KORVEL_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        ${KORVEL_QT_PLUGINS_DIR}/platforms/qwindows.dll ${KORVEL_BIN_DIR}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        ${KORVEL_QT_PLUGINS_DIR}/styles/qwindowsvistastyle.dll ${KORVEL_BIN_DIR}/styles)
if(TARGET Qt6::Test)
    list(APPEND bin_commands
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${KORVEL_BIN_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${KORVEL_QT_PLUGINS_DIR}/platforms/qoffscreen.dll ${KORVEL_BIN_DIR}/platforms)
endif()

add_custom_target(korvel_deploy ALL
    ${bin_commands}
    DEPENDS korvel ${KORVEL_DEPLOYED}
    COMMENT "Deploying korvel.exe with its DLLs to ${KORVEL_DEPLOY_DIR}"
    VERBATIM)

# --- the portable zip and the installer ------------------------------------

# Texts a Windows user opens in Notepad get Windows line ends.
function(korvel_crlf_copy source destination)
    file(READ ${source} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${destination} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

set(texts_dir ${CMAKE_BINARY_DIR}/windows-texts)
set(KORVEL_README_TXT ${texts_dir}/README.txt)
set(KORVEL_NOTICES_TXT ${texts_dir}/THIRD-PARTY-NOTICES.txt)
configure_file(${KORVEL_WINDOWS_PACKAGING}/README.txt ${KORVEL_README_TXT} @ONLY NEWLINE_STYLE CRLF)
korvel_crlf_copy(${KORVEL_WINDOWS_PACKAGING}/THIRD-PARTY-NOTICES.txt ${KORVEL_NOTICES_TXT})

set(package_name korvel-${PROJECT_VERSION}-windows-x64)
set(KORVEL_ZIP_FILE ${CMAKE_BINARY_DIR}/${package_name}.zip)
set(KORVEL_SETUP_FILE ${CMAKE_BINARY_DIR}/${package_name}-setup.exe)

# The zip holds one folder: the deploy folder's files, README.txt and the
# notices, and nothing that happens to lie in the deploy folder besides.
set(stage_root ${CMAKE_BINARY_DIR}/portable)
set(stage ${stage_root}/${package_name})
set(stage_commands)
foreach(relative ${KORVEL_DEPLOY_FILES})
    get_filename_component(dir ${stage}/${relative} DIRECTORY)
    list(APPEND stage_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${KORVEL_DEPLOY_DIR}/${relative} ${stage}/${relative})
endforeach()
add_custom_command(OUTPUT ${KORVEL_ZIP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage_root} ${KORVEL_ZIP_FILE}
    ${stage_commands}
    COMMAND ${CMAKE_COMMAND} -E copy ${KORVEL_README_TXT} ${KORVEL_NOTICES_TXT} ${stage}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage_root} ${KORVEL_ZIP} -q -X -r ${KORVEL_ZIP_FILE} ${package_name}
    DEPENDS ${KORVEL_DEPLOYED} ${KORVEL_README_TXT} ${KORVEL_NOTICES_TXT}
    COMMENT "Making ${package_name}.zip"
    VERBATIM)

# The installer's file list, so that the uninstaller removes exactly the
# files the installer wrote.
set(files_nsh "; Made by cmake/windows-deploy.cmake from the deploy folder's files.\n")
string(APPEND files_nsh "!macro KORVEL_INSTALL_FILES\n")
set(install_dirs)
set(out_path "none")
foreach(relative ${KORVEL_DEPLOY_FILES})
    get_filename_component(dir ${relative} DIRECTORY)
    string(REPLACE "/" "\\" windows_dir "${dir}")
    string(REPLACE "/" "\\" windows_file "${relative}")
    if(NOT "${dir}" STREQUAL "${out_path}")
        if(dir)
            string(APPEND files_nsh "    SetOutPath \"$INSTDIR\\${windows_dir}\"\n")
            list(APPEND install_dirs ${windows_dir})
        else()
            string(APPEND files_nsh "    SetOutPath \"$INSTDIR\"\n")
        endif()
        set(out_path "${dir}")
    endif()
    string(APPEND files_nsh "    File \"${KORVEL_DEPLOY_DIR}/${relative}\"\n")
    string(APPEND remove_nsh "    Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES install_dirs)
foreach(dir ${install_dirs})
    string(APPEND remove_nsh "    RMDir \"$INSTDIR\\${dir}\"\n")
endforeach()
string(APPEND files_nsh "!macroend\n!macro KORVEL_REMOVE_FILES\n${remove_nsh}!macroend\n")
set(KORVEL_FILES_NSH ${CMAKE_BINARY_DIR}/korvel-files.nsh)
file(WRITE ${KORVEL_FILES_NSH} "${files_nsh}")

# The script and its texts are UTF-8 without a byte order mark; -WX makes
# a warning, among them a text missing in one of the installer's
# languages, fail the build.
add_custom_command(OUTPUT ${KORVEL_SETUP_FILE}
    COMMAND ${KORVEL_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8 -WX
        -DKORVEL_VERSION=${PROJECT_VERSION}
        -DKORVEL_VERSION_QUAD=${KORVEL_VERSION_QUAD_DOTS}
        -DKORVEL_FILES=${KORVEL_FILES_NSH}
        -DKORVEL_NOTICES=${KORVEL_NOTICES_TXT}
        -DKORVEL_ICON=${KORVEL_ICON}
        -DKORVEL_OUTFILE=${KORVEL_SETUP_FILE}
        -DKORVEL_STRINGS=${KORVEL_WINDOWS_PACKAGING}/korvel-strings.nsh
        ${KORVEL_WINDOWS_PACKAGING}/korvel.nsi
    DEPENDS ${KORVEL_DEPLOYED} ${KORVEL_NOTICES_TXT} ${KORVEL_ICON} ${KORVEL_FILES_NSH}
        ${KORVEL_WINDOWS_PACKAGING}/korvel.nsi ${KORVEL_WINDOWS_PACKAGING}/korvel-strings.nsh
    COMMENT "Making ${package_name}-setup.exe"
    VERBATIM)

add_custom_target(korvel_windows_packages
    DEPENDS ${KORVEL_ZIP_FILE} ${KORVEL_SETUP_FILE})
