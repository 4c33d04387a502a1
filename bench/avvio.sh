#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch to first painted start screen, and peak memory, over several runs on a virtual X display,
# beside the same figures for a bare Qt window (the floor of the platform itself).
#   bench/avvio.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
bin="$build/bin/bench_avvio"
[ -x "$bin" ] || { echo "build $bin first (cmake --build $build --target bench_avvio)"; exit 1; }
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi
measure() {
  local label=$1; shift
  local out times n median rss
  out=$(for _ in $(seq "$runs"); do ABACO_T0=$(date +%s%N) "$bin" "$@" 2>/dev/null; done)
  times=$(echo "$out" | awk '/first_paint_ms/ {print $2}' | sort -n)
  n=$(echo "$times" | wc -l)
  median=$(echo "$times" | sed -n "$(( (n + 1) / 2 ))p")
  rss=$(echo "$out" | awk '/peak_rss_mib/ {if ($2 > m) m = $2} END {print m}')
  echo "$label: runs $n, first paint median $median ms (min $(echo "$times" | head -1), max $(echo "$times" | tail -1)), peak RSS $rss MiB"
}
measure "bare Qt window" --vuoto
measure "Abaco start screen"
