#!/usr/bin/env bash
# The program's layers depend one way: core <- platform <- ui <- exercises <- app.
# Every code file of a layer may include its own folder and those below it, by
# their folder names ("core/real.h"); its tests and src/testing/ may include
# any of them, and main.cpp every layer. Lists each include that breaks the
# order and fails when there is one. (The build itself refuses them too: each
# library's only include folder holds links to the folders it may see.)
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(core platform ui exercises app)
faults=0
for ((level = 0; level < ${#layers[@]}; ++level)); do
  layer=${layers[level]}
  allowed=" ${layers[*]:0:level+1} "
  while IFS= read -r file; do
    while IFS=: read -r line include; do
      folder=${include%%/*}
      if [[ $include != */* || $allowed != *" $folder "* ]]; then
        echo "$file:$line: $layer may not include \"$include\""
        faults=$((faults + 1))
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
  done < <(find "src/$layer" -name '*.cpp' ! -name '*_test.cpp' -o -name '*.h' | sort)
done
# Files and the system itself are reached through platform/ only: no code above
# it (tests excepted, which set up their folders) includes the standard file
# headers or a Windows header.
system_headers='<(filesystem|fstream|windows\.h|io\.h|direct\.h|winbase\.h|shlobj\.h|fileapi\.h)>'
while IFS= read -r found; do
  echo "$found: only platform/ may include this header"
  faults=$((faults + 1))
done < <(find src/ui src/exercises src/app src/core src/main.cpp \( -name '*.cpp' ! -name '*_test.cpp' -o -name '*.h' \) \
           -print0 | xargs -0 grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$system_headers" || true)
if ((faults > 0)); then
  echo "$faults include(s) against the layer order core <- platform <- ui <- exercises <- app or outside platform/"
  exit 1
fi
echo "layers: every include follows core <- platform <- ui <- exercises <- app; files only through platform/"
