#!/usr/bin/env bash
# Builds the Debian package from a configured and built build folder, into BUILD/package, and
# prints the package's path as the last line.
# Usage: packaging/make-deb.sh BUILD
set -euo pipefail
build=$1
log=$(cpack --config "$build/CPackConfig.cmake" -B "$build/package" -G DEB)
printf '%s\n' "$log"
# CPack names what it wrote in its line "CPack: - package: PATH generated."
deb=$(printf '%s\n' "$log" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')
[ -f "$deb" ] || { echo "make-deb.sh: cpack wrote no package" >&2; exit 1; }
echo "$deb"
