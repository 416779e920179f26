#!/usr/bin/env bash
# варианты.html printed to PDF by headless Chromium: one page a variant, its
# heading on it, then the key on the pages after them.
source "$(dirname "$0")/common.sh"
command -v chromium > /dev/null && command -v pdfinfo > /dev/null && command -v pdftotext > /dev/null ||
  { echo "skipped: no chromium or poppler-utils (tools/install-packages.sh --tests)"; exit 77; }
cd "$WORK"
COUNT=12
"$RADIX" variants --count $COUNT --seed 77 --output-dir test to-base:2 to-base:16:periodic to-decimal:8 bin-to-hex \
  code:complement add:16:direct multiply:8 divide:2:direct encode:windows:16 decode:dos:16 ||
  fail "radix variants failed"
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$WORK/profile" "${sandbox[@]}" \
  --no-pdf-header-footer --print-to-pdf="$WORK/out.pdf" "file://$WORK/test/варианты.html" > chromium.txt 2>&1
[ -s out.pdf ] || { fail "no PDF printed: $(tail -3 chromium.txt)"; finish; }
pages=$(pdfinfo out.pdf | sed -n 's/^Pages: *//p')
[ "$pages" -gt $COUNT ] || fail "$pages pages for $COUNT variants and the key"
for ((page = 1; page <= COUNT; page++)); do
  text=$(pdftotext -f $page -l $page -layout out.pdf -)
  expect_contains "page $page" "Вариант $(printf %02d $page)" "$text"
  expect_contains "page $page: its last task" "10. Декодируйте" "$text"
done
key=$(pdftotext -f $((COUNT + 1)) -l "$pages" out.pdf -)
expect_contains "the key after the variants" "Ключ к вариантам" "$key"
expect_contains "the key's last variant" "Вариант $COUNT" "$key"
[[ "$(pdftotext -f $((COUNT + 1)) -l $((COUNT + 1)) out.pdf -)" != *"Фамилия"* ]] || fail "a sheet on the key's page"
finish
