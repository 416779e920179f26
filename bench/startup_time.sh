#!/usr/bin/env bash
# The time from start to the first menu through the pipe console: Esc is piped
# in, the program draws the main menu, reads the Esc and ends. Beside it bc,
# started and ended the same way (echo quit | bc -q). Needs hyperfine.
#
#   bench/startup_time.sh build/radix
set -eu
radix=$(realpath "${1:?usage: bench/startup_time.sh RADIX}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '%s\r\n' "Основной цвет = 10" "Цвет сообщений об ошибках = 4" \
  "Цвет информационных сообщений = 13" "Точность подсчётов = 3" | iconv -f UTF-8 -t CP1251 > config.ini
printf '\033' | "$radix" | grep -q "Выход" || { echo "no main menu through the pipe" >&2; exit 1; }
commands=("printf '\\033' | '$radix' > /dev/null")
command -v bc > /dev/null && commands+=("echo quit | bc -q > /dev/null")
hyperfine --warmup 20 --runs 300 "${commands[@]}" 2> /dev/null
