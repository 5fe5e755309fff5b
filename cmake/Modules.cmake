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
# Its headers are reachable as "DIR/File.h" only by itself and by the targets that link
# it: each module sees its own folder and its declared dependencies' folders, never the
# whole tree, so an include of a folder that is not a dependency fails the build.
function(limbrush_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;EXCLUDE;SYSTEM_INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(ex ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  limbrush_stage_headers(${name} ${dir} stage)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    limbrush_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${stage}")
  target_link_libraries(${name} ${scope} ${M_DEPS})
  target_include_directories(${name} SYSTEM ${scope} ${M_SYSTEM_INCLUDES})
endfunction()

# A folder of the build tree that holds only DIR (a link to the source folder), so
# "DIR/File.h" resolves through it and nothing else does.
function(limbrush_stage_headers name dir out)
  set(stage "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${stage}/${dir}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${stage}/${dir}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${stage}/${dir}" SYMBOLIC)
  endif()
  set(${out} "${stage}" PARENT_SCOPE)
endfunction()

# Which library a test or benchmark folder exercises.
function(limbrush_module_for rel out)
  if(rel MATCHES "^platform/([a-z]+)")
    set(${out} platform_${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} game PARENT_SCOPE)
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
    target_include_directories(${tname} PRIVATE "${CMAKE_SOURCE_DIR}")
    limbrush_warnings(${tname})
    add_test(NAME ${tname} COMMAND ${tname} --gtest_brief=1)
    set(env "SDL_AUDIODRIVER=dummy;LIMBRUSH_TEST=1")
    if(tname STREQUAL "test_platform_window")
      # The system GL driver is unloaded before exit: its leaks have no module to suppress by.
      list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
    endif()
    set_tests_properties(${tname} PROPERTIES TIMEOUT 600 ENVIRONMENT "${env}")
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
    target_include_directories(bench_${n} PRIVATE "${CMAKE_SOURCE_DIR}")
    limbrush_warnings(bench_${n})
  endforeach()
endfunction()
