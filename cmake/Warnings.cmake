# Warnings for the project's own targets only; third-party headers stay quiet.
add_library(kestconv_options INTERFACE)
target_compile_options(kestconv_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# GCC 12 reports -Wrestrict inside libstdc++'s string assignment at -O3 where there is no overlap
# (a known false positive of that release); it would bury real warnings in Release builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kestconv_options INTERFACE -Wno-restrict)
endif()
