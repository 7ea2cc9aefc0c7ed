# Warnings and shared compile settings for every Castwell target.
add_compile_options(-Wall -Wextra)

# castwell_component(<target> [SHARED]): a component library with the house settings.
function(castwell_component target)
    cmake_parse_arguments(ARG "SHARED" "" "" ${ARGN})
    if(ARG_SHARED)
        add_library(${target} SHARED)
    else()
        add_library(${target} STATIC)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING)
endfunction()
