#!/usr/bin/env bash
# The bytes the program writes to a terminal of its own when the menu mark
# moves by one item: every menu, every main colour (bench/menu_moves.py).
#
#   bench/menu_move_bytes.sh build/radix                 (TERM=xterm-256color)
#   bench/menu_move_bytes.sh --term xterm build/radix    (eight colours)
exec python3 "$(dirname "$0")/menu_moves.py" "$@"
