#!/usr/bin/env bash
# Fails when a C++ source of the tree is not formatted as .clang-format says; prints what would change.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror
