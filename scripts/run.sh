#!/usr/bin/env bash
# Sets up, builds and starts Abaco.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target abaco
exec build/bin/abaco "$@"
