# shellcheck shell=bash
# Shared helpers of the end-to-end tests: the program runs in its own tmux server at 80 x 25.
# Usage: source e2e_lib.sh; start_program <binary> [env assignments...]
# Screen rows and columns are counted from 0, as the program counts them.

set -euo pipefail
# Column slices of screen rows count characters, not bytes (the desktop pattern is multi-byte).
export LC_ALL=C.UTF-8

E2E_SOCKET="kestconv-e2e-$$"
E2E_DIR=$(mktemp -d)
E2E_BINARY=""
E2E_ENV=""
# Shell commands run just before the program starts, ending in "&&", e.g. "ulimit -f 0 &&".
E2E_LIMITS=""
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

tmx() { tmux -L "$E2E_SOCKET" "$@"; }

# Set by a test to tell how to reproduce a failure (e.g. where its random input was kept).
E2E_FAIL_NOTE=""

fail() {
  echo "FAIL: $*" >&2
  [ -z "$E2E_FAIL_NOTE" ] || echo "$E2E_FAIL_NOTE" >&2
  if [ -s "$E2E_DIR/stderr" ]; then
    echo "--- the program's stderr ---" >&2
    cat "$E2E_DIR/stderr" >&2
  fi
  echo "--- screen ---" >&2
  tmx capture-pane -p -t e2e >&2 2>/dev/null || true
  exit 1
}

# Ends the test as skipped with the reason on the output: 77 is the tests' SKIP_RETURN_CODE, so
# that CTest shows it as skipped rather than passed.
skip() {
  echo "SKIPPED: $*"
  exit 77
}

# The pane's command: line settings before and after, the program's pid (sh execs the binary,
# so the pid is the program's own) and its exit status as the shell reports it (128 + signal
# for a death by signal); what it writes to stderr (sanitizer reports among it) goes to a file.
# The pane stays open afterwards so that its modes can be read. The
# pane's shell outlives a Ctrl+C or Ctrl+\ typed to the program: it catches SIGINT and SIGQUIT
# (a caught signal is back to its default in the program).
program_command() {
  printf '%s' "trap : INT QUIT; cd '$E2E_DIR' && rm -f status pid stderr stty.after && stty -a > stty.before && " \
    "env TERM=tmux-256color LANG=C.UTF-8 $E2E_ENV sh -c 'echo \$\$ > pid && $E2E_LIMITS exec \"\$0\" 2> stderr' " \
    "'$E2E_BINARY'; echo \$? > status; stty -a > stty.after; sleep 600"
}

# Starts the binary in a fresh 80 x 25 pane, in the test's own directory $E2E_DIR.
start_program() {
  E2E_BINARY=$1
  shift
  E2E_ENV="$*"
  # The pane's command runs under sh whatever the caller's login shell.
  SHELL=/bin/sh tmx -f /dev/null new-session -d -s e2e -x 80 -y 25 "$(program_command)"
  tmx set-option -t e2e status off >/dev/null
  wait_for_pid
}

# Runs the program once more in the same pane and directory, after the previous run ended.
restart_program() {
  rm -f "$E2E_DIR/status" "$E2E_DIR/pid" "$E2E_DIR/stderr" "$E2E_DIR/stty.after"
  tmx respawn-pane -k -t e2e "$(program_command)"
  wait_for_pid
}

# Waits up to ten seconds for the program to write a file of E2E_DIR; fails with the message
# after that.
wait_for_file() {
  for _ in $(seq 1 100); do
    [ -s "$E2E_DIR/$1" ] && return 0
    sleep 0.1
  done
  fail "$2"
}

wait_for_pid() { wait_for_file pid "the program did not start"; }

program_pid() { cat "$E2E_DIR/pid"; }
program_alive() { kill -0 "$(program_pid)" 2>/dev/null && [ ! -s "$E2E_DIR/status" ]; }

screen_text() { tmx capture-pane -p -t e2e; }
# One screen row; with a column and a width only that part of it.
row_text() {
  local row=$1 line
  line=$(screen_text | sed -n "$((row + 1))p")
  if [ $# -ge 3 ]; then printf '%s\n' "${line:$2:$3}"; else printf '%s\n' "$line"; fi
}

# Polls a condition (a command and its arguments) for up to 10 s.
eventually() {
  for _ in $(seq 1 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}

on_screen() { screen_text | grep -qF -- "$1"; }
not_on_screen() { ! on_screen "$1"; }
on_row() { row_text "$1" | grep -qF -- "$2"; }
not_on_row() { ! on_row "$1" "$2"; }
# The exact text at a row and column, e.g. a readout or a caption.
text_at() { [ "$(row_text "$1" "$2" "${#3}")" = "$3" ]; }
# The text of a field (row, column, width) without the blanks around it.
field_text() {
  local text
  text=$(row_text "$1" "$2" "$3")
  text="${text#"${text%%[! ]*}"}"
  printf '%s\n' "${text%"${text##*[! ]}"}"
}
field_is() { [ "$(field_text "$1" "$2" "$3")" = "$4" ]; }

wait_for() { eventually on_screen "$1" || fail "timed out waiting for: $1"; }
wait_gone() { eventually not_on_screen "$1" || fail "still on the screen after 10 s: $1"; }
wait_for_row() { eventually on_row "$1" "$2" || fail "timed out waiting for '$2' on row $1"; }
wait_gone_from_row() {
  eventually not_on_row "$1" "$2" || fail "still on row $1 after 10 s: $2"
}
wait_for_field() {
  eventually field_is "$@" || fail "timed out waiting for '$4' alone in row $1, columns $2+$3"
}
wait_for_text_at() {
  eventually text_at "$1" "$2" "$3" || fail "timed out waiting for '$3' at row $1, column $2"
}

# Named keys as tmux knows them (Enter, Tab, Down, M-x, ...) or literal text.
keys() { tmx send-keys -t e2e "$@"; }
literal() { tmx send-keys -t e2e -l -- "$1"; }
# Raw bytes, e.g. a mouse report: raw $'\e[<0;12;7M'
raw() {
  local hex
  hex=$(printf '%s' "$1" | od -An -tx1 | tr -s ' \n' ' ')
  # shellcheck disable=SC2086
  tmx send-keys -t e2e -H $hex
}
# A press and release of the left button at a screen cell, in the SGR mouse form (1-based).
click_at() {
  local row=$(($1 + 1)) col=$(($2 + 1))
  raw $'\e'"[<0;${col};${row}M"$'\e'"[<0;${col};${row}m"
}
# Two clicks in one write, so that they arrive together: as two writes, a loaded machine may
# put more than the double-click time between them.
double_click_at() {
  local row=$(($1 + 1)) col=$(($2 + 1)) click
  click=$'\e'"[<0;${col};${row}M"$'\e'"[<0;${col};${row}m"
  raw "$click$click"
}

resize_terminal() { tmx resize-window -t e2e -x "$1" -y "$2"; }

pane_flag() { tmx display-message -p -t e2e "#{$1}"; }

wait_for_exit() { wait_for_file status "the program did not exit"; }

# The terminal as the program found it: the alternate screen left, mouse reporting off, the
# cursor shown and the line settings as before.
expect_terminal_restored() {
  [ "$(pane_flag alternate_on)" = 0 ] || fail "still on the alternate screen"
  [ "$(pane_flag mouse_any_flag)" = 0 ] || fail "mouse reporting still on"
  [ "$(pane_flag mouse_sgr_flag)" = 0 ] || fail "SGR mouse mode still on"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "cursor still hidden"
}

# After the program ended: the exit status, nothing on stderr and the terminal restored.
expect_clean_exit() {
  local expected_status=$1
  wait_for_exit
  local status
  status=$(cat "$E2E_DIR/status")
  [ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"
  [ ! -s "$E2E_DIR/stderr" ] || fail "the program wrote to stderr"
  expect_terminal_restored
  for _ in $(seq 1 50); do [ -s "$E2E_DIR/stty.after" ] && break; sleep 0.1; done
  diff <(line_settings "$E2E_DIR/stty.before") <(line_settings "$E2E_DIR/stty.after") >&2 ||
    fail "stty settings changed"
}

# An `stty -a` listing without the window size. The program must put the line settings back;
# the size is the terminal's own, and after a resize it may still be on its way to the pane.
line_settings() { sed -E 's/ *rows [0-9]+; columns [0-9]+;//' "$1"; }

# Alt+X and Yes from the main window; the program ends with status 0.
exit_with_yes() {
  raw $'\ex'
  wait_for "Are you sure?"
  literal y
  expect_clean_exit 0
}
