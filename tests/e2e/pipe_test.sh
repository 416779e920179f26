#!/usr/bin/env bash
# The built program driven through a pipe: keys from standard input, screens
# as plain text on standard output.
source "$(dirname "$0")/common.sh"
cd "$WORK"

# Without config.ini: the notice, a key, the menu, Esc ends with code 0.
out=$(printf 'x\033' | "$RADIX" 2>err.txt); code=$?
expect_eq "exit code after Esc" 0 "$code"
expect_eq "missing config notice" \
  "Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены.|Нажмите любую клавишу|" \
  "$(printf '%s\n' "$out" | sed -n 1,3p | sed 's/ *$//' | paste -sd '|')"
[[ "$out" != *ОШИБКА* ]] || fail "an error at the first start: [$out]"
expect_contains "menu title" "                             Меню" "$out"
expect_contains "hint" "ок - Enter; отмена - Esc" "$out"
expect_eq "nothing on stderr" "" "$(cat err.txt)"
[ -f config.ini ] && [ -f tempfile.tmp ] || fail "config.ini and tempfile.tmp made"
[[ "$out" != *$'\033'* ]] || fail "escape sequences in pipe output"

# Arrows as escape sequences; the about screen; the exit item.
down6=$(printf '\033[B%.0s' 1 2 3 4 5 6)   # six times down, as ESC [ B
down7=$(printf '\033OB%.0s' 1 2 3 4 5 6 7) # seven times down, as ESC O B
out=$(printf '%s\r %s\r' "$down6" "$down7" | "$RADIX" 2>/dev/null); code=$?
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

# Bytes that are no UTF-8 never take the keys after them: the base is 2, not
# "2" with the next line's "10" (the number then is 10).
mkdir stray && cd stray
printf 'x\r\r2\303\r10\r\033' | "$RADIX" > /dev/null 2>&1; code=$?
expect_eq "exit code after a stray byte" 0 "$code"
expect_contains "report after a stray byte" "двоичное число равно: 1010" "$(iconv -f cp1251 output1.txt 2>/dev/null)"
cd ..

if [ -n "${RADIX_UNDER_WINE:-}" ] || [ -z "$PROBE" ]; then
  echo "skipped under Wine or without queue_probe: the signals (Wine ends a Windows program outright on SIGTERM)"
else
# Each signal ends the program with 128 + its number within 100 ms: while it
# waits for a key on an open pipe (in order, through its usual end), and while
# its screen output is blocked because no one reads it (the handler ends it).
# ends_in_time: the program's pid, the signal; code and elapsed_ms are set.
ends_in_time() {
  local start
  start=$(date +%s%N)
  kill "-$2" "$1"
  wait "$1"; code=$?
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}
mkfifo keys screen
exec 4<> screen   # holds the screen output open, never read
menu_and_about=$(printf '\033[B%.0s' 1 2 3 4 5 6; printf '\rx')
for signal in TERM:143 HUP:129 INT:130 QUIT:131; do
  name=${signal%%:*} expected=${signal##*:}
  rm -f shown.txt
  "$RADIX" < keys > shown.txt 2> err.txt &
  pid=$!
  exec 3> keys
  printf '\n' >&3  # into the conversions: the menu's screen is printed as it goes
  wait_shown shown.txt "ок - Enter; отмена - Esc"
  ends_in_time "$pid" "$name"
  exec 3>&-
  expect_eq "exit code after SIG$name at a key wait" "$expected" "$code"
  [ "$elapsed_ms" -le "$ENDING_MS" ] || fail "SIG$name at a key wait: $elapsed_ms ms to end"
  expect_eq "nothing on stderr after SIG$name at a key wait" "" "$(cat err.txt)"

  for _ in $(seq 200); do printf '%s' "$menu_and_about"; done | "$RADIX" > screen 2> err.txt &
  pid=$!
  wait_pipe_full screen
  ends_in_time "$pid" "$name"
  expect_eq "exit code after SIG$name in a blocked write" "$expected" "$code"
  [ "$elapsed_ms" -le "$ENDING_MS" ] || fail "SIG$name in a blocked write: $elapsed_ms ms to end"
  expect_eq "nothing on stderr after SIG$name in a blocked write" "" "$(cat err.txt)"
  exec 4>&- && rm screen && mkfifo screen && exec 4<> screen   # an empty pipe again

  # At a key wait with its screen output full: the orderly end cannot print
  # the last screen, and is cut short in time.
  "$RADIX" < keys > screen 2> err.txt &
  pid=$!
  exec 3> keys
  printf '\n' >&3  # the main menu's screen is printed, then the program waits in the next menu
  for _ in $(seq 100); do [ "$("$PROBE" queued screen)" -gt 0 ] && break; sleep 0.05; done
  "$PROBE" fill screen > /dev/null
  ends_in_time "$pid" "$name"
  exec 3>&-
  expect_eq "exit code after SIG$name at a key wait, the output full" "$expected" "$code"
  [ "$elapsed_ms" -le "$ENDING_MS" ] || fail "SIG$name at a key wait, the output full: $elapsed_ms ms to end"
  exec 4>&- && rm screen && mkfifo screen && exec 4<> screen
done
exec 4>&-

# Stray signals at a key wait in the middle of an exercise: the program runs
# on, and the report of that exercise is written whole.
mkdir stray-signals && cd stray-signals
printf 'x' | "$RADIX" > /dev/null 2>&1   # config.ini made
"$RADIX" < ../keys > /dev/null 2> err.txt &
pid=$!
exec 3> ../keys
printf '\r\r2\r' >&3
for _ in $(seq 100); do [ -f output1.txt ] && break; sleep 0.02; done
for signal in ALRM USR1 USR2 VTALRM PROF IO; do kill "-$signal" "$pid"; done
printf '12.375\r\033\033\033' >&3
exec 3>&-
wait "$pid"; code=$?
expect_eq "exit code after stray signals" 0 "$code"
expect_contains "the report after stray signals" "Ответ:" "$(iconv -f cp1251 output1.txt)"
cd ..
fi

# Esc at a prompt, and the end of the input there, leave no report; the
# next exercise takes the number that the left one had.
mkdir left && cd left
printf 'x\033' | "$RADIX" > /dev/null 2>&1
printf '\r\r2\r1\033\033\033' | "$RADIX" > /dev/null 2>&1; code=$?
expect_eq "Esc at a prompt: exit code" 0 "$code"
printf '\r\r2\r' | "$RADIX" > /dev/null 2>&1; code=$?
expect_eq "the end of the input at a prompt: exit code" 1 "$code"
expect_eq "no report left" "" "$(ls output*.txt 2>/dev/null)"
out=$(printf '\r\r2\r\0335\r2\r5\r\033' | "$RADIX" 2>&1)
expect_contains "left, then solved: the report is output1.txt" "результат - файл output1.txt" "$out"
expect_eq "one report" "output1.txt" "$(ls output*.txt)"
cd ..

# Empty input, too.
"$RADIX" < /dev/null > /dev/null 2>&1; expect_eq "exit code on empty input" 1 "$?"

# Arguments.
out=$("$RADIX" --help); code=$?
expect_eq "--help exit code" 0 "$code"
expect_contains "--help text" "Использование: radix" "$out"
expect_contains "--version" "radix 1.4" "$("$RADIX" --version)"
"$RADIX" $'--bo\egus\n' > /dev/null 2>err.txt; code=$?
expect_eq "unknown argument exit code" 2 "$code"
expect_eq "unknown argument, escaped" 'radix: неизвестный аргумент --bo\x1Bgus\n (см. radix --help)' "$(cat err.txt)"
expect_eq "unknown argument stderr lines" 1 "$(wc -l < err.txt)"

# A directory named config.ini: the orderly fatal path.
mkdir fatal && cd fatal && mkdir config.ini
printf 'x\033' | "$RADIX" > /dev/null 2>err.txt; code=$?
expect_eq "fatal exit code" 2 "$code"
expect_eq "fatal message" "radix: не удалось открыть config.ini: Это каталог" "$(cat err.txt)"

finish
