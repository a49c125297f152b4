# Seeds and runs one fuzz target; CONFIG names its run description
# (fuzz/NAME.cmake of the fuzz tree).
#   MODE=brief  the CTest run: a fresh corpus, seed 1, the target's RUNS runs
#   MODE=seeds  only (re)writes the seed folder fuzz/seeds/NAME
# The seeds are the starter installation's files that match the target's
# globs, its hand-made seeds and what its seed program writes (a target
# without any starts from nothing).
include(${CONFIG})
set(seeds ${FUZZ_DIR}/seeds/${FUZZ_NAME})
file(REMOVE_RECURSE ${seeds})
file(MAKE_DIRECTORY ${seeds})
foreach(glob IN LISTS FUZZ_SEED_GLOBS)
    file(GLOB_RECURSE found "${FUZZ_GAME_DIR}/${glob}")
    foreach(f IN LISTS found)
        # Flattened: one seed a file, named after its path in the installation.
        file(RELATIVE_PATH rel ${FUZZ_GAME_DIR} ${f})
        string(REGEX REPLACE "[/ ]" "_" flat "${rel}")
        file(COPY_FILE ${f} ${seeds}/${flat})
    endforeach()
endforeach()
if(FUZZ_SEED_FOLDER)
    file(GLOB handMade "${FUZZ_SEED_FOLDER}/*")
    file(COPY ${handMade} DESTINATION ${seeds})
endif()
if(FUZZ_SEED_PROGRAM)
    execute_process(COMMAND ${FUZZ_SEED_PROGRAM} ${seeds} ${FUZZ_GAME_DIR} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "The seed program of ${FUZZ_NAME} failed: ${rc}")
    endif()
endif()
if(MODE STREQUAL "seeds")
    return()
endif()

# The brief run: new inputs go to a scratch corpus, emptied first, and any
# finding is written under fuzz/findings/NAME/.
set(scratch ${FUZZ_DIR}/scratch/${FUZZ_NAME})
set(findings ${FUZZ_DIR}/findings/${FUZZ_NAME})
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch} ${findings})
set(options -seed=1 -runs=${FUZZ_RUNS} -timeout=60 -rss_limit_mb=4096
    -artifact_prefix=${findings}/)
if(FUZZ_MAX_LEN GREATER 0)
    list(APPEND options -max_len=${FUZZ_MAX_LEN})
endif()
execute_process(COMMAND ${FUZZ_BINARY} ${options} ${scratch} ${seeds}
    WORKING_DIRECTORY ${FUZZ_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${FUZZ_NAME} found a fault (exit ${rc}); the input is in ${findings}")
endif()
