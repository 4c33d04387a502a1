#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Abaco. Arguments go to the program (e.g. --finestra).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DABACO_BENCH=OFF >/dev/null
cmake --build build --target abaco
exec build/bin/abaco "$@"
