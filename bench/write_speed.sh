#!/usr/bin/env bash
# What writing costs `radix solve --precision 8 --tasks` of the long-number
# worksheet (bench/long_tasks.py): in each round, interleaved, the run into
# /dev/null, the run into a file, and `cat` of that file into another file;
# the medians, the time into the file less the time into /dev/null, and that
# against cat's. Before it, the allocations a task (bench/count_allocations.c,
# loaded before the C library). One core each (taskset -c 0).
#
#   bench/write_speed.sh build/radix [ROUNDS]
set -eu
radix=$(realpath "${1:?usage: bench/write_speed.sh RADIX [ROUNDS]}")
rounds=${2:-9}
bench=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 "$bench/long_tasks.py" > tasks.txt
cc -O2 -shared -fPIC -o count_allocations.so "$bench/count_allocations.c"
allocations=$(LD_PRELOAD=$work/count_allocations.so "$radix" solve --precision 8 --tasks tasks.txt 2>&1 > /dev/null |
  sed -n 's/^allocations: //p')
echo "allocations: $allocations, $((allocations / 10000)) a task"

ms() { echo $(( ($2 - $1) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: > null.ms; : > file.ms; : > cat.ms
for _ in $(seq "$rounds"); do
  a=$(date +%s%N); taskset -c 0 "$radix" solve --precision 8 --tasks tasks.txt > /dev/null
  b=$(date +%s%N); taskset -c 0 "$radix" solve --precision 8 --tasks tasks.txt > solutions.txt
  c=$(date +%s%N); taskset -c 0 cat solutions.txt > copy.txt
  d=$(date +%s%N)
  ms "$a" "$b" >> null.ms; ms "$b" "$c" >> file.ms; ms "$c" "$d" >> cat.ms
  paste -d' ' <(tail -1 null.ms) <(tail -1 file.ms) <(tail -1 cat.ms) |
    awk '{ printf "round: /dev/null %d ms, file %d ms (writing %d ms), cat %d ms\n", $1, $2, $2 - $1, $3 }'
done
null=$(median < null.ms); file=$(median < file.ms); cat=$(median < cat.ms)
echo "$(( $(stat -c %s solutions.txt) / 1048576 )) MiB; medians: /dev/null $null ms, file $file ms, cat $cat ms"
echo "writing $((file - null)) ms against cat's $cat ms: $(echo "scale=2; ($file - $null) / $cat" | bc) times"
