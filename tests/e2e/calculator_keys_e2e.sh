#!/usr/bin/env bash
# The calculator worked from the keyboard alone: Alt+C shows it, the key trap takes digits,
# operators, Enter, Backspace (clear entry) and Esc (clear); its Exit (Alt+X) hides it, the
# main window's Calculator button toggles it, and Ctrl+F4 closes it.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

# The calculator stands at row 2, column 24; its readout's text is on row 5, columns 27 to 51.
readout_is() { wait_for_field 5 27 25 "$1"; }
wait_for "CONVERSIONS BY KESTRANE  v. 1.11"

raw $'\ec'
wait_for_row 2 "Calculator"
readout_is 0
literal 12
readout_is 12
literal +3
readout_is 3
keys Enter
readout_is 15

keys Escape
readout_is 0
# Backspace drops only the entry being typed: 7 * (6 dropped) 5 = 35.
literal '7*6'
readout_is 6
keys BSpace
readout_is 0
literal 5
keys Enter
readout_is 35
# A letter beeps and changes nothing: 4, a, 2 reads 42.
literal 4a2
readout_is 42

# The calculator's own Exit clears it and hides it; Alt+C from the main window shows it again.
raw $'\ex'
wait_gone_from_row 2 "Calculator"
wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
raw $'\ec'
wait_for_row 2 "Calculator"
readout_is 0
literal 9
readout_is 9

# With the main window active again (a click on its empty top-left corner), Alt+C hides and
# unloads the calculator, so the next Alt+C starts from 0.
click_at 4 12
wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
raw $'\ec'
wait_gone_from_row 2 "Calculator"
raw $'\ec'
wait_for_row 2 "Calculator"
readout_is 0

keys C-F4
wait_gone_from_row 2 "Calculator"
wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
exit_with_yes
echo "calculator_keys: ok"
