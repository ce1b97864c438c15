#!/usr/bin/env bash
# Builds the libFuzzer targets into ./build-fuzz with clang and fuzzes them for SECONDS in all
# (default 80), starting from their seeds in fuzz/corpus/<target>. Half the time is shared out
# evenly; the other half goes to the targets in proportion to the new inputs each found in its
# first turn, so that a target still finding paths gets the time a settled one would waste.
# New inputs go to a temporary folder and are dropped, unless --keep is given: then those that
# add coverage are merged into fuzz/corpus.
# A finding stops the script; its input is kept in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=80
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

# fuzz TARGET SECONDS: one turn, continuing from what the turns before it found; the number of
# new inputs the turn added goes to $scratch/TARGET.found.
fuzz() {
  local target=$1 turn=$2
  mkdir -p "$scratch/$target"
  echo "fuzzing $target for ${turn}s"
  # -timeout: one input that runs this long counts as a hang.
  if ! "build-fuzz/fuzz/$target" -max_total_time="$turn" -timeout=25 -rss_limit_mb=4096 \
      -artifact_prefix="$scratch/" "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1; then
    grep -v '# Uses:' "$scratch/$target.log" | tail -n 60
    mkdir -p build-fuzz/findings
    cp "$scratch"/crash-* "$scratch"/timeout-* "$scratch"/oom-* "$scratch"/leak-* build-fuzz/findings/ 2>/dev/null || true
    echo "$target found a fault; its input is in build-fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$target.log" || true
  grep -cE '^#[0-9]+[[:space:]]+NEW' "$scratch/$target.log" >"$scratch/$target.found" || true
}

first_turn=$(( seconds / 2 / ${#targets[@]} ))
(( first_turn > 0 )) || first_turn=1
declare -A found
total_found=0
for target in "${targets[@]}"; do
  fuzz "$target" "$first_turn"
  found[$target]=$(<"$scratch/$target.found")
  total_found=$(( total_found + found[$target] ))
done

left=$(( seconds - first_turn * ${#targets[@]} ))
for target in "${targets[@]}"; do
  # One share for each new input, and one for every target so that none is starved.
  turn=$(( left * (found[$target] + 1) / (total_found + ${#targets[@]}) ))
  if (( turn > 0 )); then
    fuzz "$target" "$turn"
  fi
done

if [ "$keep" = 1 ]; then
  for target in "${targets[@]}"; do
    "build-fuzz/fuzz/$target" -merge=1 "fuzz/corpus/$target" "$scratch/$target" >"$scratch/$target.merge.log" 2>&1
    grep -E 'MERGE-OUTER: [0-9]+ new files' "$scratch/$target.merge.log" || true
  done
fi
