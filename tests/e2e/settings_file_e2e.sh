#!/usr/bin/env bash
# The control panel keeps the scheme in kestconv.ini in the program's current directory: OK with
# the initial scheme writes the 99-byte file; a changed shadow and wallpaper are written at OK and
# in force at the next start; closing with changes asks whether to save them; Cancel writes
# nothing; a file that cannot be written, or only beyond the file size limit, is reported.
source "$(dirname "$0")/e2e_lib.sh"
title="CONVERSIONS BY KESTRANE  v. 1.11"
ini="$E2E_DIR/kestconv.ini"
start_program "$1"
wait_for "$title"

# The panel stands at row 4, column 10: its caption is on row 4, its check boxes on rows 18
# (three-dimensional look) and 19 (shadow) at column 12, the wallpaper box on row 18 at
# column 48. Alt+S is the main window's Screen button; inside the panel it is the shadow's
# check box.
raw $'\es'
wait_for_row 4 "Control Panel"
wait_for_text_at 19 12 "[X] Window Shadow"
wait_for_text_at 18 12 "[X] Three Dimensional"
wait_for_text_at 18 37 "Wallpaper: Default"

# One number line as the file holds it: a sign character (blank or "-"), the digits, a blank,
# CR LF.
number_line() {
  if [ "$1" -lt 0 ]; then printf -- '-%d \r\n' "$((-$1))"; else printf ' %d \r\n' "$1"; fi
}
# The 18 screen elements of the initial scheme, with the given shadow (element 3) and pattern
# character (element 7), then the wallpaper index.
settings_bytes() {
  local shadow=$1 pattern=$2 wallpaper=$3 v
  for v in 15 7 0 "$shadow" 0 0 7 "$pattern" 8 7 0 0 7 7 0 -1 0 15 "$wallpaper"; do
    number_line "$v"
  done
}
file_matches() { [ -f "$ini" ] && cmp -s "$1" "$ini"; }
expect_file() {
  eventually file_matches "$1" || {
    echo "--- expected ---" >&2
    od -c "$1" >&2
    echo "--- kestconv.ini ---" >&2
    od -c "$ini" >&2 2>/dev/null || echo "(missing)" >&2
    fail "kestconv.ini is not as expected"
  }
}
panel_closed() { eventually not_on_row 4 "Control Panel" || fail "the control panel stayed open"; }

settings_bytes -1 176 0 > "$E2E_DIR/initial.expected"
[ "$(wc -c < "$E2E_DIR/initial.expected")" -eq 99 ] || fail "the expected initial file is not 99 bytes"
[ ! -e "$ini" ] || fail "kestconv.ini exists before OK"
# Enter presses OK, the panel's default button.
keys Enter
panel_closed
expect_file "$E2E_DIR/initial.expected"

# Shadow off and wallpaper "Shading 1" (character 177): the desktop changes at once.
raw $'\es'
wait_for_row 4 "Control Panel"
raw $'\es'
wait_for_text_at 19 12 "[ ] Window Shadow"
raw $'\ew'
keys Down
wait_for_text_at 18 48 "Shading 1"
wait_for_text_at 0 0 "▒▒▒▒▒▒▒▒▒▒"
raw $'\eo'
panel_closed
settings_bytes 0 177 1 > "$E2E_DIR/changed.expected"
expect_file "$E2E_DIR/changed.expected"
exit_with_yes

# The next start shows the saved scheme from the outset, and the panel reads it back.
restart_program
wait_for "$title"
shading_row=$(printf '▒%.0s' {1..80})
wait_for_text_at 0 0 "$shading_row"
wait_for_text_at 24 0 "$shading_row"
raw $'\es'
wait_for_row 4 "Control Panel"
wait_for_text_at 19 12 "[ ] Window Shadow"
wait_for_text_at 18 48 "Shading 1"

# Cancel drops a change and writes nothing.
raw $'\es'
wait_for_text_at 19 12 "[X] Window Shadow"
raw $'\ec'
panel_closed
expect_file "$E2E_DIR/changed.expected"

# Closing the panel (Ctrl+F4) with a change pending asks; Yes saves it.
raw $'\es'
wait_for_row 4 "Control Panel"
wait_for_text_at 19 12 "[ ] Window Shadow"
raw $'\es'
wait_for_text_at 19 12 "[X] Window Shadow"
keys C-F4
wait_for "Save current settings in kestconv.ini file?"
literal y
panel_closed
settings_bytes -1 177 1 > "$E2E_DIR/saved.expected"
expect_file "$E2E_DIR/saved.expected"

exit_with_yes

# A kestconv.ini that cannot be written (here a directory of that name): at OK the message,
# then, with a change still pending, the close question; No closes the panel. (The message box
# wraps its text after "current".)
rm -f "$ini"
mkdir "$ini"
restart_program
wait_for "$title"
raw $'\es'
wait_for_row 4 "Control Panel"
wait_for_text_at 19 12 "[X] Window Shadow"
raw $'\es'
wait_for_text_at 19 12 "[ ] Window Shadow"
raw $'\eo'
wait_for "Error writing to kestconv.ini file. Cannot save current"
keys Enter
wait_gone "Error writing to kestconv.ini file."
wait_for "Save current settings in kestconv.ini file?"
literal n
panel_closed
[ -d "$ini" ] || fail "kestconv.ini is no longer the directory"
exit_with_yes

# With the file size limit at 0 the save's write-out fails: SIGXFSZ is ignored, so the message
# comes and the program goes on, the old file stays as it was and no temporary file is left.
rmdir "$ini"
settings_bytes 0 177 1 > "$ini"
cp "$ini" "$E2E_DIR/limited.before"
E2E_LIMITS="ulimit -f 0 &&"
restart_program
E2E_LIMITS=""
wait_for "$title"
raw $'\es'
wait_for_row 4 "Control Panel"
keys Enter
wait_for "Error writing to kestconv.ini file. Cannot save current"
keys Enter
wait_gone "Error writing to kestconv.ini file."
panel_closed
program_alive || fail "the program ended at the save beyond the file size limit"
cmp -s "$ini" "$E2E_DIR/limited.before" || fail "kestconv.ini changed at the failed save"
if ls "$E2E_DIR" | grep -q '^kestconv\.ini\.tmp-'; then fail "a temporary file was left"; fi
exit_with_yes
echo "settings_file: ok"
