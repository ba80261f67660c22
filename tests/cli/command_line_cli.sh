#!/usr/bin/env bash
# One-shot conversions, the options and the usage errors: status, standard output and error.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"
export LC_ALL=C
unset LANG LC_NUMERIC

# The examples, both orientations, and every way of naming a unit: results from the units'
# definitions, with the decimals of the window's rule and the pair's caption.
expect 0 '3.107 miles' '' 5 kilometres miles
expect 0 '1.609 kilometres' '' 1 miles kilometres
expect 0 '212.00 Fahrenheit' '' 100 Celsius Fahrenheit
expect 0 '-40.00 Fahrenheit' '' -40 C F
expect 0 '3.107 miles' '' 5 kilom mi
expect 0 '1.308 yards^3' '' 1 metres^3 yards
expect 0 '.880 quarts, Imperial' '' 1 litres 'quarts, Imperial'
expect 0 '1.137 litres' '' 1 'quarts, imperial' l
expect 0 '9.42 litres/100km' '' 30 'mpg (Imp.)' litres/100km
expect 0 '-3.107 miles' '' -- -5 km mi
expect 0 '-.311 miles' '' -.5 km mi
expect 0 '4,048.556 feet' '' 1234 m ft
expect 0 '1,242.742 miles' '' 2000 km mi
expect 0 '2.471 acres' '' 1 ha acres
expect 0 '28.25 mpg (Imp.)' '' 10 l/100km 'mpg (Imp.)'
expect 0 '.295 in. mercury' '' 1 kPa inHg
expect 0 '.197 inches' '' 5 MM inches
# Any two units of one quantity, the pairs' units or not.
expect 0 '16,404.199 feet' '' 5 km ft
expect 0 '2,000.000 millilitres' '' 2 l ml
expect 0 '1,000.000 grams' '' 1 kg g
expect 0 '12.000 inches' '' 1 ft in
expect 0 '16.000 ounces' '' 1 lb oz
expect 0 '62.137 miles/hour' '' 100 km/h mph
expect 0 '.000025 kilometres' '' 1 in km
expect 0 '373.15 kelvins' '' 100 C K
expect 0 '.4227 cups' '' 100 ml cups
expect 0 '1,609.344 metres' '' 1 mi m
expect 0 '.0050 kilometres' '' 5 m km
# A number with an exponent; a quantity of numbers and units in one argument, summed, with the
# decimals of its first unit.
expect 0 '62,137.119 miles' '' 1e5 km mi
expect 0 '2.500 grams' '' 2.5E-3 kg g
expect 0 '180.340 centimetres' '' '5 ft 11 in' cm
expect 0 '566.990 grams' '' '1 lb 4 oz' g
expect 0 '3.107 miles' '' '5 km' mi
expect 2 '' "$NAME: '5 C 10 F' adds temperature values, which do not add up; give one number" \
  '5 C 10 F' K
# --digits N: N significant digits, no exponent, no trailing zeros, no 0 before the point.
expect 0 '2.4710538 acres' '' -d 8 1 ha acres
expect 0 '16,404 feet' '' --digits 5 5 km ft
expect 0 '.0000254 kilometres' '' -d 3 1 in km
expect 0 '-40 Fahrenheit' '' -d 15 -40 C F
expect 0 '180.34 centimetres' '' -d 15 '5 ft 11 in' cm
expect 1 '' "$NAME: Inp. too small" -d 3 0 km mi
# --table: the window's own answers, from its table's factors and formulas.
expect 0 '1,242.740 miles' '' --table 2000 km mi
expect 0 '2.470 acres' '' --table 1 ha acres
expect 0 '9.40 litres/100km' '' --table 30 'mpg (Imp.)' litres/100km
expect 0 '4,048.507 feet' '' --table 1234 m ft
expect 0 '9.264 kilometres' '' --table 5 'nautical miles' km
expect 2 '' "$NAME: kilometres to feet is not one of the window's 85 pairs; --list shows them" \
  --table 5 km ft

# Failures of the conversion itself: status 1, the program's name and the window's reason.
expect 1 '' "$NAME: Inp. too small" 0.0001 km mi
expect 1 '' "$NAME: Inp. too small" 32 F C
expect 1 '' "$NAME: Input too Big" 999999999999 'metres^3' 'board ft.'
expect 1 '' "$NAME: Input too Big" 1$(printf '%0400d' 0) km mi
expect 1 '' "$NAME: Input too Big" 1e400 km mi
expect 1 '' "$NAME: Input too Big" 1e300 km nm
expect 1 '' "$NAME: cannot convert 0 between fuel consumption units" 0 l/100km 'mpg (US)'
expect 1 '' "$NAME: cannot convert 0 between fuel consumption units" 0 'mpg (US)' l/100km
expect 1 '' "$NAME: Inp. too small" 0 'mpg (US)' km/l
expect 1 '' "$NAME: Inp. too small" --table 0.0001 km mi

# Names that fit no two units of one quantity: status 2, the misfitting names and candidates.
expect 2 '' "$NAME: cannot convert kilometres (length) to kilograms (mass)" 5 km kg
expect 2 '' "$NAME: cannot convert kilograms (mass) to Celsius (temperature)" 1 kg C
expect 2 '' "$NAME: cannot convert gallons (volume) to kilograms (mass)" 1 gallons kg
expect 2 '' "$NAME: 'gallons' fits more than one unit; candidates:
  gallons (US)
  gallons, Imperial" 1 gallons litres
expect 2 '' "$NAME: 'qt' fits more than one unit; candidates:
  quarts (US)
  quarts, Imperial" 1 qt l
expect 2 '' "$NAME: 'parsecs' names no unit; --units shows every unit" 1 km parsecs
expect 2 '' "$NAME: '' names no unit; --units shows every unit" 1 '' mi
expect 2 '' "$NAME: 'xyzzy' and 'plugh' name no unit; --units shows every unit" 1 xyzzy plugh
# --table keeps the window's pair matching and its messages.
expect 2 '' "$NAME: 'gallons' fits more than one pair; candidates:
  litres - gallons (US)
  litres - gallons, Imperial" --table 1 gallons litres
expect 2 '' "$NAME: 'parsecs' names no unit; pairs with 'km':
  kilometres - furlongs
  kilometres - leagues (naut.)
  kilometres - miles
  kilometres - miles, nautical" --table 1 km parsecs
expect 2 '' "$NAME: 'xyzzy' and 'plugh' name no unit; --list shows every pair" --table 1 xyzzy plugh
# More than ten candidates: ten pair lines, the rest counted on the first line, so that every
# indented line is a pair.
expect 2 '' "$NAME: 'zz' names no unit; pairs with 'k' (the first 10 of 20; --list shows every pair):
  kilograms - ounces
  kilograms - pounds
  kilograms - stones
  kilograms/m^3 - lbs./yard^3
  kiloJoules - B.T.U.'s
  kilolitres - yards^3
  kilometres - furlongs
  kilometres - leagues (naut.)
  kilometres - miles
  kilometres - miles, nautical" --table 1 zz k
expect 2 '' "$NAME: 'kg' and 'C' are not the two sides of one pair; pairs with either:
  Celsius - Fahrenheit
  kilograms - ounces
  kilograms - pounds
  kilograms - stones" --table 1 kg C

# Usage errors: status 2, nothing on standard output, the usage on standard error.
usage=$("$KC" --help | sed '/^$/,$d')
expect 2 '' "$NAME: 'abc' is not a number
$usage" abc km mi
expect 2 '' "$NAME: '1e' is not a number
$usage" 1e km mi
expect 2 '' "$NAME: '1,5' is not a number
$usage" 1,5 km mi
expect 2 '' "$NAME: too few arguments
$usage" 5 km
expect 2 '' "$NAME: too many arguments; a name with blanks goes in double quotes: 1 l \"quarts, Imperial\"
$usage" 1 l quarts, Imperial
expect 2 '' "$NAME: too many arguments; a name with blanks goes in double quotes: \"5 ft 11 in\" cm
$usage" 5 ft 11 in cm
expect 2 '' "$NAME: too many arguments (a name with blanks goes in double quotes)
$usage" 5 km mi x
expect 2 '' "$NAME: unknown option '--bogus'
$usage" --bogus
expect 2 '' "$NAME: '--list' takes no other arguments
$usage" --list 5
expect 2 '' "$NAME: '-d' stands after NUMBER; options come before it
$usage" 5 km mi -d 3
for n in 0 16 x 05 -1; do
  expect 2 '' "$NAME: '-d' takes a number of significant digits from 1 to 15, not '$n'
$usage" -d "$n" 5 km mi
done
expect 2 '' "$NAME: '--digits' takes a number of significant digits from 1 to 15
$usage" --digits
expect 2 '' "$NAME: '--table' gives the window's own decimals and takes no '--digits'
$usage" --table -d 3 5 km mi
expect 2 '' "$NAME: '5 ft 11' is not a number, nor numbers each followed by a unit
$usage" '5 ft 11' cm

# A name or a number echoed in a message shows its control characters as escapes: written raw,
# they would reach the terminal (OSC 52 sets its clipboard).
raw_control() {
  LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$1" ||
    LC_ALL=C grep -q "$(printf '\302[\200-\237]')" "$1"
}
for args in "5|$(printf '\033]52;c;SGVsbG8=\a')|mi" "$(printf '5\033[2J')|km|mi" \
  "1|$(printf 'km\302\233')|mi" "$(printf -- '--\033[31m')"; do
  IFS='|' read -r -a argv <<<"$args"
  run_kc "${argv[@]}" </dev/null
  if raw_control "$WORK/err" || ! grep -qE '\\x(1b|c2\\x9b)' "$WORK/err"; then
    echo "FAIL: a control character of '${argv[*]}' reached standard error: $(od -c "$WORK/err" | head -3)"
    failures=$((failures + 1))
  fi
done
expect 2 '' "$NAME: '5\x1b[2J' is not a number
$usage" "$(printf '5\033[2J')" km mi

# --table in a batch.
expect 0 '62,137.002 miles' '' --table 1e5 km mi
printf '%s\n' '2000 km mi' '# a comment' '1 ha acres' >"$WORK/in"
got=0
"$KC" --table - <"$WORK/in" >"$WORK/out" 2>"$WORK/err" || got=$?
check "--table -" 0 "$got" '1,242.740 miles
2.470 acres' ''

# --units: one unit a line, three fields between tabs: the name, its other names, a quantity
# word; every unit's name is one the conversions take back.
run_kc --units </dev/null
units_lines=$(wc -l <"$WORK/out")
[ "$units_lines" -ge 150 ] || { echo "FAIL: --units gives $units_lines lines"; failures=$((failures + 1)); }
bad=$(awk -F'\t' 'NF != 3 || $1 == "" || $3 !~ /^(length|area|volume|mass|time|speed|acceleration|temperature|energy|power|pressure|force|density|fuel consumption)$/' "$WORK/out")
[ -z "$bad" ] || { echo "FAIL: --units lines not of three fields: $bad"; failures=$((failures + 1)); }
[ "$(cut -f1 "$WORK/out" | sort | uniq -d)" = "" ] || { echo "FAIL: --units names a unit twice"; failures=$((failures + 1)); }
# NAME|a name among its other names|QUANTITY
for want in "kilometres|km|length" "miles, nautical|nautical miles|length" "kelvins|K|temperature" \
  "gallons (US)|gal (US)|volume" "litres/100km|l/100km|fuel consumption"; do
  IFS='|' read -r name other quantity <<<"$want"
  awk -F'\t' -v n="$name" -v o="$other" -v q="$quantity" \
    '$1 == n && $3 == q && index("; " $2 "; ", "; " o "; ") { found = 1 } END { exit !found }' "$WORK/out" ||
    { echo "FAIL: --units has no line for $name with $other, $quantity"; failures=$((failures + 1)); }
done
cut -f1 "$WORK/out" | awk '{ printf "1 \"%s\" \"%s\"\n", $0, $0 }' >"$WORK/in"
got=0
"$KC" - <"$WORK/in" >"$WORK/answers" 2>"$WORK/err" || got=$?
[ "$got" -eq 0 ] && [ "$(wc -l <"$WORK/answers")" -eq "$units_lines" ] && ! grep -qv '^1\(\.0*\)\? ' "$WORK/answers" ||
  { echo "FAIL: a unit of --units does not convert to itself: $(head -3 "$WORK/err")"; failures=$((failures + 1)); }

# --list: the 85 lines as the sorted list shows them; --version; --help with its examples.
run_kc --list </dev/null
[ "$(wc -l <"$WORK/out")" -eq 85 ] || { echo "FAIL: --list gives $(wc -l <"$WORK/out") lines"; failures=$((failures + 1)); }
[ "$(head -1 "$WORK/out")" = "attoJoules - electron volts" ] || { echo "FAIL: --list first line"; failures=$((failures + 1)); }
[ "$(sort -f "$WORK/out" | uniq | wc -l)" -eq 85 ] || { echo "FAIL: --list repeats a line"; failures=$((failures + 1)); }
expect 0 'Conversions by Kestrane 1.11' '' --version
run_kc --help </dev/null
for text in "NUMBER FROM TO" "QUANTITY TO" "--digits N" "kiloPascals" "psi"; do
  grep -qF -- "$text" "$WORK/out" || { echo "FAIL: --help lacks '$text'"; failures=$((failures + 1)); }
done
# Every example of the help gives the result the help shows beside it.
cp "$WORK/out" "$WORK/help"
examples=$(sed -n '/^Examples:/,/^$/p' "$WORK/help" | grep -E "^  $NAME .*  [^ ]")
[ "$(printf '%s\n' "$examples" | wc -l)" -ge 5 ] || { echo "FAIL: --help shows no examples"; failures=$((failures + 1)); }
while IFS= read -r example; do
  arguments=$(printf '%s' "$example" | sed -E "s/^  $NAME (.*[^ ])  +[^ ].*$/\1/")
  shown=$(printf '%s' "$example" | sed -E "s/^  $NAME .*[^ ]  +([^ ].*)$/\1/")
  eval "got=\$(\"\$KC\" $arguments 2>&1)"
  [ "$got" = "$shown" ] || { echo "FAIL: help example '$arguments' gives '$got', not '$shown'"; failures=$((failures + 1)); }
done <<<"$examples"

# No terminal is needed, whatever TERM says.
for term in dumb unset ''; do
  got=0
  if [ "$term" = unset ]; then
    env -u TERM "$KC" 1 kg lb >"$WORK/out" 2>"$WORK/err" </dev/null || got=$?
  else
    TERM=$term "$KC" 1 kg lb >"$WORK/out" 2>"$WORK/err" </dev/null || got=$?
  fi
  check "TERM=$term 1 kg lb" 0 "$got" '2.205 pounds' ''
done

# A result that cannot be written is a failure.
got=0
"$KC" 5 km mi >/dev/full 2>"$WORK/err" || got=$?
[ "$got" -eq 1 ] && grep -q "No space left" "$WORK/err" ||
  { echo "FAIL: writing to /dev/full gave $got: $(cat "$WORK/err")"; failures=$((failures + 1)); }

finish
