# zr_test_paths(target): the include roots of the project and the folders a
# test reads (zrtest::GameDir, BinDir and SourceDir, from zr_testpaths).
function(zr_test_paths target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/game)
    target_link_libraries(${target} PRIVATE zr_testpaths)
endfunction()

# zr_test_code(target): zr_test_paths, and the target's own files are test
# code, compiled with -Og: optimised as far as debugging allows, at less than
# half the compile time of -O2 (test files are most of the build). What the
# tests run, the game's libraries, keeps the build type's optimisation.
function(zr_test_code target)
    zr_test_paths(${target})
    target_compile_options(${target} PRIVATE -Og)
endfunction()

# The test programs compile as unity builds: the test files of one program are
# compiled together in batches of ZR_TEST_UNITY_BATCH files, so the headers
# every test file includes (gtest's, the standard library's, the game's) are
# parsed and their inline code compiled once a batch instead of once a file.
# Names at file scope (anonymous namespaces, static functions, macros)
# therefore differ between the files of one test program.
option(ZR_TEST_UNITY "Compile the test programs as unity builds" ON)
set(ZR_TEST_UNITY_BATCH 8 CACHE STRING "Test files compiled together in one unity batch")

# zr_add_test(NAME [ONE_PROCESS | SHARDS N] SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest binary; every test in it is registered with CTest, or with
# ONE_PROCESS the whole binary as one CTest test (its cases share what they
# load once), or with SHARDS the binary as N CTest tests NAME_1ofN ..
# NAME_NofN, each running every Nth case (GoogleTest's sharding): the cases
# of a shard share what they load once, and the shards run side by side.
# Tests run in their own folder under build/obj, never in the starter
# installation. The fuzz tree builds and registers only the tests of
# ZR_SANITIZER_TESTS.
function(zr_add_test name)
    cmake_parse_arguments(ARG "ONE_PROCESS" "SHARDS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    zr_test_code(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        UNITY_BUILD ${ZR_TEST_UNITY} UNITY_BUILD_BATCH_SIZE ${ZR_TEST_UNITY_BATCH})
    if(ZR_TEST_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # In a batch each test file is an included file, whose fixtures in an
        # anonymous namespace gcc would otherwise warn about for every test.
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    if(ZR_FUZZ)
        if(NOT name IN_LIST ZR_SANITIZER_TESTS)
            return()
        endif()
        set_property(GLOBAL APPEND PROPERTY ZR_FUZZ_TREE_TARGETS ${name})
    endif()
    if(ARG_ONE_PROCESS)
        add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        return()
    endif()
    if(ARG_SHARDS)
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            set(shard ${name}_${number}of${ARG_SHARDS})
            add_test(NAME ${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
            set_tests_properties(${shard} PROPERTIES
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
        endforeach()
        return()
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
endfunction()
