#!/usr/bin/env bash
# The locale's separators under a German locale, compiled into the build tree when the system
# has none (localedef takes a second or two); skipped when neither is possible.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"

locale_name=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  if [ ! -d "$WORK/locales/$locale_name" ]; then
    mkdir -p "$WORK/locales"
    if ! localedef -i de_DE -f UTF-8 "$WORK/locales/$locale_name" >/dev/null 2>&1; then
      echo "SKIP: no German locale installed and localedef cannot make one"
      exit 77
    fi
  fi
  export LOCPATH=$WORK/locales
fi
# The shell itself cannot load a locale from LOCPATH (it reads its own environment only at its
# start) and would warn; the program started below can.
{ export LC_ALL=$locale_name; } 2>/dev/null
[ "$(locale decimal_point 2>/dev/null)" = "," ] || { echo "SKIP: $locale_name does not load"; exit 77; }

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
