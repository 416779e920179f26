#!/usr/bin/env bash
# The built program in a real 80 x 25 terminal (tmux): the menu drawn in its
# colours, the arrows, Esc, a signal, and the terminal's settings afterwards.
source "$(dirname "$0")/common.sh"
command -v tmux > /dev/null || { echo "tmux is not installed"; exit 77; }
cd "$WORK"
TMUX_SOCKET="radix-e2e-$$"
tm() { tmux -L "$TMUX_SOCKET" "$@"; }
screen() { tm capture-pane -p -t e2e; }
# Sends a signal to the program running in this test's window, and only to it.
signal_program() { pkill "-$1" -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x radix; }
wait_for() {  # text on the screen within two seconds
  for _ in $(seq 40); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "waited for [$1]; the screen was:"; screen
  return 1
}

tm new-session -d -s e2e -x 80 -y 25 "bash --norc --noprofile"
tm send-keys -t e2e "cd '$WORK' && stty -g > before && PS1='$ ' && clear" Enter
sleep 0.3

# First start: the missing-config message, then the menu.
tm send-keys -t e2e "'$RADIX'; echo \"code=\$?\"; stty -g > after" Enter
wait_for "не найден файл config.ini"
tm send-keys -t e2e x
wait_for "Меню"
expect_eq "title row" "                             Меню" "$(screen | sed -n 1p)"
expect_eq "mark on item 1" "-> Перевод чисел из одной системы счисления в другую" "$(screen | sed -n 2p)"
expect_eq "hint row" "ок - Enter; отмена - Esc" "$(screen | sed -n 25p)"
colours=$(tm capture-pane -p -e -t e2e | sed -n 1,2p)
expect_contains "title in light magenta" $'\033[95m' "$colours"
expect_contains "items in light green" $'\033[92m' "$colours"

tm send-keys -t e2e Down Down
wait_for "-> Кодирование/декодирование"
tm send-keys -t e2e Up
wait_for "-> Арифметические операции"

# The about screen and back.
tm send-keys -t e2e Down Down Down Down Enter
wait_for "Версия 1.3"
tm send-keys -t e2e Right
wait_for "-> Перевод чисел"

# Esc ends at once; the last screen stays and the prompt follows it.
tm send-keys -t e2e Escape
wait_for "code=0"
expect_eq "terminal settings restored" "$(cat before)" "$(cat after)"
expect_contains "last screen kept" "ок - Enter; отмена - Esc" "$(screen)"

# SIGTERM, SIGHUP and SIGINT while a menu, a prompt and a help page are shown:
# the program ends in order with 128 + the signal's number, the terminal as before.
show_menu() { :; }
show_prompt() {
  tm send-keys -t e2e Enter Enter
  wait_for "Введите основание системы счисления (2-16):"
}
show_help_page() {
  tm send-keys -t e2e Down Down Down Down Enter
  wait_for "Справка"
  tm send-keys -t e2e Enter
  for _ in $(seq 40); do [ "$(screen | sed -n 1p)" != "Справка" ] && break; sleep 0.05; done
}
places="menu prompt"
[ -f "$(dirname "$RADIX")/help.dat" ] && places="$places help_page"
for place in $places; do
  for signal in TERM:143 HUP:129 INT:130; do
    tm send-keys -t e2e "clear; '$RADIX'; echo \"code=\$?\"; stty -g > after" Enter
    wait_for "Меню"
    "show_$place"
    signal_program "${signal%%:*}"
    wait_for "code=${signal##*:}"
    expect_eq "terminal settings restored after SIG${signal%%:*} at the $place" "$(cat before)" "$(cat after)"
  done
done

# Ctrl+C at a typed line ends the program in order too.
tm send-keys -t e2e "clear; '$RADIX'; echo \"code=\$?\"; stty -g > after" Enter
wait_for "Меню"
tm send-keys -t e2e Enter Enter
wait_for "Введите основание"
tm send-keys -t e2e 1 C-c
wait_for "code=130"
expect_eq "terminal settings restored after Ctrl+C" "$(cat before)" "$(cat after)"

# A window below 80 x 25 gets the notice; the program goes on when it grows.
tm send-keys -t e2e "clear; '$RADIX'; echo \"code=\$?\"" Enter
wait_for "Меню"
tm resize-window -t e2e -x 70 -y 20
wait_for "Окно терминала слишком мало."
wait_for "Нужно не меньше 80 x 25, сейчас 70 x 20."
tm resize-window -t e2e -x 80 -y 25
wait_for "-> Перевод чисел"
tm send-keys -t e2e Escape
wait_for "code=0"

finish
