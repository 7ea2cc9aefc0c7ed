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

# CASTWELL_SANITIZE: build everything instrumented with the named sanitizers,
# "address,undefined" or "thread" (empty: none). Undefined behaviour stops the
# program, so a report fails its test instead of scrolling past. The run-time
# options and suppression lists the tests use live in tests/sanitizers/.
set(CASTWELL_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined | thread | empty")
set_property(CACHE CASTWELL_SANITIZE PROPERTY STRINGS "" "address,undefined" "address" "undefined" "thread")
if(CASTWELL_SANITIZE)
    string(REPLACE "," ";" castwell_sanitizers "${CASTWELL_SANITIZE}")
    if("thread" IN_LIST castwell_sanitizers AND "address" IN_LIST castwell_sanitizers)
        message(FATAL_ERROR "CASTWELL_SANITIZE: thread cannot be combined with address")
    endif()
    set(castwell_sanitize_flags -fsanitize=${CASTWELL_SANITIZE} -fno-omit-frame-pointer)
    if("undefined" IN_LIST castwell_sanitizers)
        list(APPEND castwell_sanitize_flags -fno-sanitize-recover=undefined)
    endif()
    add_compile_options(${castwell_sanitize_flags})
    add_link_options(${castwell_sanitize_flags})
    message(STATUS "Sanitizers: ${CASTWELL_SANITIZE}")
endif()
