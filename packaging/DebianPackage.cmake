# The Debian package (`make deb`, or cpack in the build folder): what `cmake --install` installs,
# under /usr, with the program stripped and its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestconv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvin Ashdale <corvin@kestrane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "metric/imperial unit converter for the text terminal")
# CPack writes the summary as the first line and indents these lines, an empty one as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Conversions by Kestrane converts between 85 pairs of metric and imperial
units in a window on an 80 x 25 text screen, worked with keyboard and mouse,
with a four-function calculator and a control panel for the screen's colours.

From the command line it converts without a terminal between any two units
of one quantity, from the units' definitions: one conversion at a time
(kestconv 5 km ft) or lines of them read from standard input. Completion of
unit names and options is included for bash, zsh and fish.")
# Directories the package makes are rwxr-xr-x whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
