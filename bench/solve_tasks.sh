#!/usr/bin/env bash
# A worksheet of 10,000 mixed exercises (every kind of the command line, every
# base from 2 to 16, operands drawn at random with a fixed seed) solved by one
# `radix solve --tasks` run on one core: its time (hyperfine) and its peak
# memory (/usr/bin/time -v). Needs hyperfine and taskset.
#
#   bench/solve_tasks.sh build/radix [COUNT] [RUNS]
# The run is checked first: exit code 0 and a header for every task.
set -eu
radix=$(realpath "${1:?usage: bench/solve_tasks.sh RADIX [COUNT] [RUNS]}")
count=${2:-10000}
runs=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# One exercise a line; the kinds in turn, the base going round 2 to 16.
awk -v count="$count" 'BEGIN {
  srand(1)
  split("to-base to-decimal bin-to-oct bin-to-hex oct-to-bin hex-to-bin code add add-direct multiply " \
        "multiply-direct divide divide-direct divide-codes divide-codes-direct encode decode", kinds, " ")
  split("direct inverse complement", codes, " ")
  digits = "0123456789ABCDEF"
  for (i = 0; i < count; i++) {
    kind = kinds[i % 17 + 1]; base = i % 15 + 2; table = (i % 2) ? "dos" : "windows"
    if (kind == "to-base") print "to-base", base, decimal()
    else if (kind == "to-decimal") print "to-decimal", base, numeral(base)
    else if (kind == "bin-to-oct" || kind == "bin-to-hex") print kind, numeral(2)
    else if (kind == "oct-to-bin") print kind, numeral(8)
    else if (kind == "hex-to-bin") print kind, numeral(16)
    else if (kind == "code") print "code", codes[i % 3 + 1], decimal()
    else if (kind ~ /-direct$/ && kind !~ /codes/) print substr(kind, 1, length(kind) - 7), "--direct", base, numeral(base), numeral(base)
    else if (kind == "divide") print "divide", base, decimal(), 1 + int(rand() * 99) ".5"
    else if (kind == "add" || kind == "multiply") print kind, base, decimal(), decimal()
    else if (kind == "divide-codes") print "divide-codes", decimal(), 1 + int(rand() * 99) ".25"
    else if (kind == "divide-codes-direct") print "divide-codes --direct -0.1" binary(4), "1" binary(3) "." binary(2)
    else if (kind == "encode") print "encode", table, base, "Задача " i ": x + y = z #" i
    else print "decode", table, base, numeral_of(base, 65 + i % 26), numeral_of(base, 192 + i % 64), numeral_of(base, 32), 0
  }
}
function binary(n,   s) { s = ""; while (n-- > 0) s = s int(rand() * 2); return s }
function sign() { return rand() < 0.3 ? "-" : "" }
function decimal() { return sign() int(rand() * 100000) "." int(rand() * 1000) }
# A numeral of the base that is not zero: its first digit is not 0.
function numeral(base,   s, n) {
  s = substr(digits, 2 + int(rand() * (base - 1)), 1)
  for (n = int(rand() * 6); n > 0; n--) s = s substr(digits, 1 + int(rand() * base), 1)
  s = s "."
  for (n = 1 + int(rand() * 3); n > 0; n--) s = s substr(digits, 1 + int(rand() * base), 1)
  return sign() s
}
function numeral_of(base, value,   s) {
  s = ""; do { s = substr(digits, value % base + 1, 1) s; value = int(value / base) } while (value > 0); return s
}' > tasks.txt

taskset -c 0 "$radix" solve --precision 3 --tasks tasks.txt > solutions.txt
headers=$(grep -c '^=== задача ' solutions.txt)
[ "$headers" -eq "$count" ] || { echo "only $headers of $count tasks solved"; exit 1; }
echo "$count tasks, $(wc -l < solutions.txt) lines of solutions, $(du -k solutions.txt | cut -f1) KiB"

hyperfine --warmup 2 --runs "$runs" -N "taskset -c 0 $radix solve --precision 3 --tasks $work/tasks.txt"
# shellcheck disable=SC2016
/usr/bin/time -f 'peak memory (maximum resident set size): %M KiB' \
  taskset -c 0 "$radix" solve --precision 3 --tasks tasks.txt > /dev/null
