#!/usr/bin/env bash
# kestconv -: lines from standard input, a failing line in the middle, a reader that goes away.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"
export LC_ALL=C

printf '%s\n' '5 km mi' '' '1 "quarts, Imperial" litres' 'abc km mi' '0 km mi' \
  '1 gallons l' '100 C F' >"$WORK/in"
printf '1 mi km\r\n2 mi km' >>"$WORK/in"
got=0
"$KC" - <"$WORK/in" >"$WORK/out" 2>"$WORK/err" || got=$?
check "batch with failing lines" 1 "$got" '3.107 miles
1.137 litres
212.00 Fahrenheit
1.609 kilometres
3.219 kilometres' "line 4: $NAME: 'abc' is not a number
line 5: $NAME: Inp. too small
line 6: $NAME: 'gallons' fits more than one unit; candidates:
  gallons (US)
  gallons, Imperial"

got=0
printf '5 km mi\n1 mi km\n' | "$KC" - >"$WORK/out" 2>"$WORK/err" || got=$?
check "batch without failures" 0 "$got" '3.107 miles
1.609 kilometres' ''

# The one-shot forms and options: a comment, a quantity in quotes, --digits and --table before
# the "-".
printf '%s\n' '# heights' '"5 ft 11 in" cm' '2000 km mi' '1e2 C F' >"$WORK/in"
got=0
"$KC" -d 4 - <"$WORK/in" >"$WORK/out" 2>"$WORK/err" || got=$?
check "-d 4 -" 0 "$got" '180.3 centimetres
1,243 miles
212 Fahrenheit' ''
got=0
"$KC" --table - <"$WORK/in" >"$WORK/out" 2>"$WORK/err" || got=$?
check "--table -" 1 "$got" '1,242.740 miles
212.00 Fahrenheit' "line 2: $NAME: '5 ft 11 in' is several numbers; --table converts one NUMBER"

# The reader stops after one line: the run ends at once with status 1 and no message.
started=$(date +%s)
statuses=$(yes 5 km mi | timeout 20 "$KC" - 2>"$WORK/err" | head -1 >"$WORK/out"; echo "${PIPESTATUS[1]}")
elapsed=$(( $(date +%s) - started ))
check "yes | kestconv - | head -1" 1 "$statuses" '3.107 miles' ''
[ "$elapsed" -lt 20 ] || { echo "FAIL: the closed pipe did not end the run"; failures=$((failures + 1)); }

# Answers come out as the questions go in: a partner that waits for each answer.
coproc KCB { "$KC" - 2>&1; }
# bash unsets KCB_PID once it has reaped the coprocess, which may be before the wait below.
kcb_pid=$KCB_PID
answers=""
for question in '5 km mi' '0 km mi' '1 mi km'; do
  echo "$question" >&"${KCB[1]}"
  if IFS= read -r -t 10 answer <&"${KCB[0]}"; then answers+="$answer|"; else answers+="(none)|"; fi
done
exec {KCB[1]}>&-
wait "$kcb_pid"
coproc_status=$?
[ "$answers" = "3.107 miles|line 2: $NAME: Inp. too small|1.609 kilometres|" ] && [ "$coproc_status" -eq 1 ] ||
  { echo "FAIL: conversation gave '$answers', status $coproc_status"; failures=$((failures + 1)); }

finish
