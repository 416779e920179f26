#!/usr/bin/env bash
# The long-number worksheet (bench/long_tasks.py: 10,000 tasks, the seventeen
# kinds in turn, numerals of 64 to 255 characters, decimals near 2^63 with 8
# digits after the point) solved by `radix solve --precision 8 --tasks` on one
# core, beside bench/bare_answers.py, which computes only the bare answers of
# the same tasks and must first give the program's answer on every one
# (bench/answers_agree.py: nothing is timed otherwise); then, for each kind,
# the time per byte written with every numeral 64 characters long and with
# every one 255 long. Needs hyperfine, taskset and python3.
#
#   bench/long_worksheet.sh build/radix [RUNS]
set -eu
radix=$(realpath "${1:?usage: bench/long_worksheet.sh RADIX [RUNS]}")
runs=${2:-10}
bench=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 "$bench/long_tasks.py" > tasks.txt
taskset -c 0 "$radix" solve --precision 8 --tasks tasks.txt > solutions.txt
headers=$(grep -c '^=== задача ' solutions.txt)
[ "$headers" -eq 10000 ] || { echo "only $headers of 10000 tasks solved"; exit 1; }
echo "10000 tasks, $(du -m solutions.txt | cut -f1) MiB of solutions"
python3 "$bench/bare_answers.py" tasks.txt > bare.txt
python3 "$bench/answers_agree.py" tasks.txt solutions.txt bare.txt ||
  { echo "the bare answers differ from the program's: nothing timed"; exit 1; }
hyperfine --warmup 2 --runs "$runs" -N \
  -n radix "taskset -c 0 $radix solve --precision 8 --tasks $work/tasks.txt" \
  -n bare_answers "taskset -c 0 python3 $bench/bare_answers.py $work/tasks.txt"

# Per kind: 600 tasks of one length, the best of five runs, nanoseconds per byte.
seconds() {  # the best of five runs of the command, in seconds
  local best=999 i start end
  for i in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    best=$(echo "t = ($end - $start) / 10^9; if (t < $best) t else $best" | bc -l)
  done
  echo "$best"
}
printf '%-22s %12s %12s %7s\n' kind "ns/byte 64" "ns/byte 255" ratio
for kind in to-base to-decimal bin-to-oct bin-to-hex oct-to-bin hex-to-bin code add add-direct multiply \
  multiply-direct divide divide-direct divide-codes divide-codes-direct encode decode; do
  per_byte=()
  for length in 64 255; do
    python3 "$bench/long_tasks.py" 600 --kind "$kind" --length "$length-$length" > kind.txt
    bytes=$(taskset -c 0 "$radix" solve --precision 8 --tasks kind.txt | wc -c)
    time=$(seconds taskset -c 0 "$radix" solve --precision 8 --tasks kind.txt)
    per_byte+=("$(echo "$time * 10^9 / $bytes" | bc -l)")
  done
  printf '%-22s %12.2f %12.2f %7.2f\n' "$kind" "${per_byte[0]}" "${per_byte[1]}" \
    "$(echo "${per_byte[1]} / ${per_byte[0]}" | bc -l)"
done
