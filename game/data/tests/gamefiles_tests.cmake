# Tests, fuzz target and benchmark of the game files.
zr_add_test(gamefile_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/gamefiletestsupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/rlepack_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/savecontainer_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gamefilekinds_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/preferences_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pbemstore_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scrambler_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/usercampaign_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/savechunks_test.cpp
    LIBS zr_data zr_backend_scripted)

# The benchmark of saving and loading a full battle state.
find_package(benchmark QUIET)
if(benchmark_FOUND)
    add_executable(savefile_benchmark
        ${CMAKE_CURRENT_LIST_DIR}/savefile_benchmark.cpp
        ${CMAKE_CURRENT_LIST_DIR}/gamefiletestsupport.cpp)
    target_link_libraries(savefile_benchmark PRIVATE zr_data zr_backend_scripted
        benchmark::benchmark GTest::gtest)
    target_include_directories(savefile_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/testsupport)
endif()

# A libFuzzer target of the container reader, built with clang when it is
# installed, and run briefly with the tests.
find_program(ZR_CLANGXX NAMES clang++ clang++-14)
if(ZR_CLANGXX)
    set(_fuzz_sources
        ${CMAKE_CURRENT_LIST_DIR}/savecontainer_fuzz.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/savecontainer.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/rlepack.cpp)
    set(_fuzz_binary ${CMAKE_BINARY_DIR}/tests/savecontainer_fuzz)
    add_custom_command(OUTPUT ${_fuzz_binary}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
        COMMAND ${ZR_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
                -I${CMAKE_CURRENT_SOURCE_DIR} ${_fuzz_sources} -o ${_fuzz_binary}
        DEPENDS ${_fuzz_sources}
            ${CMAKE_CURRENT_SOURCE_DIR}/savecontainer.h ${CMAKE_CURRENT_SOURCE_DIR}/rlepack.h
        COMMENT "Building the container fuzz target with clang"
        VERBATIM)
    add_custom_target(savecontainer_fuzz ALL DEPENDS ${_fuzz_binary})
    add_test(NAME savecontainer_fuzz
        COMMAND ${_fuzz_binary} -runs=200000 -seed=1 -max_len=4096)
endif()
