# Runs one libFuzzer binary for SECONDS over a scratch corpus seeded from SEEDS
# (and from HEAVY_SEEDS, the long run's heavy seeds, when that folder exists),
# failing when it holds more than RSS_LIMIT_MB of memory.
# New inputs and crash artifacts go to SCRATCH, never into the source tree.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/corpus")
set(seed_folders "${SEEDS}")
if(HEAVY_SEEDS AND IS_DIRECTORY "${HEAVY_SEEDS}")
    list(APPEND seed_folders "${HEAVY_SEEDS}")
endif()
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=${RSS_LIMIT_MB}
        -artifact_prefix=${SCRATCH}/ "${SCRATCH}/corpus" ${seed_folders}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); artifacts in ${SCRATCH}")
endif()
