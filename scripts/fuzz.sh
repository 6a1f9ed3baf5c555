#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS seconds (default 60).
# A target that crashes or fails a check leaves its input in build/fuzz/crashes/
# and fails the run; its log is build/fuzz/logs/<target>.log. The inputs found
# are kept in build/fuzz/corpus/ for the next run.
#   Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/packages.sh fuzz
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVLM_FUZZ=ON -DVLM_SANITIZE=ON -DVLM_TESTS=OFF -DVLM_BENCH=OFF >/dev/null
cmake --build "$build" -j 4 --target fuzzers
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/crashes" "$build/logs"
failed=()
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  inputs=("$corpus")
  [ -d "fuzz/corpus/$name" ] && inputs+=("fuzz/corpus/$name")
  options=(-max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
           -artifact_prefix="$build/crashes/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  echo "fuzz_$name: $seconds s"
  if "$target" "${options[@]}" "${inputs[@]}" >"$build/logs/$name.log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$build/logs/$name.log" | sed 's/^/  /' || true
  else
    failed+=("$name")
    tail -n 40 "$build/logs/$name.log"
  fi
done
if ((${#failed[@]})); then
  echo "Failed: ${failed[*]} (inputs in $build/crashes/)"
  exit 1
fi
echo "Every fuzz target ran clean."
