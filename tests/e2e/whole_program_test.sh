#!/usr/bin/env bash
# The whole program in a real 80 x 25 terminal (tmux, a private server): every
# menu path, every operation from its menu item with the three closing keys,
# the help viewer's paging, the settings, and the 100th report of a run.
source "$(dirname "$0")/common.sh"
use_own_program_path
cd "$WORK"
start_terminal whole
printf 'x\033' | "$RADIX" > /dev/null 2>&1   # config.ini with the defaults

MAIN_TITLE="                             Меню"
CONVERSIONS="Перевод чисел из одной системы счисления в другую"
ARITHMETIC="Арифметические операции в разных системах счисления"
TEXT_CODING="Кодирование текста по таблице ASCII"
BASE_PROMPT="Введите основание системы счисления (2-36):"

down() { local i; for ((i = 1; i < $1; i++)); do send_keys @Down; done; }
choose() { down "$1"; send_keys @Enter; }   # item n of the menu on the screen

if part menus; then
# --- The menus: each sub-menu left by its last item and by Esc; the main menu
# left by Esc and by its exit item.
start_program
wait_row 1 "$MAIN_TITLE"
expect_eq "mark on the first item" "-> Перевод чисел из одной системы счисления в другую" "$(screen_row 2)"
# Every row of each sub-menu, word for word.
CONVERSION_ITEMS="   Перевод чисел из десятичной системы счисления в любую
   Перевод чисел из любой системы счисления в десятичную
   Перевод чисел из двоичной системы счисления в шестнадцатеричную
   Перевод чисел из двоичной системы счисления в восьмеричную
   Перевод чисел из шестнадцатеричной системы счисления в двоичную
   Перевод чисел из восьмеричной системы счисления в двоичную
   Получение прямого, обратного и дополнительного кодов числа"
ARITHMETIC_ITEMS="   Сложение чисел в любой системе счисления, с переводом из десятичной
   Сложение чисел в любой системе счисления напрямую
   Умножение чисел в любой системе счисления, с переводом из десятичной
   Умножение чисел в любой системе счисления напрямую
   Деление чисел в любой системе счисления, с переводом из десятичной
   Деление чисел в любой системе счисления напрямую
   Деление в прямом и дополнительном кодах, с переводом из десятичной
   Деление в прямом и дополнительном кодах, двоичные числа напрямую"
TEXT_CODING_ITEMS="   Кодирование по DOS'овской ASCII
   Кодирование по Windows'овской ASCII
   Декодирование по DOS'овской ASCII
   Декодирование по Windows'овской ASCII
   Кодирование по таблице КОИ-8R
   Декодирование по таблице КОИ-8R"
EXAM_ITEMS="   Сумма чисел в разных системах счисления
   Наибольшее или наименьшее из чисел в разных системах счисления
   Количество целых чисел между двумя числами
   Информационный объём текста в кодировке
   Какое слово вычеркнули из текста
   Неизвестная цифра в записи чисел выражения
   Количество цифр в записи значения выражения
   Основания, в которых запись числа оканчивается данными цифрами
   Основание, в котором число записывается данной записью"
for menu in "1|$CONVERSIONS|8|$CONVERSION_ITEMS" "2|$ARITHMETIC|9|$ARITHMETIC_ITEMS" \
            "3|$TEXT_CODING|7|$TEXT_CODING_ITEMS" "4|Задачи ОГЭ и ЕГЭ|10|$EXAM_ITEMS"; do
  IFS='|' read -r -d '' item title count items <<< "$menu"
  items=${items%$'\n'}
  choose "$item"
  wait_row 1 "$title"
  expect_eq "$title: the items" "-> ${items#   }" "$(screen | sed -n "2,${count}p" | sed 's/ *$//')"
  expect_eq "$title: back item" "   Назад" "$(screen_row $((count + 1)))"
  choose "$count"
  wait_row 1 "$MAIN_TITLE"
  choose "$item"
  wait_row 1 "$title"
  send_keys @Escape
  wait_row 1 "$MAIN_TITLE"
done
choose 7
wait_for "Версия 1.3. Дата 23.05.05, 18:17"
expect_eq "about screen" \
  "Программа для выполнения работ по информатике, результат выдаётся
в виде файла OUTPUTxx.TXT в папке, откуда программа запущена.
автор - Гремп. Пожелания, замечания и сообщения о глюках отправляйте" "$(screen | sed -n 1,3p | sed 's/ *$//')"
send_keys @Left
wait_row 1 "$MAIN_TITLE"
send_keys @Escape
wait_for "code=0"
start_program
wait_row 1 "$MAIN_TITLE"
choose 8
wait_for "code=0"
fi

if part operations; then
# --- Every operation from its menu item. A row of the tables: item | row 1 of
# the operation's first screen | what is typed (words as send_keys takes them)
# | the first line of its report | line n of the report: its text.
# Each runs twice: Enter after the first closing message repeats it without a
# key, then another key returns to the sub-menu; after the last row Esc ends
# the program.

run_operations() {  # main menu item, sub-menu title; rows on standard input
  local rows item first keys line1 check
  mapfile -t rows
  # earlier runs' reports are kept: this run's follow them
  report=$(find . -maxdepth 1 -name 'output*.txt' | wc -l)
  start_program
  wait_row 1 "$MAIN_TITLE"
  choose "$1"
  wait_row 1 "$2"
  for ((r = 0; r < ${#rows[@]}; r++)); do
    IFS='|' read -r item first keys line1 check <<< "${rows[r]}"
    choose "$item"
    for pass in first repeated; do
      wait_row 1 "$first"
      report=$((report + 1))
      # shellcheck disable=SC2086
      send_keys $keys
      wait_for "Операция выполнена успешно, результат - файл output$report.txt" || continue
      expect_eq "$2, item $item, $pass run: report" "$line1" "$(report_line output$report.txt 1)"
      expect_text_reports "$2, item $item, $pass run" output$report.txt
      if [ -n "$check" ]; then
        expect_eq "$2, item $item, $pass run: report line ${check%%:*}" \
          "${check#*:}" "$(report_line output$report.txt "${check%%:*}")"
      fi
      [ $pass == first ] && send_keys @Enter
    done
    if ((r + 1 < ${#rows[@]})); then
      send_keys @x
      wait_row 1 "$2"
    else
      send_keys @Escape
      wait_for "code=0"
    fi
  done
}

run_operations 1 "$CONVERSIONS" <<EOF
1|$BASE_PROMPT|2 12.375|дано число: 12.375|25:двоичное число равно: 1100.011
2|$BASE_PROMPT|16 -1a.8|дано число: -1a.8|5:X = -(1 * 16 ^ 1 + 10 * 16 ^ 0 + 8 * 16 ^ -1) = -(16 + 10 + 0.5) = -26.5
3|введите двоичное число:|-1101.01|дано число: -1101.01|8:X = -D.4
4|введите двоичное число:|-1101.01|дано число: -1101.01|8:X = -15.2
5|введите шестнадцатеричное число:|-A.8|дано число: -A.8|8:X = -1010.1
6|введите восьмеричное число:|17.4|дано число: 17.4|8:X = 1111.1
7|                             Какой код нужен?|@Down @Enter -5.25|дано число: -5.25|
EOF
expect_eq "machine code: the code" "получили код: 1.010.11" \
  "$(iconv -f cp1251 output14.txt | tr -d '\r' | tail -n 3 | head -n 1)"
expect_eq "machine code: the answer" "Ответ: дополнительный код числа -5.25: 1.010.11" \
  "$(iconv -f cp1251 output14.txt | tr -d '\r' | tail -n 1)"

run_operations 2 "$ARITHMETIC" <<EOF
1|$BASE_PROMPT|2 1.5 2.25|даны числа: 1.5 и 2.25|
2|$BASE_PROMPT|2 101 11|даны числа: 101 и 11|
3|$BASE_PROMPT|10 2.5 4|даны числа: 2.5 и 4|
4|$BASE_PROMPT|10 305 102|даны числа: 305 и 102|
5|$BASE_PROMPT|10 5 0.3|даны числа: 5 и 0.3|
6|$BASE_PROMPT|10 800 2|даны числа: 800 и 2|
7|введите первое десятичное число:|0.25 0.5|даны числа: 0.25 и 0.5|
8|введите первое двоичное число:|0.01 0.1|даны числа: 0.01 и 0.1|
EOF
fi

if part prompts; then
# --- A division by zero in each of the four division items: the message, a
# key, the end with code 0; the report keeps its first line.
for division in "5|10 1 0|даны числа: 1 и 0" "6|10 1 0.0|даны числа: 1 и 0.0" \
                "7|1 0|даны числа: 1 и 0" "8|1 0|даны числа: 1 и 0"; do
  IFS='|' read -r item keys line1 <<< "$division"
  rm -f output1.txt
  start_program
  wait_row 1 "$MAIN_TITLE"
  choose 2
  wait_row 1 "$ARITHMETIC"
  choose "$item"
  # shellcheck disable=SC2086
  send_keys $keys
  wait_for "ОШИБКА, произведена попытка деления на 0. Так вот, на 0 делить НЕЛЬЗЯ!!!"
  send_keys @x
  wait_for "code=0"
  expect_eq "division item $item by zero: report" "$line1" "$(report_line output1.txt 1)"
  expect_text_reports "division item $item by zero" output1.txt
done

# --- A base past 16 at the prompt: 37 refused, 36 taken; its numbers asked
# for by its number, a digit past Z refused, small letters read as capitals.
rm -f output1.txt
start_program
wait_row 1 "$MAIN_TITLE"
choose 1
wait_row 1 "$CONVERSIONS"
choose 2
wait_for "$BASE_PROMPT"
send_keys 37
wait_for "ОШИБКА, основание должно быть между 2 и 36"
send_keys 36
NUMBER_36="введите число в системе счисления с основанием 36:"
wait_for "$NUMBER_36"
send_keys "z!"
wait_for "ОШИБКА, в числе не может быть символа !"
send_keys "zz.i"
wait_for "Ответ: zz.i в системе счисления с основанием 36 = 1295.5 в десятичной системе"
expect_eq "base 36 at the prompt: the number asked for" "$NUMBER_36 zz.i" \
  "$(screen | grep -F -- "$NUMBER_36" | tail -n 1)"
send_keys @Escape
wait_for "code=0"
expect_eq "base 36 at the prompt: report" "дано число: zz.i" "$(report_line output1.txt 1)"
expect_eq "base 36 at the prompt: the expansion" "X = 35 * 36 ^ 1 + 35 * 36 ^ 0 + 18 * 36 ^ -1 = 1260 + 35 + 0.5 = 1295.5" \
  "$(report_line output1.txt 5)"
expect_text_reports "base 36 at the prompt" output1.txt

DOS_HEX="таблица DOS (CP866), коды в шестнадцатеричной системе"
WINDOWS_HEX="таблица Windows-1251, коды в шестнадцатеричной системе"
run_operations 3 "$TEXT_CODING" <<EOF
1|$BASE_PROMPT|16 Я1|$DOS_HEX|7:Ответ: 9F 31
2|$BASE_PROMPT|16 Я|$WINDOWS_HEX|4:Я = 223 = DF
3|$BASE_PROMPT|16 8F 0|$DOS_HEX|4:8F = П
4|$BASE_PROMPT|16 CF 0|$WINDOWS_HEX|4:CF = П
1|$BASE_PROMPT|16 @Up @Tab @C-a Ш|$DOS_HEX|2:текст: <NUL>H<HT><SOH>Ш
2|$BASE_PROMPT|16 @Tab Ш|$WINDOWS_HEX|7:Ответ: 09 D8
2|$BASE_PROMPT|16 ░№ №|$WINDOWS_HEX|4:№ = 185 = B9
2|$BASE_PROMPT|16 a«b»c€—…|$WINDOWS_HEX|13:Ответ: 61 AB 62 BB 63 88 97 85
1|$BASE_PROMPT|2 a«b A1|таблица DOS (CP866), коды в двоичной системе|7:Ответ: 01000001 00110001
1|$BASE_PROMPT|16 ░|$DOS_HEX|4:U+2591 = 176 = B0
3|$BASE_PROMPT|16 98 1B 7F 0|$DOS_HEX|8:Ответ: Ш<ESC><DEL>
4|$BASE_PROMPT|16 98 0A 0D 0|$WINDOWS_HEX|8:Ответ: (нет символа)<LF><CR>
4|$BASE_PROMPT|16 141 041 0|$WINDOWS_HEX|4:041 = A
EOF

# --- The text prompt echoes every character as typed, one the DOS table lacks
# too, and refuses the text at Enter; a code past 255 is asked again.
start_program
wait_row 1 "$MAIN_TITLE"
choose 3
wait_row 1 "$TEXT_CODING"
choose 1
send_keys 16 @a @« @b
wait_row 2 "Вводите символы (Enter для конца): a«b"
send_keys @Enter
wait_row 3 "ОШИБКА, у символа « нет кода в таблице DOS"
wait_row 4 "Вводите символы (Enter для конца):"
send_keys ab
wait_for "Операция выполнена успешно"
send_keys @x
wait_row 1 "$TEXT_CODING"
choose 3
send_keys 10 256
wait_for "ОШИБКА, код 256 больше 255: в таблице нет такого кода"
send_keys 65 0
wait_for "Ответ: A"
send_keys @Escape
wait_for "code=0"
fi

if part help_settings_pipe; then
# --- The help viewer, on a small help.dat of its own: a menu section, a page
# of 40 lines (comments and an empty line among them) and a short page.
{
  printf '%s\n' "' a small help file" "{" "[Раздел]" "(Длинная страница)" "}" \
    "{1/" "(Короткая страница)" "}" "{1/1/" "Короткий текст" "}" "{2/"
  for i in $(seq 40); do
    echo "Строка $i"
    [ "$i" -eq 20 ] && printf '%s\n' "' a comment inside the page" ""
  done
  echo "}"
} | iconv -f utf-8 -t cp866 | sed 's/$/\r/' > help.dat
start_program
wait_row 1 "$MAIN_TITLE"
choose 6
wait_row 1 "Справка"
expect_eq "help menu" "-> Раздел|   Длинная страница|   Назад" "$(screen | sed -n 2,4p | paste -sd '|')"
choose 2
wait_for "Далее:"
expect_eq "first part of the long page ends with line 37" "Строка 37|Далее:" \
  "$(screen | sed -n 23,24p | paste -sd '|')"
send_keys @x
wait_row 1 "Строка 38"
expect_eq "rest of the long page, end line removed" "Строка 38|Строка 39|Строка 40|" \
  "$(screen | sed -n 1,4p | paste -sd '|')"
send_keys @x
wait_row 1 "Справка"
expect_eq "back at the help menu, mark on item 1" "-> Раздел" "$(screen_row 2)"
choose 1
wait_row 2 "-> Короткая страница"
choose 1
wait_row 1 "Короткий текст"
send_keys @Down
wait_row 2 "-> Короткая страница"
send_keys @Escape
wait_row 3 "   Длинная страница"
choose 3
wait_row 1 "$MAIN_TITLE"
choose 6
wait_row 1 "Справка"
send_keys @Escape
wait_row 1 "$MAIN_TITLE"

# --- The settings: a colour chosen and kept with "ОК"; a precision refused,
# then accepted and thrown away with Esc.
choose 5
wait_row 1 "Настройки"
choose 1
wait_row 1 "Текущий цвет"
expect_eq "colour list ends with Отмена" "   Отмена" "$(screen_row 17)"
choose 14
wait_row 1 "Настройки"
expect_contains "settings menu redrawn in yellow" $'\033[93m' "$(tm capture-pane -p -e -t e2e | sed -n 2p)"
choose 7
wait_row 1 "$MAIN_TITLE"
expect_eq "main colour saved" "Основной цвет = 14" "$(report_line config.ini 1)"
choose 5
wait_row 1 "Настройки"
choose 4
wait_row 1 "Текущая точность: 3"
send_keys 9
wait_for "Введите новую точность:"
expect_contains "precision 9 refused" "ОШИБКА, точность должна быть между 0 и 8" "$(screen)"
send_keys @C-Space 5   # Ctrl+Space, a NUL, does not take the key after it
wait_for "Точность изменена. Нажмите любую клавишу, чтобы продолжить"
send_keys @x
wait_row 1 "Настройки"
send_keys @Escape
wait_row 1 "$MAIN_TITLE"
expect_eq "precision not saved" "Точность подсчётов = 3" "$(report_line config.ini 4)"
# The other items: the two other colour lists left by Esc and by "Отмена",
# the defaults kept with "Применить", and "Отмена".
choose 5
wait_row 1 "Настройки"
for item in 2 3; do
  choose $item
  wait_row 1 "Текущий цвет"
  if [ $item -eq 2 ]; then send_keys @Escape; else choose 16; fi
  wait_row 1 "Настройки"
done
choose 5
wait_until "the settings menu in light green" \
  '[[ "$(tm capture-pane -p -e -t e2e | sed -n 2p)" == *$'"'"'\033[92m'"'"'* ]]'
choose 6
wait_until "config.ini with the defaults" '[ "$(report_line config.ini 1)" == "Основной цвет = 10" ]'
choose 8
wait_row 1 "$MAIN_TITLE"
send_keys @Escape
wait_for "code=0"
expect_eq "config.ini after the settings" \
  "Основной цвет = 10|Цвет сообщений об ошибках = 4|Цвет информационных сообщений = 13|Точность подсчётов = 3" \
  "$(iconv -f cp1251 config.ini | tr -d '\r' | paste -sd '|')"

# --- The 100th report of a run, through the pipe: 99 conversions, each Enter
# after a closing message starting the next.
mkdir many && cd many && cp ../config.ini .
keys=$'\r\r'
for _ in $(seq 99); do keys+=$'2\r1\r\r'; done
out=$(printf '%sx' "$keys" | timeout 30 "$RADIX" 2> err.txt); code=$?
expect_eq "100th report: exit code" 0 "$code"
[ -f output99.txt ] || fail "output99.txt made"
[ -e output100.txt ] && fail "output100.txt made"
expect_text_reports "99 reports of a run" output*.txt
expect_eq "100th report: the last screen" \
  "ОШИБКА, проведено более 99 расчётов. Я не могу создать файл output100.txt.
Пожалуйста, выйдите из программы и перепишите данные из первых 99 файлов, а
потом запустите программу снова." "$(printf '%s\n' "$out" | tail -n 3)"
cd ..
fi

finish
