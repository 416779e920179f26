#!/usr/bin/env bash
# `radix solve`: every exercise gives the same report as the menus give it,
# the refusals of bad input, task files, and the files it writes.
source "$(dirname "$0")/common.sh"
cd "$WORK"
printf 'x\033' | "$RADIX" > /dev/null 2>&1   # config.ini with the defaults
DOWN=$'\033[B'

# The keys that choose item $2 of sub-menu $1 from the main menu.
menu_keys() {
  local keys="" i
  for ((i = 1; i < $1; i++)); do keys+=$DOWN; done
  keys+=$'\r'
  for ((i = 1; i < $2; i++)); do keys+=$DOWN; done
  printf '%s\r' "$keys"
}

# One exercise through the menus (main menu item, sub-menu item, the keys
# typed then) and by `radix solve` (the words after it): the report and the
# solution file are the same bytes, and standard output is the report as UTF-8.
same_as_menus() {  # what, menu item, sub-menu item, keys, solve words...
  local what=$1 keys
  keys="$(menu_keys "$2" "$3")$4"$'\033'
  shift 4
  rm -rf menus solve && mkdir menus solve && cp config.ini menus/ && cp config.ini solve/
  (cd menus && printf '%s' "$keys" | "$RADIX" > /dev/null 2>&1)
  [ -f menus/output1.txt ] || { fail "$what: no report from the menus"; return; }
  (cd solve && "$RADIX" solve --output solution.txt "$@" 2> err.txt); code=$?
  expect_eq "$what: exit code" 0 "$code"
  expect_eq "$what: stderr" "" "$(cat solve/err.txt)"
  cmp -s menus/output1.txt solve/solution.txt || {
    fail "$what: the solution file differs from the report"
    diff <(iconv -f cp1251 menus/output1.txt) <(iconv -f cp1251 solve/solution.txt) | head -5
  }
  expect_text_reports "$what" solve/solution.txt
  (cd solve && "$RADIX" solve "$@" > stdout.txt 2> err.txt)
  cmp -s <(iconv -f cp1251 menus/output1.txt | tr -d '\r') solve/stdout.txt ||
    fail "$what: standard output differs from the report"
  [ ! -e solve/tempfile.tmp ] && [ "$(ls solve)" == $'config.ini\nerr.txt\nsolution.txt\nstdout.txt' ] ||
    fail "$what: files other than the solution made: $(ls solve)"
}

if part menus; then
same_as_menus "to-base" 1 1 $'2\r12.375\r' to-base 2 12.375
same_as_menus "to-base, negative, base 16" 1 1 $'16\r-255.7\r' to-base 16 -255.7
same_as_menus "to-decimal" 1 2 $'16\r-1a.8\r' to-decimal 16 -1a.8
same_as_menus "to-decimal with a comma" 1 2 $'7\r 6,5 \r' to-decimal 7 " 6,5 "
same_as_menus "bin-to-hex" 1 3 $'-1101.01\r' bin-to-hex -1101.01
same_as_menus "bin-to-oct" 1 4 $'-1101.01\r' bin-to-oct -1101.01
same_as_menus "hex-to-bin" 1 5 $'-A.8\r' hex-to-bin -A.8
same_as_menus "oct-to-bin" 1 6 $'17.4\r' oct-to-bin 17.4
same_as_menus "to-base, base 20" 1 1 $'20\r1234.5\r' to-base 20 1234.5
same_as_menus "to-decimal, base 36, small letters" 1 2 $'36\rzz.i\r' to-decimal 36 zz.i
same_as_menus "code direct" 1 7 $'\r-5.25\r' code direct -5.25
same_as_menus "code complement" 1 7 "$DOWN"$'\r-5.25\r' code complement -5.25
same_as_menus "code inverse" 1 7 "$DOWN$DOWN"$'\r12\r' code inverse 12
same_as_menus "add" 2 1 $'2\r1.5\r2.25\r' add 2 1.5 2.25
same_as_menus "add, negative" 2 1 $'16\r-255.5\r3.25\r' add 16 -255.5 3.25
same_as_menus "add --direct" 2 2 $'2\r101\r11\r' add 2 101 11 --direct
same_as_menus "add --direct, base 16" 2 2 $'16\r-1A.8\rff\r' add --direct 16 -1A.8 ff
same_as_menus "add --direct, base 27" 2 2 $'27\rJQ.0E\rj6\r' add --direct 27 JQ.0E j6
same_as_menus "multiply" 2 3 $'10\r2.5\r4\r' multiply 10 2.5 4
same_as_menus "multiply, base 2" 2 3 $'2\r-1.5\r2.75\r' multiply 2 -1.5 2.75
same_as_menus "multiply --direct" 2 4 $'10\r305\r102\r' multiply 10 305 102 --direct
same_as_menus "multiply --direct, base 2" 2 4 $'2\r-1.1\r10.01\r' multiply 2 -1.1 10.01 --direct
same_as_menus "divide" 2 5 $'10\r5\r0.3\r' divide 10 5 0.3
same_as_menus "divide, base 7" 2 5 $'7\r-100\r3\r' divide 7 -100 3
same_as_menus "divide --direct" 2 6 $'10\r800\r2\r' divide 10 800 2 --direct
same_as_menus "divide --direct, base 3" 2 6 $'3\r-2.1\r12\r' divide 3 -2.1 12 --direct
same_as_menus "divide-codes" 2 7 $'0.25\r0.5\r' divide-codes 0.25 0.5
same_as_menus "divide-codes, negative" 2 7 $'-3\r7\r' divide-codes -3 7
same_as_menus "divide-codes --direct" 2 8 $'0.01\r0.1\r' divide-codes 0.01 0.1 --direct
same_as_menus "divide-codes --direct, negative" 2 8 $'-101\r-111\r' divide-codes --direct -- -101 -111
fi

if part menus_of_codes; then
same_as_menus "encode dos" 3 1 $'16\rЯ1 #\r' encode dos 16 "Я1 #"
same_as_menus "encode windows, base 2" 3 2 $'2\rПривет\r' encode windows 2 "Привет"
same_as_menus "decode dos" 3 3 $'16\r8F\r41\r0\r' decode dos 16 8F 41 0
same_as_menus "decode windows, base 8" 3 4 $'8\r317\r0.4\r0\r' decode windows 8 317 0.4 0
same_as_menus "encode windows, a DOS key at its Windows code" 3 2 $'10\r№°\r' encode windows 10 "№°"
same_as_menus "encode dos, pseudographics" 3 1 $'16\r░╬\r' encode dos 16 "░╬"
same_as_menus "decode dos, a pseudographic" 3 3 $'16\rB0\r0\r' decode dos 16 B0 0
same_as_menus "encode koi8" 3 5 $'16\rЁж, Я!\r' encode koi8 16 "Ёж, Я!"
same_as_menus "decode koi8-r" 3 6 $'16\rF0\rD2\rC9\r0\r' decode koi8-r 16 F0 D2 C9 0
same_as_menus "sum --to 2" 4 1 $'3\r2\r10111101\r8\r1101\r16\r111\r2\r' sum --to 2 2:10111101 8:1101 16:111
same_as_menus "sum in decimal, a fraction" 4 1 $'2\r2\r-101.1\r16\rA.8\r10\r' sum 2:-101.1 16:A.8
same_as_menus "compare max" 4 2 $'\r3\r16\r23\r8\r32\r2\r11110\r' compare max 16:23 8:32 2:11110
same_as_menus "compare min, equal ones" 4 2 "$DOWN"$'\r3\r16\r1A\r8\r32\r2\r11010\r' compare min 16:1A 8:32 2:11010
same_as_menus "count-between" 4 3 $'\r2\r10111100\r16\rBF\r' count-between 2:10111100 16:BF
same_as_menus "count-between --inclusive" 4 3 "$DOWN"$'\r16\rBF\r2\r10111100\r' count-between --inclusive 16:BF 2:10111100
same_as_menus "text-size utf-8" 4 4 "$DOWN$DOWN$DOWN"$'\rПривет, мир!\r' text-size utf-8 "Привет, мир!"
same_as_menus "text-size koi8-r" 4 4 "$DOWN$DOWN"$'\rПривет, мир!\r' text-size koi8 "Привет, мир!"
same_as_menus "removed-word 16" 4 5 "$DOWN$DOWN$DOWN$DOWN$DOWN$DOWN"$'\r16\rШрек, Осёл, Фиона, Дракон, Кот — герои мультфильма\r' \
  removed-word 16 16 "Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма"
same_as_menus "removed-word utf-32" 4 5 "$DOWN$DOWN$DOWN$DOWN"$'\r24\rКот, Лиса, Медведь - животные\r' \
  removed-word utf-32 24 "Кот, Лиса, Медведь - животные"

# The Precision of config.ini is the default one, a value above 8 taken as 8.
printf 'Основной цвет = 10\r\nЦвет сообщений об ошибках = 4\r\nЦвет информационных сообщений = 13\r\nТочность подсчётов = 12\r\n' |
  iconv -t cp1251 > config.ini
same_as_menus "to-base at precision 12 in config.ini" 1 1 $'3\r0.1\r' to-base 3 0.1
same_as_menus "to-decimal at precision 12 in config.ini" 1 2 $'3\r0.1\r' to-decimal 3 0.1
printf 'x\033' | (rm config.ini && "$RADIX" > /dev/null 2>&1)   # the defaults again

# Bases past 16 are named by their numbers, their digits up to Z.
expect_eq "to-base 20: the answer" "Ответ: 1234.5 в десятичной системе = 31E.A в системе счисления с основанием 20" \
  "$("$RADIX" solve to-base 20 1234.5 | tail -n 1)"
expect_eq "to-decimal 36: the answer" "Ответ: zz.i в системе счисления с основанием 36 = 1295.5 в десятичной системе" \
  "$("$RADIX" solve to-decimal 36 zz.i | tail -n 1)"
expect_contains "to-base 20: the integer part" "целая часть числа в системе счисления с основанием 20 равна: 31E" \
  "$("$RADIX" solve to-base 20 1234.5)"
expect_contains "to-base 20: the number" "число в системе счисления с основанием 20 равно: 31E.A" \
  "$("$RADIX" solve to-base 20 1234.5)"
fi

if part refusals; then
# --- Bad input: one line on stderr that names the argument, exit 2, nothing
# on standard output and no file. A row: the words | what stderr says.
mkdir refusals && cd refusals
while IFS='|' read -r words message; do
  if [ -n "${RADIX_UNDER_WINE:-}" ] && [[ "$words" == *'\x9b'* ]]; then
    echo "skipped under Wine: [$words] (a Windows command line holds characters, never a stray byte)"
    continue
  fi
  eval "set -- $words"
  out=$("$RADIX" solve "$@" --output out.txt 2> err.txt); code=$?
  expect_eq "[$words]: exit code" 2 "$code"
  expect_eq "[$words]: stderr" "radix solve: $message" "$(cat err.txt)"
  expect_eq "[$words]: stdout" "" "$out"
  [ "$(ls)" == "err.txt" ] || fail "[$words]: files made: $(ls)"
done <<'ROWS'
to-base 37 1|основание «37»: ОШИБКА, основание должно быть между 2 и 36
to-base 1 1|основание «1»: ОШИБКА, основание должно быть между 2 и 36
to-base 99999999999999999999 1|основание «99999999999999999999»: ОШИБКА, основание должно быть между 2 и 36
to-decimal два 1|основание «два»: ОШИБКА, введено не число
to-base 2 12,5x|число «12,5x»: ОШИБКА, в числе не может быть символа x
to-base 2 0.000000000000000000001|число «0.000000000000000000001»: ОШИБКА, после точки не больше 20 цифр
code inverse -1e-21|число «-1e-21»: ОШИБКА, после точки не больше 20 цифр
to-decimal 2 102|число «102»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры только от 0 до 1
hex-to-bin 1.2.3|число «1.2.3»: ОШИБКА, в числе может быть только одна точка или запятая
hex-to-bin "1 2"|число «1 2»: ОШИБКА, в числе не может быть пробела
hex-to-bin 1С|число «1С»: ОШИБКА, в числе русская буква С, а нужна латинская C
oct-to-bin -|число «-»: ОШИБКА, в числе нет ни одной цифры
bin-to-oct 1€|число «1€»: ОШИБКА, в числе не может быть символа €
add 2 101 12 --direct|второе число «12»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры только от 0 до 1
divide 10 1 0|второе число: деление на ноль
divide 16 --direct 1 -0.0|второе число: деление на ноль
divide-codes 1 0,000|второе число: деление на ноль
divide-codes --direct 1 0|второе число: деление на ноль
code sideways 5|вид кода «sideways»: нужен direct, inverse или complement
encode koi8u 16 x|таблица «koi8u»: нужна dos, windows или koi8
encode dos 16 "a€"|текст «a€»: ОШИБКА, у символа € нет кода в таблице DOS
encode windows 16 "a░"|текст «a░»: ОШИБКА, у символа ░ нет кода в таблице Windows
decode dos 16 41 0 42|код 3 «42»: стоит после кода 2, равного нулю, которым кончается список
decode dos 16 41 G|код 2 «G»: ОШИБКА, шестнадцатеричное число не должно содержать цифру G, оно может содержать цифры только от 0 до F
to-base 2|to-base: нужны аргументы BASE DECIMAL, а дано 1
decode dos 16|decode: нужны аргументы dos|windows|koi8 BASE CODE..., а дано 2
sum 2:1|sum: нужны аргументы [--to BASE] BASE:NUMERAL..., а дано 1
sum 2:1 1|число 2 «1»: нужно ОСНОВАНИЕ:ЧИСЛО, например 16:1A
sum 2:1 2:2|число 2 «2»: ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры только от 0 до 1
sum 2:1 2:1 2:1 2:1 2:1 2:1 2:1 2:1 2:1 2:1 2:1|sum: чисел может быть от 2 до 10, а дано 11
sum --to 37 2:1 2:1|--to «37»: ОШИБКА, основание должно быть между 2 и 36
add 16 1 2 --to 2|параметр --to не относится к упражнению add
compare most 2:1 2:10|что найти «most»: нужно max или min
count-between 2:1 2:10 2:11|count-between: нужны аргументы [--inclusive] BASE:A BASE:B, а дано 3
text-size utf-7 a|кодировка «utf-7»: нужна cp1251, cp866, koi8-r, utf-8, utf-16, utf-32, 8, 16 или 32
text-size koi8-r "a€"|текст «a€»: у символа € нет кода в кодировке КОИ-8R
removed-word utf-8 9 "Кот, Лиса"|кодировка «utf-8»: нужна cp1251, cp866, koi8-r, utf-16, utf-32, 8, 16 или 32
removed-word 16 12 "Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма"|текст «Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма»: в списке больше одного слова из 4 символов
removed-word 16 18 "Шрек, Осёл, Фиона — герои"|текст «Шрек, Осёл, Фиона — герои»: в списке нет слова из 7 символов
removed-word 32 10 "Шрек, Осёл"|текст «Шрек, Осёл»: 10 байт - это не целое число символов по 32 бита
removed-word 16 0 "Шрек, Осёл"|на сколько короче «0»: нужно целое число от 1 до 999999999
frobnicate 1|неизвестное упражнение «frobnicate» (список: radix solve --help)
|не названо упражнение (список: radix solve --help)
to-base 2 1 --precision 9|точность «9»: ОШИБКА, точность должна быть целым числом от 0 до 8
to-base 2 1 --precision|у параметра --precision нет значения
to-base 2 1 --precision=2 --precision 3|параметр --precision указан дважды
to-base 2 1 --fast|неизвестный параметр --fast (см. radix solve --help)
to-base 2 1 --direct=yes|у параметра --direct не бывает значения
--output-dir d to-base 2 1|--output-dir указывают вместе с --tasks
to-decimal 8 $'1\e[2J'|число «1\x1B[2J»: ОШИБКА, в числе не может быть символа \x1B
hex-to-bin $'1\t2\r'|число «1\t2\r»: ОШИБКА, в числе не может быть символа \t
$'to-base\x9b2J\n' 2 1|неизвестное упражнение «to-base\x9B2J\n» (список: radix solve --help)
encode dos 16 $'a\xc2\x85'|текст «a\xC2\x85»: ОШИБКА, у символа \xC2\x85 нет кода в таблице DOS
ROWS
cd ..

# A number longer than a line of the prompts takes.
ones=$(printf '1%.0s' $(seq 256))
expect_eq "256 digits" "radix solve: число: ОШИБКА, в числе 256 знаков, а в строку ввода их входит 255" \
  "$("$RADIX" solve to-decimal 2 "$ones" 2>&1)"
expect_eq "255 digits" "дано число: ${ones:1}" "$("$RADIX" solve to-decimal 2 "${ones:1}" | head -n 1)"

# Options anywhere, "--" ends them, a single "-" starts a number.
expect_eq "options before, between and after" "$("$RADIX" solve to-base 2 -5,25 --precision 2)" \
  "$("$RADIX" solve --precision=2 to-base -- 2 -5,25)"
expect_contains "precision 2 in force" "дано число: -5.25" "$("$RADIX" solve to-base 2 -5,25 --precision 2)"
expect_eq "a word after -- is an argument" "radix solve: число «--1»: ОШИБКА, в числе не может быть символа -" \
  "$("$RADIX" solve to-decimal 2 -- --1 2>&1)"

# --- No config.ini, tempfile.tmp or report is read or made, no terminal is
# needed, precision 3 is the default (the first row of the fraction has its
# places); a damaged config.ini is passed over too.
mkdir bare && cd bare
out=$("$RADIX" solve to-base 2 0.1 < /dev/null 2> err.txt); code=$?
expect_eq "bare folder: exit code" 0 "$code"
expect_eq "bare folder: stderr" "" "$(cat err.txt)"
expect_contains "bare folder: precision 3" $'\n 0.100\n' "$out"
expect_eq "bare folder: files" "err.txt" "$(ls)"
# A damaged config.ini is refused as the menus refuse it, unless --precision makes it needless.
printf 'Основной цвет = x\r\n' > config.ini
out=$("$RADIX" solve to-base 2 0.1 2> err.txt); code=$?
expect_eq "damaged config.ini: exit code" 2 "$code"
expect_eq "damaged config.ini: stderr" "radix solve: файл config.ini повреждён: в строке 1 стоит не целое число. \
Удалите config.ini, и программа вернёт настройки по умолчанию" "$(cat err.txt)"
expect_eq "damaged config.ini: stdout" "" "$out"
expect_contains "damaged config.ini, --precision" $'\n 0.10\n' "$("$RADIX" solve to-base 2 0.1 --precision 2 2>&1)"
expect_eq "damaged config.ini untouched" "Основной цвет = x" "$(tr -d '\r' < config.ini)"
rm config.ini && mkdir config.ini
expect_contains "config.ini a folder: precision 3" $'\n 0.100\n' "$("$RADIX" solve to-base 2 0.1 2>&1)"
cd ..
fi

if part files; then
# --- --output: a new file only; --force replaces a regular file, never a link
# or anything else.
mkdir files && cd files
"$RADIX" solve to-base 2 1 --output a.txt; code=$?
expect_eq "--output: exit code" 0 "$code"
expect_text_reports "--output" a.txt
"$RADIX" solve to-base 2 2 --output a.txt 2> err.txt; code=$?
expect_eq "--output on an existing file: exit code" 2 "$code"
expect_contains "--output on an existing file: stderr" "a.txt" "$(cat err.txt)"
expect_eq "--output on an existing file: kept" "дано число: 1" "$(report_line a.txt 1)"
ln a.txt hard.txt
"$RADIX" solve to-base 2 2 --output a.txt --force; code=$?
expect_eq "--force: exit code" 0 "$code"
expect_eq "--force: replaced" "дано число: 2" "$(report_line a.txt 1)"
expect_eq "--force: another name of the old file keeps it" "дано число: 1" "$(report_line hard.txt 1)"
echo secret > target.txt && ln -s target.txt link.txt && mkdir dir && mkfifo fifo
refused="link.txt dir fifo"
if [ -n "${RADIX_UNDER_WINE:-}" ]; then
  # Wine opens through a Unix link as through no link at all: a Windows link
  # (a reparse point) is refused by the program, but Wine never shows one.
  echo "skipped under Wine: --output onto a link"
  refused="dir fifo"
fi
for name in $refused; do
  for force in "" --force; do
    # shellcheck disable=SC2086
    timeout 5 "$RADIX" solve to-base 2 2 --output $name $force 2> err.txt; code=$?
    expect_eq "--output $name $force: exit code" 2 "$code"
    expect_eq "--output $name $force: one line on stderr" 1 "$(wc -l < err.txt)"
  done
done
expect_eq "the link's target untouched" "secret" "$(cat target.txt)"
[ -L link.txt ] || fail "the link was replaced"
[ "$(ls | grep -c new)" == 0 ] || fail "a .new file left behind"
echo mine > a.txt.new
"$RADIX" solve to-base 2 3 --output a.txt --force; code=$?
expect_eq "--force beside a taken .new: exit code" 0 "$code"
expect_eq "--force beside a taken .new: replaced" "дано число: 3" "$(report_line a.txt 1)"
expect_eq "--force beside a taken .new: that file kept" "mine" "$(cat a.txt.new)"
[ ! -e a.txt.new1 ] || fail "--force left its new file behind"
"$RADIX" solve to-base 2 1 --output no/such/dir/a.txt 2> err.txt; code=$?
expect_eq "--output in a missing folder: exit code" 2 "$code"
cd ..

# --- A task file with bad lines among good ones.
mkdir tasks && cd tasks
printf '%s\n' "# a worksheet" "to-base 2 12.375" "" "to-base 37 1" "   # indented comment" \
  "encode dos 16 Я 1 # все" "add --direct 2 101 11" "divide 10 1 0" "code complement -5.25 --precision 1" > tasks.txt
"$RADIX" solve --tasks tasks.txt > out.txt 2> err.txt; code=$?
expect_eq "tasks: exit code" 2 "$code"
expect_eq "tasks: stderr" "radix solve: строка 4: основание «37»: ОШИБКА, основание должно быть между 2 и 36
radix solve: строка 8: второе число: деление на ноль" "$(cat err.txt)"
expect_eq "tasks: headers" "=== задача 2: to-base 2 12.375 ===
=== задача 6: encode dos 16 Я 1 # все ===
=== задача 7: add --direct 2 101 11 ===
=== задача 9: code complement -5.25 --precision 1 ===" "$(grep '^===' out.txt)"
expect_eq "tasks: the text of encode" "$("$RADIX" solve encode dos 16 'Я 1 # все')" \
  "$(sed -n '/задача 6/,/задача 7/p' out.txt | sed '1d;$d')"
expect_contains "tasks: a line's precision" "дано число: -5.2" "$(sed -n '/задача 9/,$p' out.txt)"
printf '\xef\xbb\xbfto-base 2 1\r\nto-base 2 2\r\n' > crlf.txt
"$RADIX" solve --tasks crlf.txt --output-dir sheet; code=$?
expect_eq "tasks into a folder: exit code" 0 "$code"
expect_eq "tasks into a folder: files" $'task1.txt\ntask2.txt' "$(ls sheet)"
(mkdir ../one && cd ../one && "$RADIX" solve to-base 2 2 --output task2.txt)
cmp -s sheet/task2.txt ../one/task2.txt || fail "tasks into a folder: task2.txt differs from the one exercise's file"
expect_text_reports "tasks into a folder" sheet/task1.txt sheet/task2.txt
"$RADIX" solve --tasks crlf.txt --output-dir sheet 2> err.txt; code=$?
expect_eq "tasks over existing files: exit code" 2 "$code"
# Windows joins a folder and a name with its own separator.
separator=/
[ -n "${RADIX_UNDER_WINE:-}" ] && separator='\'
expect_eq "tasks over existing files: the set refused" \
  "radix solve: файл «sheet${separator}task1.txt» уже есть (--force заменит обычные файлы); ничего не записано" \
  "$(cat err.txt)"
"$RADIX" solve --tasks crlf.txt --output-dir sheet --force; code=$?
expect_eq "tasks over existing files with --force: exit code" 0 "$code"
"$RADIX" solve --tasks missing.txt 2> err.txt; code=$?
expect_eq "a missing task file: exit code" 2 "$code"
"$RADIX" solve --tasks sheet 2> err.txt; code=$?
expect_eq "a folder for a task file: exit code" 2 "$code"
expect_eq "a folder for a task file: stderr" "radix solve: файл задач «sheet»: это каталог" "$(cat err.txt)"
if [ -z "${RADIX_UNDER_WINE:-}" ]; then
  "$RADIX" solve --tasks <(printf 'to-base 2 1\n') > piped.txt; code=$?
  expect_eq "a pipe for a task file: exit code" 0 "$code"
  expect_eq "a pipe for a task file: the solution" "=== задача 1: to-base 2 1 ===" "$(head -1 piped.txt)"
  rm piped.txt
fi
# Every kind of line end, a lone CR too; a line of more than 4096 bytes is a bad line.
printf '\xef\xbb\xbfto-base 2 1\rto-base 2 2\r\nto-base 2 3\n\rto-base 2 4' > ends.txt
"$RADIX" solve --tasks ends.txt > out.txt; code=$?
expect_eq "line ends: exit code" 0 "$code"
expect_eq "line ends: headers" "=== задача 1: to-base 2 1 ===
=== задача 2: to-base 2 2 ===
=== задача 3: to-base 2 3 ===
=== задача 5: to-base 2 4 ===" "$(grep '^===' out.txt)"
{ printf 'to-base 2 1%4085s\n' ''; printf 'to-base 2 2%4086s\n' ''; } > long.txt
"$RADIX" solve --tasks long.txt > out.txt 2> err.txt; code=$?
expect_eq "a long line: exit code" 2 "$code"
expect_eq "a long line: stderr" "radix solve: строка 2: в ней 4097 байт, а строка задач может быть не длиннее 4096 байт" \
  "$(cat err.txt)"
expect_eq "a line of 4096 bytes is solved" "=== задача 1: to-base 2 1" "$(grep -o '^=== задача 1: to-base 2 1' out.txt)"
rm ends.txt long.txt
# A line's control characters and bytes of no UTF-8 reach the terminal as escapes.
printf 'encode dos 16 a\033[2J\nto-base 2 1\033]0;x\a\n' > raw.txt
"$RADIX" solve --tasks raw.txt > out.txt 2> err.txt
expect_eq "raw bytes: the header" '=== задача 1: encode dos 16 a\x1B[2J ===' "$(grep '^===' out.txt)"
expect_eq "raw bytes: the bad line" 'radix solve: строка 2: число «1\x1B]0;x\x07»: ОШИБКА, в числе не может быть символа \x1B' \
  "$(cat err.txt)"
[ "$(tr -d -c '\000-\037\177' < out.txt | tr -d '\n')" == "" ] || fail "raw bytes: a control character in the solutions"
rm raw.txt
expect_eq "nothing else made by the tasks" $'crlf.txt\nerr.txt\nout.txt\nsheet\ntasks.txt' "$(ls)"
cd ..

# Out of memory (a limit on the address space, far below what 20 million lines
# take) is one line and exit code 2, not an abort. A build with AddressSanitizer
# cannot start under such a limit at all.
head -c 20000000 /dev/zero | tr '\0' '\n' > empty-lines.txt
if (ulimit -v 400000 && "$RADIX" --version > /dev/null 2>&1); then
  (ulimit -v 400000 && "$RADIX" solve --tasks empty-lines.txt > out.txt 2> err.txt); code=$?
  expect_eq "out of memory: exit code" 2 "$code"
  expect_eq "out of memory: stderr" "radix: программе не хватило памяти" "$(cat err.txt)"
else
  echo "skipped: the program does not start with its address space limited (a sanitizer build)"
fi
rm empty-lines.txt

# --- The README's worksheet with Russian names of files and folders (radix.exe
# gives them to Windows as UTF-16).
mkdir russian && cd russian
printf '%s\n' "# контрольная, вариант 1" "to-base 2 12.375" "add 16 1A.8 -3 --direct" \
  "encode windows 16 Привет, мир!" > вариант1.txt
"$RADIX" solve --tasks вариант1.txt --output-dir ответы 2> err.txt; code=$?
expect_eq "Russian names: exit code" 0 "$code"
expect_eq "Russian names: stderr" "" "$(cat err.txt)"
expect_eq "Russian names: the folder's files" $'task2.txt\ntask3.txt\ntask4.txt' "$(ls ответы)"
expect_eq "Russian names: a solution" "дано число: 12.375" "$(report_line ответы/task2.txt 1)"
"$RADIX" solve --tasks вариант1.txt --output-dir ответы/вариант1 > /dev/null; code=$?
expect_eq "Russian names: a folder made with its parent: exit code" 0 "$code"
expect_eq "Russian names: the folder within" $'task2.txt\ntask3.txt\ntask4.txt' "$(ls ответы/вариант1)"
"$RADIX" solve to-base 2 1 --output решение.txt; code=$?
expect_eq "Russian names: --output: exit code" 0 "$code"
expect_eq "Russian names: --output" "дано число: 1" "$(report_line решение.txt 1)"
"$RADIX" solve to-base 2 2 --output решение.txt --force; code=$?
expect_eq "Russian names: --force: exit code" 0 "$code"
expect_eq "Russian names: --force" "дано число: 2" "$(report_line решение.txt 1)"
expect_eq "Russian names: nothing else made" $'err.txt\nвариант1.txt\nответы\nрешение.txt' "$(ls)"
expect_text_reports "Russian names" ответы/task*.txt ответы/вариант1/task*.txt решение.txt
cd ..

# --- Oversized and endless task files are refused; at most 64 MiB and a byte is read.
mkdir bounded && cd bounded
if [ -z "${RADIX_UNDER_WINE:-}" ]; then
  timeout 20 "$RADIX" solve --tasks /dev/zero 2> err.txt; code=$?
  expect_eq "/dev/zero for tasks: exit code" 2 "$code"
  expect_eq "/dev/zero for tasks: stderr" "radix solve: файл задач «/dev/zero»: он больше 64 МиБ" "$(cat err.txt)"
  timeout 20 "$RADIX" solve --tasks <(yes 'to-base 2 1') > /dev/null 2> err.txt; code=$?
  expect_eq "an endless pipe for tasks: exit code" 2 "$code"
  expect_contains "an endless pipe for tasks: stderr" "он больше 64 МиБ" "$(cat err.txt)"
fi
printf 'to-base 2 1\n' > big.txt && truncate -s $((64 * 1024 * 1024 + 1)) big.txt
"$RADIX" solve --tasks big.txt 2> err.txt; code=$?
expect_eq "a task file over 64 MiB: exit code" 2 "$code"
expect_eq "a task file over 64 MiB: stderr" "radix solve: файл задач «big.txt»: он больше 64 МиБ" "$(cat err.txt)"
if [ -z "${RADIX_UNDER_WINE:-}" ]; then
  { printf 'to-base 2 1\n'; yes '#' | head -c $((64 * 1024 * 1024 - 12)); } > big.txt  # the rest comments
  "$RADIX" solve --tasks big.txt > out.txt 2> err.txt; code=$?
  expect_eq "a task file of 64 MiB: exit code" 0 "$code"
  expect_eq "a task file of 64 MiB: read" "=== задача 1: to-base 2 1 ===" "$(grep '^===' out.txt)"
fi
rm big.txt
cd ..

# --- What cannot be written whole is not left: a file-size limit (SIGXFSZ is
# ignored), a lost standard output.
if [ -z "${RADIX_UNDER_WINE:-}" ]; then
  mkdir limits && cd limits
  long=$(printf 'F%.0s' {1..255}) other=$(printf '7%.0s' {1..255})
  (ulimit -f 8; "$RADIX" solve multiply 16 "$long" "$other" --direct --output sol.txt 2> err.txt; echo $? > code.txt)
  expect_eq "file-size limit: exit code" 2 "$(cat code.txt)"
  expect_eq "file-size limit: message" "radix solve: не удалось записать в sol.txt: Файл слишком велик" "$(cat err.txt)"
  [ ! -e sol.txt ] || fail "file-size limit: a cut sol.txt left"
  "$RADIX" solve to-base 2 1 --output sol.txt
  (ulimit -f 8; "$RADIX" solve multiply 16 "$long" "$other" --direct --output sol.txt --force 2> err.txt; echo $? > code.txt)
  expect_eq "file-size limit with --force: exit code" 2 "$(cat code.txt)"
  expect_eq "file-size limit with --force: the old file kept" "дано число: 1" "$(report_line sol.txt 1)"
  printf 'to-base 2 1\nmultiply 16 %s %s --direct\nto-base 2 3\n' "$long" "$other" > tasks.txt
  (ulimit -f 8; "$RADIX" solve --tasks tasks.txt --output-dir sheet 2> err.txt; echo $? > code.txt)
  expect_eq "file-size limit in tasks: exit code" 2 "$(cat code.txt)"
  expect_eq "file-size limit in tasks: message" \
    "radix solve: не удалось записать в sheet/task2.txt: Файл слишком велик" "$(cat err.txt)"
  expect_eq "file-size limit: nothing left, the new folder neither" "code.txt err.txt sol.txt tasks.txt" \
    "$(ls -A | tr '\n' ' ' | sed 's/ $//')"

  full="не удалось записать на стандартный вывод: На устройстве не осталось свободного места"
  for words in "to-base 2 1" "--tasks tasks.txt" "--help"; do
    # shellcheck disable=SC2086
    "$RADIX" solve $words > /dev/full 2> err.txt; code=$?
    expect_eq "solve $words > /dev/full: exit code" 2 "$code"
    expect_eq "solve $words > /dev/full: message" "radix solve: $full" "$(cat err.txt)"
  done
  for option in --help --version; do
    "$RADIX" $option > /dev/full 2> err.txt; code=$?
    expect_eq "$option > /dev/full: exit code" 2 "$code"
    expect_eq "$option > /dev/full: message" "radix: $full" "$(cat err.txt)"
  done
  cd ..
fi
fi

if part corpus; then
# --- A corpus of pages of every kind, each checked by check_pages.py (through
# check_reports.sh): both ways of arithmetic, negative numbers and zeros,
# fractions that end, repeat or are cut short, long numbers, several bases,
# the three codes, both tables.
mkdir corpus && cd corpus
n=0
while read -r words; do
  n=$((n + 1))
  eval "set -- $words"
  "$RADIX" solve --output "$n.txt" "$@" 2> err.txt || fail "corpus [$words]: $(cat err.txt)"
done <<'ROWS'
to-base 2 12.375
to-base 16 -255.7
to-base 3 0.1
to-base 7 -100.5
to-base 8 0
to-base 10 -0.125
to-base 13 0.5
to-base 2 0.1 --precision 8
to-base 16 0.1 --precision 0
to-base 3 0.00001
to-base 16 123456789012345678901234567890
to-base 2 -0.00000095367431640625
to-decimal 16 -1a.8
to-decimal 3 0.1
to-decimal 7 0.00001
to-decimal 2 -1101.0101
to-decimal 8 777.7
to-decimal 7 -6.6
to-decimal 16 0
to-decimal 3 -12.21 --precision 8
to-decimal 2 0.1 --precision 0
to-decimal 2 0.000000000000000000000000000001
to-decimal 7 -165.4
to-decimal 3 -0.2222222222
to-decimal 16 1234567890AB.CDEF
to-decimal 2 1111111111111
bin-to-hex -1101.01
bin-to-oct -1101.01
bin-to-oct 0001.100
bin-to-hex 0
hex-to-bin -A.8
hex-to-bin ff.ff
oct-to-bin 17.4
oct-to-bin -0.07
code direct -5.25
code inverse -5.25
code complement -5.25
code complement -128
code direct 127
code inverse -32767
code complement 100000
code direct 0.1
code complement -0.1
code direct 0
code complement -2147483648
add 2 1.5 2.25
add 16 -255.5 3.25
add 10 5 -5
add 3 0.1 -0.2
multiply 10 2.5 4
multiply 2 -1.5 2.75
multiply 3 0.1 0.2
divide 10 5 0.3
divide 7 -100 3
divide 2 1 3
divide 10 0 7
divide 3 1 0.00001
add 2 101 11 --direct
add --direct 16 -1A.8 ff
add 8 -7 -0.7 --direct
multiply 10 305 102 --direct
multiply 2 -1.1 10.01 --direct
multiply 16 FF.F -0.1 --direct
divide 10 800 2 --direct
divide 3 -2.1 12 --direct
divide 16 1 3 --direct
divide 10 1234 0.02 --direct
divide-codes 0.25 0.5
divide-codes -3 7
divide-codes 5 2
divide-codes 0.01 0.1 --direct
divide-codes --direct -- -101 -111
encode dos 16 "Я1 #"
encode windows 2 Привет
encode windows 10 "№°"
encode dos 8 "░╬ ="
encode windows 16 $'a\tb'
encode dos 16 ""
decode dos 16 8F 41 0
decode windows 8 317 0.4 0
decode windows 16 98 3c 7F 0
decode dos 2 11110000 100000 0
decode dos 10 65.5 0.5 255 0
encode windows 8 "A 1"
encode windows 3 "a«b»c€—…"
decode dos 2 01000001 1000010 00000000
decode windows 16 0041 ff 00
to-decimal 7 0.101
divide 10 5 109
divide 10 1 122
divide-codes 1 1
divide-codes 16 4
divide-codes 100 0.3
divide-codes 1 0.1
divide-codes 6 3
divide-codes 9 2
divide-codes -7 0.5
divide-codes 3 3
divide-codes 12 0.75
divide-codes 1 3
divide-codes 5 3
divide-codes 0.5 0.1
divide-codes 0.1 0.1 --direct
divide-codes --direct 11 1
divide-codes --direct 1 1000011
multiply 3 0.1 900
multiply 9 12.5 36
divide 2 1 0.1
to-base 16 0.01
to-base 2 3.14159 --precision 5
multiply 3 0.1 900
divide 10 1 97 --direct
to-base 2 0.1 --precision 1
to-base 2 1000000
to-base 2 999999999999999
to-base 16 1234567890123456789012345678901234567890
divide 10 22 7 --direct
divide 2 1 11 --direct
divide 10 12.5 0.25 --direct
divide 10 1 1180591620717411303424 --direct
divide 10 1.5 0.000000000000000000000000000001 --direct
divide-codes -210 0.007 --precision 5
divide-codes --direct 01001.0 110101 --precision 6
divide 2 48 25.8 --precision 4
divide 2 1.45 -2.02 --precision 5
add 2 91129299507.484 -1988148.3417 --precision 4
divide 2 64333 -205408270771.958 --precision 0
to-base 20 1234.5
to-base 36 0.1
to-base 17 -99.3
to-base 27 448.15 --precision 5
to-base 36 123456789012345678901234567890
to-decimal 36 zz.i
to-decimal 20 -JJ.5
to-decimal 36 ZZZZZZZZZZZZZZZZZZZZ.Z
to-decimal 17 0.g
add 20 JJ.5 -a.b --direct
add 17 970 744
multiply 36 ZZ Z --direct
multiply 20 12.5 3.25
divide 27 QQ 3 --direct
divide 19 282 20
divide 36 1 7
encode windows 20 Яя
decode dos 36 5H 0
ROWS
expect_text_reports "the corpus" ./*.txt

# The checker itself: good pages spoilt by hand must be refused. A row: the
# words | a sed command that spoils the page | what the checker must say.
mkdir spoilt && cd spoilt
while IFS='|' read -r words spoil fault; do
  eval "set -- $words"
  "$RADIX" solve --output good.txt "$@"
  iconv -f cp1251 good.txt | sed "$spoil" | iconv -t cp1251 > page.txt
  faults=$(python3 "$E2E_DIR/check_pages.py" page.txt); code=$?
  expect_eq "spoilt [$words] [$spoil]: exit code" 1 "$code"
  expect_contains "spoilt [$words] [$spoil]" "$fault" "$faults"
  rm good.txt page.txt
done <<'ROWS'
to-base 2 0.75|s/^Ответ: 0.75/Ответ: .75/|the answer's «.75» has no digit before the point
to-base 2 12.375|s/= 1100.011 в/= 1100.111 в/|«1100.111» is not 1100.011
to-base 2 12.375|$d|the page does not end with its answer
to-base 2 12.375|s/^дано число: 12.375/дано число: 12.376/|but «12.376» is given
to-base 2 12.375|s/равно: 1100.011/равно: 1100.0110/|«1100.0110» ends in a zero of its fraction
to-base 20 1234.5|s/= 31E.A в/= 31E.B в/|«31E.B» is not 31E.A
to-decimal 36 zz.i|s/= 1295.5 в/= 1295.4 в/|«1295.4» is not
add 20 JJ.5 -a.b --direct|s/^  J8.E/  J8.F/|is not J8.F
to-base 16 -255.7|s/= -FF.B(3)\r/= -FF.B(4)\r/|«-FF.B(4)» is not -FF.B333
to-decimal 7 0.00001|s/= 0... в/= 1... в/|«1...» is not 0.0000594990
to-decimal 2 101.1|s/^X = 2 ^ 2 + 2 ^ 0/X = 2 ^ 0 + 2 ^ 2/|the terms of an expansion are not highest power first
to-decimal 16 -1a.8|s/-(16 + 10 + 0.5)/-(16 + 10 + 0.25)/|a term's value: «0.25» is not 0.5
to-decimal 7 -165.4|s/^+ 0.(571428))/+ 0.571)/|a term's value: «0.571» is not 0.571428
to-decimal 2 0.1 --precision 0|s/^X = 2 ^ -1 = 0.5/X = 2 ^ -1 = 1/|the expansion's value: «1» is not 0.5
to-decimal 2 0.1 --precision 0|s/^X = 2 ^ -1 = 0.5/X = 2 ^ -1 = 0.5... (приближённо)/|is cut, but 0.5 can be written whole
to-decimal 2 1111111111111|/^X = /{N;s/\r\n/ /}|columns wide, and could be broken
to-decimal 16 -1a.8|s/^X = -(1 \* 16 ^ 1/X = -(2 * 16 ^ 1/|the terms are not the digits of the given
add 2 1.5 2.25|s/^  11.11/  11.01/|1.10 + 10.01 is not 11.01
add 2 1.5 2.25|s/^+ 10.01/+  10.01/|the rows of an addition are not right-aligned
add --direct 16 -1A.8 ff|s/^  E4.8/  E4.9/|ff.0 - 1A.8 is not E4.9
divide 10 5 0.3|s/равен: 16.6666/равен: 16.6667/|the quotient «16.6666» is not the result «16.6667»
divide 10 5 0.3|s/^ 20\r/ 020\r/|a row of the division has a leading zero: «020»
to-base 2 0.1|/^0.200.1\r$/d|the work shows 4 digits after the point, but 0.0(0011) needs 5
divide 10 22 7 --direct|s/3\.142857\r$/3.14285\r/|the work shows 5 digits after the point, but 3.(142857) needs 6
divide 2 1 11 --direct|s/^ .0\.010\r$/ \x7c0.0101010101010101010101\r/|the work goes on to 22 digits after the point
divide 10 12.5 0.25 --direct|s/вправо:\r$/вправо: 12.5 \/ 0.25 = 1250 \/ 25\r/|a line of 97 columns
divide 2 48 25.8 --precision 4|/^результат отличается/{N;s/\r\n/ /}|a line of 127 columns
divide-codes -210 0.007 --precision 5|/ \* 2 ^ 15 =\r$/{N;s/ =\r\n= / = /}|a line of 105 columns
divide 10 1 97 --direct|s/до 3 знаков/до 3 знака/|«до 3 знака»: the word is «знаков»
multiply 3 0.1 900|s/^ 0.100\r$/считаем с точностью до 3 знаков после точки\r\n 0.100\r/|the precision is stated again
divide 10 5 0.3|s/(5 \/ 0.3 = 16.(6))/(5 \/ 0.3 = 16.6)/|«16.6» is not 16.666
multiply 2 -1.5 2.75|s/= -100.001 в/= -100.011 в/|«-100.011» is not -100.001
code inverse 12|s/ячейке: 00001100/ячейке: 0001100/|the cell should be 00001100 of 8 bits
code complement -5.25|s/: 1.010.11\r/: 1.010.10\r/|the code is 1.010.11
bin-to-hex -1101.01|s/^   -D \./   -C ./|the group «-1101» is not the digit «-C»
oct-to-bin 17.4|s/^001 111/001 110/|the group «110» is not the digit «7»
encode windows 2 Привет|s/^П = 207/П = 208/|the code of «П» is 207
decode dos 16 8F 41 0|s/^41 = A/41 = B/|the code «41» is «A» in the table
encode windows 2 "A 1"|s/= 00100000/= 100000/|«100000» is not 8 digits wide
encode windows 16 $'\n'|s/= 0A/= A/|«A» is not 2 digits wide
decode dos 16 8F 41 0|s/^41 = A/141 = A/|the code «141» is past the table's 0 to 255
decode dos 8 101 0|s/^коды: 101/коды: 0101/|the listed code «0101» is not 3 digits wide
multiply 3 0.1 0.2|s/ (приближённо)//|yet the answer is not «(приближённо)»
divide-codes -3 7|s/^  1.111/   1.111/|the rows of an addition are not right-aligned
add --direct 10 -5 3|s/^-5 + 3 = -(5 - 3)/-5 + 3 = 5 - 3/|the sign of the sum is not the one outside the brackets
add 2 45.625 -3.5|/^101101.101 + (-11.1)/,+1d|without the line that says it subtracts the magnitudes
add --direct 10 5 -13|s/^   8\r/  -8\r/|a subtraction of magnitudes with a sign in its column
to-base 2 0.1|s/^дано число: 0.1/дано число: 0.100/|the given «0.100» ends in a zero of its fraction
add 10 12 0.25|s/^даны числа: 12 и/даны числа: 12.000 и/|the given «12.000» ends in a zero of its fraction
multiply 3 0.1 900|s/^89.986... (приближённо) = 89.986... (приближённо)/90 = 89.986/|«90 = 89.986» is not true
divide-codes 1 3|s/^0.(3) = 0.(3)/0.333 = 0.(3)/|«0.333 = 0.(3)» is not true
divide-codes 6 3|s/коэффициент 2 ^ 2/коэффициент 2 ^ 3/|the least power of two that makes 3 larger than 6 is 2 ^ 2
divide-codes 6 3|s/^0.1 \* 2 ^ 2 = 10/0.1 * 2 ^ 2 = 11/|«0.1 * 2 ^ 2 = 11» is not true
divide-codes 6 3|s/= 10 в двоичной системе/= 1.1111... в двоичной системе (приближённо)/|is cut, though it can be written whole
sum 2:10111101 8:1101 16:111|s/= 1039 в десятичной системе/= 1040 в десятичной системе/|the sum is 1039
compare max 16:23 8:43 2:11110|s/^Ответ: наибольшее из чисел: 23 (16) = 43 (8)/Ответ: наибольшее из чисел: 23 (16)/|the answer does not name every number
count-between 2:10111100 16:BF|s/^Ответ: 2 (189, 190)/Ответ: 3 (189, 190)/|the count is 2
text-size utf-8 "Привет, мир!"|s/^Ответ: 21 байт/Ответ: 22 байта/|the text takes 21 bytes
encode koi8 16 Ёж|s/^Ё = 179 = B3/Ё = 180 = B4/|the code of «Ё» is 179
ROWS
cd ../..
fi

if part exam; then
# --- The exam's task 14: a task file of every kind, the expression split into
# words there, and radix check on right and wrong answers.
mkdir exam14 && cd exam14
last_line() { iconv -f cp1251 -t utf-8 "$1" | tail -n 1 | tr -d '\r'; }
printf '%s\n' "unknown-digit 15 123x5 + 1x233 --multiple-of 14" "unknown-digit 15 1x2y3 + 3y --multiple-of 7 --greatest" \
  "count-digits 2 4^2014 + 2^2015 - 8 1" "count-digits 7 6*2401^1525 - 15 --above 2" "bases-ending 71 13" \
  "find-base 25 100" "find-base 7 8" "unknown-digit 15 12x --zeros --multiple-of 14" > tasks.txt
"$RADIX" solve --tasks tasks.txt --output-dir out > out.txt 2> err.txt; code=$?
expect_eq "exam tasks: exit code" 2 "$code"
expect_eq "exam tasks: stderr" "radix solve: строка 8: параметр --zeros не относится к упражнению unknown-digit" \
  "$(cat err.txt)"
expect_text_reports "exam tasks" out/task*.txt
expect_eq "exam tasks: unknown digit" "Ответ: x = 4; (123x5 + 1x233) / 14 = 8767" "$(last_line out/task1.txt)"
expect_eq "exam tasks: ones" "Ответ: 2013" "$(last_line out/task3.txt)"
expect_eq "exam tasks: bases" "Ответ: 4, 68" "$(last_line out/task5.txt)"
expect_eq "exam tasks: base" "Ответ: 5" "$(last_line out/task6.txt)"
expect_eq "exam tasks: no base" "Ответ: такого основания нет" "$(last_line out/task7.txt)"
while IFS='|' read -r words answer verdict; do
  eval "set -- $words"
  result=$("$RADIX" check "$@" --answer "$answer" 2>&1); code=$?
  expect_eq "check $words --answer $answer" "$verdict" "$result"
  expect_eq "check $words --answer $answer: exit code" "$([[ $verdict == верно ]] && echo 0 || echo 1)" "$code"
done <<'CHECKS'
unknown-digit 15 '123x5 + 1x233' --multiple-of 14|x = 4; 8767|верно
unknown-digit 15 '123x5 + 1x233' --multiple-of 14|4 8768|неверно: не то 2-е число
count-digits 2 '4^2014 + 2^2015 - 8' 1|2013|верно
count-digits 2 '4^2014 + 2^2015 - 8' 1|2012|неверно: не та цифра в 1-м разряде целой части
bases-ending 71 13|68, 4|верно
bases-ending 71 13|4 5|неверно: не то 2-е основание
find-base 25 100|5|верно
find-base 7 8|нет|верно
CHECKS
cd ..

# --- The exam's tasks on numbers and text: a task file of every kind, and
# radix check on right and wrong answers, with or without units.
mkdir exam33 && cd exam33
printf '%s\n' "sum 2:10111101 8:1101 16:111" "sum --to 2 2:10111101 8:1101 16:111" "compare max 16:23 8:32 2:11110" \
  "compare min 16:1A 8:32 2:11010" "count-between 2:10111100 16:BF" "count-between --inclusive 16:BF 2:10111100" \
  "text-size utf-8 Привет, мир!" "text-size utf-16 Привет, мир!" "text-size utf-32 Привет, мир!" \
  "text-size koi8-r Привет, мир!" "removed-word 16 16 Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма" \
  "removed-word --bits utf-32 224 Физика, Химия, Алгебра, История - школьные предметы" \
  "encode koi8 16 Привет" "removed-word 16 12 Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма" > tasks.txt
"$RADIX" solve --tasks tasks.txt --output-dir out > out.txt 2> err.txt; code=$?
expect_eq "exam33 tasks: exit code" 2 "$code"
expect_eq "exam33 tasks: stderr" \
  "radix solve: строка 14: текст «Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма»: в списке больше одного слова из 4 символов" \
  "$(cat err.txt)"
expect_text_reports "exam33 tasks" out/task*.txt
expect_eq "exam33 tasks: answers" "Ответ: 10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной системе
Ответ: 10111101 (2) + 1101 (8) + 111 (16) = 1039 в десятичной системе = 10000001111 в двоичной системе
Ответ: наибольшее из чисел: 23 (16) = 35 в десятичной системе
Ответ: наименьшее из чисел: 1A (16) = 32 (8) = 11010 (2) = 26 в десятичной системе
Ответ: 2 (189, 190)
Ответ: 4 (188, 189, 190, 191)
Ответ: 21 байт = 168 бит
Ответ: 24 байта = 192 бита
Ответ: 48 байт = 384 бита
Ответ: 12 байт = 96 бит
Ответ: Дракон
Ответ: Химия" "$(for n in $(seq 12); do last_line "out/task$n.txt"; done)"
while IFS='|' read -r words answer verdict; do
  eval "set -- $words"
  result=$("$RADIX" check "$@" --answer "$answer" 2>&1); code=$?
  expect_eq "check $words --answer $answer" "$verdict" "$result"
  expect_eq "check $words --answer $answer: exit code" "$([[ $verdict == верно ]] && echo 0 || echo 1)" "$code"
done <<'CHECKS'
sum 2:10111101 8:1101 16:111|1039|верно
sum --to 2 2:10111101 8:1101 16:111|10000001111|верно
sum --to 2 2:10111101 8:1101 16:111|10000001110|неверно: не та цифра в 1-м разряде целой части
compare max 16:23 8:32 2:11110|35|верно
count-between 2:10111100 16:BF|2|верно
count-between 2:10111100 16:BF|3|неверно: не та цифра в 1-м разряде целой части
text-size utf-8 'Привет, мир!'|21|верно
text-size utf-8 'Привет, мир!'|21 байт|верно
text-size utf-8 'Привет, мир!'|168 бит|верно
text-size koi8-r 'Привет, мир!'|12 байт|верно
removed-word 16 16 'Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма'|ДРАКОН|верно
removed-word 16 16 'Шрек, Осёл, Фиона, Дракон, Кот — герои мультфильма'|дракон|верно
CHECKS
cd ..

# --- The help lists every exercise with an example.
help=$("$RADIX" solve --help); code=$?
expect_eq "solve --help: exit code" 0 "$code"
for exercise in to-base to-decimal bin-to-oct bin-to-hex oct-to-bin hex-to-bin code add multiply divide \
                divide-codes encode decode sum compare count-between text-size removed-word unknown-digit count-digits \
                bases-ending find-base; do
  expect_contains "solve --help: $exercise" "radix solve $exercise " "$help"
  expect_contains "radix --help: $exercise" "radix solve $exercise " "$("$RADIX" --help)"
done
fi

finish
