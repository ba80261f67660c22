#!/usr/bin/env bash
# The locale's separators under a German locale, compiled into the build tree when the system
# has none (localedef takes a second or two); skipped when neither is possible.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"

use_locale de_DE German

expect 0 '1.242,742 miles' '' 2000 km mi
expect 0 '1.242,740 miles' '' --table 2000 km mi
expect 0 ',932 miles' '' 1,5 km mi
expect 0 ',932 miles' '' 1.5 km mi
expect 0 '4.050,197 feet' '' 1234,5 m ft
expect 0 '4.050,148 feet' '' --table 1234,5 m ft
expect 0 '-40,00 Fahrenheit' '' -40 C F
expect 0 '16.093.440.000,000 kilometres' '' 10000000000 mi km
expect 0 '16.093.470.424,876 kilometres' '' --table 10000000000 mi km
expect 0 '1.500,000 metres' '' 1,5e3 m m
expect 0 '180,34 centimetres' '' -d 6 '5 ft 11 in' cm
expect 0 '16.404 feet' '' -d 5 5 km ft
expect 1 '' "$NAME: Inp. too small" 0,0001 km mi
got=0
printf '2000 km mi\n1,5 mi km\n"1 lb 4 oz" g\n' | "$KC" - >"$WORK/out" 2>"$WORK/err" || got=$?
check "batch under $locale_name" 0 "$got" '1.242,742 miles
2,414 kilometres
566,990 grams' ''

finish
