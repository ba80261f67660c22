#!/usr/bin/env bash
# A window minimised and then opened again by its key (Alt+A for about, F1 for help) comes back
# as its icon, active: the main window's keys do not reach the main window, and Enter restores
# the window. Keys are worked off in order, so once a later key shows its effect, an earlier one
# that would have opened something has had its chance to.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

title="CONVERSIONS BY KESTRANE  v. 1.11"
# The input box's text: row 16, columns 15 to 28. The icons stand on the bottom rows.
input_is() { wait_for_field 16 15 14 "$1"; }
wait_for "$title"

minimise_active_window() {
  raw $'\e-'
  wait_for "Next Window"
  literal n
  wait_gone "Next Window"
}

# open_key: raw bytes that open the window; row2: its title on row 2; icon: its icon's label.
check_reopened_icon() {
  local open_key=$1 row2=$2 icon=$3
  raw "$open_key"
  wait_for_row 2 "$row2"
  minimise_active_window
  wait_gone_from_row 2 "$row2"
  wait_for_row 23 "$icon"
  # The focus in the main window's input box, where digits would go.
  click_at 16 20
  literal 5
  input_is 5
  keys BSpace
  input_is ""
  raw "$open_key"
  # Typed to the active icon: digits, Alt+C (calculator), Alt+X (exit question).
  literal 12
  raw $'\ec'
  raw $'\ex'
  keys Enter
  wait_for_row 2 "$row2"
  wait_gone_from_row 23 "$icon"
  not_on_screen "Are you sure?" || fail "Alt+X on the icon asked to exit"
  keys C-F4
  wait_gone_from_row 2 "$row2"
  wait_for "$title"
  not_on_row 2 "Calculator" || fail "Alt+C on the icon showed the calculator"
  input_is ""
}

check_reopened_icon $'\ea' "About Conversions by Kestrane" "About Conv"
check_reopened_icon $'\eOP' "Keyboard Help" "Keyboard H"

# The main window has the keyboard back.
raw $'\ec'
wait_for_row 2 "Calculator"
raw $'\ex'
wait_gone_from_row 2 "Calculator"

exit_with_yes
echo "minimised_window: ok"
