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

# use_locale SOURCE WHAT: sets LC_ALL to SOURCE.UTF-8 (de_DE ...), compiled into the build tree
# when the system has none (localedef takes a second or two); skips the script (77) when neither
# is possible or the locale does not write a decimal comma. WHAT names it in the skip message.
use_locale() {
  local source=$1 what=$2
  locale_name=$source.UTF-8
  if ! locale -a 2>/dev/null | grep -qix "$source.utf8"; then
    if [ ! -d "$WORK/locales/$locale_name" ]; then
      mkdir -p "$WORK/locales"
      if ! localedef -i "$source" -f UTF-8 "$WORK/locales/$locale_name" >/dev/null 2>&1; then
        echo "SKIP: no $what locale installed and localedef cannot make one"
        exit 77
      fi
    fi
    export LOCPATH=$WORK/locales
  fi
  # The shell itself cannot load a locale from LOCPATH (it reads its own environment only at its
  # start) and would warn; the program started afterwards can.
  { export LC_ALL=$locale_name; } 2>/dev/null
  [ "$(locale decimal_point 2>/dev/null)" = "," ] || { echo "SKIP: $locale_name does not load"; exit 77; }
}
