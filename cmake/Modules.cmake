# Helpers that turn the folder layout into targets, so adding a source file
# to a folder is all it takes to build it.

function(limbrush_warnings target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  # GCC 12 reports false restrict/overflow/bounds positives inside libstdc++ at -O3.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds>)
endfunction()

function(limbrush_data_dir dir)
  set(LIMBRUSH_DATA_DIR "${dir}" PARENT_SCOPE)
  add_compile_definitions(LIMBRUSH_DATA_DIR="${dir}" LIMBRUSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                          LIMBRUSH_VERSION="${PROJECT_VERSION}")
endfunction()

# limbrush_module(NAME DIR [DEPS ...] [SYSTEM_INCLUDES dir ...] [EXCLUDE file ...])
# A static library of every .cpp under DIR (an interface library while DIR has none).
function(limbrush_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;EXCLUDE;SYSTEM_INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(ex ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    target_include_directories(${name} SYSTEM PUBLIC ${M_SYSTEM_INCLUDES})
    limbrush_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    target_include_directories(${name} SYSTEM INTERFACE ${M_SYSTEM_INCLUDES})
  endif()
endfunction()

# Which library a test or benchmark folder exercises.
function(limbrush_module_for rel out)
  if(rel MATCHES "^platform/([a-z]+)")
    set(${out} platform_${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} game platform_window PARENT_SCOPE)
  endif()
endfunction()

# One test executable per folder under tests/ that holds .cpp files
# (tests/platform/physics -> test_platform_physics), one CTest entry each.
function(limbrush_tests root)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  list(FILTER all EXCLUDE REGEX "/fuzz/")
  set(dirs "")
  foreach(f ${all})
    get_filename_component(d "${f}" DIRECTORY)
    list(APPEND dirs "${d}")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/${root}" "${d}")
    string(REPLACE "/" "_" tname "test_${rel}")
    file(GLOB srcs CONFIGURE_DEPENDS "${d}/*.cpp")
    add_executable(${tname} ${srcs})
    limbrush_module_for("${rel}" libs)
    target_link_libraries(${tname} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
    limbrush_warnings(${tname})
    add_test(NAME ${tname} COMMAND ${tname} --gtest_brief=1)
    set_tests_properties(${tname} PROPERTIES TIMEOUT 600
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;LIMBRUSH_TEST=1")
  endforeach()
endfunction()

# One benchmark executable per .cpp under bench/ (bench/platform/core_frame.cpp -> bench_core_frame).
function(limbrush_benches root)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  foreach(f ${all})
    get_filename_component(n "${f}" NAME_WE)
    get_filename_component(d "${f}" DIRECTORY)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/${root}" "${d}")
    add_executable(bench_${n} ${f})
    limbrush_module_for("${rel}" libs)
    target_link_libraries(bench_${n} PRIVATE ${libs} benchmark::benchmark)
    limbrush_warnings(bench_${n})
  endforeach()
endfunction()
