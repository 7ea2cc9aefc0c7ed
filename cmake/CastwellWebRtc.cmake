# castwell_use_webrtc(<target>): compile and link <target> against libwebrtc
# (Debian's tg_owt fork). The library was built with debug checks on, so every
# translation unit that includes its headers must see DCHECK_ALWAYS_ON or some
# object layouts differ; Qt's `emit`/`signals` keywords clash with its headers.
# libwebrtc stays PRIVATE: public headers of our targets must not include it.
function(castwell_use_webrtc target)
    if(NOT TARGET tg_owt::tg_owt)
        find_package(tg_owt REQUIRED)
    endif()
    target_link_libraries(${target} PRIVATE tg_owt::tg_owt)
    target_compile_definitions(${target} PRIVATE DCHECK_ALWAYS_ON QT_NO_KEYWORDS)
    target_compile_features(${target} PRIVATE cxx_std_20)
    # libwebrtc's own headers are not warning-clean; keep our warnings for our code.
    get_target_property(webrtc_includes tg_owt::tg_owt INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${target} SYSTEM PRIVATE ${webrtc_includes})
endfunction()
