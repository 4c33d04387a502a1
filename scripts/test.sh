#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite.
#   BUILD_DIR   build folder (default: build)
#   SANITIZE=1  AddressSanitizer + UndefinedBehaviorSanitizer build, halting on the first error
#   WERROR=1    warnings are errors
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh --test
build=${BUILD_DIR:-build}
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DABACO_WERROR="${WERROR:-OFF}" -DABACO_BENCH=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  args+=(-DABACO_SANITIZE=ON -DABACO_BENCH=OFF)
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi
cmake -S . -B "$build" -G Ninja "${args[@]}" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
