#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch to first painted start screen, and peak memory, over several runs on a virtual X display,
# beside the same figures for a bare Qt window (the floor of the platform itself); then the same
# with the voice on (--voce), on a private sound server and speech-dispatcher, with the time until
# its engine is ready and the longest the user interface waited meanwhile.
#   bench/avvio.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
bin="$build/bin/bench_avvio"
[ -x "$bin" ] || { echo "build $bin first (cmake --build $build --target bench_avvio)"; exit 1; }
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi
median() { sort -n | awk '{v[NR] = $1} END {if (NR) printf "%s (min %s, max %s)", v[int((NR + 1) / 2)], v[1], v[NR]}'; }
measure() {
  local label=$1; shift
  local out times n median rss
  out=$(for _ in $(seq "$runs"); do ABACO_T0=$(date +%s%N) "$@" 2>/dev/null; done)
  times=$(echo "$out" | awk '/first_paint_ms/ {print $2}' | sort -n)
  n=$(echo "$times" | wc -l)
  median=$(echo "$times" | sed -n "$(( (n + 1) / 2 ))p")
  rss=$(echo "$out" | awk '/peak_rss_mib/ {if ($2 > m) m = $2} END {print m}')
  echo "$label: runs $n, first paint median $median ms (min $(echo "$times" | head -1), max $(echo "$times" | tail -1)), peak RSS $rss MiB"
  last_out=$out
}
measure "bare Qt window" "$bin" --vuoto
measure "Abaco start screen" "$bin"
support=$(dirname "$0")/../tests/support
if ABACO_CI=0 "$support/serversuono.sh" "$support/servervoce.sh" true 2>/dev/null; then
  # The launch instant is taken inside the servers' wrappers: their start-up is no part of Abaco's.
  voce=("$support/serversuono.sh" env DISPLAY="$DISPLAY" "$support/servervoce.sh"
    bash -c 'ABACO_T0=$(date +%s%N) exec "$0" --voce' "$bin")
  measure "Abaco start screen, voice on" "${voce[@]}"
  ready=$(echo "$last_out" | awk '/voice_ready_ms/ {print $2}' | median)
  longest_on=$(echo "$last_out" | awk '/ui_longest_wait_ms/ {print $2}' | median)
  available=$(echo "$last_out" | awk '/voice_available 1/' | wc -l)
  # The same stretch of time with the voice off: what the program does anyway then.
  from=$(echo "$last_out" | awk '/voice_start_ms/ {s += $2; n++} END {printf "%d", n ? s / n : 2000}')
  stretch=$(echo "$last_out" | awk '/voice_start_ms/ {a = $2} /voice_ready_ms/ {s += $2 - a; n++} END {printf "%d", n ? s / n : 3000}')
  first=$(echo "$last_out" | awk '/first_paint_ms/ {s += $2; n++} END {printf "%d", n ? s / n : 0}')
  out=$(for _ in $(seq "$runs"); do
    ABACO_T0=$(date +%s%N) ABACO_SORVEGLIA_DA_MS=$((from - first)) ABACO_SORVEGLIA_MS=$stretch "$bin" 2>/dev/null
  done)
  longest_off=$(echo "$out" | awk '/ui_longest_wait_ms/ {print $2}' | median)
  echo "  voice ready after launch: median $ready ms, available in $available of $runs runs"
  echo "  longest the user interface waited while the engine was made: voice on $longest_on ms;" \
    "voice off, the same stretch $longest_off ms"
else
  echo "voice on: not measured (no sound server or speech-dispatcher here)"
fi
