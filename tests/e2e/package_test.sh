#!/usr/bin/env bash
# The Debian package: unpacked into a temporary root (dpkg -x), its program is
# run through the pipe from a folder of its own, where it must find its
# help.dat under share/radix/ and write its report.
#   package_test.sh RADIX_DEB
source "$(dirname "$0")/common.sh"   # takes the first argument as RADIX: here the .deb
DEB=$RADIX
cd "$WORK"
dpkg -x "$DEB" root || { fail "dpkg -x $DEB"; finish; }
RADIX="$WORK/root/usr/bin/radix"
[ -x "$RADIX" ] || fail "no usr/bin/radix in the package"
[ -f root/usr/share/radix/help.dat ] || fail "no usr/share/radix/help.dat in the package"
mkdir work && cd work

# The help viewer (item 6 of the main menu), its first page, back and out.
out=$(printf 'x\033[B\033[B\033[B\033[B\033[B\r\rx\033\033' | "$RADIX" 2> err.txt); code=$?
expect_eq "exit code after the help" 0 "$code"
expect_contains "help menu" "Справка"$'\n'"   Как пользоваться программой" "$out"
expect_contains "first help page" "КАК ПОЛЬЗОВАТЬСЯ ПРОГРАММОЙ" "$out"
expect_eq "nothing on stderr" "" "$(cat err.txt)"
[ -e help.dat ] && fail "help.dat made in the working folder"

# A conversion writes its report here.
printf '\r\r2\r12.375\r\033' | "$RADIX" > /dev/null 2> err.txt; code=$?
expect_eq "exit code after a conversion" 0 "$code"
expect_eq "report: first line" "дано число: 12.375" "$(report_line output1.txt 1)"
expect_eq "report: result" "двоичное число равно: 1100.011" "$(report_line output1.txt 25)"
expect_text_reports "the report" output1.txt
finish
