#!/usr/bin/env bash
# The help window's three pages paged with More (Alt+M) and Back (Alt+B) and closed with OK
# (Alt+O); the about window and the disclaimer opened from it, closed one by one and together.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

# The help window's title bar is row 2; its page's first line is row 4, its 14th row 17; its
# buttons are on row 21.
title="CONVERSIONS BY KESTRANE  v. 1.11"
wait_for "$title"

raw $'\eh'
wait_for_row 2 "Keyboard Help"
wait_for_row 4 "Tab & Shift + Tab to move between Units"
# All 14 lines stay in view: the line break after the last one does not scroll the box.
wait_for_row 17 "on Help, Screen, About & Calculator."
wait_for_row 21 "More"

raw $'\em'
wait_for_row 2 "Mouse Help"
wait_for_row 4 "Click Mouse on appropriate button to"
wait_for_row 15 "Click on Window Control Box to activate."
wait_for_row 17 "Click on up/down arrow keys to size."

raw $'\em'
wait_for_row 2 "Miscellaneous Help"
wait_for_row 4 "Alt + C or click to show the calculator."
wait_for_row 21 "End"
wait_gone_from_row 21 "More"
wait_gone "Click Mouse on appropriate button to"

# Back, Back returns to the Keyboard page with More captioned "More" again.
raw $'\eb'
wait_for_row 2 "Mouse Help"
wait_for_row 21 "More"
raw $'\eb'
wait_for_row 2 "Keyboard Help"
wait_for_row 4 "Tab & Shift + Tab to move between Units"

raw $'\eo'
wait_gone_from_row 2 "Keyboard Help"
wait_for "$title"

# Reopened, the help window starts afresh on the Keyboard page.
raw $'\eh'
wait_for_row 2 "Keyboard Help"
raw $'\eo'
wait_gone_from_row 2 "Keyboard Help"

# The about window; the disclaimer over it, whose title bar is the screen's top row.
raw $'\ea'
wait_for_row 2 "About Conversions by Kestrane"
wait_for "Conversions by Kestrane is licensed free"
raw $'\ed'
wait_for_row 0 "Disclaimer"
wait_for "IN NO EVENT SHALL KESTRANE BE LIABLE FOR"
# Closing the disclaimer through its control box leaves the about window open.
keys C-F4
wait_gone_from_row 0 "Disclaimer"
wait_for_row 2 "About Conversions by Kestrane"
# The disclaimer's OK closes both windows.
raw $'\ed'
wait_for_row 0 "Disclaimer"
raw $'\eo'
wait_gone_from_row 0 "Disclaimer"
wait_gone "About Conversions by Kestrane"
wait_for "$title"

# Enter presses the about window's default button, OK.
raw $'\ea'
wait_for_row 2 "About Conversions by Kestrane"
keys Enter
wait_gone "About Conversions by Kestrane"
wait_for "$title"

exit_with_yes
echo "help_and_about: ok"
