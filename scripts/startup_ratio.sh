#!/usr/bin/env bash
# The desktop start side by side with a bare Qt main window of the same Qt (bench/startup), and with the
# same window showing one line of text: the time from starting each to its first visible window on a
# virtual X screen, alternating runs; prints the medians and the ratios to the bare window. The first
# argument is the number of runs of each (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xdotool
runs=${1:-15}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_DESKTOP=ON >/dev/null
cmake --build build -j "$(nproc)" --target korvel korvel_bare_window >/dev/null
korvel=build/src/desktop/korvel
bare=build/src/desktop/korvel_bare_window

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

# Milliseconds from starting the command to its first visible window; the program is ended after.
first_window_ms() {
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing a window" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

# One start of each first, so that neither pays for a cold disk cache.
first_window_ms "$korvel" >/dev/null
first_window_ms "$bare" >/dev/null
first_window_ms "$bare" --text >/dev/null
korvel_ms=()
bare_ms=()
text_ms=()
for _ in $(seq 1 "$runs"); do
  korvel_ms+=("$(first_window_ms "$korvel")")
  bare_ms+=("$(first_window_ms "$bare")")
  text_ms+=("$(first_window_ms "$bare" --text)")
done
python3 - "${korvel_ms[*]}" "${bare_ms[*]}" "${text_ms[*]}" <<'PY'
import statistics, sys
korvel, bare, text = ([int(x) for x in arg.split()] for arg in sys.argv[1:4])
for name, ms in (("korvel", korvel), ("bare window", bare), ("window with a line of text", text)):
    print(f"{name:27} ms {sorted(ms)} median {statistics.median(ms)}")
print(f"ratio {statistics.median(korvel) / statistics.median(bare):.2f} (at most 1.2 wanted)")
print(f"the window with text: ratio {statistics.median(text) / statistics.median(bare):.2f}")
PY
