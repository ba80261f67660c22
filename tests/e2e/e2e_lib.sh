# Shared helpers of the end-to-end tests: the program runs in its own tmux server at 80 x 25.
# Usage: source e2e_lib.sh; start_program <binary> [env assignments...]

set -euo pipefail

E2E_SOCKET="kestconv-e2e-$$"
E2E_DIR=$(mktemp -d)
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

tmx() { tmux -L "$E2E_SOCKET" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmx capture-pane -p -t e2e >&2 2>/dev/null || true
  exit 1
}

# Starts the binary in a fresh 80 x 25 pane; its exit status lands in $E2E_DIR/status.
start_program() {
  local binary=$1
  shift
  local env_args="$*"
  tmx -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "cd '$E2E_DIR' && stty -a > stty.before && env TERM=tmux-256color LANG=C.UTF-8 $env_args '$binary'; echo \$? > status; stty -a > stty.after; sleep 600"
  tmx set-option -t e2e status off >/dev/null
}

screen_text() { tmx capture-pane -p -t e2e; }

# Waits up to 10 s for the text to appear on the screen.
wait_for() {
  local text=$1
  for _ in $(seq 1 100); do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for: $text"
}

# Waits up to 10 s for the text to appear on one screen row (0-based).
wait_for_row() {
  local row=$1 text=$2
  for _ in $(seq 1 100); do
    if screen_text | sed -n "$((row + 1))p" | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for '$text' on row $row"
}

wait_for_exit() {
  for _ in $(seq 1 100); do
    [ -s "$E2E_DIR/status" ] && return 0
    sleep 0.1
  done
  fail "the program did not exit"
}

# Named keys as tmux knows them (Enter, Tab, Down, ...) or literal text.
keys() { tmx send-keys -t e2e "$@"; }
literal() { tmx send-keys -t e2e -l -- "$1"; }
# Raw bytes, e.g. a mouse report: raw $'\e[<0;12;7M'
raw() {
  local hex
  hex=$(printf '%s' "$1" | od -An -tx1 | tr -s ' \n' ' ')
  # shellcheck disable=SC2086
  tmx send-keys -t e2e -H $hex
}

pane_flag() { tmx display-message -p -t e2e "#{$1}"; }

# After the program ended: the status, the alternate screen left, mouse reporting off, the
# cursor shown and the line settings as before.
expect_clean_exit() {
  local expected_status=$1
  wait_for_exit
  local status
  status=$(cat "$E2E_DIR/status")
  [ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"
  [ "$(pane_flag alternate_on)" = 0 ] || fail "still on the alternate screen"
  [ "$(pane_flag mouse_any_flag)" = 0 ] || fail "mouse reporting still on"
  [ "$(pane_flag mouse_sgr_flag)" = 0 ] || fail "SGR mouse mode still on"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "cursor still hidden"
  for _ in $(seq 1 50); do [ -s "$E2E_DIR/stty.after" ] && break; sleep 0.1; done
  diff -q "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" >/dev/null || fail "stty settings changed"
}
