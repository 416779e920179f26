#!/usr/bin/env bash
# The bytes the program writes to a real 80 x 25 terminal (tmux) when the menu
# mark moves by one item: the main menu is drawn, then everything the program
# writes for one Down key is recorded with pipe-pane and counted.
#
#   bench/menu_move_bytes.sh build/radix [KEY]     (KEY: a tmux key, default Down)
# Prints the count and the bytes themselves (cat -v).
set -eu
radix=$(realpath "${1:?usage: bench/menu_move_bytes.sh RADIX [KEY]}")
key=${2:-Down}
work=$(mktemp -d)
socket=radix-bytes-$$
tm() { tmux -L "$socket" "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
printf '%s\r\n' "Основной цвет = 10" "Цвет сообщений об ошибках = 4" \
  "Цвет информационных сообщений = 13" "Точность подсчётов = 3" | iconv -f UTF-8 -t CP1251 > "$work/config.ini"

tm new-session -d -s bytes -x 80 -y 25 "cd '$work' && '$radix'"
for _ in $(seq 100); do
  tm capture-pane -p -t bytes | grep -q "Выход" && break
  sleep 0.05
done
sleep 0.5  # the first screen is fully written
tm pipe-pane -o -t bytes "cat > '$work/written'"
sleep 0.2
tm send-keys -t bytes "$key"
sleep 0.5  # the key is answered and the update written
tm pipe-pane -t bytes
echo "bytes written for one $key key: $(wc -c < "$work/written")"
cat -v "$work/written"
echo
