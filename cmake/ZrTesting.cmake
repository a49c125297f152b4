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

# zr_add_test(NAME [ONE_PROCESS] SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest binary; every test in it is registered with CTest, or with
# ONE_PROCESS the whole binary as one CTest test (its cases share what they
# load once). Tests run in their own folder under build/obj, never in the
# starter installation. The fuzz tree builds and registers only the tests of
# ZR_SANITIZER_TESTS.
function(zr_add_test name)
    cmake_parse_arguments(ARG "ONE_PROCESS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    zr_test_code(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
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
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
endfunction()
