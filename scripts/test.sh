#!/usr/bin/env bash
# Builds Korvel incrementally and runs every test (unit tests and acceptance scenarios).
# KORVEL_SANITIZE=1 builds a separate tree with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_DESKTOP=ON)
if [ "${KORVEL_SANITIZE:-0}" = "1" ]; then
  build=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_DESKTOP=ON)
fi
jobs=$(nproc)
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
