#!/usr/bin/env bash
# Builds the libFuzzer targets into ./build-fuzz with clang and runs each for SECONDS (default 20),
# starting from its seeds in fuzz/corpus/<target>. New inputs go to a temporary folder and are
# dropped, unless --keep is given: then those that add coverage are merged into fuzz/corpus.
# A finding stops the script; its input is kept in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
keep=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    *[!0-9]* | '') echo "usage: scripts/fuzz.sh [SECONDS] [--keep]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

targets=(fuzz_number_text fuzz_value_cells fuzz_database fuzz_cycle fuzz_project fuzz_motor_csv)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DSERVOSEL_FUZZ=ON -DSERVOSEL_BUILD_GUI=OFF -DSERVOSEL_BUILD_TESTS=OFF -DSERVOSEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  echo "fuzzing $target for ${seconds}s"
  # -timeout: one input that runs this long counts as a hang.
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
      -artifact_prefix="$scratch/" "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1; then
    grep -v '# Uses:' "$scratch/$target.log" | tail -n 60
    mkdir -p build-fuzz/findings
    cp "$scratch"/crash-* "$scratch"/timeout-* "$scratch"/oom-* "$scratch"/leak-* build-fuzz/findings/ 2>/dev/null || true
    echo "$target found a fault; its input is in build-fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$target.log" || true
  if [ "$keep" = 1 ]; then
    "build-fuzz/fuzz/$target" -merge=1 "fuzz/corpus/$target" "$scratch/$target" >"$scratch/$target.merge.log" 2>&1
    grep -E 'MERGE-OUTER: [0-9]+ new files' "$scratch/$target.merge.log" || true
  fi
done
