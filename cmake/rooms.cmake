# korvel_add_room(ROOM SOURCES...): the static library korvel_ROOM built from
# src/ROOM. Each room sees only its own headers and those of the rooms it
# links: every room's include root holds that one room's folder, and linking
# a room passes its root on. An include against the arrows
# (app -> panel -> stats -> platform) does not compile.
function(korvel_add_room room)
    set(root ${PROJECT_BINARY_DIR}/rooms/${room})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${room} ${root}/${room} SYMBOLIC)
    add_library(korvel_${room} STATIC ${ARGN})
    target_include_directories(korvel_${room} PUBLIC ${root})
    target_compile_options(korvel_${room} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra>)
endfunction()
