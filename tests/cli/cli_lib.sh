# Shared by the command-line scripts: run the program and compare status and both streams.
# Usage in a script: . cli_lib.sh; expect STATUS 'STDOUT' 'STDERR' -- ARGS...
KC=$1
# Messages and the usage name the program as it is called, without its folder.
NAME=$(basename "$KC")
WORK=$2
failures=0

run_kc() {
  # Never a terminal: standard input from /dev/null unless the caller redirects it.
  "$KC" "$@" >"$WORK/out" 2>"$WORK/err"
}

# expect STATUS STDOUT STDERR ARGS...: the streams compared whole (the text given plus a line
# end, or empty for '').
expect() {
  local status=$1 out=$2 err=$3
  shift 3
  local got=0
  run_kc "$@" </dev/null || got=$?
  check "$*" "$status" "$got" "$out" "$err"
}

check() {
  local what=$1 status=$2 got=$3 out=$4 err=$5
  local want_out want_err
  want_out=$(printf '%s' "$out")
  want_err=$(printf '%s' "$err")
  if [ "$got" != "$status" ] || [ "$(cat "$WORK/out")" != "$want_out" ] ||
     [ "$(cat "$WORK/err")" != "$want_err" ]; then
    echo "FAIL: $what"
    echo "  status $got (wanted $status)"
    echo "  stdout: $(cat "$WORK/out")"
    echo "  wanted: $want_out"
    echo "  stderr: $(cat "$WORK/err")"
    echo "  wanted: $want_err"
    failures=$((failures + 1))
  fi
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}
