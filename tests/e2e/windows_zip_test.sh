#!/usr/bin/env bash
# The zip for Windows users: unpacked into a folder with a Russian name (as on
# a USB stick), its radix.exe runs under Wine from a folder of its own, finds
# help.dat beside itself and writes its report there.
#   windows_zip_test.sh RADIX_ZIP WINE_RUN
source "$(dirname "$0")/common.sh"   # takes the first argument as RADIX: here the zip
ZIP=$RADIX
WINE_RUN=$(realpath "$2")
cd "$WORK"
mkdir "Флешка" && unzip -q "$ZIP" -d "Флешка" || { fail "unzip $ZIP"; finish; }
folder=$(echo "Флешка"/radix-*-windows)
for file in radix.exe help.dat README.txt; do [ -f "$folder/$file" ] || fail "no $file in the zip"; done
expect_contains "README in CP1251" "Распакуйте архив" "$(iconv -f cp1251 "$folder/README.txt")"
expect_contains "README names the command line" "radix.exe solve --tasks вариант1.txt --output-dir ответы" \
  "$(iconv -f cp1251 "$folder/README.txt")"
radix() { "$WINE_RUN" "$WORK/$folder/radix.exe" "$@"; }
mkdir work && cd work

out=$(printf 'x\033[B\033[B\033[B\033[B\033[B\r\rx\033\033' | radix 2> err.txt); code=$?
expect_eq "exit code after the help" 0 "$code"
expect_contains "help menu" "Справка"$'\n'"   Как пользоваться программой" "$out"
expect_contains "first help page" "КАК ПОЛЬЗОВАТЬСЯ ПРОГРАММОЙ" "$out"
expect_eq "nothing on stderr" "" "$(cat err.txt)"
[ -e help.dat ] && fail "help.dat made in the working folder"

printf '\r\r2\r12.375\r\033' | radix > /dev/null 2> err.txt; code=$?
expect_eq "exit code after a conversion" 0 "$code"
expect_eq "report: result" "двоичное число равно: 1100.011" "$(report_line output1.txt 25)"
expect_text_reports "the report" output1.txt
finish
