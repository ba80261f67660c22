#!/usr/bin/env bash
# Starts the program, converts 5 kilometres to miles with keys only, takes a pair with a
# double click reported in the SGR mouse form, and leaves with Alt+X and Yes.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
wait_for "attoJoules - electron volts"

# "kilometres - miles" is line 29 of the sorted list; Space takes it.
keys Home
for _ in $(seq 1 29); do keys Down; done
keys Space
# The unit captions stand on screen row 18, below the input box and the result.
wait_for_field 18 11 22 "kilometres"
wait_for_field 18 49 22 "miles"
literal 5
keys Enter
wait_for_field 16 52 14 "3.107"

# Back to the list (which empties the fields), then double-click its second line.
keys BTab
keys Home
raw $'\e[<0;14;8M\e[<0;14;8m\e[<0;14;8M\e[<0;14;8m'
wait_for_field 18 11 22 "calories"
wait_for_field 18 49 22 "B.T.U.'s"

exit_with_yes
echo "convert_and_exit: ok"
