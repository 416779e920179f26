#!/usr/bin/env bash
# The screen's colours in a real terminal (tmux) after the menu mark moves, for
# every main colour that the settings dialog offers, each chosen in the dialog
# while the program runs: the letters of the menu in the main colour, the title
# and the hint in the information colour, all on black. Once as a terminal of
# 256 colours, once as one of eight (TERM=xterm: the bright colours bold).
source "$(dirname "$0")/common.sh"
cd "$WORK"
start_terminal colours

# Each row's colours (foreground/background of its letters) before its "|".
colours() { tm capture-pane -p -e -t e2e | python3 "$E2E_DIR/screen_colours.py" | cut -d'|' -f1; }
# Rows 2 to ITEMS + 1 in the main colour, the title and the hint in 13.
expected_colours() {  # main colour, items
  echo "13/0"
  for _ in $(seq "$2"); do echo "$1/0"; done
  for _ in $(seq $((23 - $2))); do echo "-"; done
  echo "13/0"
}

for term in tmux-256color xterm; do
  printf '%s\r\n' "Основной цвет = 10" "Цвет сообщений об ошибках = 4" \
    "Цвет информационных сообщений = 13" "Точность подсчётов = 3" | iconv -f UTF-8 -t CP1251 > config.ini
  tm send-keys -t e2e clear Enter
  wait_until "a cleared window" '[ "$(screen)" == "\$" ]'
  tm send-keys -t e2e "TERM=$term '$RADIX'; echo \"code=\$?\"" Enter
  wait_for "-> Перевод чисел"

  tm send-keys -t e2e Down Down Down Down Enter
  wait_for "-> Основной цвет"
  for colour in $(seq 15); do
    tm send-keys -t e2e Enter
    wait_for "Текущий цвет"
    for _ in $(seq $((colour - 1))); do tm send-keys -t e2e Down; done
    wait_row $((colour + 1)) "-> Цвет$colour"
    tm send-keys -t e2e Enter Down
    wait_row 3 "-> Цвет сообщений об ошибках"
    expect_eq "TERM=$term: the settings menu in main colour $colour" "$(expected_colours "$colour" 8)" "$(colours)"
    expect_eq "TERM=$term: the old mark cleared in main colour $colour" "   Основной цвет" "$(screen_row 2)"
    tm send-keys -t e2e Up
    wait_row 2 "-> Основной цвет"
  done

  # OK: the main menu in the last colour chosen.
  for _ in $(seq 6); do tm send-keys -t e2e Down; done
  wait_row 8 "-> ОК"
  tm send-keys -t e2e Enter Down
  wait_row 3 "-> Арифметические операции в разных системах счисления"
  expect_eq "TERM=$term: the main menu in main colour 15" "$(expected_colours 15 8)" "$(colours)"
  tm send-keys -t e2e Escape
  wait_for "code=0"
done
finish
