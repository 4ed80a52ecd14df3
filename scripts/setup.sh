#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run Korvel, with the screen faces whose widths
# match the layout's fonts (MS Sans Serif, Arial, Times New Roman, Courier New). Packages named as arguments
# are installed too when missing. python3 runs the check of the source folders' includes; openbox is the
# window manager of the desktop tests that need one (titles, title bars, outer corners), read through xcb,
# and dbus gives them a session bus; clang-format checks that the sources keep the tree's format.
set -euo pipefail
need=()
for pkg in g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libfontconfig-dev xvfb xauth \
           poppler-utils python3 fonts-wine fonts-liberation openbox libxcb1-dev dbus clang-format "$@"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
