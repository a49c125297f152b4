# The fuzz tree (-DZR_FUZZ=ON, clang): every library is compiled with the
# address and undefined-behaviour sanitizers and libFuzzer's coverage, and
# only the libFuzzer targets and the readers' unit tests are built and run.
#
# zr_add_fuzz(NAME SOURCES a.cpp LIBS lib
#             [SEED_GLOBS glob...]     files of the starter installation to start from
#             [SEED_FOLDER folder]     hand-made seeds kept with the sources
#             [SEED_PROGRAM target [args]] a program that writes seeds into the
#                                       folder it is given after its args
#             [MAX_LEN n] [RUNS n])    longest input, and runs of the brief test
# Each target gets a run description fuzz/NAME.cmake that cmake/ZrFuzzRun.cmake
# (the brief CTest run) and tools/fuzz.sh (long runs) read.
function(zr_add_fuzz name)
    if(NOT ZR_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SEED_FOLDER;MAX_LEN;RUNS"
                          "SOURCES;LIBS;SEED_GLOBS;SEED_PROGRAM" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    zr_test_paths(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set_property(GLOBAL APPEND PROPERTY ZR_FUZZ_TREE_TARGETS ${name})
    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 0)
    endif()
    if(NOT ARG_RUNS)
        set(ARG_RUNS 20000)
    endif()
    set(seedProgram "")
    if(ARG_SEED_PROGRAM)
        list(POP_FRONT ARG_SEED_PROGRAM seedTarget)
        set(seedProgram "$<TARGET_FILE:${seedTarget}>;${ARG_SEED_PROGRAM}")
        add_dependencies(${name} ${seedTarget})
    endif()
    set(seedFolder "")
    if(ARG_SEED_FOLDER)
        get_filename_component(seedFolder ${ARG_SEED_FOLDER} ABSOLUTE
                               BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(config ${CMAKE_BINARY_DIR}/fuzz/${name}.cmake)
    file(GENERATE OUTPUT ${config} CONTENT
"set(FUZZ_NAME \"${name}\")
set(FUZZ_BINARY \"$<TARGET_FILE:${name}>\")
set(FUZZ_DIR \"${CMAKE_BINARY_DIR}/fuzz\")
set(FUZZ_GAME_DIR \"${ZR_GAME_DIR}\")
set(FUZZ_SEED_GLOBS \"${ARG_SEED_GLOBS}\")
set(FUZZ_SEED_FOLDER \"${seedFolder}\")
set(FUZZ_SEED_PROGRAM \"${seedProgram}\")
set(FUZZ_MAX_LEN ${ARG_MAX_LEN})
set(FUZZ_RUNS ${ARG_RUNS})
")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DMODE=brief
                -P ${CMAKE_SOURCE_DIR}/cmake/ZrFuzzRun.cmake)
    set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# zr_add_fuzz_seeds(NAME SOURCES a.cpp LIBS lib): a program that writes a fuzz
# target's seeds (its SEED_PROGRAM), built in the fuzz tree only.
function(zr_add_fuzz_seeds name)
    if(NOT ZR_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    zr_test_paths(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()
