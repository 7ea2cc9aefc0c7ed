# Secrets are build settings. A release build passes the real values on the
# cmake command line (-DNAME=value, or a file path where noted); a development
# build gets throw-away values generated once at configure time and kept in the
# cache. No secret is committed, and none may be logged.

set(CASTWELL_SECRETS_DIR "${CMAKE_BINARY_DIR}/secrets")
file(MAKE_DIRECTORY "${CASTWELL_SECRETS_DIR}")

# castwell_secret(<VAR> <description> [LENGTH <n>])
# Declares the cache setting <VAR>; a missing value becomes a random
# development value of <n> hexadecimal digits (default 32).
function(castwell_secret var description)
    cmake_parse_arguments(ARG "" "LENGTH" "" ${ARGN})
    if(NOT ARG_LENGTH)
        set(ARG_LENGTH 32)
    endif()
    if(NOT DEFINED CACHE{${var}} OR "$CACHE{${var}}" STREQUAL "")
        string(RANDOM LENGTH ${ARG_LENGTH} ALPHABET 0123456789abcdef generated)
        set(${var} "${generated}" CACHE STRING "${description} (secret; development value generated)" FORCE)
        message(STATUS "Secret ${var}: development value generated")
    endif()
    mark_as_advanced(${var})
endfunction()

# castwell_secrets_header(<target> <header> <VAR>...)
# Writes <header> (e.g. "BuildSecrets.h") into a generated folder that only
# <target> sees; each <VAR> becomes `inline constexpr char k<Var>[]` in
# namespace castwell::secrets, named from the variable without its CASTWELL_
# prefix in camel case (CASTWELL_APP_SERIAL -> kAppSerial).
function(castwell_secrets_header target header)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/generated-secrets/${target}")
    set(text "// Generated at configure time from the build's secret settings. Do not log these values.\n#pragma once\n\nnamespace castwell::secrets {\n")
    foreach(var IN LISTS ARGN)
        string(REGEX REPLACE "^CASTWELL_" "" stem "${var}")
        string(TOLOWER "${stem}" stem)
        string(REPLACE "_" ";" words "${stem}")
        set(name "k")
        foreach(word IN LISTS words)
            string(SUBSTRING "${word}" 0 1 first)
            string(TOUPPER "${first}" first)
            string(SUBSTRING "${word}" 1 -1 rest)
            string(APPEND name "${first}${rest}")
        endforeach()
        string(REPLACE "\\" "\\\\" value "${${var}}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(APPEND text "inline constexpr char ${name}[] = \"${value}\";\n")
    endforeach()
    string(APPEND text "\n} // namespace castwell::secrets\n")
    file(CONFIGURE OUTPUT "${dir}/${header}" CONTENT "${text}" @ONLY)
    target_include_directories(${target} PRIVATE "${dir}")
endfunction()

# The configuration file is enciphered under the PEM text of the local-server
# private key, which the program carries as the resource
# ":/certificates/kavorabox_key-nopass.pem". A release build names the real key
# file; a development build makes a throw-away RSA key once.
set(CASTWELL_SERVER_KEY_FILE "" CACHE FILEPATH
    "Unencrypted PEM RSA private key whose text enciphers the configuration file (secret)")
if(CASTWELL_SERVER_KEY_FILE)
    set(CASTWELL_SERVER_KEY_PATH "${CASTWELL_SERVER_KEY_FILE}")
else()
    set(CASTWELL_SERVER_KEY_PATH "${CASTWELL_SECRETS_DIR}/kavorabox_key-nopass.pem")
    if(NOT EXISTS "${CASTWELL_SERVER_KEY_PATH}")
        find_program(OPENSSL_EXECUTABLE openssl REQUIRED)
        execute_process(
            COMMAND "${OPENSSL_EXECUTABLE}" genrsa -traditional -out "${CASTWELL_SERVER_KEY_PATH}" 2048
            RESULT_VARIABLE genrsa_result OUTPUT_QUIET ERROR_QUIET)
        if(NOT genrsa_result EQUAL 0)
            message(FATAL_ERROR "Could not generate the development server key with openssl")
        endif()
        file(CHMOD "${CASTWELL_SERVER_KEY_PATH}" PERMISSIONS OWNER_READ OWNER_WRITE)
        message(STATUS "Server key: development key generated")
    endif()
endif()
