# Seeds and runs one fuzz target; CONFIG names its run description
# (fuzz/NAME.cmake of the fuzz tree).
#   MODE=brief  the CTest run: a fresh corpus, seed 1, the target's RUNS runs
#   MODE=seeds  only (re)writes the seed folder fuzz/seeds/NAME
# The seeds are the starter installation's files that match the target's
# globs, its hand-made seeds and what its seed program writes (a target
# without any starts from nothing).
include(${CONFIG})
set(seedDir ${FUZZ_DIR}/seeds/${FUZZ_NAME})
file(REMOVE_RECURSE ${seedDir})
file(MAKE_DIRECTORY ${seedDir})
foreach(glob IN LISTS FUZZ_SEED_GLOBS)
    file(GLOB_RECURSE found "${FUZZ_GAME_DIR}/${glob}")
    foreach(f IN LISTS found)
        # Flattened: one seed a file, named after its path in the installation.
        file(RELATIVE_PATH rel ${FUZZ_GAME_DIR} ${f})
        string(REGEX REPLACE "[/ ]" "_" flat "${rel}")
        file(COPY_FILE ${f} ${seedDir}/${flat})
    endforeach()
endforeach()
if(FUZZ_SEED_FOLDER)
    file(GLOB handMade "${FUZZ_SEED_FOLDER}/*")
    file(COPY ${handMade} DESTINATION ${seedDir})
endif()
if(FUZZ_SEED_PROGRAM)
    execute_process(COMMAND ${FUZZ_SEED_PROGRAM} ${seedDir} RESULT_VARIABLE rc)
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
# Targets that write files work in a temporary folder: in memory when the
# machine has one, so the writers' syncs cost nothing.
if(IS_DIRECTORY /dev/shm)
    set(ENV{TMPDIR} /dev/shm)
endif()
execute_process(COMMAND ${FUZZ_BINARY} ${options} ${scratch} ${seedDir}
    WORKING_DIRECTORY ${FUZZ_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${FUZZ_NAME} found a fault (exit ${rc}); the input is in ${findings}")
endif()
