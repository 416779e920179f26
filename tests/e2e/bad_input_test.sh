#!/usr/bin/env bash
# Bad input at every prompt of every operation, through the pipe console.
#   bad_input_test.sh RADIX            run the table, report what differs
#   bad_input_test.sh RADIX --table    the same, and print the table as Markdown
# Each case either works as that prompt's rules say or is refused with a
# message and a new prompt; no case may crash, hang (timeout), write to
# standard error (a sanitizer report included) or write "inf" or "nan".
source "$(dirname "$0")/common.sh"
TABLE=${2:-}
use_own_program_path
cd "$WORK"
printf 'x\033' | "$RADIX" > /dev/null 2>&1   # config.ini with the defaults
cp config.ini "$WORK/config.defaults"

# The inputs: name | the bytes typed before Enter (printf %b) | how it reads.
INPUTS=(
  "letters|abc"
  "empty line|"
  "blanks|   "
  "300 characters|$(printf '1%.0s' $(seq 300))"
  "1e38|1e38"
  "1e-38|1e-38"
  "1e999|1e999"
  "20 nines|99999999999999999999"
  "\$FFFF|\$FFFF"
  "+|+"
  "-|-"
  ".|."
  "-.|-."
  "1e|1e"
  "control characters|\\x01\\t\\x1a\\x7f"
  "Cyrillic|абв"
  "NUL byte|1\\x006"
  "Ctrl+C|1\\x03"
  "inner blank|1 1"
  "comma|1,1"
  "two separators|1.1,1"
  "sign, blank|- 1"
  "1G|1G"
  "Cyrillic AC|АС"
  "blanks around|  1 "
)

# What each kind of prompt does with each input, in the order of INPUTS:
#   R refused: a message beginning "ОШИБКА, " and a new prompt
#   W waits: nothing is said, the answer is read from the next line
#   A accepted (in a list of codes: one more code, the list goes on)
#   0 accepted as the code 0, which ends a list of codes
#   E the program ends in order with code 130 (Ctrl+C at a typed line)
# Notes: a whole number is "+"/"-", then digits or "$" and hex digits, so
# "$FFFF" is 65535; 300 characters are cut to 255; "1e999" lies outside the
# exponent range -63..63 of the decimal form; "1e-38" has more than the 20
# places a decimal may have; a decimal prompt takes a line that holds the
# number and nothing else; Esc leaves the exercise (the suites of the
# terminal and the pipe try it); the control characters are dropped by the line editor except
# DEL (code 127, a character that is no digit); a NUL byte is the key Ctrl+2, an
# extended key, which does not edit a typed line, so "1 NUL 6" reads 16. A
# number in a base is an optional "-", digits of the base and at most one "."
# or "," with a digit at least, blanks around it dropped: "abc", "1e38" and
# "1e999" are numbers in base 16, "1e-38" is not, "1,1" is one anywhere.
declare -A KIND=(
  #                abc  ""  "  " 300 1e38 1e-38 1e999 9s  $FFFF +  -  .  -. 1e  ctl Cyr NUL ^C "1 1" 1,1 1.1,1 "- 1" 1G АС " 1 "
  [base]="         R    W   W    R   R    R     R     R   R     R  R  R  R  R   R   R   A   E  R     R   R     R     R  R  R"
  [precision]="    R    W   W    R   R    R     R     R   R     R  R  R  R  R   R   R   R   E  A     R   R     R     R  R  A"
  [decimal]="      R    W   W    A   A    R     R     A   R     R  R  R  R  R   R   R   A   E  R     A   R     R     R  R  A"
  [number2]="      R    W   W    A   R    R     R     R   R     R  R  R  R  R   R   R   R   E  R     A   R     R     R  R  A"
  [number8]="      R    W   W    A   R    R     R     R   R     R  R  R  R  R   R   R   A   E  R     A   R     R     R  R  A"
  [number10]="     R    W   W    A   R    R     R     A   R     R  R  R  R  R   R   R   A   E  R     A   R     R     R  R  A"
  [number16]="     A    W   W    A   A    R     A     A   R     R  R  R  R  A   R   R   A   E  R     A   R     R     R  R  A"
  [code16]="       R    W   W    R   R    R     R     R   R     R  R  R  R  A   R   R   A   E  R     A   R     R     R  R  A"
  [text]="         A    A   A    A   A    A     A     A   A     A  A  A  A  A   A   A   A   A  A     A   A     A     A  A  A"
)

# Where the operation itself decides otherwise, after the prompt has accepted
# the input: "operation/prompt number/input" -> outcome. Z: the divisor is
# zero, the division-by-zero message ends the program (code 0). P: the pair
# of numbers is refused once both are typed, and both are asked again. F:x marks a
# known fault: x is the right outcome, which the program does not give yet.
# A binary dividend greater than the divisor is divided: the divisor is scaled.
declare -A OPERATION=()

# Known faults in what a report says, though the outcome is right:
# "operation/prompt number/input" -> what is wrong, found by the command after "|".
declare -A REPORT_FAULT=()

# What a number prompt says when it refuses an input: "input" or, where the
# base decides, "kind/input" -> a part of the message.
declare -A NUMBER_REFUSAL=(
  [letters]="содержать цифру A, оно может" [1e38]="содержать цифру E, оно может"
  [1e-38]="содержать цифру E, оно может" [1e999]="содержать цифру E, оно может"
  [1e]="содержать цифру E, оно может" ["20 nines"]="содержать цифру 9, оно может"
  ["NUL byte"]="содержать цифру 6, оно может"
  [\$FFFF]="в числе не может быть символа \$" [+]="в числе не может быть символа +"
  [-]="в числе нет ни одной цифры" [.]="в числе нет ни одной цифры" [-.]="в числе нет ни одной цифры"
  ["control characters"]="в числе не может быть символа"
  ["inner blank"]="в числе не может быть пробела" ["sign, blank"]="в числе не может быть пробела"
  ["two separators"]="в числе может быть только одна точка или запятая"
  [1G]="содержать цифру G, оно может"
  [Cyrillic]="в числе не может быть символа а" ["Cyrillic AC"]="в числе не может быть символа А"
)
# What a decimal prompt says when it refuses an input.
declare -A DECIMAL_REFUSAL=(
  [letters]="в числе не может быть символа a" [1e-38]="после точки не больше 20 цифр"
  [1e999]="введено не десятичное число" [1e]="введено не десятичное число"
  [\$FFFF]="в числе не может быть символа \$" [+]="в числе нет ни одной цифры"
  [-]="в числе нет ни одной цифры" [.]="в числе нет ни одной цифры" [-.]="в числе нет ни одной цифры"
  ["control characters"]="в числе не может быть символа"
  ["inner blank"]="в числе не может быть пробела" ["sign, blank"]="в числе не может быть пробела"
  ["two separators"]="в числе может быть только одна точка или запятая"
  [1G]="в числе не может быть символа G"
  [Cyrillic]="в числе не может быть символа а" ["Cyrillic AC"]="в числе не может быть символа А"
)
# A number taken at a number prompt is given in the report as typed, without
# the blanks around it: "input" -> the number in the given-number line.
declare -A GIVEN_AS=([comma]="1,1" ["blanks around"]="1")
# A code past 255 is no byte: "abc" is 2748, 300 ones, "1e38", "1e999" and 20 nines are larger still.
for input in letters "300 characters" 1e38 1e999; do
  NUMBER_REFUSAL["code16/$input"]="больше 255: в таблице нет такого кода"
done
NUMBER_REFUSAL["code16/20 nines"]="ОШИБКА, код 99999999999999999999 (в десятичной 725355491768777504823705) больше"
for kind in number16 code16; do
  NUMBER_REFUSAL["$kind/1e-38"]="в числе не может быть символа -"
  NUMBER_REFUSAL["$kind/Cyrillic"]="в числе русская буква а, а нужна латинская a"
  NUMBER_REFUSAL["$kind/Cyrillic AC"]="в числе русская буква А, а нужна латинская A"
done

# The operations: name | main menu item, sub-menu item | keys between the
# sub-menu and the first prompt | prompts (kind:a good answer) | what ends it
# after the closing message | the text that shows it completed.
DONE="Операция выполнена успешно"
OPERATIONS=(
  "decimal to any base|1 1||base:2 decimal:5|\\033|$DONE"
  "any base to decimal|1 2||base:10 number10:12|\\033|$DONE"
  "binary to hexadecimal|1 3||number2:101|\\033|$DONE"
  "binary to octal|1 4||number2:101|\\033|$DONE"
  "hexadecimal to binary|1 5||number16:1F|\\033|$DONE"
  "octal to binary|1 6||number8:17|\\033|$DONE"
  "machine code|1 7|\\r|decimal:-5|\\033|$DONE"
  "addition by way of decimal|2 1||base:2 decimal:5 decimal:3|\\033|$DONE"
  "addition in the base|2 2||base:16 number16:1F number16:2|\\033|$DONE"
  "multiplication by way of decimal|2 3||base:2 decimal:5 decimal:3|\\033|$DONE"
  "multiplication in the base|2 4||base:16 number16:1F number16:2|\\033|$DONE"
  "division by way of decimal|2 5||base:2 decimal:5 decimal:3|\\033|$DONE"
  "division in the base|2 6||base:16 number16:1F number16:2|\\033|$DONE"
  "binary division by way of decimal|2 7||decimal:1 decimal:4|\\033|$DONE"
  "binary division in the base|2 8||number2:0.01 number2:0.1|\\033|$DONE"
  "encoding, DOS table|3 1||base:16 text:ab|\\033|$DONE"
  "encoding, Windows table|3 2||base:16 text:ab|\\033|$DONE"
  "decoding, DOS table|3 3||base:16 code16:41|\\033|$DONE"
  "decoding, Windows table|3 4||base:16 code16:41|\\033|$DONE"
  "precision|5 4||precision:5|x\\033\\033|Точность изменена"
)

# The keys (for printf %b) are put in REPLY, not printed: a case is made in
# its own shell without starting another one for each part of it.
# Keys from the main menu to item b of sub-menu a.
menu_path() {
  local i
  REPLY=""
  for ((i = 1; i < $1; i++)); do REPLY+='\033[B'; done
  REPLY+='\r'
  for ((i = 1; i < $2; i++)); do REPLY+='\033[B'; done
  REPLY+='\r'
}

# The answer that follows a good one: a text ends with Enter; a list of codes
# ends with the code 0.
answer_keys() {  # kind, answer
  case $1 in
    code*) REPLY="$2\\r0\\r" ;;
    *) REPLY="$2\\r" ;;
  esac
}

# Each case's reports are kept under the case's name and checked all at once
# at the end (check_reports.sh): one check of a thousand files, not a thousand
# checks of one.
mkdir "$WORK/reports"
keep_reports() {  # what, the case's folder
  local name report
  name=${1//[^A-Za-z0-9,.+-]/_}
  for report in "$2"/output*.txt; do
    [ -e "$report" ] && cp "$report" "$WORK/reports/$name-${report##*/}"
  done
}

# The cases run side by side, each in a background shell of its own with a
# folder of its own (case<N>): what a case says goes to results/<N>.log, its
# outcome to results/<N>.outcome and its count of failures to
# results/<N>.failures; they are told and counted in their order once all have
# ended, so the result is the same however many run at once.
mkdir "$WORK/results"
run_case() {  # case number, operation, prompt number, input name, input bytes, expected outcome
  local index=$1
  shift
  failures=0   # this case's own, in the shell it runs in
  local name=$1 at=$2 input_name=$3 bytes=$4 expected=${5#F:} known_fault=
  [[ $5 == F:* ]] && known_fault=yes
  local op path before prompts ending done_text
  for op in "${OPERATIONS[@]}"; do
    [ "${op%%|*}" == "$name" ] && IFS='|' read -r _ path before prompts ending done_text <<< "$op"
  done
  read -ra prompts <<< "$prompts"
  local keys again="" at_kind=""
  menu_path $path
  keys=$REPLY$before
  local i kind answer
  for ((i = 0; i < ${#prompts[@]}; i++)); do
    kind=${prompts[i]%%:*}; answer=${prompts[i]#*:}
    answer_keys "$kind" "$answer"
    ((i + 1 >= at)) && again+=$REPLY
    if ((i + 1 < at)); then
      keys+=$REPLY
    elif ((i + 1 == at)); then
      at_kind=$kind
      keys+="$bytes\\r"
      case $expected in
        R | W) keys+=$REPLY ;;
        A) [[ $kind == code* ]] && keys+='0\r' ;;
        Z) keys+='x'; break ;;
        E) break ;;
      esac
    else
      keys+=$REPLY
    fi
  done
  [ "$expected" == P ] && keys+=$again
  [[ $expected == [RWA0P] ]] && keys+=$ending

  local dir="$WORK/case$index"
  local out code err try
  # The program draws its menu before it reads a key, so a run with no output
  # and no message at all never got to run it (seen once on a machine
  # overloaded by other work): such a run is told and tried once more.
  for try in 1 2; do
    rm -rf "$dir" && mkdir "$dir" && cp "$WORK/config.defaults" "$dir/config.ini"
    : > "$dir.err"
    out=$(cd "$dir" && printf '%b' "$keys" | timeout 10 "$RADIX" 2> "$dir.err"); code=$?
    err=$(< "$dir.err")
    [ -z "$out" ] && [ -z "$err" ] && [ "$try" == 1 ] || break
    echo "$name, prompt $at, $input_name: no output at all (code $code); once more"
  done
  local what="$name, prompt $at, $input_name"
  local errors=0
  [[ $out == *ОШИБКА* ]] && errors=1

  local outcome=$expected
  if [ "$code" -eq 124 ]; then
    outcome=hang
  elif [ "$code" -gt 128 ] && [ "$code" -ne 130 ]; then
    outcome="crash ($code)"
  elif [ -n "$err" ] && [ "$err" != "radix: ввод закончился" ]; then
    outcome="error output ($code)"
  else
    case $expected in
      R | P) [ "$code" -eq 0 ] && [ "$errors" -ge 1 ] && [[ $out == *"$done_text"* ]] || outcome="not refused ($code)" ;;&
      R) if [[ $at_kind == number* || $at_kind == code* ]]; then
           local message=${NUMBER_REFUSAL["$at_kind/$input_name"]:-${NUMBER_REFUSAL["$input_name"]:-}}
           [ -n "$message" ] && [[ $out == *"$message"* ]] || outcome="refused without [$message]"
         elif [[ $at_kind == decimal ]]; then
           local message=${DECIMAL_REFUSAL["$input_name"]:-}
           [ -n "$message" ] && [[ $out == *"$message"* ]] || outcome="refused without [$message]"
         fi ;;
      W | A | 0) [ "$code" -eq 0 ] && [ "$errors" -eq 0 ] && [[ $out == *"$done_text"* ]] || outcome="not taken ($code)" ;;
      Z) [ "$code" -eq 0 ] && [[ $out == *"на 0 делить НЕЛЬЗЯ"* ]] || outcome="no division by zero ($code)" ;;
      E) [ "$code" -eq 130 ] || outcome="did not end ($code)" ;;
    esac
  fi
  if [ -n "$known_fault" ]; then
    if [ "$outcome" == "$expected" ]; then
      fail "$what: the known fault is mended; mark the case $expected"
    else
      echo "known fault: $what: expected $expected, got $outcome; stderr [$err]"
      outcome="F"
    fi
  elif [ "$outcome" != "$expected" ]; then
    fail "$what: expected $expected, got $outcome; keys [$keys]; stderr [$err]"
    printf '%s\n' "$out" | tail -n 12
  fi
  local given_as=${GIVEN_AS["$input_name"]:-}
  if [[ $outcome == A && $at_kind == number* && -n $given_as ]]; then
    local given
    given=$(head -n 1 "$dir/output1.txt" | iconv -f cp1251 | tr -d '\r')
    [[ $given == *": $given_as" || $given == *": $given_as и "* || $given == *" и $given_as" ]] ||
      fail "$what: the report gives [$given], not [$given_as]"
  fi
  # Latin letters are the same bytes in CP1251.
  if LC_ALL=C grep -qiE 'inf|nan' "$dir"/output*.txt 2> /dev/null; then
    fail "$what: inf or nan in a report"
  fi
  local lower=${out,,}
  [[ $lower == *inf* || $lower == *nan* ]] && fail "$what: inf or nan on the screen"
  local report_fault=${REPORT_FAULT["$name/$at/$input_name"]:-}
  if [ -n "$report_fault" ]; then
    if (cd "$dir" && eval "${report_fault#*|}"); then
      echo "known fault: $what: ${report_fault%%|*}"
      outcome="F"
    else
      fail "$what: the known fault (${report_fault%%|*}) is mended; drop it from REPORT_FAULT"
    fi
  fi
  [ -n "$report_fault" ] || keep_reports "$what" "$dir"
  rm -rf "$dir" "$dir.err"
  printf '%s' "$outcome" > "$WORK/results/$index.outcome"
  echo "$failures" > "$WORK/results/$index.failures"
}

# As many cases at once as there are processors: the program waits for its
# keys on a pipe, so each case keeps a processor busy from start to end.
most_at_once=$(nproc)
running=0
start_case() {  # case number, then what run_case takes after it
  run_case "$@" > "$WORK/results/$1.log" &
  running=$((running + 1))
  if ((running >= most_at_once)); then
    wait -n
    running=$((running - 1))
  fi
}

cases=0
for op in "${OPERATIONS[@]}"; do
  IFS='|' read -r name _ _ prompts _ _ <<< "$op"
  read -ra prompts <<< "$prompts"
  for ((p = 0; p < ${#prompts[@]}; p++)); do
    kind=${prompts[p]%%:*}
    read -ra outcomes <<< "${KIND[$kind]}"
    for ((n = 0; n < ${#INPUTS[@]}; n++)); do
      input_name=${INPUTS[n]%%|*}
      expected=${OPERATION["$name/$((p + 1))/$input_name"]:-${outcomes[n]}}
      start_case $cases "$name" $((p + 1)) "$input_name" "${INPUTS[n]#*|}" "$expected"
      cases=$((cases + 1))
    done
  done
done
wait

# What the cases said and found, in their order; a case that left no outcome
# ended before its end (it is a failure too).
table_rows=()
index=0
for op in "${OPERATIONS[@]}"; do
  IFS='|' read -r name _ _ prompts _ _ <<< "$op"
  read -ra prompts <<< "$prompts"
  for ((p = 0; p < ${#prompts[@]}; p++)); do
    kind=${prompts[p]%%:*}
    row_outcomes=()
    for ((n = 0; n < ${#INPUTS[@]}; n++)); do
      [ -s "$WORK/results/$index.log" ] && cat "$WORK/results/$index.log"
      if [ -e "$WORK/results/$index.failures" ]; then
        row_outcomes+=("$(< "$WORK/results/$index.outcome")")
        failures=$((failures + $(< "$WORK/results/$index.failures")))
      else
        fail "$name, prompt $((p + 1)), ${INPUTS[n]%%|*}: the case did not end"
        row_outcomes+=("?")
      fi
      index=$((index + 1))
    done
    table_rows+=("| $name | $((p + 1)) ($kind) | $(printf '%s | ' "${row_outcomes[@]}")")
  done
done

if [ "$TABLE" == "--table" ]; then
  header="| operation | prompt |"
  rule="|---|---|"
  for input in "${INPUTS[@]}"; do header+=" ${input%%|*} |"; rule+="---|"; done
  printf '%s\n%s\n' "$header" "$rule"
  printf '%s\n' "${table_rows[@]}" | sed 's/ $//'
fi
cd "$WORK/reports" && expect_text_reports "the reports of the cases" ./*.txt
echo "$cases cases"
finish
