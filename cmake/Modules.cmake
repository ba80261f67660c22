# Each target sees on its include path only the folders of the libraries it links, not the
# project root: an include of a layer it does not link fails to compile. Includes still name
# the path from the project root ("toolkit/forms/form.h"), so each target's include directory
# is a small tree of symbolic links into the sources, under <build>/include/<target>.

# kestconv_expose(<target> <folder> [EXCEPT <entry>...]): puts <folder> (relative to the project
# root) on the include path of <target> and of what links it. With EXCEPT, the folder's entries
# are linked one by one, less the ones named, so that its sub-folders of other targets stay out.
function(kestconv_expose target folder)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  set(_tree ${PROJECT_BINARY_DIR}/include/${target})
  set(_src ${PROJECT_SOURCE_DIR}/${folder})
  # Rebuilt on every configure, so that a moved or removed entry leaves no link behind.
  file(REMOVE_RECURSE ${_tree})
  if(ARG_EXCEPT)
    file(GLOB _entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${_src} ${_src}/*)
    list(REMOVE_ITEM _entries CMakeLists.txt ${ARG_EXCEPT})
    file(MAKE_DIRECTORY ${_tree}/${folder})
    foreach(_e ${_entries})
      file(CREATE_LINK ${_src}/${_e} ${_tree}/${folder}/${_e} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(_parent ${_tree}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${_src} ${_tree}/${folder} SYMBOLIC)
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${_tree})
  else()
    target_include_directories(${target} PUBLIC ${_tree})
  endif()
endfunction()

# kestconv_library(<name> <dir> [EXCLUDE <subpath>...] [DEPS ...]): a static library of every .cpp
# under <dir>, less the files and folders EXCLUDE names relative to <dir>, with <dir> less those
# on its include path. Sources are globbed so that each new control or module file needs no edit
# here.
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
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${dir})
  kestconv_expose(${name} ${_folder} EXCEPT ${ARG_EXCLUDE})
endfunction()

# kestconv_test_suite(<name> <dir> DEPS ...): one GoogleTest executable of every .cpp under <dir>.
# Test code includes from tests/ freely (kc_test_headers); the program's folders come with the
# libraries in DEPS.
function(kestconv_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  # A mistyped folder must not leave a suite out unseen.
  if(NOT _src)
    message(FATAL_ERROR "test suite ${name}: no .cpp under ${dir}")
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE kestconv_options kc_test_headers ${ARG_DEPS}
                                        GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KESTCONV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
