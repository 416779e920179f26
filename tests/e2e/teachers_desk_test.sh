#!/usr/bin/env bash
# `radix variants` and `radix check`: a 30-variant test of every kind whose
# solutions are those `radix solve --tasks` writes and whose key `radix check
# --key` takes as right; the answers of every kind checked right, wrong and
# typed the ways a pupil types them; the refusals.
source "$(dirname "$0")/common.sh"
cd "$WORK"

KINDS=(to-base:2 to-base:2:periodic to-base:16 to-decimal:8 bin-to-hex hex-to-bin bin-to-oct oct-to-bin
       code:complement code:direct code:inverse add:2 add:16:direct multiply:8 multiply:16:direct
       divide:2 divide:10:direct divide:16:direct divide-codes divide-codes:direct encode:windows:16
       encode:dos:2 decode:dos:16 decode:windows:8)

"$RADIX" variants --count 30 --seed 31337 --output-dir test "${KINDS[@]}" 2> err.txt
expect_eq "variants: exit code" 0 $?
expect_eq "variants: stderr with --seed" "" "$(cat err.txt)"
expect_eq "files" 93 "$(ls test | wc -l)"

# The lines of task k in решенияKK.txt: from the line after its sentence's
# blank line to the line before the blank one ahead of the next sentence.
task_lines() {  # solutions file (UTF-8), k, task count
  awk -v k="$2" -v n="$3" '
    $0 ~ "^" k "\\. " && !started { started = 1; getline; next }
    started && (k < n) && $0 ~ "^" (k + 1) "\\. " { exit }
    started { lines[++count] = $0 }
    END { last = count; if (k < n) last = count - 1; for (i = 1; i <= last; i++) print lines[i] }' "$1"
}

count=${#KINDS[@]}
for v in $(seq -w 1 30); do
  rm -rf solved && "$RADIX" solve --tasks "test/задачи$v.txt" --output-dir solved 2> err.txt ||
    fail "variant $v: radix solve --tasks failed: $(cat err.txt)"
  iconv -f cp1251 "test/решения$v.txt" | tr -d '\r' > solutions.txt
  for k in $(seq 1 "$count"); do
    cmp -s <(task_lines solutions.txt "$k" "$count") <(iconv -f cp1251 "solved/task$k.txt" | tr -d '\r') ||
      fail "variant $v, task $k: its solution is not the one radix solve --tasks writes"
  done
  # The key's own answers are right; one digit changed is wrong.
  iconv -f cp1251 test/ключ.txt | tr -d '\r' |
    awk -v v="Вариант $v" '$0 == v { on = 1; next } on && $0 == "" { exit } on' > answers.txt
  out=$("$RADIX" check --key test --variant "$v" answers.txt); code=$?
  expect_eq "variant $v: the key's answers, exit code" 0 "$code"
  expect_eq "variant $v: the key's answers" "$count из $count" "$(tail -1 <<< "$out")"
done
sed -i '1s/^1\. \(.*\)\(.\)$/1. \1X/' answers.txt   # task 1's last digit made a letter no base 2 has
sed -i '4s/^\(4\. \)\(.\)/\1F\2/' answers.txt        # task 4 of base 16 gets one more digit in front
out=$("$RADIX" check --key test --variant 30 answers.txt); code=$?
expect_eq "changed answers: exit code" 1 "$code"
expect_contains "changed answers: a letter in binary" "1. неверно: ответ «" "$out"
expect_contains "changed answers: a digit more" "4. неверно: ответ " "$out"
expect_contains "changed answers: the count" "$((count - 2)) из $count" "$out"

# The sheets: a heading with the variant's number and no seed, the name line, every task.
sheet=$(iconv -f cp1251 test/вариант07.txt | tr -d '\r')
expect_eq "sheet heading" "Контрольная работа. Вариант 07" "$(head -1 <<< "$sheet")"
[[ "$sheet" != *31337* ]] || fail "the pupil's sheet gives the seed away"
expect_eq "sheet tasks" "$count" "$(grep -c '^[0-9]*\. ' <<< "$sheet")"
expect_eq "all sheets" 30 "$(iconv -f cp1251 test/задания.txt | grep -c '^.\?Контрольная работа')"
expect_eq "form feeds" 29 "$(tr -cd '\f' < test/задания.txt | wc -c)"

# The same seed, the same bytes; the files there already stop a second run.
"$RADIX" variants --count 30 --seed 31337 --output-dir again "${KINDS[@]}"
diff -r test again > /dev/null || fail "the same seed gave other files"
"$RADIX" variants --count 30 --seed 31337 --output-dir again "${KINDS[@]}" 2> err.txt
expect_eq "files there: exit code" 2 $?
expect_contains "files there: told" "уже есть" "$(cat err.txt)"
"$RADIX" variants --count 30 --seed 31337 --output-dir again --force "${KINDS[@]}"
expect_eq "--force: exit code" 0 $?

# Without --seed one is chosen and told.
"$RADIX" variants --count 2 --output-dir chosen bin-to-hex 2> err.txt
seed=$(sed -n 's/^radix variants: зерно \([0-9]*\) .*/\1/p' err.txt)
[ -n "$seed" ] || fail "no seed told: $(cat err.txt)"
"$RADIX" variants --count 2 --seed "$seed" --output-dir rebuilt bin-to-hex
diff -r chosen rebuilt > /dev/null || fail "the seed told does not rebuild the test"

refused() {  # what, words...
  local what=$1
  shift
  "$RADIX" variants "$@" > out.txt 2> err.txt
  expect_eq "$what: exit code" 2 $?
  expect_eq "$what: one line" 1 "$(wc -l < err.txt)"
}
refused "a bad kind" --count 3 to-base:2 to-base:1
expect_contains "a bad kind is named" "to-base:1" "$(cat err.txt)"
refused "no kind" --count 3
refused "no count" to-base:2
refused "count 100" --count 100 to-base:2
refused "count 0" --count 0 to-base:2
refused "bad seed" --count 1 --seed -5 to-base:2
[ ! -e test/ключ2.txt ] && [ "$(ls | grep -c '^вариант')" == 0 ] || fail "a refused run wrote files"

# radix check of one exercise.
check() {  # expected exit code, expected output, words...
  local code=$1 expected=$2
  shift 2
  out=$("$RADIX" check "$@" 2>&1)
  expect_eq "check $*: exit code" "$code" $?
  expect_eq "check $*" "$expected" "$out"
}
check 0 "верно" to-base 2 12.375 --answer 1100.011
check 0 "верно" to-base 2 12.375 --answer "1100,0110"
check 0 "верно" to-base 2 0.1 --answer "0.0(0011)"
check 0 "верно" to-base 2 0.1 --answer "0.000110"
check 1 "неверно: не та цифра в 1-м разряде целой части" to-base 2 12.375 --answer 1101.011
check 2 "radix check: ответ «12.5»: это не число в двоичной системе" to-base 2 12.375 --answer 12.5
check 0 "верно" to-decimal 16 -1A.8 --answer -26,50
check 1 "неверно: не тот знак" to-decimal 16 -1A.8 --answer 26.5
check 0 "верно" bin-to-hex 1101.01 --answer d.4
check 1 "неверно: не та цифра в 1-м знаке после точки" bin-to-hex 1101.01 --answer D.8
check 0 "верно" hex-to-bin A.8 --answer 1010.1000
check 0 "верно" oct-to-bin 17.4 --answer 1111.1
check 0 "верно" bin-to-oct 1101.01 --answer 15.2
check 0 "верно" code complement -5 --answer 11111011
check 0 "верно" code complement -5 --answer 1.011
check 1 "неверно: не та цифра в 4-м разряде" code complement -5 --answer 11110011
check 0 "верно" code complement -5 --answer 111111111011
check 0 "верно" code complement -5 --answer 1.1011
check 1 "неверно: нужна 8-разрядная ячейка" code complement -5 --answer 1011
check 0 "верно" to-decimal 3 0.2 --answer 0.667
check 1 "неверно: мало знаков — нужно не меньше 3 знаков после точки" to-base 16 0.1 --answer 0.1
check 2 "radix check: ответ «1.0a1»: это не двоичный код" code complement -5 --answer 1.0a1
check 0 "верно" add 2 1.5 2.25 --answer 11.11
check 0 "верно" add 16 1A.8 F0 --direct --answer 10a.8
check 0 "верно" multiply 8 12.5 3.25 --answer 50.50
check 0 "верно" divide 2 5 3 --answer "1.(10)"
check 0 "верно" divide 2 5 3 --answer 1.101
check 1 "неверно: мало знаков — нужно не меньше 3 знаков после точки" divide 2 5 3 --answer 1.11
check 0 "верно" divide 16 1A 3 --direct --answer "8.(a)"
check 0 "верно" divide-codes 0.25 0.75 --answer "0.(01)"
check 0 "верно" encode windows 16 "Привет" --answer "cf f0 e8 e2 e5 f2"
check 1 "неверно: не тот 6-й код" encode windows 16 "Привет" \
  --answer "CF F0 E8 E2 E5 F3"
check 2 "radix check: ответ «CF G0»: это не коды в шестнадцатеричной системе" encode windows 16 "Привет" \
  --answer "CF G0"
check 0 "верно" decode dos 16 8F E0 A8 --answer "При"
check 1 "неверно: не тот 3-й символ" decode dos 16 8F E0 A8 --answer "Пре"
check 2 "radix check: не указан ответ --answer ОТВЕТ (или --key КАТАЛОГ)" to-base 2 12.375
check 2 "radix check: to-base: нужны аргументы BASE DECIMAL, а дано 1" to-base 2 --answer 1

# A pupil's answer file in Windows-1251 with CR LF, a task left out.
"$RADIX" variants --count 1 --seed 4 --output-dir small to-base:2 encode:windows:16 decode:dos:16
mapfile -t key < <(iconv -f cp1251 small/ключ.txt | tr -d '\r' | sed -n 's/^[0-9]\. //p')
printf '1) %s\r\n\r\n3. %s\r\n' "${key[0]}0" "${key[2]}" | iconv -f utf-8 -t cp1251 > pupil.txt
out=$("$RADIX" check --key small --variant 1 pupil.txt); code=$?
expect_eq "pupil's file: exit code" 1 "$code"
expect_eq "pupil's file" $'1. верно\n2. неверно: нет ответа\n3. верно\n2 из 3' "$out"
"$RADIX" check --key small --variant 2 pupil.txt 2> err.txt
expect_eq "a variant the key has not: exit code" 2 $?
# An unreadable line is told by its number; the other lines are still marked.
printf '1) %s\n9 1111\n3. %s\n' "${key[0]}" "${key[2]}" > bad.txt
out=$("$RADIX" check --key small --variant 1 bad.txt); code=$?
expect_eq "an unreadable line: exit code" 1 "$code"
expect_eq "an unreadable line" $'строка 2 не прочитана: нужен номер задания и ответ, как «3. 1100.011»\n1. верно\n2. неверно: нет ответа\n3. верно\n2 из 3' "$out"

# A class's files marked into итоги.csv and итоги.html: right, wrong and an
# unreadable line, a variant told by the first line or by the name, none, and
# one the key has not.
mkdir class
key_of() {  # variant
  iconv -f cp1251 test/ключ.txt | tr -d '\r' | awk -v v="Вариант $1" '$0 == v { on = 1; next } on && $0 == "" { exit } on'
}
key_of 03 > "class/03 Иванов.txt"
{ echo "вариант 5"; key_of 05 | sed '1s/^1\. .*/1. 2/; 2s/^2\. .*/2 2/'; } > "class/Петрова.txt"
key_of 07 > "class/вариант07-Кузнецов.txt"
echo "1. 101" > "class/Смирнов.txt"
echo "1. 101" > "class/31 Попов.txt"
echo "не ответы" > class/заметки.md
out=$("$RADIX" check --key test --class class); code=$?
expect_eq "class: exit code with files unmarked" 1 "$code"
csv=$(tail -c +4 class/итоги.csv | tr -d '\r')
expect_eq "class: the byte order mark" "efbbbf" "$(head -c 3 class/итоги.csv | od -An -tx1 | tr -d ' \n')"
heading="Ученик;Вариант;$(seq -s ';' 1 "$count");Верно;Оценка;Примечание"
expect_eq "class: the heading" "$heading" "$(head -1 <<< "$csv")"
plus=$(printf '+;%.0s' $(seq 1 "$count"))
expect_contains "class: all right" "Иванов;3;${plus}${count};5;" "$csv"
expect_contains "class: by the first line" "Петрова;5;-;-;${plus:4}$((count - 2));5;" "$csv"
expect_contains "class: by the name" "Кузнецов;7;${plus}${count};5;" "$csv"
expect_contains "class: no variant" "Смирнов;;" "$csv"
expect_contains "class: no variant's reason" "не указан вариант" "$csv"
expect_contains "class: an unknown variant" "Попов;;$(printf ';%.0s' $(seq 1 $((count + 2))))в ключе нет варианта 31" "$csv"
expect_eq "class: rows" 6 "$(wc -l <<< "$csv")"
html=$(cat class/итоги.html)
expect_contains "class: the html table" "<td>Петрова</td><td>5</td><td>-</td>" "$html"
expect_contains "class: task 1 by the class" "<tr><td>1</td><td>2</td><td>3</td></tr>" "$html"
expect_contains "class: the unmarked listed" "<li>Попов: в ключе нет варианта 31</li>" "$html"
expect_contains "class: stdout" "Петрова: вариант 5, $((count - 2)) из $count, оценка 5" "$out"
"$RADIX" check --key test --class class --marks 100,99,98 > /dev/null
expect_contains "class: replaced with another scale" "Петрова;5;-;-;${plus:4}$((count - 2));2;" "$(tr -d '\r' < class/итоги.csv)"
[ ! -e class/.radix-набор ] || fail "class: the hidden folder left"
"$RADIX" check --key test --class "" 2> err.txt
expect_eq "class: an empty name refused" "radix check: ОШИБКА, пустое имя каталога" "$(cat err.txt)"
"$RADIX" check --key test --class class --marks 40,65,85 2> err.txt
expect_eq "class: a bad scale refused" 2 $?

# варианты.xml read back: a category a task, a question a variant with the
# sheet's sentence, the key's answer among its spellings, each of them right.
"$RADIX" variants --count 30 --seed 31337 --output-dir moodle --moodle "${KINDS[@]}" ||
  fail "variants --moodle failed"
cmp -s moodle/ключ.txt test/ключ.txt || fail "--moodle changed the key"
python3 - moodle "$count" > spellings.txt <<'PY' || fail "варианты.xml: $(tail -3 spellings.txt)"
import sys, xml.etree.ElementTree as ET
folder, count = sys.argv[1], int(sys.argv[2])
quiz = ET.parse(folder + "/варианты.xml").getroot()
key, variant = {}, None
for line in open(folder + "/ключ.txt", encoding="cp1251").read().splitlines():
    if line.startswith("Вариант "): variant = int(line[8:]); continue
    if variant and line: k, _, result = line.partition(". "); key[(variant, int(k))] = result
sheets = {v: open(f"{folder}/вариант{v:02}.txt", encoding="cp1251").read().splitlines() for v in range(1, 31)}
category, k, questions = None, 0, 0
for question in quiz:
    if question.get("type") == "category":
        k += 1
        assert question.find("category/text").text == f"$course$/Radix/Задание {k}"
        continue
    questions += 1
    assert question.get("type") == "shortanswer" and question.find("usecase").text == "0"
    v = int(question.find("name/text").text.rsplit(" ", 1)[1])
    text = question.find("questiontext/text").text
    assert text == "<p>" + sheets[v][2 + k][len(f"{k}. "):].replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;") + "</p>", text
    assert question.find("generalfeedback/text").text.startswith("<pre>")
    answers = [a.find("text").text.replace("\\*", "*") for a in question.findall("answer")]
    assert all(a.get("fraction") == "100" for a in question.findall("answer"))
    result = key[(v, k)]
    assert answers[0] == result.split(";")[0].removesuffix("..."), (answers, result)
    if v == 30: print(k, answers[-1])
assert k == count and questions == 30 * count, (k, questions)
PY
sed 's/^\([0-9]*\) /\1. /' spellings.txt > last_spellings.txt
out=$("$RADIX" check --key moodle --variant 30 last_spellings.txt)
expect_eq "every task's last spelling is right" "$count из $count" "$(tail -1 <<< "$out")"

finish
