#!/usr/bin/env bash
# Random bytes typed at the program: it must neither crash nor hang, still answer the keyboard
# afterwards, and leave the terminal as it found it.
# To replay a failure: KESTCONV_E2E_INPUT=<saved hex file> bash random_input_e2e.sh <binary>
source "$(dirname "$0")/e2e_lib.sh"
title="CONVERSIONS BY KESTRANE  v. 1.11"
start_program "$1"
wait_for "$title"

# 6000 random bytes as hex, less those that end the program by design: Ctrl+C, Ctrl+Z and
# Ctrl+\ (signals through the line settings) and ESC followed by x, X or Ctrl+X (Alt+X, also
# taken with Ctrl held, opens the exit question, which a random "y" or Enter would answer).
random_hex() {
  local previous="" byte
  for byte in $(head -c 6000 /dev/urandom | od -An -v -tx1); do
    case $byte in 03 | 1a | 1c) continue ;; esac
    if [ "$previous" = 1b ]; then case $byte in 78 | 58 | 18) continue ;; esac; fi
    printf '%s\n' "$byte"
    previous=$byte
  done
}
input="$E2E_DIR/input.hex"
if [ -n "${KESTCONV_E2E_INPUT:-}" ]; then
  cp "$KESTCONV_E2E_INPUT" "$input"
else
  random_hex > "$input"
fi
kept="${TMPDIR:-/tmp}/kestconv-random-input-$$.hex"
E2E_FAIL_NOTE="random input kept in $kept; replay with KESTCONV_E2E_INPUT=$kept"
trap 'cp "$input" "$kept" 2>/dev/null || true; tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR"' EXIT

# Sent in chunks of 100 bytes, each one write to the terminal.
mapfile -t bytes < "$input"
for ((i = 0; i < ${#bytes[@]}; i += 100)); do
  tmx send-keys -t e2e -H "${bytes[@]:i:100}"
  program_alive || fail "the program ended during the random input, status $(cat "$E2E_DIR/status" 2>/dev/null)"
done

# The input may have opened windows, menus or message boxes. Each round tries the exit question
# (Alt+X; in the calculator it only hides the calculator) and otherwise closes what is in front.
question_shown() { on_screen "Are you sure?"; }
for _ in $(seq 1 10); do
  program_alive || fail "the program ended after the random input, status $(cat "$E2E_DIR/status" 2>/dev/null)"
  raw $'\ex'
  for _ in $(seq 1 15); do question_shown && break; sleep 0.1; done
  if question_shown; then
    literal y
    expect_clean_exit 0
    rm -f "$input"
    echo "random_input: ok"
    exit 0
  fi
  keys Escape
  keys C-F4
  sleep 0.2
  # The control panel's close question: No drops the changes and closes it.
  if on_screen "Save current settings"; then literal n; fi
done
fail "the program no longer reaches the exit question after the random input"
