#!/usr/bin/env bash
# radix.exe in a real 80 x 25 terminal (tmux) under Wine: the Windows console
# draws the screens, takes the arrows, Enter, typed text, the paging keys and
# Ctrl+C as keys, shows a report in the viewer,
# ends with Esc, and leaves its last screen with the prompt below it.
source "$(dirname "$0")/common.sh"
cd "$WORK"
start_terminal windows-console
echo "skipped under Wine: resizing the window (Wine does not report it) and the signals (Wine ends the program outright)"

# First start: the missing-config notice, a key, the menu; the arrows move the marker.
start_program
wait_row 1 "Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены."
wait_row 2 "Нажмите любую клавишу"
send_keys @x
wait_row 1 "                             Меню"
wait_row 2 "-> Перевод чисел из одной системы счисления в другую"
send_keys @Down @Down
wait_row 4 "-> Кодирование/декодирование текста по таблице ASCII"
send_keys @Up @Up

# An exercise from the keys to its report: 123 in base 2.
send_keys @Enter @Enter
wait_for "Введите основание системы счисления (2-36):"
send_keys 2 123
wait_for "Операция выполнена успешно, результат - файл output1.txt"
expect_contains "the report" "двоичное число равно: 1111011" "$(iconv -f cp1251 output1.txt 2>/dev/null)"
expect_text_reports "the report" output1.txt
wait_for "Ответ: 123 в десятичной системе = 1111011 в двоичной системе"
# The blank shows the report over the whole screen; PgDn and F3 as the
# Windows console gives them; Esc brings the closing screen back.
send_keys @Space
wait_row 1 "output1.txt  строки 1-23 из 30"
expect_eq "the report's first line on row 2" "дано число: 123" "$(screen_row 2)"
send_keys @PageDown
wait_row 1 "output1.txt  строки 8-30 из 30"
send_keys @Escape
wait_for "Пробел - посмотреть решение"
send_keys @F3
wait_row 1 "output1.txt  строки 1-23 из 30"
send_keys @Enter
wait_for "Пробел - посмотреть решение"

# Esc after the exercise ends the program; its last screen, the menu, stays.
send_keys @Escape
wait_for "code=0"
expect_eq "the menu left on the screen" "                             Меню" "$(screen_row 1)"

# help.dat is found beside radix.exe (this folder has none): the help's menu.
start_program
wait_row 1 "                             Меню"
send_keys @Down @Down @Down @Down @Down @Enter
wait_row 1 "Справка"
send_keys @Escape
wait_row 1 "                             Меню"
send_keys @Escape
wait_for "code=0"

# Ctrl+C is a key: at a typed line it ends the program with 130.
start_program
wait_row 1 "                             Меню"
send_keys @Enter @Enter
wait_for "Введите основание системы счисления (2-36):"
send_keys @1 @C-c
wait_for "code=130"

finish
