#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that dependencies point one way, between the layers and inside each:
# - a file under src/<layer>/ includes the program's own headers only by their layer-qualified
#   path ("core/sessione.h"), and only from its own layer or a layer below it;
# - inside a layer the folders are ordered too: the layer's top folder (".", what the whole layer
#   shares) first, then its feature folders; a file includes only from its own folder or one
#   before it, so the top knows no feature and no feature knows one after it;
# - no two parts of the program include each other, however roundabout (a part is a header and
#   its source, "ui/schermo.h" with "ui/schermo.cpp").
# Prints every include against these rules and exits 1 if there is any.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
layers=(core ui screens app scripted)
# The folders of each layer, in order. A new folder is placed here after the ones it builds on.
declare -A folders=(
  [core]=". numbers abacus exercises sheet audio voice settings"
  [ui]="."
  [screens]=". abacus exercises sheet catalogue menu"
  [app]="."
  [scripted]="."
)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# The folder of a path inside src/ ("screens/abacus/vistaabaco.h" is in "abacus", "ui/schermo.h"
# in "."), and its place in its layer's order; empty when the folder is not in the order.
folder_of() {
  local rest=${1#*/}
  if [[ $rest == */* ]]; then echo "${rest%%/*}"; else echo "."; fi
}
folder_rank() {
  local i=0 f
  for f in ${folders[$1]}; do
    if [ "$f" = "$2" ]; then
      echo "$i"
      return
    fi
    i=$((i + 1))
  done
}

faults=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  layer=${rel%%/*}
  own=${rank[$layer]:-}
  if [ -z "$own" ]; then
    echo "$rel: not inside a layer folder (${layers[*]})"
    faults=$((faults + 1))
    continue
  fi
  folder=$(folder_of "$rel")
  own_folder=$(folder_rank "$layer" "$folder")
  if [ -z "$own_folder" ]; then
    echo "$rel: in $layer/$folder, a folder not in the order of $layer (${folders[$layer]})"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r line; do
    [[ $line =~ \"([^\"]+)\" ]] || continue
    header=${BASH_REMATCH[1]}
    case $header in *.moc) continue ;; esac
    target_layer=${header%%/*}
    target=${rank[$target_layer]:-}
    if [ -z "$target" ]; then
      echo "$rel: includes \"$header\" without its layer"
      faults=$((faults + 1))
      continue
    fi
    if [ "$target" -gt "$own" ]; then
      echo "$rel: includes \"$header\" from ${layers[$target]}, a layer above $layer"
      faults=$((faults + 1))
      continue
    fi
    if [ "$target" -eq "$own" ]; then
      target_folder=$(folder_of "$header")
      target_rank=$(folder_rank "$layer" "$target_folder")
      if [ -z "$target_rank" ] || [ "$target_rank" -gt "$own_folder" ]; then
        echo "$rel: includes \"$header\" from $layer/${target_folder#.}, which comes after $layer/${folder#.}"
        faults=$((faults + 1))
      fi
      from=${rel%.*}
      to=${header%.*}
      [ "$from" != "$to" ] && echo "$from $to" >>"$edges"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

# A part that includes another which, however far round, includes it back.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null); then
  echo "parts that include each other, round a loop:"
  echo "$loops" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
  faults=$((faults + 1))
fi

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the layers"
  exit 1
fi
echo "layers: every include points down, between the layers and the folders of each, and none runs round a loop"
