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
wait_for "kilometres"
literal 5
keys Enter
wait_for "3.107"

# Back to the list (which empties the fields), then double-click its second line.
keys BTab BTab BTab
keys Home
raw $'\e[<0;14;8M\e[<0;14;8m\e[<0;14;8M\e[<0;14;8m'
wait_for "B.T.U.'s"
screen_text | grep -q "calories" || fail "the input unit caption is not 'calories'"

raw $'\ex'
wait_for "Are you sure?"
literal y
expect_clean_exit 0
echo "convert_and_exit: ok"
