#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file names its licence in an SPDX line at its top.
#   scripts/check-spdx.sh [--add] [source folder]
# Lists the files without one and exits 1; with --add, writes the line into them instead.
set -euo pipefail
add=0
if [ "${1:-}" = --add ]; then add=1; shift; fi
root=${1:-"$(dirname "$0")/.."}
licence='SPDX-License-Identifier: GPL-3.0-or-later'

missing=0
while IFS= read -r -d '' file; do
  if head -n 3 "$file" | grep -q 'SPDX-License-Identifier:'; then continue; fi
  if [ "$add" = 0 ]; then
    echo "${file#"$root"/}: no SPDX-License-Identifier line"
    missing=$((missing + 1))
    continue
  fi
  case $file in
    *.h | *.cpp) sed -i "1i // $licence" "$file" ;;
    *)
      if head -n 1 "$file" | grep -q '^#!'; then sed -i "1a # $licence" "$file"
      else sed -i "1i # $licence" "$file"; fi ;;
  esac
done < <(find "$root/CMakeLists.txt" "$root/src" "$root/tests" "$root/tools" "$root/bench" "$root/scripts" \
           "$root/packaging" "$root/.ci" -type f \
           \( -name '*.h' -o -name '*.cpp' -o -name 'CMakeLists.txt' -o -name '*.sh' -o -path "$root/.ci/*" \) \
           -print0)

if [ "$missing" -gt 0 ]; then
  echo "$missing file(s) without a licence line: scripts/check-spdx.sh --add writes it"
  exit 1
fi
echo "spdx: every file names its licence"
