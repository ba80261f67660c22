if(KESTCONV_SANITIZE)
  # -O1 keeps the sanitizer build fast enough for the long monkey run.
  set(_san -O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(kestconv_options INTERFACE ${_san})
  target_link_options(kestconv_options INTERFACE ${_san})
endif()

if(KESTCONV_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    KESTCONV_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT KESTCONV_HAVE_LIBFUZZER)
    message(STATUS "clang's fuzzer runtime not found: the fuzz targets are skipped")
    set(KESTCONV_FUZZ OFF)
  else()
    # Everything the fuzzers link is instrumented for coverage.
    target_compile_options(kestconv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(kestconv_options INTERFACE -fsanitize=address,undefined)
  endif()
endif()
