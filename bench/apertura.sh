#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The click that opens each screen to the screen painted, first and later openings, on a virtual X
# display at full HD and at 4K, beside the same figure for a bare Qt window (the platform's floor).
#   bench/apertura.sh [build folder] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-6}
bin="$build/bin/bench_apertura"
[ -x "$bin" ] || { echo "build $bin first (cmake --build $build --target bench_apertura)"; exit 1; }
for size in 1920x1080 3840x2160; do
  for mode in --vuoto ""; do
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 ${size}x24" "$bin" $mode "$rounds" 2>/dev/null
  done
done
