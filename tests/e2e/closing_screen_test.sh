#!/usr/bin/env bash
# The end of an exercise in a real 80 x 25 terminal (tmux): the answer above
# the closing message, the report in the viewer and back, and Esc at every
# prompt, which leaves no report behind.
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8
cd "$WORK"
printf 'x\033' | "$RADIX" > /dev/null 2>&1   # config.ini with the defaults
start_terminal closing_screen

# Opens item ITEM of sub-menu MENU from the main menu.
open_item() {  # menu, item
  local keys=() i
  for ((i = 1; i < $1; i++)); do keys+=(@Down); done
  keys+=(@Enter)
  for ((i = 1; i < $2; i++)); do keys+=(@Down); done
  keys+=(@Enter)
  send_keys "${keys[@]}"
}
# The report's answer line as the closing screen shows it: word by word in
# rows of 80 columns (a longer word cut at the row's end), at most five rows;
# the fifth of a longer one ends with "... (полностью - в отчёте)".
answer_rows() {  # report
  "$RADIX" show "$1" | grep '^Ответ: ' | tail -n 1 | python3 -c '
import sys
rows = [""]
for word in sys.stdin.read().rstrip("\n").split(" "):
    while word:
        room = 80 - len(rows[-1]) - (1 if rows[-1] else 0)
        if len(word) <= room:
            rows[-1] += (" " if rows[-1] else "") + word
            word = ""
        elif not rows[-1]:
            rows[-1], word = word[:80], word[80:]
            rows.append("")
        else:
            rows.append("")
rows = [row for row in rows if row]
if len(rows) > 5:
    rest = " ".join(rows[4:])
    rows = rows[:4] + [rest[:54] + "... (полностью - в отчёте)"]
print("\n".join(rows))'
}
# The report's lines LINE to LINE+22 from column SHIFT+1, 80 columns each, as
# the viewer shows them on rows 2 to 24.
report_rows() {  # report, first line, shift
  "$RADIX" show "$1" | tail -n +"$2" | head -n 23 | while IFS= read -r line; do
    line="${line:$3:80}"
    printf '%s\n' "${line%"${line##*[! ]}"}"
  done
}
viewer_rows() { screen | sed -n 2,24p | sed 's/ *$//'; }
check_page() {  # what, report, first line, shift, lines in all
  local last=$(($3 + 22))
  [ "$last" -gt "$5" ] && last=$5
  wait_row 1 "$2  строки $3-$last из $5"
  expect_eq "$1: the lines" "$(report_rows "$2" "$3" "$4")" "$(viewer_rows)"
  expect_eq "$1: the keys" "стрелки, PgUp/PgDn, Home/End - листать; Esc - назад" "$(screen_row 25)"
}

# --- The answer on the closing screen, one exercise of each kind.
start_program
wait_for "Меню"
number=0
while IFS='|' read -r what menu item keys; do
  number=$((number + 1))
  open_item "$menu" "$item"
  # shellcheck disable=SC2086
  send_keys $keys
  wait_for "Пробел - посмотреть решение"
  row=$(screen | grep -n "^Операция выполнена успешно, результат - файл output$number.txt" | cut -d: -f1)
  if [ -z "$row" ]; then
    fail "$what: no closing message for output$number.txt"; screen
  else
    expected=$(answer_rows "output$number.txt")
    rows=$(wc -l <<< "$expected")
    expect_eq "$what: the answer above the closing message" "$expected" \
      "$(screen | sed -n "$((row - rows)),$((row - 1))p" | sed 's/ *$//')"
    case $what in
      "a long answer") expect_eq "$what: its rows" 3 "$rows" ;;
      "an answer past five rows")
        last=$(screen_row $((row - 1)))
        expect_eq "$what: its rows" 5 "$rows"
        expect_eq "$what: its end" "... (полностью - в отчёте)" "${last: -26}" ;;
    esac
    expect_eq "$what: the added line" "Пробел - посмотреть решение" "$(screen_row $((row + 3)))"
  fi
  send_keys @x
  wait_row 25 "ок - Enter; отмена - Esc"
  send_keys @Escape
  wait_for "-> Перевод чисел из одной системы счисления в другую"
done <<'CASES'
to a base|1|1|2 12.375
to decimal|1|2|2 101.1
binary to hexadecimal|1|3|-1101.01
machine code|1|7|@Enter -5.25
addition by way of decimal|2|1|2 1.5 2.25
addition in the base|2|2|16 -1A.8 ff
multiplication by way of decimal|2|3|2 -1.5 2.75
division in the base|2|6|10 5 0.3
binary division by way of decimal|2|7|-3 7
encoding|3|2|16 Привет,@Space@мир!
decoding|3|3|16 8F 41 0
a long answer|1|1|2 123456789012345.6789
an answer past five rows|3|2|2 Привет,мир!Привет,мир!Привет,мир!Привет,мир!Привет,мир!
CASES

# --- The viewer over a report longer than a screen and wider than 80 columns.
# An 80-digit number: its lines that hold numerals of more than 60 digits
# are the wide ones.
open_item 1 1
send_keys 2 "$(printf '9%.0s' {1..80})"
wait_for "Пробел - посмотреть решение"
report=output$((number + 1)).txt
closing=$(screen)
lines=$("$RADIX" show "$report" | wc -l)
widest=$("$RADIX" show "$report" | awk '{ if (length($0) > w) w = length($0) } END { print w }')
[ "$lines" -gt 23 ] && [ "$widest" -gt 120 ] || fail "the report is $lines lines of at most $widest columns"
send_keys @Space
check_page "opened" "$report" 1 0 "$lines"
send_keys @Down
check_page "a line down" "$report" 2 0 "$lines"
send_keys @PageDown
check_page "a page down" "$report" 25 0 "$lines"
send_keys @End
check_page "the end" "$report" $((lines - 22)) 0 "$lines"
send_keys @Up
check_page "a line up" "$report" $((lines - 23)) 0 "$lines"
send_keys @Home @Right
check_page "40 columns to the right" "$report" 1 40 "$lines"
send_keys @Right @Right
check_page "120 columns to the right" "$report" 1 120 "$lines"
send_keys @Left
check_page "back 40 columns" "$report" 1 80 "$lines"
send_keys @PageUp @Escape
wait_until "the closing screen back" '[ "$(screen)" == "$closing" ]'
send_keys @F3
check_page "F3" "$report" 1 0 "$lines"
send_keys @Enter
wait_until "the closing screen back after Enter" '[ "$(screen)" == "$closing" ]'
# The closing screen's own keys after the viewer: Enter repeats the exercise.
send_keys @Enter
wait_row 1 "Введите основание системы счисления (2-36):"
send_keys 2 1
wait_for "Пробел - посмотреть решение"
send_keys @Space
wait_row 25 "стрелки, PgUp/PgDn, Home/End - листать; Esc - назад"
send_keys @Escape
wait_for "Пробел - посмотреть решение"
send_keys @Escape   # Esc ends the program, through the main menu's exit item
wait_for "code=0"
start_program
wait_for "Меню"

# --- Esc at every prompt of every exercise: back to its sub-menu, the folder
# as it was, and the next report takes the number that comes next.
before=$(ls -l --time-style=+ . | grep -v tempfile.tmp; wc -c < tempfile.tmp)
while IFS='|' read -r menu item keys; do
  what="Esc at $menu/$item after [$keys]"
  open_item "$menu" "$item"
  # shellcheck disable=SC2086
  [ -n "$keys" ] && send_keys $keys
  send_keys @Escape
  wait_row 25 "ок - Enter; отмена - Esc" || fail "$what: no sub-menu"
  expect_eq "$what: the folder" "$before" "$(ls -l --time-style=+ . | grep -v tempfile.tmp; wc -c < tempfile.tmp)"
  send_keys @Escape
  wait_for "-> Перевод чисел из одной системы счисления в другую"
done <<'CASES'
1|1|
1|1|2
1|1|2 @1@2@.@5
1|2|8
1|3|
1|4|12
1|5|@F@F
1|6|
1|7|@Enter
2|1|2 3
2|2|16 A
2|3|2
2|4|2 1
2|5|2 1
2|6|16 F
2|7|5
2|8|101
3|1|16
3|2|2
3|3|16 41 42
3|4|
CASES
open_item 1 1
send_keys 2 5
wait_for "результат - файл output$((number + 3)).txt"

send_keys @Escape @Escape
finish
