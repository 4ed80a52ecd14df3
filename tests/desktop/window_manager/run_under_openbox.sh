#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own under the openbox window manager, which frames, titles
# and places the windows as a director's desktop does, with a session bus of its own as there:
# run_under_openbox.sh CONFIG COMMAND... The screen, the window manager and the bus end with the command,
# whose exit code this returns.
set -euo pipefail
config=$1
shift
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a process to write the file that says it is ready (test -s or -e); fails
# with the process's log if it ends first or never writes it.
await() {
  local check=$1 file=$2 pid=$3 log=$4
  for _ in $(seq 1 200); do
    test "$check" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "not ready: $log" >&2
  cat "$log" >&2
  return 1
}

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await -s "$work/display" "$xvfb" "$work/xvfb.log"
export DISPLAY=":$(head -n1 "$work/display")"

# openbox runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --config-file "$config" --startup "touch $work/managing" \
  >"$work/openbox.log" 2>&1 &
wm=$!
await -e "$work/managing" "$wm" "$work/openbox.log"

export QT_QPA_PLATFORM=xcb
dbus-run-session -- "$@"
