#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that dependencies point one way: a file under src/<layer>/ includes the program's own
# headers only by their layer-qualified path ("core/sessione.h") and only from its own layer or a
# layer below it. Prints every include that runs upward and exits 1 if there is any.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
layers=(core ui screens app scripted)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

faults=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  own=${rank[${rel%%/*}]:-}
  if [ -z "$own" ]; then
    echo "$rel: not inside a layer folder (${layers[*]})"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r line; do
    [[ $line =~ \"([^\"]+)\" ]] || continue
    header=${BASH_REMATCH[1]}
    case $header in *.moc) continue ;; esac
    target=${rank[${header%%/*}]:-}
    if [ -z "$target" ]; then
      echo "$rel: includes \"$header\" without its layer"
      faults=$((faults + 1))
    elif [ "$target" -gt "$own" ]; then
      echo "$rel: includes \"$header\" from ${layers[$target]}, a layer above ${layers[$own]}"
      faults=$((faults + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers"
  exit 1
fi
echo "layers: every include points down"
