# Shared build rules: every target of ours gets the same warnings and include root, and is compiled in unity
# batches unless NCLIENT_UNITY is off.

option(NCLIENT_UNITY "Compile each target's sources in batches (unity build)" ON)
set(NCLIENT_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")

function(nclient_options target)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ${NCLIENT_UNITY} UNITY_BUILD_BATCH_SIZE ${NCLIENT_UNITY_BATCH})
  if(NCLIENT_UNITY)
    # A batch includes its sources, so GCC takes their classes for a header's and warns when one holds a type
    # of the file's own anonymous namespace; that warning is for real headers, which the build without batches
    # checks.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports false -Wrestrict overlaps in std::string concatenation at -O3 (GCC bug 105329).
  target_compile_options(${target} PRIVATE -Wno-restrict)
  if(NCLIENT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# A library (static, or shared with NCLIENT_SHARED) from every .cpp below DIR; an empty library gets one
# generated unit so that it links.
function(nclient_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${empty}" "// no sources yet\n")
    set(sources "${empty}")
  endif()
  add_library(${target} ${NCLIENT_LIBRARY_TYPE} ${sources})
  nclient_options(${target})
endfunction()

# One GoogleTest executable per folder tests/LAYER/AREA, named test_LAYER_AREA. CTest knows each case by name;
# scripts/run-tests runs each program in shards of NCLIENT_CASES_PER_SHARD cases (a target property, 50 unless
# set) from the list of programs written to test-programs.txt in the build folder.
function(nclient_test_areas root)
  set(manifest "")
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB layers LIST_DIRECTORIES true "${root}/*")
  foreach(layer_dir ${layers})
    if(NOT IS_DIRECTORY "${layer_dir}")
      continue()
    endif()
    get_filename_component(layer "${layer_dir}" NAME)
    file(GLOB areas LIST_DIRECTORIES true "${layer_dir}/*")
    foreach(area_dir ${areas})
      if(NOT IS_DIRECTORY "${area_dir}")
        continue()
      endif()
      get_filename_component(area "${area_dir}" NAME)
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${area_dir}/*.cpp")
      if(NOT sources)
        continue()
      endif()
      set(target "test_${layer}_${area}")
      add_executable(${target} ${sources})
      nclient_options(${target})
      target_link_libraries(${target} PRIVATE nclient_testsupport GTest::gmock GTest::gtest)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES TIMEOUT 300)
      string(APPEND manifest "$<TARGET_FILE:${target}>\t$<TARGET_PROPERTY:${target},NCLIENT_CASES_PER_SHARD>\n")
    endforeach()
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/test-programs.txt" CONTENT "${manifest}")
endfunction()

# One benchmark program per folder bench/AREA, named bench_AREA.
function(nclient_bench_areas root)
  find_package(benchmark REQUIRED)
  file(GLOB areas LIST_DIRECTORIES true "${root}/*")
  # The goals' two forms (bench/common) go into every program.
  file(GLOB common CONFIGURE_DEPENDS "${root}/common/*.cpp")
  foreach(area_dir ${areas})
    get_filename_component(area "${area_dir}" NAME)
    if(NOT IS_DIRECTORY "${area_dir}" OR area STREQUAL "common")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${area_dir}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    set(target "bench_${area}")
    # Built by scripts/bench, by name: the test build leaves the benchmark programs out.
    add_executable(${target} EXCLUDE_FROM_ALL ${sources} ${common})
    nclient_options(${target})
    target_link_libraries(${target} PRIVATE client benchmark::benchmark)
  endforeach()
endfunction()
