# kestconv_library(<name> <dir> [EXCLUDE <subpath>...] [DEPS ...]): a static library of every .cpp
# under <dir>, less the files and folders EXCLUDE names relative to <dir>. Sources are globbed so
# that each new control or module file needs no edit here.
function(kestconv_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(_x ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${dir}/${_x}(/|$)")
  endforeach()
  # A mistyped folder must not leave a library empty unseen.
  if(NOT _src)
    message(FATAL_ERROR "library ${name}: no .cpp under ${dir}")
  endif()
  add_library(${name} STATIC ${_src})
  target_link_libraries(${name} PUBLIC kestconv_options ${ARG_DEPS})
endfunction()

# kestconv_test_suite(<name> <dir> DEPS ...): one GoogleTest executable of every .cpp under <dir>.
function(kestconv_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  # A mistyped folder must not leave a suite out unseen.
  if(NOT _src)
    message(FATAL_ERROR "test suite ${name}: no .cpp under ${dir}")
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE kestconv_options ${ARG_DEPS} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KESTCONV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
