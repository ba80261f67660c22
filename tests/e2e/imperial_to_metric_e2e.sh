#!/usr/bin/env bash
# The other orientation: Alt+I rebuilds the list as imperial to metric, "miles - kilometres"
# converts 1 mile to 1.609 kilometres, and Alt+M brings the metric list back with the fields
# emptied.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

# Screen places: the main window's client area starts at row 4, column 10. The list's lines
# start at row 6, column 12 (32 wide); the result's text is at row 16, column 52 (14 wide);
# the input and result unit captions are on row 18 at columns 11 and 49 (22 wide each).
wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
wait_for_field 6 12 32 "attoJoules - electron volts"

raw $'\ei'
wait_for_field 6 12 32 "acres - hectares"
# The option buttons stand on rows 5 and 6; the mark moved to the lower one.
wait_for_row 5 "( ) Metric to Imperial"
wait_for_row 6 "(•) Imperial to Metric"

# "miles - kilometres" is at index 49 of the sorted imperial list, just before
# "miles, nautical - kilometres"; Space takes it.
keys Home
for _ in $(seq 1 49); do keys Down; done
keys Space
wait_for_field 18 11 22 "miles"
wait_for_field 18 49 22 "kilometres"
literal 1
keys Enter
wait_for_field 16 52 14 "1.609"

# Back to metric to imperial: the list is rebuilt and input, result and captions are empty.
raw $'\em'
wait_for_field 6 12 32 "attoJoules - electron volts"
wait_for_row 5 "(•) Metric to Imperial"
wait_for_field 16 52 14 ""
wait_for_field 18 11 22 ""
wait_for_field 18 49 22 ""

exit_with_yes
echo "imperial_to_metric: ok"
