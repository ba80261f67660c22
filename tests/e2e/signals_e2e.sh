#!/usr/bin/env bash
# Signals while the program runs: SIGTERM, a Ctrl+C or Ctrl+\ typed at the terminal, SIGHUP and
# every other signal that would end a process end it with the terminal restored and the death
# by that signal reported (128 + its number); the same keys pasted end nothing; SIGPIPE and
# SIGXFSZ are ignored; a stop (SIGTSTP or Ctrl+Z) that nobody can continue does not hide the
# screen. (A stop under a job-control shell, which gives
# the terminal back until SIGCONT, is tested through a pseudo-terminal: PosixTerminalExit.)
source "$(dirname "$0")/e2e_lib.sh"
title="CONVERSIONS BY KESTRANE  v. 1.11"
start_program "$1"
wait_for "$title"

kill -TERM "$(program_pid)"
expect_clean_exit 143

# Ctrl+C typed ends the program as SIGINT does, also while another window is open; Ctrl+\ as
# SIGQUIT does (no core file here).
restart_program
wait_for "$title"
raw $'\ec'
wait_for_row 2 "Calculator"
raw $'\x03'
expect_clean_exit 130

E2E_LIMITS="ulimit -c 0 &&"
restart_program
wait_for "$title"
raw $'\x1c'
expect_clean_exit 131
E2E_LIMITS=""

# A Ctrl+C inside a paste is pasted text, dropped as every control character of a paste is: the
# program goes on and the shell runs nothing of the rest.
restart_program
wait_for "$title"
keys Home
for _ in $(seq 1 29); do keys Down; done
keys Space
wait_for_field 18 49 22 "miles"
tmx set-buffer -b hostile -- $'12\x03touch stolen\n'
tmx paste-buffer -p -b hostile -t e2e
wait_for_field 16 15 14 "12"
sleep 0.3
program_alive || fail "a pasted Ctrl+C ended the program"
[ ! -e "$E2E_DIR/stolen" ] || fail "the shell ran the rest of the paste"
field_is 16 52 14 "" || fail "the pasted line end converted: $(field_text 16 52 14)"
exit_with_yes

restart_program
wait_for "$title"
raw $'\eh'
wait_for_row 2 "Keyboard Help"
# The pane's command runs the program in a process group that no shell controls: the kernel
# discards the stop, so the program takes the screen back at once instead of running on unseen.
kill -TSTP "$(program_pid)"
sleep 0.3
program_alive || fail "the program ended at SIGTSTP"
alternate_on() { [ "$(pane_flag alternate_on)" = 1 ]; }
eventually alternate_on || fail "the alternate screen did not come back after the discarded stop"
wait_for_row 2 "Keyboard Help"
[ "$(pane_flag mouse_sgr_flag)" = 1 ] || fail "SGR mouse reports not asked for again"
# Typed, Ctrl+Z takes the same way.
raw $'\x1a'
sleep 0.3
program_alive || fail "the program ended at Ctrl+Z"
eventually alternate_on || fail "the alternate screen did not come back after Ctrl+Z"
wait_for_row 2 "Keyboard Help"
# The program reads keys again: OK closes the help window.
raw $'\eo'
wait_gone "Keyboard Help"
wait_for "$title"

# SIGHUP while the exit question's message box waits for an answer.
raw $'\ex'
wait_for "Are you sure?"
kill -HUP "$(program_pid)"
expect_clean_exit 129

# Every other signal whose default action ends a process, the real-time ones included, takes
# the same way out: the terminal restored, then the death by that signal (no core files here).
real_time=()
for ((n = $(kill -l RTMIN); n <= $(kill -l RTMAX); n++)); do real_time+=("$n"); done
E2E_LIMITS="ulimit -c 0 &&"
for sig in QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 ALRM STKFLT XCPU VTALRM PROF IO PWR SYS \
  "${real_time[@]}"; do
  number=$sig
  [[ $sig =~ ^[0-9]+$ ]] || number=$(kill -l "$sig")
  restart_program
  wait_for "$title"
  kill -s "$sig" "$(program_pid)" 2>/dev/null || kill -"$number" "$(program_pid)"
  E2E_FAIL_NOTE="at signal $sig ($number)"
  expect_clean_exit $((128 + number))
done
E2E_LIMITS=""
E2E_FAIL_NOTE=""

# SIGPIPE and SIGXFSZ are ignored: the program goes on with its screen as it was.
restart_program
wait_for "$title"
raw $'\ec'
wait_for_row 2 "Calculator"
before=$(screen_text)
kill -PIPE "$(program_pid)"
kill -XFSZ "$(program_pid)"
sleep 0.3
program_alive || fail "the program ended at SIGPIPE or SIGXFSZ"
[ "$(screen_text)" = "$before" ] || fail "the screen changed at SIGPIPE or SIGXFSZ"
[ "$(pane_flag alternate_on)" = 1 ] || fail "the alternate screen was left at SIGPIPE or SIGXFSZ"
raw $'\ex'
wait_gone_from_row 2 "Calculator"
exit_with_yes
echo "signals: ok"
