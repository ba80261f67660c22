#!/bin/sh
# Runs every benchmark against an existing build: the Google Benchmark executables in
# <build-dir>/bench/, then the pseudo-terminal figures of <build-dir>/kestconv beside dialog and
# whiptail. Builds nothing. Usage: bench/run.sh [build-dir] [pty_bench.py options...]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift

if [ ! -x "$build/kestconv" ]; then
  echo "bench: $build/kestconv is not built; build it first (cmake --build $build --target kestconv)" >&2
  exit 1
fi

found=no
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  found=yes
  echo "== $(basename "$b")"
  "$b" ${BENCHMARK_ARGS:-}
done
[ "$found" = yes ] || echo "bench: no Google Benchmark executables in $build/bench (skipped)" >&2

echo "== cli_bench.py"
python3 -B "$here/cli_bench.py" --build-dir "$build" || echo "bench: cli_bench.py failed (skipped)" >&2

echo "== pty_bench.py"
python3 -B "$here/pty_bench.py" --build-dir "$build" "$@"

echo "== action_cost.py"
python3 -B "$here/action_cost.py" --build-dir "$build" || echo "bench: action_cost.py failed (skipped)" >&2
