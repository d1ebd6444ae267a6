#!/usr/bin/env bash
# Runs the eight fuzz targets for a while each and sums up their executions.
#
#   bash fuzz/run-fuzzers.sh [seconds per target, default 600] [targets at once, default 4]
#
# Builds into build-fuzz with clang 14 first. Each target starts from its seed
# corpus in fuzz/corpus/<file> and keeps what it finds in
# build-fuzz/fuzz-runs/<file>/ (corpus/, crashes and log); the seed folders
# are not changed. A crash, a sanitizer report or a broken round trip stops
# that target and leaves the input in its run folder: minimise it with
#   build-fuzz/fuzz/fuzz_<file> -minimize_crash=1 -runs=10000 <input>
# and keep the result in fuzz/regressions/<file>/, where the replay test
# picks it up.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${2:-4}
build=${BUILD_DIR:-build-fuzz}

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRV_BUILD_FUZZ=ON -DBRV_BUILD_TESTS=OFF -DBRV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target brv_fuzzers

targets=(country division fedcups cups shields playoffs clubs players)
runs="$build/fuzz-runs"
mkdir -p "$runs"

run_one() {
  local t=$1 dir="$runs/$1"
  mkdir -p "$dir/corpus"
  # -malloc_limit_mb: no reader may need more than the tables and buffers it
  # has; -timeout: an input that takes seconds counts as a hang.
  nice /usr/bin/time -f 'cpu_seconds: %U %S' -o "$dir/cpu" \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 \
    -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "fuzz/corpus/$t" >"$dir/log" 2>&1 || true
}

for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$t" &
done
wait

total=0
problems=0
printf '%-10s %14s %8s %12s  %s\n' target executions exec/s cpu-minutes findings
for t in "${targets[@]}"; do
  dir="$runs/$t"
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)
  cpu=$(awk '/^cpu_seconds:/ {printf "%.1f", ($2 + $3) / 60}' "$dir/cpu" 2>/dev/null)
  found=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'slow-unit-*' \) | wc -l)
  total=$((total + ${n:-0}))
  problems=$((problems + found))
  printf '%-10s %14s %8s %12s  %s\n' "$t" "${n:-?}" "${rate:-?}" "${cpu:-?}" "$found"
done
printf '%-10s %14s\n' total "$total"
[ "$problems" -eq 0 ]
