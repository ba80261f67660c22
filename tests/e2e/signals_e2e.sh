#!/usr/bin/env bash
# Signals while the program runs: SIGTERM, a Ctrl+C typed at the terminal and SIGHUP end it with
# the terminal restored and the death by that signal reported (128 + its number); a stop
# (SIGTSTP) gives the terminal back while stopped and SIGCONT brings the screen back.
source "$(dirname "$0")/e2e_lib.sh"
title="CONVERSIONS BY KESTRANE  v. 1.11"
start_program "$1"
wait_for "$title"

kill -TERM "$(program_pid)"
expect_clean_exit 143

# Ctrl+C reaches the program as SIGINT through the line settings (their ISIG stays on), also
# while another window is open.
restart_program
wait_for "$title"
raw $'\ec'
wait_for_row 2 "Calculator"
raw $'\x03'
expect_clean_exit 130

restart_program
wait_for "$title"
raw $'\eh'
wait_for_row 2 "Keyboard Help"
kill -TSTP "$(program_pid)"
alternate_off() { [ "$(pane_flag alternate_on)" = 0 ]; }
eventually alternate_off || fail "the alternate screen stayed on while stopped"
expect_terminal_restored
stty -a -F "$(pane_flag pane_tty)" | diff -q "$E2E_DIR/stty.before" - >/dev/null ||
  fail "the line settings were not given back while stopped"
program_alive || fail "the program ended at SIGTSTP"
kill -CONT "$(program_pid)"
alternate_on() { [ "$(pane_flag alternate_on)" = 1 ]; }
eventually alternate_on || fail "the alternate screen did not come back after SIGCONT"
wait_for_row 2 "Keyboard Help"
[ "$(pane_flag mouse_sgr_flag)" = 1 ] || fail "SGR mouse reports not asked for again"
# The program reads keys again: OK closes the help window.
raw $'\eo'
wait_gone "Keyboard Help"
wait_for "$title"

# SIGHUP while the exit question's message box waits for an answer.
raw $'\ex'
wait_for "Are you sure?"
kill -HUP "$(program_pid)"
expect_clean_exit 129
echo "signals: ok"
