#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-20}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTCONV_FUZZ=ON -DKESTCONV_TESTS=OFF -DKESTCONV_BENCH=OFF >/dev/null
if ! grep -q 'KESTCONV_HAVE_LIBFUZZER:INTERNAL=1' "$build/CMakeCache.txt"; then
  echo "fuzz: clang's fuzzer runtime not found, fuzz targets skipped"
  exit 0
fi
cmake --build "$build" -j "$(nproc)"
shopt -s nullglob
ran=0
for f in "$build"/fuzz/*_fuzz; do
  name=$(basename "$f")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -print_final_stats=0 "$corpus" "${seeds[@]}" 2>"$build/$name.log" \
    || { tail -n 40 "$build/$name.log"; exit 1; }
  ran=$((ran + 1))
done
echo "fuzz: $ran targets ran clean"
