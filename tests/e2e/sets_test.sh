#!/usr/bin/env bash
# The sets of files of `radix variants` and `radix solve --tasks --output-dir`
# under signals: stopped by SIGTERM at any moment, the folder holds the
# earlier set or the new one, byte for byte, and nothing beside it; killed
# (SIGKILL) at any moment, the next run into the folder undoes what was left
# and writes its set whole. Also: a closed standard error, empty names.
source "$(dirname "$0")/common.sh"
cd "$WORK" || exit 1

kinds=(to-base:2 to-decimal:8 add:16 multiply:2 divide:8 code:complement encode:windows:16 to-base:16 add:2 multiply:8)
new_test_words=(variants --count 8 --seed 2 --force "${kinds[@]}")
new_sheet_words=(solve --tasks new_tasks.txt --force)
make_old() { "$RADIX" variants --count 30 --seed 1 --output-dir "$1" "${kinds[@]}" 2> /dev/null; }
make_new() { "$RADIX" "${new_test_words[@]}" --output-dir "$1" 2> /dev/null; }
for i in $(seq 1 60); do echo "to-base 2 $i.375"; echo "multiply 16 FFA$i 3B$i --direct"; done > old_tasks.txt
for i in $(seq 1 40); do echo "add 16 $i.5 -7$i"; done > new_tasks.txt
make_old_tasks() { "$RADIX" solve --tasks old_tasks.txt --output-dir "$1" 2> /dev/null; }
make_new_tasks() { "$RADIX" "${new_sheet_words[@]}" --output-dir "$1" 2> /dev/null; }

make_old old_test; make_new new_test
make_old_tasks old_sheet; make_new_tasks new_sheet
[ "$(ls old_test | wc -l)" = 93 ] && [ "$(ls new_test | wc -l)" = 27 ] || fail "the sets to compare: $(ls old_test | wc -l) $(ls new_test | wc -l)"

# Which set the folder holds exactly, hidden files too: old, new or mixed.
set_in() {  # folder, the old set, the new set
  if diff -r "$1" "$2" > /dev/null 2>&1; then echo old
  elif diff -r "$1" "$3" > /dev/null 2>&1; then echo new
  else echo "mixed: $(diff -rq "$1" "$3" 2>&1 | head -3 | tr '\n' ' ')"; fi
}

# A run started over the earlier set and stopped after a random moment of
# its work (from before it reads its words to after it has ended).
run_stopped() {  # signal, folder, make the old set, the words of the new run
  rm -rf "$2"; "$3" "$2"
  "$RADIX" "${@:4}" --output-dir "$2" 2> /dev/null & local pid=$!
  sleep "0.0$((RANDOM % 8))$((RANDOM % 10))"
  kill -"$1" "$pid" 2> /dev/null
  wait "$pid"
}

# SIGTERM: 143, or 0 when the run had ended; the folder holds one set whole.
term_moments() {  # what, make the old set, make the new set, old, new, the new run's words...
  local seen=" " i code held
  for i in $(seq 1 40); do
    run_stopped TERM target "$2" "${@:6}"; code=$?
    held=$(set_in target "$4" "$5")
    case "$code:$held" in
      143:old | 143:new | 0:new) seen+="$code:$held " ;;
      *) fail "$1, SIGTERM at moment $i: exit $code, the folder holds $held" ;;
    esac
  done
  [[ $seen == *143:* ]] || fail "$1: no SIGTERM came during the run ($seen)"
}

# SIGKILL: whatever was left, a run without --force after it finds the
# earlier set (or the new one, had it been put in place whole) and refuses;
# then the run with --force writes the new set whole.
kill_moments() {  # what, make the old set, make the new set, old, new, the refused run, the new run's words...
  local i held
  for i in $(seq 1 40); do
    run_stopped KILL target "$2" "${@:7}" 2> /dev/null
    $6 target 2> /dev/null
    held=$(set_in target "$4" "$5")
    [ "$held" = old ] || [ "$held" = new ] || fail "$1, SIGKILL at moment $i, then a refused run: the folder holds $held"
    "$3" target || fail "$1, SIGKILL at moment $i: the next run failed"
    held=$(set_in target "$4" "$5")
    [ "$held" = new ] || fail "$1, SIGKILL at moment $i, then a run: the folder holds $held"
  done
}

refused_variants() { "$RADIX" variants --count 8 --seed 2 --output-dir "$1" "${kinds[@]}"; }
refused_tasks() { "$RADIX" solve --tasks new_tasks.txt --output-dir "$1"; }
if part variants_stopped; then
  term_moments "variants --force" make_old make_new old_test new_test "${new_test_words[@]}"
fi
if part variants_killed; then
  kill_moments "variants --force" make_old make_new old_test new_test refused_variants "${new_test_words[@]}"
fi
if part tasks_stopped; then
  term_moments "solve --tasks --force" make_old_tasks make_new_tasks old_sheet new_sheet "${new_sheet_words[@]}"
fi
if part tasks_killed; then
  kill_moments "solve --tasks --force" make_old_tasks make_new_tasks old_sheet new_sheet refused_tasks \
    "${new_sheet_words[@]}"
fi

if part others; then
# Into a new folder, a run stopped by SIGTERM leaves nothing, or its whole set.
for i in $(seq 1 20); do
  rm -rf fresh
  "$RADIX" variants --count 8 --seed 2 --output-dir fresh "${kinds[@]}" 2> /dev/null & pid=$!
  sleep "0.0$((RANDOM % 6))"
  kill -TERM "$pid" 2> /dev/null; wait "$pid"; code=$?
  if [ -e fresh ]; then held=$(set_in fresh old_test new_test); else held=nothing; fi
  case "$code:$held" in
    143:nothing | 143:new | 0:new) ;;
    *) fail "a new folder, SIGTERM at moment $i: exit $code, left $held" ;;
  esac
done

# A standard error whose reader has gone never stops the run: the files are
# written and the exit code is 0; a closed standard output is a failure told as now.
closed_pipe() {  # stdout or stderr, the command...
  python3 -c '
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
streams = {"stdout": write_end} if sys.argv[1] == "stdout" else {"stderr": write_end}
print(subprocess.run(sys.argv[2:], **streams).returncode)' "$@"
}
expect_eq "variants, stderr closed: exit code" 0 "$(closed_pipe stderr "$RADIX" variants --count 2 --output-dir piped to-base:2)"
expect_eq "variants, stderr closed: the files" 9 "$(ls piped | wc -l)"
expect_eq "solve, stdout closed: exit code" 2 "$(closed_pipe stdout "$RADIX" solve to-base 2 5 2> /dev/null)"

# An empty or blank name of a folder or a file is refused, nothing written.
mkdir empty && cd empty || exit 1
while IFS='|' read -r option kind words; do
  for name in "" " " $'\t'; do
    # shellcheck disable=SC2086
    err=$("$RADIX" $words "$option" "$name" 2>&1 > /dev/null); code=$?
    expect_eq "$option '$name' ($words): exit code" 2 "$code"
    expect_eq "$option '$name' ($words): message" "radix ${words%% *}: ОШИБКА, пустое имя $kind" "$err"
  done
done << 'CASES'
--output-dir|каталога|variants --count 1 to-base:2
--output-dir|каталога|solve --tasks ../new_tasks.txt
--output|файла|solve to-base 2 5
--tasks|файла|solve
--key|каталога|check --variant 1 answers.txt
CASES
expect_eq "empty names: nothing written" "" "$(ls -A)"
cd ..
fi

finish
