#!/usr/bin/env bash
# The file size limit (ulimit -f, counted in blocks of 1024 bytes) on the command line's output:
# the program is not killed by SIGXFSZ, writes only the lines that fit whole, says so and ends
# with status 1.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
. "$here/cli_lib.sh"

: >"$WORK/big"
for _ in $(seq 1 1000); do echo "5 km mi" >>"$WORK/big"; done
answer="3.107 miles"  # 12 bytes with its line end

# limited OUTPUT_BEFORE LIMIT_BLOCKS REDIRECTION ARGS...: runs the program under the limit with
# its output going to $WORK/out (emptied first, or holding OUTPUT_BEFORE) by REDIRECTION
# (">" or ">>"), its input from $WORK/big.
limited() {
  local before=$1 blocks=$2 redirect=$3
  shift 3
  printf '%s' "$before" >"$WORK/out"
  got=0
  if [ "$redirect" = ">>" ]; then
    (ulimit -f "$blocks" && exec "$KC" "$@" <"$WORK/big" >>"$WORK/out" 2>"$WORK/err") || got=$?
  else
    (ulimit -f "$blocks" && exec "$KC" "$@" <"$WORK/big" >"$WORK/out" 2>"$WORK/err") || got=$?
  fi
}

# answers COUNT: COUNT answers, each a whole line.
answers() {
  local n=$1 text=""
  for ((i = 0; i < n; i++)); do text+="$answer"$'\n'; done
  printf '%s' "$text"
}

limited "" 1 ">" -
check "batch over a 1 KiB limit: the 85 lines that fit" 1 "$got" "$(answers 85)" \
  "$NAME: cannot write the results: File too large"
[ "$(wc -c <"$WORK/out")" -eq 1020 ] || { echo "FAIL: not 85 whole lines"; failures=$((failures + 1)); }

# Appending to a file 1000 bytes long: room for two more lines.
padding=$(printf '%999s' '')
limited "$padding"$'\n' 1 ">>" -
check "batch appending below a 1 KiB limit" 1 "$got" "$padding"$'\n'"$(answers 2)" \
  "$NAME: cannot write the results: File too large"

# Four bytes left: an answer is written whole or not at all. (Standard error, a file of its own,
# is under the limit too, so the limit is not 0.)
padding=$(printf '%1019s' '')
limited "$padding"$'\n' 1 ">>" 5 km mi
check "one conversion appended below a 1 KiB limit" 1 "$got" "$padding" \
  "$NAME: cannot write: File too large"

# Below the limit nothing changes.
limited "" 100 ">" -
check "batch below the limit" 0 "$got" "$(answers 1000)" ""

finish
