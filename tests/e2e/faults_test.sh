#!/usr/bin/env bash
# File faults: each ends through the orderly fatal path (exit code 2, one line
# on standard error naming the file and the reason) or goes on where that is
# the program's behaviour, and no file already written is left incomplete.
source "$(dirname "$0")/common.sh"
cd "$WORK"

# Keys for one conversion from decimal to binary of the number 10, then Esc.
convert_keys=$'\r\r2\r10\r\033'

fresh() {  # a new directory with the default settings
  local dir="$WORK/$1"
  mkdir -p "$dir" && cd "$dir" || exit 1
  printf 'x\033' | "$RADIX" > /dev/null 2>&1
}

run_keys() {  # keys; sets out, err and code; a program that blocks is ended after 5 s
  out=$(printf '%s' "$1" | timeout 5 "$RADIX" 2> "$WORK/err.txt"); code=$?
  err=$(cat "$WORK/err.txt")
}

snapshot() {  # every entry of the folder and of the file outside it, with its type, size and time
  find . "$WORK/outside.txt" -printf '%p %y %s %T@\n' 2> /dev/null | sort
}

# Anything but a regular file in place of tempfile.tmp or config.ini: the
# program ends at once, in order, with one line naming the file and what it
# is, and nothing is written anywhere: not through the link, not in the folder.
link="Это символическая ссылка, а не обычный файл"
for name in tempfile.tmp config.ini; do
  action=$([ "$name" == tempfile.tmp ] && echo "создать" || echo "открыть")
  kinds=("link to a file|ln -s $WORK/outside.txt $name|$link"
         "dangling link|ln -s $WORK/nowhere.txt $name|$link"
         "link to /dev/zero|ln -s /dev/zero $name|$link"
         "link to /dev/null|ln -s /dev/null $name|$link"
         "directory|mkdir $name|Это каталог"
         "FIFO|mkfifo $name|Это канал (FIFO), а не обычный файл")
  # A device node of its own (the one of /dev/zero) only where this user may make one.
  [ "$(id -u)" -eq 0 ] && kinds+=("device|mknod $name c 1 5|Это устройство, а не обычный файл")
  for kind in "${kinds[@]}"; do
    IFS='|' read -r what make reason <<< "$kind"
    fresh "$name-$what"; rm -f "$name"; $make
    printf 'keep' > "$WORK/outside.txt"
    before=$(snapshot)
    run_keys "$convert_keys"
    expect_eq "$name as a $what: exit code" 2 "$code"
    expect_eq "$name as a $what: message" "radix: не удалось $action $name: $reason" "$err"
    expect_eq "$name as a $what: nothing written" "$before" "$(snapshot)"
    [ -e "$WORK/nowhere.txt" ] && fail "$name as a $what: the link's target made"
  done
done

# Reports are never overwritten: a name that anything stands under is skipped,
# and a later run goes on after the reports of the earlier ones.
fresh reports-kept
printf 'earlier' > output1.txt
ln -s "$WORK/nowhere.txt" output2.txt
mkdir output3.txt
ln -s output1.txt output5.txt
run_keys "$convert_keys"
expect_eq "taken names: exit code" 0 "$code"
expect_contains "taken names: the closing message" "результат - файл output4.txt" "$out"
expect_eq "taken names: the earlier report kept" "earlier" "$(cat output1.txt)"
[ -e "$WORK/nowhere.txt" ] && fail "taken names: the dangling link's target made"
expect_contains "taken names: the report" "дано число: 10" "$(iconv -f cp1251 output4.txt)"
run_keys "$convert_keys"
expect_contains "the next run: the closing message" "результат - файл output6.txt" "$out"
[ -f output4.txt ] && [ -f output6.txt ] || fail "the next run: both reports kept"

# A damaged config.ini ends the program naming the line at fault; deleting it
# brings back the defaults.
cure=". Удалите config.ini, и программа вернёт настройки по умолчанию"
fresh damaged-config
printf 'a= 1\r\nb= 2\r\nc= x3\r\nd= 4\r\n' > config.ini
run_keys $'\033'
expect_eq "damaged config.ini: exit code" 2 "$code"
expect_eq "damaged config.ini: message" "radix: файл config.ini повреждён: в строке 3 стоит не целое число$cure" "$err"
head -c 70000 /dev/zero > config.ini
run_keys $'\033'
expect_eq "too large config.ini: exit code" 2 "$code"
expect_eq "too large config.ini: message" "radix: файл config.ini повреждён: он больше 64 КиБ$cure" "$err"
rm config.ini
run_keys $'x\033'
expect_eq "config.ini deleted: exit code" 0 "$code"
expect_contains "config.ini deleted: the defaults" "Файл настроек config.ini не найден: взяты настройки по умолчанию" "$out"

# help.dat that is no regular file counts as a missing one: the program goes on.
for kind in "directory|mkdir help.dat" "FIFO|mkfifo help.dat" "link|ln -s $(dirname "$RADIX")/help.dat help.dat"; do
  IFS='|' read -r what make <<< "$kind"
  fresh "help-$what"; $make
  run_keys $'\033[B\033[B\033[B\033[B\033[B\r\033\033'
  expect_eq "help.dat as a $what: exit code" 0 "$code"
  if [ ! -e "$(dirname "$RADIX")/help.dat" ]; then
    expect_contains "help.dat as a $what: message" "ОШИБКА, не найден файл help.dat" "$out"
  fi
done

# tempfile.tmp removed during the run: the next step that appends to it ends
# the program in order, and the report written so far stays on disk.
fresh removed-scratch
mkfifo keys
"$RADIX" < keys > "$WORK/shown.txt" 2> "$WORK/err.txt" &
pid=$!
exec 3> keys
printf '\033[B\033[B\n' >&3  # into the coding menu: the main menu's screen is printed as it goes
wait_shown "$WORK/shown.txt" "ок - Enter; отмена - Esc"
rm -f tempfile.tmp
printf '\r16\rA\n' >&3  # encode "A" in base 16 by the DOS table
wait "$pid"; code=$?
exec 3>&-
expect_eq "scratch file removed: exit code" 2 "$code"
expect_eq "scratch file removed: message" \
  "radix: не удалось открыть для дополнения tempfile.tmp: Нет такого файла или каталога" "$(cat "$WORK/err.txt")"
[ -f output1.txt ] || fail "scratch file removed: the report stays"

# tempfile.tmp swapped during the run for a file that is not the program's
# own: a hard link to another file, another name given to it, another file in
# its place. The next append ends the program, and nothing is written through.
not_own="Это не файл программы: его подменили или у него есть другие имена"
for swap in "ln -f $WORK/outside.txt tempfile.tmp" "ln tempfile.tmp $WORK/other-name.tmp" \
            "rm tempfile.tmp; printf new > tempfile.tmp"; do
  fresh "swapped-scratch-$(echo "$swap" | cut -c1-12 | tr -c 'a-z' '-')"
  printf 'keep' > "$WORK/outside.txt"; rm -f "$WORK/other-name.tmp"
  rm -f keys; mkfifo keys
  "$RADIX" < keys > "$WORK/shown.txt" 2> "$WORK/err.txt" &
  pid=$!
  exec 3> keys
  printf '\033[B\033[B\n' >&3
  wait_shown "$WORK/shown.txt" "ок - Enter; отмена - Esc"
  eval "$swap"
  printf '\r16\rA\n' >&3
  wait "$pid"; code=$?
  exec 3>&-
  expect_eq "scratch file swapped ($swap): exit code" 2 "$code"
  expect_eq "scratch file swapped ($swap): message" \
    "radix: не удалось открыть для дополнения tempfile.tmp: $not_own" "$(cat "$WORK/err.txt")"
  expect_eq "scratch file swapped ($swap): nothing written through" "keep" "$(cat "$WORK/outside.txt")"
done

# Several instances in one folder: every one starts, config.ini is whole and
# alone, and a later instance leaves tempfile.tmp to the one that runs.
for round in 1 2 3 4 5; do
  fresh "instances-$round"; rm -f config.ini tempfile.tmp
  pids=()
  for i in 1 2 3; do
    # x: the key that the screen of the settings written anew waits for
    (printf 'x%s' "$convert_keys" | "$RADIX" > /dev/null 2> "err$i.txt"; echo $? > "code$i.txt") & pids+=($!)
  done
  wait "${pids[@]}"
  for i in 1 2 3; do
    expect_eq "instances, round $round, $i: exit code" 0 "$(cat "code$i.txt")"
    expect_eq "instances, round $round, $i: stderr" "" "$(cat "err$i.txt")"
  done
  expect_eq "instances, round $round: config.ini whole" 4 "$(grep -c $'\r$' config.ini)"
  expect_eq "instances, round $round: the files" "config.ini output1.txt output2.txt output3.txt tempfile.tmp" \
    "$(ls | grep -v '^err\|^code' | tr '\n' ' ' | sed 's/ $//')"
done
fresh instances-scratch
rm -f keys; mkfifo keys
"$RADIX" < keys > "$WORK/shown.txt" 2> /dev/null &
pid=$!
exec 3> keys
printf '\033[B\033[B\n' >&3
wait_shown "$WORK/shown.txt" "ок - Enter; отмена - Esc"
printf '\r16\rA\n' >&3  # its scratch lines
for _ in $(seq 100); do [ -s tempfile.tmp ] && break; sleep 0.05; done
scratch=$(cat tempfile.tmp)
[ -n "$scratch" ] || fail "instances: the running one's scratch lines"
run_keys $'\033'
expect_eq "instances: a later one keeps the running one's scratch" "$scratch" "$(cat tempfile.tmp)"
printf '\033\033\033\033' >&3
exec 3>&-
wait "$pid"
run_keys $'\033'
expect_eq "instances: the first after them clears it" "" "$(cat tempfile.tmp)"

# The faults of a full disk or a file-size limit at each write are the unit
# tests' (a disk in memory); a directory of the real kernel that refuses
# writing by its mode (where this user is held to it) ends the program in order.
if [ "$(id -u)" -ne 0 ]; then
  fresh read-only; chmod a-w .
  run_keys $'\033'
  expect_eq "read-only directory: exit code" 2 "$code"
  expect_contains "read-only directory: message" "Отказано в доступе" "$err"
  chmod u+w .
fi

finish
