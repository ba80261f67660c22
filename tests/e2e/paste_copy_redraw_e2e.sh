#!/usr/bin/env bash
# The terminal habits in a real terminal: a bracketed paste into the input box (its line end
# does not press Convert, even when the paste is held up on its way), Ctrl+Insert copying the
# result to the clipboard (tmux takes OSC 52 into a paste buffer), and Ctrl+L wiping what
# another process wrote over the screen.
command -v tmux >/dev/null || { echo "SKIPPED: tmux is missing"; exit 77; }
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"
tmx set-option -s set-clipboard on

wait_for "CONVERSIONS BY KESTRANE  v. 1.11"
keys Home
for _ in $(seq 1 29); do keys Down; done
keys Space
wait_for_field 18 49 22 "miles"

# tmux sends the paste markers only when the program asked for bracketed paste; unmarked,
# the CR would be Enter and convert.
tmx set-buffer -b typed -- $'12.5 km\r'
tmx paste-buffer -p -b typed -t e2e
wait_for_field 16 15 14 "12.5"
# Keys are worked off in order: once the Backspace typed after the paste shows, the paste's line
# end has had its chance to convert.
keys BSpace
wait_for_field 16 15 14 "12."
field_is 16 52 14 "" || fail "the pasted line end converted: $(field_text 16 52 14)"
literal 5
wait_for_field 16 15 14 "12.5"
# A paste held up on its way for longer than a second: its rest is pasted too, and its line end
# does not convert (the Backspace typed after it shows once the line end has had its chance).
raw $'\e[200~3'
wait_for_field 16 15 14 "12.53"
sleep 1.5
raw $'4\r\e[201~'
wait_for_field 16 15 14 "12.534"
keys BSpace
wait_for_field 16 15 14 "12.53"
field_is 16 52 14 "" || fail "the line end of a slow paste converted: $(field_text 16 52 14)"
# A start marker inside a paste adds nothing of its own.
raw $'\e[200~5\e[200~6\e[201~'
wait_for_field 16 15 14 "12.5356"
for _ in 1 2 3; do keys BSpace; done
wait_for_field 16 15 14 "12.5"
keys Enter
wait_for_field 16 52 14 "7.767"

keys C-IC
copied=""
for _ in $(seq 1 100); do
  copied=$(tmx show-buffer 2>/dev/null || true)
  [ "$copied" = "7.767 miles" ] && break
  sleep 0.1
done
[ "$copied" = "7.767 miles" ] || fail "the clipboard holds '$copied', not '7.767 miles'"

# Stray output over the screen stays until Ctrl+L redraws everything, even when it left the
# scrolling region narrowed and insert mode on (which would push aside what is drawn after it).
before=$(screen_text)
same_as_before_ctrl_l() { [ "$(screen_text)" = "$before" ]; }
printf '\e[5;20H\e[7mSTRAY OUTPUT\e[0m\n\e[3;12r\e[4h' >"$(pane_flag pane_tty)"
wait_for "STRAY OUTPUT"
keys C-l
wait_gone "STRAY OUTPUT"
[ "$(screen_text)" = "$before" ] || fail "the screen after Ctrl+L differs from the one before"
literal 0
wait_for_field 16 15 14 "12.50"
keys BSpace
eventually same_as_before_ctrl_l || fail "a key typed after Ctrl+L left the screen changed"

# A terminal too small for the screen shows only its notice; Ctrl+L wipes stray output there too.
notice="Please enlarge the window to 80 x 25"
resize_terminal 70 20
wait_for "$notice"
printf '\e[1;1HSTRAY OUTPUT' >"$(pane_flag pane_tty)"
wait_for "STRAY OUTPUT"
keys C-l
wait_gone "STRAY OUTPUT"
on_screen "$notice" || fail "Ctrl+L at the small size lost the notice"
resize_terminal 80 25
eventually same_as_before_ctrl_l || fail "back at 80 x 25 the screen is not the one before"

exit_with_yes
echo "paste_copy_redraw: ok"
