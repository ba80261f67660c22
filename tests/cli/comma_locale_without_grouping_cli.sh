#!/usr/bin/env bash
# A locale with a decimal comma and no thousands separator (pt_PT; bg_BG, gl_ES and sr_RS are
# alike): results are grouped with points, never with the decimal comma. The locale is compiled
# into the build tree when the system has none; skipped when neither is possible.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"

locale_name=pt_PT.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'pt_PT.utf8'; then
  if [ ! -d "$WORK/locales/$locale_name" ]; then
    mkdir -p "$WORK/locales"
    if ! localedef -i pt_PT -f UTF-8 "$WORK/locales/$locale_name" >/dev/null 2>&1; then
      echo "SKIP: no Portuguese locale installed and localedef cannot make one"
      exit 77
    fi
  fi
  export LOCPATH=$WORK/locales
fi
# The shell cannot load a locale from LOCPATH itself and would warn; the program started below can.
{ export LC_ALL=$locale_name; } 2>/dev/null
[ "$(locale decimal_point 2>/dev/null)" = "," ] || { echo "SKIP: $locale_name does not load"; exit 77; }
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
