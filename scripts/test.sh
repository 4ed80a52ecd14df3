#!/usr/bin/env bash
# Builds Korvel incrementally, with warnings as errors, and runs every test (unit tests, acceptance
# scenarios and the check that the sources are formatted by .clang-format).
# KORVEL_SANITIZE=1 builds a separate tree with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_DESKTOP=ON -DKORVEL_WERROR=ON)
if [ "${KORVEL_SANITIZE:-0}" = "1" ]; then
  build=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_DESKTOP=ON -DKORVEL_WERROR=ON)
fi
jobs=$(nproc)
cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
