#!/usr/bin/env bash
# варианты.html printed to PDF by headless Chromium: one page a variant, its
# heading on it, then the key on the pages after them; printed with the
# browser's headers and footers too, no pupil's page names the seed.
source "$(dirname "$0")/common.sh"
command -v chromium > /dev/null && command -v pdfinfo > /dev/null && command -v pdftotext > /dev/null ||
  { echo "skipped: no chromium or poppler-utils (tools/install-packages.sh --tests)"; exit 77; }
cd "$WORK"
COUNT=12
SEED=770077
"$RADIX" variants --count $COUNT --seed $SEED --output-dir test to-base:2 to-base:16:periodic to-decimal:8 bin-to-hex \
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
for file in test/вариант*.txt test/задания.txt test/задачи*.txt; do
  ! grep -q "$SEED" "$file" || fail "$file names the seed"
done
# The browser's own header (the page's title) and footer on every page.
timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$WORK/profile" "${sandbox[@]}" \
  --print-to-pdf="$WORK/headed.pdf" "file://$WORK/test/варианты.html" > chromium.txt 2>&1
[ -s headed.pdf ] || { fail "no PDF printed with headers: $(tail -3 chromium.txt)"; finish; }
for ((page = 1; page <= COUNT; page++)); do
  text=$(pdftotext -f $page -l $page headed.pdf -)
  expect_contains "headed page $page: the title" "Контрольная работа" "$text"
  [[ "$text" != *"$SEED"* ]] || fail "headed page $page names the seed"
done
expect_contains "the key's page names the seed" "$SEED" "$(pdftotext -f $((COUNT + 1)) -l $((COUNT + 1)) headed.pdf -)"
finish
