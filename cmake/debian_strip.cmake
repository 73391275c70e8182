# Run by CPack on the staged files before it packs them: every ELF file is
# stripped as Debian's dh_strip strips an executable, its symbols and its
# .comment and .note sections (the compilers' version strings) removed.
file(GLOB_RECURSE korvel_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS korvel_staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(
        COMMAND "${CPACK_KORVEL_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "stripping ${file} failed: ${failed}")
    endif()
    message(STATUS "Stripped ${file}")
endforeach()
