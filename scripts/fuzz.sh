#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS seconds (default 60).
# A target that crashes or fails a check leaves its input in build/fuzz/crashes/
# and fails the run; its log is build/fuzz/logs/<target>.log. The inputs found
# are kept in build/fuzz/corpus/ for the next run and for the corpus tests:
# after each clean run they are merged, as the fuzzer merges, to those that add
# coverage beyond the target's seeds (fuzz/corpus/), so the kept corpus grows
# with what the target reaches, not with the time spent fuzzing.
# "merge" in place of SECONDS merges the kept inputs without fuzzing.
#   Usage: scripts/fuzz.sh [SECONDS | merge]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if [ "$seconds" != merge ] && ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "Usage: scripts/fuzz.sh [SECONDS | merge]" >&2
  exit 2
fi
bash scripts/packages.sh fuzz
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVLM_FUZZ=ON -DVLM_SANITIZE=ON -DVLM_TESTS=OFF -DVLM_BENCH=OFF >/dev/null
cmake --build "$build" -j 4 --target fuzzers
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/crashes" "$build/logs"
failed=()

# Merges the kept inputs of a target into a fresh folder, then puts it in their
# place: an input is kept only when it adds coverage to the seeds and to the
# inputs kept before it. The seeds are copied in first and taken out after, so
# they count without being kept twice. A merge that fails leaves the corpus as
# it was.
merge() {
  local target=$1 name=$2 corpus=$3 seeds=$4
  local fresh="$build/merge/$name" before after
  rm -rf "$fresh" && mkdir -p "$fresh"
  if [ -d "$seeds" ]; then cp -- "$seeds"/* "$fresh"/; fi
  before=$(find "$corpus" -type f | wc -l)
  if ! "$target" -merge=1 -max_len=4096 -rss_limit_mb=2048 -timeout=10 "$fresh" "$corpus" \
      >"$build/logs/$name.merge.log" 2>&1; then
    echo "  merge failed, the corpus is kept as it was (see $build/logs/$name.merge.log)"
    rm -rf "$fresh"
    return 1
  fi
  if [ -d "$seeds" ]; then
    for seed in "$seeds"/*; do rm -f -- "$fresh/$(basename -- "$seed")"; done
  fi
  rm -rf "$corpus.old" && mv -- "$corpus" "$corpus.old" && mv -- "$fresh" "$corpus" && rm -rf "$corpus.old"
  after=$(find "$corpus" -type f | wc -l)
  echo "  corpus merged: $before inputs kept before, $after now"
}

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
  if [ "$seconds" = merge ]; then
    echo "fuzz_$name:"
    merge "$target" "$name" "$corpus" "fuzz/corpus/$name" || failed+=("$name (merge)")
    continue
  fi
  echo "fuzz_$name: $seconds s"
  if "$target" "${options[@]}" "${inputs[@]}" >"$build/logs/$name.log" 2>&1; then
    grep -E "^stat::number_of_executed_units" "$build/logs/$name.log" | sed 's/^/  /' || true
    merge "$target" "$name" "$corpus" "fuzz/corpus/$name" || failed+=("$name (merge)")
  else
    failed+=("$name")
    tail -n 40 "$build/logs/$name.log"
  fi
done
if ((${#failed[@]})); then
  echo "Failed: ${failed[*]} (inputs in $build/crashes/, logs in $build/logs/)"
  exit 1
fi
echo "Every fuzz target ran clean."
