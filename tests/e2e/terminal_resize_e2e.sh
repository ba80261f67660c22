#!/usr/bin/env bash
# Terminal sizes: below 80 x 25 the program shows only a request for a larger window; back at
# 80 x 25 the screen returns as it was; a larger terminal shows the 80 x 25 screen centred, and
# mouse reports are taken relative to it; a storm of resizes while typing loses no key and
# leaves the screen as it was.
source "$(dirname "$0")/e2e_lib.sh"
start_program "$1"

title="CONVERSIONS BY KESTRANE  v. 1.11"
notice="Please enlarge the window to 80 x 25"
wait_for "$title"
# The title text starts at column 24 of the 80 x 25 screen (window at column 9).
wait_for_text_at 3 24 "$title"
# The help window is open across the resizes, to show that every window comes back.
raw $'\eh'
wait_for_row 2 "Keyboard Help"

# Every non-blank line of the screen, without the blanks around it.
filled_lines() { screen_text | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^$' || true; }
only_notice() { [ "$(filled_lines)" = "$notice" ]; }

resize_terminal 70 20
eventually only_notice || fail "at 70 x 20 the screen is not the notice alone"
# One dimension too small is enough for the notice.
resize_terminal 100 24
eventually only_notice || fail "at 100 x 24 the screen is not the notice alone"

resize_terminal 80 25
wait_for_row 2 "Keyboard Help"
raw $'\eo'
wait_gone "Keyboard Help"
wait_for_text_at 3 24 "$title"
not_on_screen "$notice" || fail "the notice stayed on the screen"

# At 100 x 30 the screen is moved down by (30 - 25) / 2 = 2 rows and right by (100 - 80) / 2 = 10
# columns; the margins around it are blank.
resize_terminal 100 30
wait_for_text_at 5 34 "$title"
margins_blank() {
  local row line
  for row in 0 1 27 28 29; do [ -z "$(row_text "$row" | tr -d ' ')" ] || return 1; done
  for row in $(seq 2 26); do
    line=$(row_text "$row")
    [ -z "$(printf '%s' "${line:0:10}${line:90:10}" | tr -d ' ')" ] || return 1
  done
}
eventually margins_blank || fail "something drawn outside the centred 80 x 25 screen"

# A double click on the list's second line (row 7, column 13 of the screen; row 9, column 23 of
# this terminal) takes "calories - B.T.U.'s": the captions land on row 18 + 2, columns 11 + 10
# and 49 + 10.
double_click_at 9 23
wait_for_field 20 21 22 "calories"
wait_for_field 20 59 22 "B.T.U.'s"

resize_terminal 80 25
wait_for_text_at 3 24 "$title"
wait_for_field 18 11 22 "calories"

# A storm of resizes while typing into the input box (row 16): every key arrives, and once the
# typing is undone the screen is the one before the storm. Only sizes that show the screen are
# used while keys are sent, as keys typed at a too-small size are not taken.
click_at 16 14
sleep 0.3
before=$(screen_text)
sizes=("81 25" "100 30" "80 26" "120 40" "90 27" "80 25")
storm() {
  local key=$1 times=$2 i
  for ((i = 0; i < times; i++)); do
    # shellcheck disable=SC2086
    resize_terminal ${sizes[i % ${#sizes[@]}]}
    keys "$key"
    # shellcheck disable=SC2086
    resize_terminal ${sizes[(i + 3) % ${#sizes[@]}]}
  done
}
storm 7 40
resize_terminal 70 20
eventually only_notice || fail "at 70 x 20 the screen is not the notice alone"
resize_terminal 80 25
wait_for_row 16 "7777777777"
storm BSpace 40
# tmux passes quick resizes on to the pane's terminal in batches, a quarter second apart, and a
# batch that ends at the size it started from is sent as the size before the last one first (81
# x 25 here), the last one only with the next batch. So 80 x 25 seen on the terminal right after
# the storm may be the size before the batch still to come. A size that no storm used, seen on
# the terminal, is the last of its batch, with nothing queued behind it; the one resize after it
# is then sent alone, as it is.
tty_size_is() { [ "$(stty -F "$(pane_flag pane_tty)" size)" = "$1" ]; }
resize_terminal 82 26
eventually tty_size_is "26 82" || fail "the terminal did not come to 82 x 26"
resize_terminal 80 25
eventually tty_size_is "25 80" || fail "the terminal did not come back to 80 x 25"
same_as_before() { [ "$(screen_text)" = "$before" ]; }
eventually same_as_before || {
  diff <(printf '%s\n' "$before") <(screen_text) >&2 || true
  fail "after the storm of resizes the screen is not the one before it"
}
exit_with_yes
echo "terminal_resize: ok"
