#!/usr/bin/env bash
# The definitions against GNU units, a converter written apart from this one: for a spread of
# units of every quantity, kestconv --digits 15 and units --digits 15 agree to 12 significant
# digits. Skipped where units is not installed, except on CI, which installs it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"
export LC_ALL=C

if ! command -v units >/dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: GNU units is not installed (.ci/run installs it)"
    exit 1
  fi
  echo "SKIP: GNU units is not installed (apt-get install units)"
  exit 77
fi

# NUMBER | kestconv FROM | kestconv TO | what units has | what units wants. GNU units' "cal" is
# the thermochemical calorie; the table's calorie is the international steam table one, cal_IT.
cases='
2000|km|mi|2000 km|mi
1|ha|acres|hectare|acre
5|km|ft|5 km|ft
1|in|km|inch|km
123.4|yd|m|123.4 yd|m
3|fathoms|m|3 fathom|m
1|leagues (naut.)|km|3 nmi|km
7|furlongs|rods|7 furlong|rod
1|nautical miles|km|nmi|km
1000|thou|mm|1000 mil|mm
1|acres|m^2|acre|m^2
1|sq ft|cm2|ft^2|cm^2
2.5|mi^2|km^2|2.5 mi^2|km^2
1|gallons (US)|l|gallon|l
1|gallons, Imperial|l|brgallon|l
1|quarts, Imperial|l|brquart|l
1|cup|ml|cup|ml
1|fl oz|ml|floz|ml
1|bbl|l|bbl|l
1|cu ft|l|ft^3|l
1|board ft.|m^3|boardfoot|m^3
1|cord ft.|m^3|cord/8|m^3
1|bushels (US)|l|bushel|l
1|tsp|ml|teaspoon|ml
1|ozt|g|troyounce|g
1|lb|kg|lb|kg
1|stone|kg|stone|kg
1|grains|mg|grain|mg
1|drams|g|dram|g
1|tons (short)|kg|shortton|kg
1|tons (long)|t|longton|tonne
90|min|h|90 min|hr
100|km/h|mph|100 km/hr|mph
20|knots|km/h|20 knot|km/hr
1|ft/s|m/s|ft/s|m/s
9.80665|m/s^2|ft/s^2|9.80665 m/s^2|ft/s^2
1|kWh|BTU|kWh|btu
1000|kcal|kJ|1000 kcal_IT|kJ
1|cal|J|cal_IT|J
1|eV|aJ|eV|attojoule
1|ft-lb|J|ft lbf|J
1|hp|kW|hp|kW
1|BTU/s|kW|btu/s|kW
1|atm|psi|atm|psi
1|inHg|kPa|inHg|kPa
760|mmHg|atm|760 mmHg|atm
1013.25|hPa|mbar|1013.25 hPa|millibar
1|lbf|N|lbf|N
1|poundal|N|poundal|N
1|kg/m^3|lb/yd^3|kg/m^3|lb/yd^3
100|C|F|tempC(100)|tempF
-40|F|C|tempF(-40)|tempC
300|K|F|tempK(300)|tempF
10|l/100km|mpg (US)|1/(10 l/100km)|mi/gal
30|mpg (Imp.)|l/100km|1/(30 mi/brgallon)|l/100km
15|km/l|mpg (US)|15 km/l|mi/gal
'
while IFS='|' read -r number from to have want; do
  [ -n "$number" ] || continue
  mine=$("$KC" -d 15 "$number" "$from" "$to" 2>&1) || mine="(status $?) $mine"
  # Its standard error may carry notes about its data files; only the answer is compared.
  theirs=$(units -t -d 15 "$have" "$want" 2>/dev/null) || theirs="(status $?) $theirs"
  if ! awk -v a="${mine%% *}" -v b="$theirs" 'BEGIN {
         gsub(",", "", a)
         if (a !~ /^-?[0-9.]+$/ || b !~ /^-?[0-9.e+-]+$/) exit 1
         d = a - b; if (d < 0) d = -d
         m = b < 0 ? -b : b
         exit !(d <= 1e-12 * m)
       }'; then
    echo "FAIL: $number $from -> $to: kestconv '$mine', units '$theirs'"
    failures=$((failures + 1))
  fi
done <<<"$cases"

finish
