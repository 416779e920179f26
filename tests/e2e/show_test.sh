#!/usr/bin/env bash
# `radix show`: the program's Windows-table texts as UTF-8 with LF line ends,
# the same text that iconv gives; what is no such text is refused by name.
source "$(dirname "$0")/common.sh"
cd "$WORK"

"$RADIX" solve to-base 2 12.375 > /dev/null
"$RADIX" solve --tasks /dev/stdin --output-dir reports <<'TASKS' > /dev/null
encode windows 16 «Ёж» и €
to-base 2 2147483647
TASKS
printf 'x\033' | "$RADIX" > /dev/null 2>&1
printf '\r\r2\r12.375\r \033[6~\033\033' | "$RADIX" > /dev/null 2>&1   # output1.txt, the viewer opened and left

# --- Reports and task solutions: the same as iconv, one file after another.
for report in output1.txt reports/*.txt; do
  shown=$("$RADIX" show "$report"; echo "code $?")
  expect_eq "show $report" "$(iconv -f cp1251 -t utf-8 "$report" | tr -d '\r'; echo "code 0")" "$shown"
done
both=$("$RADIX" show reports/*.txt | od -c)
expect_eq "show of two files" "$(cat reports/*.txt | iconv -f cp1251 -t utf-8 | tr -d '\r' | od -c)" "$both"

# --- What is refused: one line naming the file, exit 2, the other files shown.
printf 'a\r\nb\0c\r\n' > nul.txt
printf 'a\rb\r\n' > cr.txt
printf 'a\nb\r\n' > lf.txt
printf 'a\x1bb\r\n' > esc.txt
printf 'a\x98\r\n' > unused.txt
printf 'tab\there\r\n\f\r\nend' > fine.txt
mkdir folder
ln -s fine.txt link.txt
truncate -s 67108865 huge.txt
while IFS='|' read -r name message; do
  err=$("$RADIX" show "$name" fine.txt 2>&1 >shown.txt); code=$?
  expect_eq "show $name: exit code" 2 "$code"
  expect_eq "show $name: the message" "radix show: $message" "$err"
  expect_eq "show $name: the other file" "$(printf 'tab\there\n\f\nend')" "$(cat shown.txt)"
done <<'CASES'
nul.txt|nul.txt: это не текст программы в кодировке Windows-1251 (байт 0x00 в строке 2)
cr.txt|cr.txt: это не текст программы в кодировке Windows-1251 (байт 0x0D в строке 1)
lf.txt|lf.txt: это не текст программы в кодировке Windows-1251 (байт 0x0A в строке 1)
esc.txt|esc.txt: это не текст программы в кодировке Windows-1251 (байт 0x1B в строке 1)
unused.txt|unused.txt: это не текст программы в кодировке Windows-1251 (байт 0x98 в строке 1)
missing.txt|не удалось открыть missing.txt: Нет такого файла или каталога
folder|не удалось открыть folder: Это каталог
link.txt|не удалось открыть link.txt: Это символическая ссылка, а не обычный файл
huge.txt|huge.txt: файл больше 64 МБ
CASES
err=$("$RADIX" show 2>&1); code=$?
expect_eq "show without files" "2 radix show: назовите файлы: radix show FILE..." "$code $err"
# The command has no options: a file whose name starts with two dashes follows "--".
cp fine.txt ./--fine.txt
err=$("$RADIX" show --fine.txt 2>&1); code=$?
expect_eq "show of an option" "2 radix show: неизвестный параметр --fine.txt (см. radix --help)" "$code $err"
expect_eq "show after --" "$(printf 'tab\there\n\f\nend')" "$("$RADIX" show -- --fine.txt)"
"$RADIX" show fine.txt > /dev/full 2>/dev/null
expect_eq "show to a full disk: exit code" 2 "$?"
expect_contains "radix --help names show" "radix show FILE" "$("$RADIX" --help)"

finish
