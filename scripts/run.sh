#!/usr/bin/env bash
# Builds Korvel incrementally and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_DESKTOP=ON >/dev/null
cmake --build build -j "$(nproc)" --target korvel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/src/desktop/korvel "$@"
fi
exec build/src/desktop/korvel "$@"
