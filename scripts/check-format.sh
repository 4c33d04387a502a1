#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the C++ sources of src/, tests/, tools/ and bench/ are laid out as .clang-format says.
# Prints clang-format's complaints and exits 1 if a file differs. To lay them out:
#   scripts/check-format.sh --fix
# clang-format 14 (Debian 12's) is the reference: another version may lay some lines out otherwise.
# Without clang-format the check is skipped (exit 77), except with ABACO_CI=1, where it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
formatter=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (scripts/setup-debian.sh --test installs it)" >&2
  if [ "${ABACO_CI:-0}" = 1 ]; then exit 1; fi
  exit 77
fi
cd "$root"
mapfile -d '' files < <(find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = --fix ]; then
  exec "$formatter" -i "${files[@]}"
fi
"$formatter" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files laid out as .clang-format says ($("$formatter" --version))"
