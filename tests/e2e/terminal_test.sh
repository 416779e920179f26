#!/usr/bin/env bash
# The built program in a real 80 x 25 terminal (tmux): the menu drawn in its
# colours, the arrows, Esc, signals, the terminal's settings afterwards and
# the last screen left in its rows.
source "$(dirname "$0")/common.sh"
cd "$WORK"
start_terminal terminal
tm send-keys -t e2e "stty -g > before && clear" Enter
wait_until "the terminal's settings" '[ -s before ] && [ "$(screen)" == "\$" ]'
# The program running in this test's window, and only it.
program_pid() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x radix; }
# Sends a signal and waits for the program to end; elapsed_ms is how long that took.
signal_and_time() {
  local pid start
  pid=$(program_pid)
  start=$(date +%s%N)
  kill "-$1" "$pid"
  while kill -0 "$pid" 2> /dev/null && [ $(( $(date +%s%N) - start )) -lt 2000000000 ]; do sleep 0.002; done
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}
expect_quick_end() {  # what
  [ "$elapsed_ms" -le "$ENDING_MS" ] || fail "$1: the program took $elapsed_ms ms to end"
}
# Clears the window, types the command line at the prompt on the first row and
# waits until the program runs and shows its menu: nothing of an earlier
# screen can be taken for the new one.
start_from_clear_screen() {  # command line
  tm send-keys -t e2e clear Enter
  wait_until "a cleared window" '[ "$(screen)" == "\$" ]'
  tm send-keys -t e2e "$1" Enter
  wait_until "the program to run" '[ -n "$(program_pid)" ]'
  wait_for "Меню"
}
start_with_code() { start_from_clear_screen "'$RADIX'; code=\$?; stty -g > after; echo \"code=\$code\""; }

# First start: the missing-config notice in the main colour (light green), no
# error, then the menu. The shell writes the terminal's settings to "after"
# before it shows the program's exit code.
tm send-keys -t e2e "'$RADIX'; code=\$?; stty -g > after; echo \"code=\$code\"" Enter
wait_for "Нажмите любую клавишу"
expect_eq "the notice" \
  "Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены.|Нажмите любую клавишу" \
  "$(screen | sed -n 1,2p | sed 's/ *$//' | paste -sd '|')"
expect_eq "the notice in light green" \
  "10/0|Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены.|10/0|Нажмите любую клавишу" \
  "$(tm capture-pane -p -e -t e2e | python3 "$E2E_DIR/screen_colours.py" | sed -n 1,2p | paste -sd '|')"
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
tm send-keys -t e2e Down Down Down Down Down Enter
wait_for "Версия 1.3"
tm send-keys -t e2e Right
wait_for "-> Перевод чисел"

# Esc ends at once; the last screen stays and the prompt follows it.
tm send-keys -t e2e Escape
wait_for "code=0"
expect_eq "terminal settings restored" "$(cat before)" "$(cat after)"
expect_contains "last screen kept" "ок - Enter; отмена - Esc" "$(screen)"

# SIGTERM, SIGHUP, SIGINT and SIGQUIT while a menu, a prompt and a help page are shown:
# the program ends in order with 128 + the signal's number, the terminal as before.
show_menu() { :; }
show_prompt() {
  tm send-keys -t e2e Enter Enter
  wait_for "Введите основание системы счисления (2-36):"
}
show_help_page() {
  tm send-keys -t e2e Down Down Down Down Down Enter
  wait_for "Справка"
  tm send-keys -t e2e Enter
  for _ in $(seq 40); do [ "$(screen | sed -n 1p)" != "Справка" ] && break; sleep 0.05; done
}
places="menu prompt"
[ -f "$(dirname "$RADIX")/help.dat" ] && places="$places help_page"
for place in $places; do
  for signal in TERM:143 HUP:129 INT:130 QUIT:131; do
    start_with_code
    "show_$place"
    signal_and_time "${signal%%:*}"
    expect_quick_end "SIG${signal%%:*} at the $place"
    wait_for "code=${signal##*:}"
    expect_eq "terminal settings restored after SIG${signal%%:*} at the $place" "$(cat before)" "$(cat after)"
  done
done

# Signals that mean nothing to the program (a stray kill -ALRM, -USR1, a
# profiler's timer) leave it running at the menu, its keys answered as before.
start_with_code
for signal in ALRM USR1 USR2 VTALRM PROF IO; do
  kill "-$signal" "$(program_pid)"
done
tm send-keys -t e2e Down
wait_for "-> Арифметические операции"
[ -n "$(program_pid)" ] || fail "a stray signal ended the program"
tm send-keys -t e2e Escape
wait_for "code=0"
expect_eq "terminal settings restored after stray signals" "$(cat before)" "$(cat after)"

# Ctrl+C at a typed line ends the program in order too.
start_with_code
tm send-keys -t e2e Enter Enter
wait_for "Введите основание"
tm send-keys -t e2e 1 C-c
wait_for "code=130"
expect_eq "terminal settings restored after Ctrl+C" "$(cat before)" "$(cat after)"

# --- The last screen stays in its rows at every way of ending: the program
# is started alone on its command line, and afterwards the pane holds its last
# screen in the same rows, moved up by one row (into the history) only when
# its last row holds text, and the shell's prompt on the line after it.
without_mark() { sed 's/^->/  /'; }  # the selector takes its mark away when a menu is left
# The program is typed at a prompt on the first row, as a user starts it.
start_alone() { start_from_clear_screen "'$RADIX'"; }
# Waits until the screen has stopped changing and gives it.
settled_screen() {
  local earlier now
  earlier=$(screen)
  for _ in $(seq 20); do
    sleep 0.1
    now=$(screen)
    [ "$now" == "$earlier" ] && break
    earlier=$now
  done
  printf '%s\n' "$now"
}
wait_for_end() {
  for _ in $(seq 100); do [ -z "$(program_pid)" ] && return 0; sleep 0.05; done
  fail "the program has not ended"
}
expect_last_screen_kept() {  # what, the screen shown before the end, the exit code
  local shown=$2 last expected actual
  last=$(printf '%s\n' "$shown" | grep -n . | tail -1 | cut -d: -f1)
  expected=$(printf '%s\n' "$shown" | head -n "$last" | without_mark; echo '$')
  if [ "$last" -eq 25 ]; then
    actual=$(tm capture-pane -p -S -1 -t e2e | without_mark)
  else
    actual=$(screen | head -n $((last + 1)) | without_mark)
  fi
  expect_eq "last screen in place after $1" "$expected" "$actual"
  tm send-keys -t e2e 'echo "code=$?"' Enter
  wait_for "code=$3"
}

start_alone
shown=$(settled_screen)
tm send-keys -t e2e Escape
wait_for_end
expect_last_screen_kept "Esc at the menu" "$shown" 0

start_alone
tm send-keys -t e2e Down Down Down Down Down Down Down
wait_for "-> Выход"
shown=$(settled_screen)
tm send-keys -t e2e Enter
wait_for_end
expect_last_screen_kept "the exit item" "$shown" 0

# The 100th report of a run: its fatal screen, any key ends the program.
rm -f output*.txt
start_alone
tm send-keys -t e2e Enter Enter
for _ in $(seq 99); do tm send-keys -t e2e -l $'2\r1\r\r'; done
wait_for "Я не могу создать файл output100.txt"
shown=$(settled_screen)
tm send-keys -t e2e x
wait_for_end
expect_last_screen_kept "the 100th report's screen" "$shown" 0
rm -f output*.txt

start_alone
show_prompt
shown=$(settled_screen)
signal_and_time TERM
expect_last_screen_kept "SIGTERM at a prompt" "$shown" 143

# Each signal while the program is blocked in writing to the terminal (its
# output stopped, as by Ctrl+S): the handler ends the program at once, starts
# the output again, and leaves the terminal as before with the last screen
# that was shown.
if [ -n "$PROBE" ]; then
  pane_tty=$(tm display-message -p -t e2e '#{pane_tty}')
  for signal in TERM:143 HUP:129 INT:130 QUIT:131; do
    start_alone
    shown=$(settled_screen)
    "$PROBE" stop-output "$pane_tty"
    tm send-keys -t e2e Down
    tm display-message -p -t e2e '' > /dev/null  # answered once tmux has passed the key on
    wait_keys_taken "$pane_tty"  # the key is read; the redrawn mark cannot be written
    signal_and_time "${signal%%:*}"
    expect_quick_end "SIG${signal%%:*} in a blocked write"
    expect_last_screen_kept "SIG${signal%%:*} in a blocked write" "$shown" "${signal##*:}"
    rm -f after
    tm send-keys -t e2e "stty -g > after" Enter
    wait_until "the terminal's settings" '[ -s after ]'
    expect_eq "terminal settings restored after SIG${signal%%:*} in a blocked write" "$(cat before)" "$(cat after)"
  done
fi

# Each signal while the terminal's reader has stopped (a terminal of the
# test's own that it no longer reads; the program is blocked in writing to it):
# the program ends within 100 ms, its farewell skipped, the modes put back.
stalled=$(dirname "${PROBE:-.}")/stalled_terminal
if [ -x "$stalled" ]; then
  keys=$(printf '\033OB%.0s' 1 2 3 4 5; printf '\rx'; printf '\033OA%.0s' 1 2 3 4 5)  # the about screen and back
  for signal in 15:143 1:129 2:130 3:131; do
    ended=$("$stalled" "${signal%%:*}" "Меню" "$keys" "$RADIX")
    ms=$(sed -n 's/.* ms=\([0-9]*\) .*/\1/p' <<< "$ended")
    expect_eq "signal ${signal%%:*} with the terminal's reader stopped" "code=${signal##*:} ms=$ms modes=same" "$ended"
    [ -n "$ms" ] && [ "$ms" -le "$ENDING_MS" ] || fail "signal ${signal%%:*} with the terminal's reader stopped: [$ended]"
  done
fi

# A signal in the first moments of the program, at any point of its start:
# the terminal is left as it was, its modes and the normal screen.
for delay in 0 0.001 0.002 0.005 0.01 0.02 0.05; do
  rm -f after
  tm send-keys -t e2e clear Enter
  wait_until "a cleared window" '[ "$(screen)" == "\$" ]'
  tm send-keys -t e2e "( '$RADIX' < /dev/tty & sleep $delay; kill -TERM \$!; wait \$!; echo \"code=\$?\" ); stty -g > after" Enter
  wait_until "the program's end" '[ -s after ]'
  expect_eq "SIGTERM after ${delay} s: terminal settings" "$(cat before)" "$(cat after)"
  expect_eq "SIGTERM after ${delay} s: the normal screen" 0 "$(tm display-message -p -t e2e '#{alternate_on}')"
  expect_contains "SIGTERM after ${delay} s: exit code" "code=143" "$(screen)"
done

# A terminal that cannot show the screens: one line that says which terminal
# is needed and that piped keys need none, exit code 2, the terminal as before.
needed="нужен терминал, который ставит курсор в любое место экрана (например, TERM=xterm или TERM=linux); \
без терминала программа читает клавиши со стандартного ввода: radix < клавиши.txt"
for case in "-u TERM|переменная TERM не задана" "TERM=dumb|терминал TERM=dumb не умеет ставить курсор" \
            "TERM=no-such-terminal|терминал TERM=no-such-terminal неизвестен"; do
  rm -f after
  tm send-keys -t e2e clear Enter
  wait_until "a cleared window" '[ "$(screen)" == "\$" ]'
  tm send-keys -t e2e "env ${case%%|*} '$RADIX' 2> message; code=\$?; stty -g > after; echo \"code=\$code\"" Enter
  wait_for "code=2"
  expect_eq "env ${case%%|*}: the message" "radix: ${case##*|}: $needed" "$(cat message)"
  expect_eq "env ${case%%|*}: terminal settings" "$(cat before)" "$(cat after)"
done

# Keys whose sequences a slow line delivers in pieces, an Esc at the end of
# one piece and the rest of its key in the next, still read as the arrows:
# six Downs reach the about screen, where an Esc taken alone would have ended
# the program.
shown=$(python3 "$E2E_DIR/pty_keys.py" "$RADIX" "Выход" $'\eOB\e' $'OB\eO' $'B\eOB\eOB\e' $'OB' $'\r')
expect_contains "arrows cut in pieces" "Версия 1.3" "$shown"

# The terminal's description is found on the system for the usual terminals:
# the menu shown, Esc ends the program.
for term in xterm-256color tmux-256color linux; do
  shown=$(python3 "$E2E_DIR/pty_keys.py" --term "$term" --until-end "$RADIX" "Выход" $'\e')
  expect_contains "TERM=$term: the menu" "Выход" "$shown"
  expect_eq "TERM=$term: Esc ends the program" "code=0" "$(tail -n 1 <<< "$shown")"
done

# A window below 80 x 25 gets the notice; the program goes on when it grows.
start_with_code
tm resize-window -t e2e -x 70 -y 20
wait_for "Окно терминала слишком мало."
wait_for "Нужно не меньше 80 x 25, сейчас 70 x 20."
tm resize-window -t e2e -x 80 -y 25
wait_for "-> Перевод чисел"
tm send-keys -t e2e Escape
wait_for "code=0"

finish
