#!/usr/bin/env bash
# Checks that report files are plain text as the program promises: CP1251
# (the one code it leaves unused, 0x98, never appears), every line ended by
# CR LF, and no other control byte; then what each page says (check_pages.py).
#   check_reports.sh FILE...   one line for each fault; exit 1 if any
# An empty file passes, and so does a name that is not there (an unmatched glob).
export LC_ALL=C
faults=0
fault() {
  echo "$1: $2"
  faults=$((faults + 1))
}
pages=()
for file in "$@"; do
  [ -s "$file" ] || continue
  pages+=("$file")
  # Control bytes other than CR and LF, DEL and 0x98: what is left once every
  # allowed byte is deleted.
  bad=$(tr -d '\r\n\040-\176\200-\227\231-\377' < "$file" | od -An -tx1 | tr -s ' \n' ' ')
  [ -z "${bad// /}" ] || fault "$file" "control bytes or the unused code 98:$bad"
  # Every LF has its CR before it, every CR its LF after it, and the file ends with LF.
  lf=$(tr -cd '\n' < "$file" | wc -c)
  cr=$(tr -cd '\r' < "$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file")
  last=$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')
  if [ "$lf" -ne "$cr" ] || [ "$crlf" -ne "$lf" ] || [ "$last" != 0a ]; then
    fault "$file" "line ends not all CR LF ($lf LF, $cr CR, $crlf CR LF, last byte $last)"
  fi
done
if [ ${#pages[@]} -gt 0 ]; then
  python3 "$(dirname "$0")/check_pages.py" "${pages[@]}" || faults=$((faults + 1))
fi
exit $((faults > 0))
