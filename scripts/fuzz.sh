#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each briefly, starting from the test files of its kind, printing
# how many inputs a second each reader ran. FUZZ_SECONDS sets how long each target runs (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang libclang-rt-14-dev
seconds=${FUZZ_SECONDS:-5}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_FUZZ=ON \
  -DKORVEL_DESKTOP=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target korvel_fuzz >/dev/null
passed=0
failed=0
for target in build-fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  extension=${target##*/fuzz_}
  corpus=$(mktemp -d)
  find tests/unit -name "*.${extension}" -exec cp {} "$corpus" \;
  if "$target" -max_total_time="$seconds" "$corpus" >"$target.log" 2>&1; then
    # libFuzzer's closing line: "#<runs> DONE cov: .. exec/s: <n> ..."
    runs=$(sed -n 's/^#\([0-9]*\)[[:space:]]*DONE.*/\1/p' "$target.log" | tail -n 1)
    rate=$(sed -n 's/.*DONE.* exec\/s: \([0-9]*\).*/\1/p' "$target.log" | tail -n 1)
    echo "fuzz ok .$extension: ${runs:-?} inputs, ${rate:-?} inputs a second"
    passed=$((passed + 1))
  else
    echo "fuzz FAILED .$extension (its log: $target.log)"
    tail -n 30 "$target.log"
    failed=$((failed + 1))
  fi
  rm -rf "$corpus"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
