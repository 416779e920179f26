#!/usr/bin/env bash
# The built program driven through a pipe: keys from standard input, screens
# as plain text on standard output.
source "$(dirname "$0")/common.sh"
cd "$WORK"

# Without config.ini: the message, a key, the menu, Esc ends with code 0.
out=$(printf 'x\033' | "$RADIX" 2>err.txt); code=$?
expect_eq "exit code after Esc" 0 "$code"
expect_contains "missing config message" "ОШИБКА, не найден файл config.ini" "$out"
expect_contains "menu title" "                             Меню" "$out"
expect_contains "hint" "ок - Enter; отмена - Esc" "$out"
expect_eq "nothing on stderr" "" "$(cat err.txt)"
[ -f config.ini ] && [ -f tempfile.tmp ] || fail "config.ini and tempfile.tmp made"
[[ "$out" != *$'\033'* ]] || fail "escape sequences in pipe output"

# Arrows as escape sequences; the about screen; the exit item.
down5=$(printf '\033[B%.0s' 1 2 3 4 5)   # five times down, as ESC [ B
down6=$(printf '\033OB%.0s' 1 2 3 4 5 6) # six times down, as ESC O B
out=$(printf '%s\r %s\r' "$down5" "$down6" | "$RADIX" 2>/dev/null); code=$?
expect_contains "about screen" "Версия 1.3" "$out"
expect_eq "exit code of the exit item" 0 "$code"

# The end of the input ends the program with code 1 and one line on stderr.
out=$(printf '\033[B' | "$RADIX" 2>err.txt); code=$?
expect_eq "exit code at the end of input" 1 "$code"
expect_eq "stderr lines at the end of input" 1 "$(wc -l < err.txt)"
expect_contains "last screen printed" "-> Арифметические операции" "$out"

# A reader that goes away early does not cut the report short.
(printf '\r\r2\r123456789\r'; sleep 0.3; printf '\033') | "$RADIX" 2>/dev/null | head -c 1 > /dev/null
sleep 0.5
expect_contains "report complete after the reader left" "двоичное число равно: 111010110111100110100010101" \
  "$(iconv -f cp1251 output1.txt 2>/dev/null)"

# SIGTERM while the program waits for a key on an open pipe: it ends at once.
mkfifo keys
"$RADIX" < keys > /dev/null 2> err.txt &
pid=$!
exec 3> keys
sleep 0.3
kill -TERM "$pid"
wait "$pid"; code=$?
exec 3>&-
expect_eq "exit code after SIGTERM" 143 "$code"
expect_eq "nothing on stderr after SIGTERM" "" "$(cat err.txt)"

# Empty input, too.
"$RADIX" < /dev/null > /dev/null 2>&1; expect_eq "exit code on empty input" 1 "$?"

# Arguments.
out=$("$RADIX" --help); code=$?
expect_eq "--help exit code" 0 "$code"
expect_contains "--help text" "Использование: radix" "$out"
expect_contains "--version" "radix 1.3" "$("$RADIX" --version)"
"$RADIX" --bogus > /dev/null 2>err.txt; code=$?
expect_eq "unknown argument exit code" 2 "$code"
expect_eq "unknown argument stderr lines" 1 "$(wc -l < err.txt)"

# A directory named config.ini: the orderly fatal path.
mkdir fatal && cd fatal && mkdir config.ini
printf 'x\033' | "$RADIX" > /dev/null 2>err.txt; code=$?
expect_eq "fatal exit code" 2 "$code"
expect_eq "fatal message" "radix: не удалось открыть config.ini: Это каталог" "$(cat err.txt)"

finish
