#!/usr/bin/env bash
# A terminal that cannot show the screen (TERM=dumb, unset or empty): the program says so in
# its usual message form and ends with status 1 before it sends anything to the terminal;
# what needs no terminal (--version) still works there.
set -uo pipefail
binary=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_refused() {
  local what=$1
  shift
  "$@" >"$dir/out" 2>"$dir/err" </dev/null
  local status=$?
  [ "$status" = 1 ] || fail "$what: exit status $status, expected 1"
  [ ! -s "$dir/out" ] || fail "$what: wrote to standard output: $(od -c "$dir/out" | head -3)"
  local expected="$(basename "$binary"): the terminal ($what) cannot show the screen"
  [ "$(cat "$dir/err")" = "$expected" ] || fail "$what: stderr was '$(cat "$dir/err")'"
}

check_refused "TERM=dumb" env TERM=dumb "$binary"
check_refused "TERM unset" env -u TERM "$binary"
check_refused "TERM unset" env TERM= "$binary"

version=$(env TERM=dumb "$binary" --version) || fail "--version failed under TERM=dumb"
[ "$version" = "Conversions by Kestrane 1.11" ] || fail "--version printed '$version'"
echo "dumb_terminal: ok"
