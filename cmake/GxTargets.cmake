# Warnings are errors on our own targets only.
function(gx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wformat=2 -Werror)
endfunction()

# Every .cpp in the calling directory into `var`; with `recurse` true,
# every .cpp below it.
function(gx_sources var recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# A library made of every .cpp in the calling directory (subdirectories
# with a CMakeLists.txt of their own are not included); with RECURSE, of
# every .cpp below it.
function(gx_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  gx_sources(sources ${ARG_RECURSE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  gx_warnings(${name})
endfunction()

# A program from the listed sources.
function(gx_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  gx_warnings(${name})
endfunction()

# One GoogleTest executable from every .cpp in the calling directory; with
# RECURSE, from every .cpp below it.
# Every test runs headless: never on a developer's terminal.
function(gx_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  gx_sources(sources ${ARG_RECURSE})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE GX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                             GX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gx_warnings(${name})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "GX_HEADLESS=1" TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endfunction()
