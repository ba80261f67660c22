# kestconv_link_statically(TARGET RESULT): links the program with the C library too, so that no
# dynamic loader maps, relocates and binds anything at start (the fifth of a session that the loader
# took), and sets RESULT to TRUE; leaves the target as it is and sets FALSE where the toolchain
# cannot do it as described below.
#
# A static link normally starts with the start file that registers the program's unwind tables
# with the unwinder, which then sorts every table of the program at the first exception (17
# million instructions for this program). The start file of ordinary programs registers nothing:
# the unwinder then finds a frame through the program's own table index (--eh-frame-hdr), as it
# does in a dynamically linked program. gcc and clang look up start files in the -B folder first,
# so that file is put there under the static one's name.
include_guard(GLOBAL)
include(CheckCXXSourceRuns)

function(kestconv_link_statically target result)
  set(${result} FALSE PARENT_SCOPE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=crtbegin.o
                  OUTPUT_VARIABLE crtbegin OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT IS_ABSOLUTE "${crtbegin}" OR NOT EXISTS "${crtbegin}")
    message(STATUS "kestconv: no start file of ordinary programs found; linked dynamically")
    return()
  endif()
  set(start_files ${PROJECT_BINARY_DIR}/static-start-files)
  file(MAKE_DIRECTORY ${start_files})
  file(CREATE_LINK ${crtbegin} ${start_files}/crtbeginT.o COPY_ON_ERROR SYMBOLIC)
  set(options -static -B${start_files}/ -Wl,--eh-frame-hdr)

  # Passes only where an exception is unwound through the table index: with the tables
  # registered, the unwinder finds the frame among them and never asks for the index.
  set(CMAKE_REQUIRED_LINK_OPTIONS ${options} -Wl,--wrap=_dl_find_object -Wl,--wrap=dl_iterate_phdr)
  check_cxx_source_runs("
#include <link.h>
static int index_lookups = 0;
struct dl_find_object;
extern \"C\" __attribute__((weak)) int __real__dl_find_object(void*, dl_find_object*);
extern \"C\" int __wrap__dl_find_object(void* pc, dl_find_object* found) {
  ++index_lookups;
  return __real__dl_find_object(pc, found);
}
extern \"C\" int __real_dl_iterate_phdr(int (*)(dl_phdr_info*, size_t, void*), void*);
extern \"C\" int __wrap_dl_iterate_phdr(int (*each)(dl_phdr_info*, size_t, void*), void* data) {
  ++index_lookups;
  return __real_dl_iterate_phdr(each, data);
}
int main() {
  try {
    throw 1;
  } catch (int) {
  }
  return index_lookups > 0 ? 0 : 1;
}" KESTCONV_HAVE_STATIC_UNWIND_INDEX)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT KESTCONV_HAVE_STATIC_UNWIND_INDEX)
    message(STATUS "kestconv: a static link would sort the unwind tables; linked dynamically")
    return()
  endif()
  target_link_options(${target} PRIVATE ${options})
  set(${result} TRUE PARENT_SCOPE)
endfunction()
