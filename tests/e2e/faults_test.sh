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

run_keys() {  # keys; sets out, err and code
  out=$(printf '%s' "$1" | "$RADIX" 2> "$WORK/err.txt"); code=$?
  err=$(cat "$WORK/err.txt")
}

# A directory in place of a file the program writes.
for name in output1.txt tempfile.tmp; do
  fresh "dir-$name"; rm -f "$name"; mkdir "$name"
  run_keys "$convert_keys"
  expect_eq "$name as a directory: exit code" 2 "$code"
  expect_contains "$name as a directory: message" "radix: не удалось" "$err"
  expect_contains "$name as a directory: reason" "$name: Это каталог" "$err"
done

# A directory named help.dat counts as a missing help file: the program goes on.
fresh dir-help; mkdir help.dat
run_keys $'\033[B\033[B\033[B\033[B\r\033\033'
expect_eq "help.dat as a directory: exit code" 0 "$code"
if [ ! -e "$(dirname "$RADIX")/help.dat" ]; then
  expect_contains "help.dat as a directory: message" "ОШИБКА, не найден файл help.dat" "$out"
fi

# tempfile.tmp removed during the run: the next step that appends to it ends
# the program in order, and the report written so far stays on disk.
fresh removed-scratch
mkfifo keys
"$RADIX" < keys > /dev/null 2> "$WORK/err.txt" &
pid=$!
exec 3> keys
sleep 0.3
rm -f tempfile.tmp
printf '\033[B\033[B\r\r16\rA\r' >&3  # encode "A" in base 16 by the DOS table
wait "$pid"; code=$?
exec 3>&-
expect_eq "scratch file removed: exit code" 2 "$code"
expect_eq "scratch file removed: message" \
  "radix: не удалось открыть для дополнения tempfile.tmp: Нет такого файла или каталога" "$(cat "$WORK/err.txt")"
[ -f output1.txt ] || fail "scratch file removed: the report stays"

# A file-size limit: the write fails, the program ends in order.
fresh size-limit
( ulimit -f 1; printf '\r\r2\r123456789012\r\033' | "$RADIX" > /dev/null 2> err.txt; echo $? > code.txt )
expect_eq "file-size limit: exit code" 2 "$(cat code.txt)"
expect_eq "file-size limit: message" "radix: не удалось записать в output1.txt: Файл слишком велик" "$(cat err.txt)"
expect_eq "config.ini untouched" "$(cat "$WORK/dir-help/config.ini" | od -c)" "$(od -c < config.ini)"

# A read-only directory and a full disk, on small file systems of their own
# (only where this user may mount; elsewhere a read-only directory by mode).
if [ "$(id -u)" -eq 0 ] && mkdir -p "$WORK/ro" && mount -t tmpfs -o size=64k tmpfs "$WORK/ro" 2> /dev/null; then
  mount -o remount,ro "$WORK/ro"
  cd "$WORK/ro"
  run_keys $'x\033'
  cd "$WORK" && umount "$WORK/ro"
  expect_eq "read-only directory: exit code" 2 "$code"
  expect_eq "read-only directory: message" \
    "radix: не удалось создать config.ini: Файловая система доступна только для чтения" "$err"

  mkdir -p "$WORK/full" && mount -t tmpfs -o size=16k tmpfs "$WORK/full"
  cd "$WORK/full"
  printf 'x\033' | "$RADIX" > /dev/null 2>&1
  head -c 100000 /dev/zero > filler 2> /dev/null
  run_keys "$convert_keys"
  cp config.ini "$WORK/config-after-full"
  cd "$WORK" && umount "$WORK/full"
  expect_eq "full disk: exit code" 2 "$code"
  expect_contains "full disk: message" "На устройстве не осталось свободного места" "$err"
  expect_eq "full disk: config.ini complete" 4 "$(grep -c $'\r$' "$WORK/config-after-full")"
elif [ "$(id -u)" -ne 0 ]; then
  fresh read-only; chmod a-w .
  run_keys $'\033'
  expect_eq "read-only directory: exit code" 2 "$code"
  expect_contains "read-only directory: message" "Отказано в доступе" "$err"
  chmod u+w .
fi

finish
