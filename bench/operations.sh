#!/usr/bin/env bash
# Whole-program timings through the pipe console (keys from standard input):
# one operation of each kind, from the first menu to the closing message and
# Esc; then a session of 99 operations of every kind in turn, ended by the
# 100th, which shows the too-many-reports screen. Needs hyperfine.
#
#   bench/operations.sh build/radix [RUNS]
# Each key script is run once first and checked: exit code 0 and a report
# output1.txt (the session: output99.txt and no output100.txt).
set -eu
radix=$(realpath "${1:?usage: bench/operations.sh RADIX [RUNS]}")
runs=${2:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '%s\r\n' "Основной цвет = 10" "Цвет сообщений об ошибках = 4" \
  "Цвет информационных сообщений = 13" "Точность подсчётов = 3" | iconv -f UTF-8 -t CP1251 > config.ini

down=$'\033[B'
downs() { local i; for ((i = 0; i < $1; i++)); do printf '%s' "$down"; done; }
# name, main menu item, sub-menu item, number of sub-menu items, typed input
operations=(
  "decimal_to_base|1|1|8|2\r-5.25\r"
  "base_to_decimal|1|2|8|16\r-1A.8\r"
  "binary_to_hex|1|3|8|101101.01\r"
  "binary_to_octal|1|4|8|101101.01\r"
  "hex_to_binary|1|5|8|1A.8\r"
  "octal_to_binary|1|6|8|17.4\r"
  "machine_code|1|7|8|\r-5.25\r"
  "add_by_decimal|2|1|9|7\r12.5\r-3.25\r"
  "add_direct|2|2|9|7\r-165.4\r36.2\r"
  "multiply_by_decimal|2|3|9|8\r12.5\r-3.25\r"
  "multiply_direct|2|4|9|7\r-165.4\r36.2\r"
  "divide_by_decimal|2|5|9|7\r12.5\r-3.25\r"
  "divide_direct|2|6|9|7\r1652\r36\r"
  "binary_divide_by_decimal|2|7|9|12.5\r-3.25\r"
  "binary_divide_direct|2|8|9|11\r-1011.1\r"
  "encode_dos|3|1|7|16\rПривет, мир!\r"
  "encode_windows|3|2|7|16\rПривет, мир!\r"
  "decode_dos|3|3|7|16\r8F\rE0\rA8\rA2\rA5\rE2\r0\r"
  "decode_windows|3|4|7|16\rCF\rF0\rE8\rE2\rE5\rF2\r0\r"
)

# The keys from the main menu into an operation and through its prompts.
operation_keys() {  # main item, sub item, typed input
  downs $(($1 - 1)); printf '\r'; downs $(($2 - 1)); printf '\r'; printf "$3"
}

check() {  # keys file, report that must exist, report that must not
  rm -f output*.txt
  "$radix" < "$1" > /dev/null 2>&1 && [ -f "$2" ] && [ ! -e "${3:-none}" ] ||
    { echo "the key script $1 did not end as expected" >&2; exit 1; }
}

commands=()
names=()
for entry in "${operations[@]}"; do
  IFS='|' read -r name main sub _ input <<< "$entry"
  { operation_keys "$main" "$sub" "$input"; printf '\033'; } > "$name.keys"
  check "$name.keys" output1.txt
  names+=(-n "$name")
  commands+=("'$radix' < $name.keys > /dev/null")
done

# The session: every operation in turn; after each closing message another key
# goes back to the sub-menu and its last item back to the main menu.
for ((n = 0; n < 99; n++)); do
  IFS='|' read -r _ main sub count input <<< "${operations[n % ${#operations[@]}]}"
  operation_keys "$main" "$sub" "$input"; printf 'x'; downs $((count - 1)); printf '\r'
done > session.keys
{ operation_keys 1 1 ""; printf 'x'; } >> session.keys  # the 100th: the screen, a key
check session.keys output99.txt output100.txt
names+=(-n session_of_99)
commands+=("'$radix' < session.keys > /dev/null")

hyperfine --warmup 3 --runs "$runs" --export-markdown "$work/table.md" "${names[@]}" "${commands[@]}" > /dev/null 2>&1
cat "$work/table.md"
