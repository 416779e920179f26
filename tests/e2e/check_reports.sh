#!/usr/bin/env bash
# Checks that report files are plain text as the program promises: CP1251
# (the one code it leaves unused, 0x98, never appears), every line ended by
# CR LF, and no other control byte; then what each page says (check_pages.py).
#   check_reports.sh FILE...   one line for each fault; exit 1 if any
# An empty file passes, and so does a name that is not there (an unmatched glob).
export LC_ALL=C
faults=0
pages=()
for file in "$@"; do
  [ -s "$file" ] && pages+=("$file")
done
[ ${#pages[@]} -gt 0 ] || exit 0
# The bytes of every file, read by one process however many files there are.
python3 - "${pages[@]}" <<'EOF' || faults=$((faults + 1))
import sys

ALLOWED = set(b"\r\n") | set(range(0x20, 0x7F)) | set(range(0x80, 0x98)) | set(range(0x99, 0x100))
faults = 0
for name in sys.argv[1:]:
    with open(name, "rb") as f:
        data = f.read()
    # Control bytes other than CR and LF, DEL and 0x98.
    bad = [byte for byte in data if byte not in ALLOWED]
    if bad:
        print(f"{name}: control bytes or the unused code 98:" + "".join(f" {byte:02x}" for byte in bad))
        faults += 1
    # Every LF has its CR before it, every CR its LF after it, and the file ends with LF.
    lf, cr = data.count(b"\n"), data.count(b"\r")
    lines = data.split(b"\n")
    if data.endswith(b"\n"):
        lines.pop()
    crlf = sum(line.endswith(b"\r") for line in lines)
    if lf != cr or crlf != lf or data[-1] != 0x0A:
        print(f"{name}: line ends not all CR LF ({lf} LF, {cr} CR, {crlf} CR LF, last byte {data[-1]:02x})")
        faults += 1
sys.exit(1 if faults else 0)
EOF
python3 "$(dirname "$0")/check_pages.py" "${pages[@]}" || faults=$((faults + 1))
exit $((faults > 0))
