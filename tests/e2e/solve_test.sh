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
  (cd solve && "$RADIX" solve "$@" > stdout.txt 2> err.txt)
  cmp -s <(iconv -f cp1251 menus/output1.txt | tr -d '\r') solve/stdout.txt ||
    fail "$what: standard output differs from the report"
  [ ! -e solve/tempfile.tmp ] && [ "$(ls solve)" == $'config.ini\nerr.txt\nsolution.txt\nstdout.txt' ] ||
    fail "$what: files other than the solution made: $(ls solve)"
}

same_as_menus "to-base" 1 1 $'2\r12.375\r' to-base 2 12.375
same_as_menus "to-base, negative, base 16" 1 1 $'16\r-255.7\r' to-base 16 -255.7
same_as_menus "to-decimal" 1 2 $'16\r-1a.8\r' to-decimal 16 -1a.8
same_as_menus "to-decimal with a comma" 1 2 $'7\r 6,5 \r' to-decimal 7 " 6,5 "
same_as_menus "bin-to-hex" 1 3 $'-1101.01\r' bin-to-hex -1101.01
same_as_menus "bin-to-oct" 1 4 $'-1101.01\r' bin-to-oct -1101.01
same_as_menus "hex-to-bin" 1 5 $'-A.8\r' hex-to-bin -A.8
same_as_menus "oct-to-bin" 1 6 $'17.4\r' oct-to-bin 17.4
same_as_menus "code direct" 1 7 $'\r-5.25\r' code direct -5.25
same_as_menus "code complement" 1 7 "$DOWN"$'\r-5.25\r' code complement -5.25
same_as_menus "code inverse" 1 7 "$DOWN$DOWN"$'\r12\r' code inverse 12
same_as_menus "add" 2 1 $'2\r1.5\r2.25\r' add 2 1.5 2.25
same_as_menus "add, negative" 2 1 $'16\r-255.5\r3.25\r' add 16 -255.5 3.25
same_as_menus "add --direct" 2 2 $'2\r101\r11\r' add 2 101 11 --direct
same_as_menus "add --direct, base 16" 2 2 $'16\r-1A.8\rff\r' add --direct 16 -1A.8 ff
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
same_as_menus "encode dos" 3 1 $'16\rЯ1 #\r' encode dos 16 "Я1 #"
same_as_menus "encode windows, base 2" 3 2 $'2\rПривет\r' encode windows 2 "Привет"
same_as_menus "decode dos" 3 3 $'16\r8F\r41\r0\r' decode dos 16 8F 41 0
same_as_menus "decode windows, base 8" 3 4 $'8\r317\r0.4\r' decode windows 8 317 0.4

# The Precision of config.ini is the default one, a value above 8 taken as 8.
printf 'Основной цвет = 10\r\nЦвет сообщений об ошибках = 4\r\nЦвет информационных сообщений = 13\r\nТочность подсчётов = 12\r\n' |
  iconv -t cp1251 > config.ini
same_as_menus "to-base at precision 12 in config.ini" 1 1 $'3\r0.1\r' to-base 3 0.1
same_as_menus "to-decimal at precision 12 in config.ini" 1 2 $'3\r0.1\r' to-decimal 3 0.1
printf 'x\033' | (rm config.ini && "$RADIX" > /dev/null 2>&1)   # the defaults again

finish
