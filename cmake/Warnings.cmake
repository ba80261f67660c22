# Warnings for the project's own targets only; third-party headers stay quiet.
add_library(kestconv_options INTERFACE)
target_compile_options(kestconv_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
target_include_directories(kestconv_options INTERFACE ${PROJECT_SOURCE_DIR})
