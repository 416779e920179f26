#!/usr/bin/env bash
# The same seed gives the same test on every platform and build: three seeds'
# task files, sheets and keys are pinned in tests/variants/seed-S/, made once by
#   tests/e2e/pinned_variants_test.sh build/radix --make
source "$(dirname "$0")/common.sh"
PINNED=$(realpath "$E2E_DIR/../variants")
KINDS=(to-base:2 to-base:3:periodic to-decimal:16 bin-to-hex hex-to-bin bin-to-oct oct-to-bin code:complement
       code:inverse add:8 add:16:direct multiply:2 multiply:16:direct divide:8 divide:2:direct divide-codes
       divide-codes:direct encode:windows:16 decode:dos:2)
cd "$WORK"
for seed in 1 2024 18446744073709551615; do
  "$RADIX" variants --count 3 --seed "$seed" --output-dir "seed-$seed" "${KINDS[@]}" ||
    fail "seed $seed: radix variants failed"
  if [ "${2:-}" == "--make" ]; then
    mkdir -p "$PINNED/seed-$seed"
    cp "seed-$seed"/задачи0?.txt "seed-$seed/задания.txt" "seed-$seed/ключ.txt" "$PINNED/seed-$seed/"
    continue
  fi
  for file in задачи01.txt задачи02.txt задачи03.txt задания.txt ключ.txt; do
    cmp -s "seed-$seed/$file" "$PINNED/seed-$seed/$file" || fail "seed $seed: $file is not the pinned one"
  done
done
finish
