#!/usr/bin/env bash
# A locale with a decimal comma and no thousands separator (pt_PT; bg_BG, gl_ES and sr_RS are
# alike): results are grouped with points, never with the decimal comma. The locale is compiled
# into the build tree when the system has none; skipped when neither is possible.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"

use_locale pt_PT Portuguese
[ -z "$(locale thousands_sep 2>/dev/null)" ] || { echo "SKIP: $locale_name groups digits here"; exit 77; }

expect 0 '1.609,344 kilometres' '' 1000 mi km
expect 0 '1.609,347 kilometres' '' --table 1000 mi km
expect 0 '16.093.440.000,000 kilometres' '' 10000000000 mi km
expect 0 ',932 miles' '' 1,5 km mi
got=0
printf '1000 mi km\n2000 km mi\n' | "$KC" - >"$WORK/out" 2>"$WORK/err" || got=$?
check "batch under $locale_name" 0 "$got" '1.609,344 kilometres
1.242,742 miles' ''

finish
