# castwell_add_test(<name> SOURCES <file>... [LIBRARIES <lib>...] [GUI] [TIMEOUT <s>] [LABELS <l>...])
# One Qt Test program run by CTest. Each test process gets fresh XDG folders
# from the test support library (CastwellTest::TestEnvironment). GUI tests need
# an X server: scripts/test starts Xvfb and exports DISPLAY for the whole run.
# Every test is also labelled with its component (the first folder under
# tests/, e.g. "cwrtc") and built by the target castwell_tests_<component>, so
# one component's tests can be built and run alone (ctest -L '^cwrtc$').
function(castwell_add_test name)
    cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE castwell_testsupport Qt5::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "/.*" "" component "${folder}")
    if(NOT TARGET castwell_tests_${component})
        add_custom_target(castwell_tests_${component})
    endif()
    add_dependencies(castwell_tests_${component} ${name})
    set(labels ${ARG_LABELS} ${component})
    if(ARG_GUI)
        list(APPEND labels gui)
    else()
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}")
    if(ARG_GUI)
        castwell_sanitizer_options(${name} GUI)
    else()
        castwell_sanitizer_options(${name})
    endif()
endfunction()

# castwell_sanitizer_options(<test> [GUI] [ASAN <options>]): in a sanitizer
# build (CASTWELL_SANITIZE), the run-time options of the test's sanitizers:
# a report ends the test with a failure, with the suppression lists of
# tests/sanitizers/ (findings inside libraries we do not own, each with its
# reason). Leaks are looked for in every test but GUI ones, whose X and GL
# libraries keep allocations for the life of the process. ThreadSanitizer
# leaves out accesses made inside libraries that are not instrumented (Qt,
# the system's libraries) and gets Qt's locks shown to it by the preloaded
# castwell_tsan_qt_locks (tests/sanitizers/QtLockAnnotations.cpp). ASAN: more
# AddressSanitizer options for this test (a later call replaces what an
# earlier one set). castwell_add_test calls it; tests added with add_test call
# it themselves.
function(castwell_sanitizer_options test)
    if(NOT CASTWELL_SANITIZE)
        return()
    endif()
    cmake_parse_arguments(ARG "GUI" "ASAN" "" ${ARGN})
    set(leaks 1)
    if(ARG_GUI)
        set(leaks 0)
    endif()
    set(asan "detect_leaks=${leaks}:check_initialization_order=1:detect_stack_use_after_return=0")
    # The media engine's and the client layer's tests run libwebrtc, whose
    # threads leave OpenSSL state that the leak suppressions name by the
    # functions inside libcrypto that made it. The frame-pointer unwinder
    # stops at the first library built without frame pointers (libcrypto), so
    # those tests unwind allocation stacks in full. The others keep the fast
    # unwinder: in full, tests that allocate at every stanza (XMPP over TLS)
    # run many times slower.
    get_test_property(${test} LABELS test_labels)
    if(leaks AND ("cwrtc" IN_LIST test_labels OR "client" IN_LIST test_labels))
        string(APPEND asan ":fast_unwind_on_malloc=0")
    endif()
    if(ARG_ASAN)
        string(APPEND asan ":${ARG_ASAN}")
    endif()
    set(lists "${CMAKE_SOURCE_DIR}/tests/sanitizers")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "ASAN_OPTIONS=${asan}"
        "LSAN_OPTIONS=suppressions=${lists}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${lists}/ubsan.supp"
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=${lists}/tsan.supp")
    if(CASTWELL_SANITIZE MATCHES "thread")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:castwell_tsan_qt_locks>")
    endif()
endfunction()
