#!/usr/bin/env python3
"""The worked pages of `to-base` and `add --direct` tasks, byte for byte as
`radix solve --tasks` writes them to standard output (UTF-8, LF).

The yardstick of the worked steps: a short script that writes the same ladder
or table of divisions, the same fraction rows and the same column, with
Python's whole numbers and fractions. The other kinds of a worksheet are
skipped (their numbers are kept, as the program numbers its tasks).

    bench/worked_steps.py TASKS [PRECISION] > pages.txt

PRECISION is 8 unless told, as `radix solve --precision 8`.
"""

import sys
from fractions import Fraction

from bare_answers import (DIGITS, MOST_PERIODIC_DIGITS, digit_limit, digits_through_period, find_period,
                          normal_numeral, parse_decimal, parse_numeral, value_of, whole_in_base, working_precision)

WIDEST_LINE = 80
WIDEST_LADDER = 78
STEMS = [
    "дво", "тро", "четвер", "пятер", "шестер", "семер", "восьмер", "девят", "десят", "одиннадцатер", "двенадцатер",
    "тринадцатер", "четырнадцатер", "пятнадцатер", "шестнадцатер"
]


def in_base_words(base):
    return f" в {STEMS[base - 2]}ичной системе"


def holds_long_numeral(text):
    """Whether a run of digits (points and brackets within it) is longer than a periodic form's."""
    run = 0
    for ch in text:
        if ch in "0123456789ABCDEF":
            run += 1
        elif not (run and ch in ".()"):
            run = 0
        if run > MOST_PERIODIC_DIGITS:
            return True
    return False


def within(head, tail, lines):
    """The head and tail on one line when it fits or holds a long numeral, else on two."""
    line = head + " " + tail
    if len(line) <= WIDEST_LINE or holds_long_numeral(line):
        lines.append(line)
    else:
        lines += [head, tail]


def fraction_text(numerator, denominator, places):
    """The fraction rounded half up to places after the point."""
    units, rest = divmod(abs(numerator) * 10**places, denominator)
    units += 2 * rest >= denominator
    text = str(units).rjust(places + 1, "0")
    if places:
        text = text[:-places] + "." + text[-places:]
    return "-" + text if numerator < 0 else text


def decimal_of(value):
    """A decimal that ends, every digit."""
    places = 0
    while (value * 10**places).denominator != 1:
        places += 1
    return normal_numeral(fraction_text(value.numerator, value.denominator, places))


def precision_line(precision):
    one = precision % 10 == 1 and precision % 100 != 11
    return f"считаем с точностью до {precision} " + ("знака после точки" if one else "знаков после точки")


def ladder(base, n):
    """The ladder of divisions, each one a step of the width of n further right, and the digits."""
    n_text = str(n)
    width = len(n_text)
    lines, line, digits, i = [], n_text, [], 0
    while n >= base:
        lines.append(f"{line}|{' ' * (width // 2)}{base}")
        lines.append(" " * (i * width + 1) + "-" * (2 * width + 1))
        n, remainder = divmod(n, base)
        line = f"{' ' * (width // 2 + i * width)}{remainder}{' ' * (width // 2)}|{' ' * (width - len(n_text))}"
        n_text = str(n)
        line += n_text
        digits.append(DIGITS[remainder])
        i += 1
    lines.append(line)
    digits.append(DIGITS[n])
    return lines, "".join(reversed(digits))


def division_table(base, n, lines):
    """The divisions by the base one a line down to the quotient 0, then the remainders read upwards."""
    digits = []
    while True:
        division = f"{n} : {base} ="
        n, remainder = divmod(n, base)
        result = f"{n}, остаток {remainder}"
        if len(division) + 1 + len(result) <= WIDEST_LINE:
            lines.append(division + " " + result)
        else:
            lines += [division, "= " + result]
        digits.append(DIGITS[remainder])
        if n == 0:
            break
    digits = "".join(reversed(digits))
    within("записываем остатки снизу вверх:", digits, lines)
    return digits


def integer_part(base, n, lines):
    count, rest = 0, n
    while rest >= base:
        rest //= base
        count += 1
    if (count + 1) * len(str(n)) + 2 <= WIDEST_LADDER:
        drawn, digits = ladder(base, n)
        if all(len(line) <= WIDEST_LADDER for line in drawn):
            lines += drawn
            return digits
    return division_table(base, n, lines)


def fraction_rows(base, fraction, precision, row_limit, through_period, lines):
    """The fraction times the base row by row while a fraction is left, at most row_limit rows."""
    over = fraction.denominator
    lefts = [fraction.numerator]
    digits = []
    left = lefts[0]
    while left != 0 and len(digits) < row_limit:
        digit, left = divmod(left * base, over)
        lefts.append(left)
        digits.append(DIGITS[digit])
    unit = 10**precision
    rounded = any(x * unit % over for x in lefts)
    if rounded or (not through_period and left != 0):
        lines.append(precision_line(precision))
    lines.append(" " + fraction_text(lefts[0], over, precision))
    lines.append("-" * (precision + 4))
    lines += [fraction_text(x, over, precision) + "|" + digit for x, digit in zip(lefts[1:], digits)]
    return "." + "".join(digits) if digits else ""


def to_base_page(base, value, precision):
    precision = working_precision(precision, value)
    stem = STEMS[base - 2]
    given = decimal_of(value)
    through = digits_through_period(base, value, precision)
    row_limit = through if through is not None else (0 if precision == 0 else digit_limit(base, precision))
    lines = ["дано число: " + given, ""]
    within("переводим число " + given, f"в {stem}ичную систему счисления", lines)
    lines += ["", "1) перевод целой части", ""]
    magnitude = abs(value)
    whole = magnitude.numerator // magnitude.denominator
    numeral = ("-" if value < 0 else "") + integer_part(base, whole, lines)
    lines.append("")
    within(f"целая часть {stem}ичного числа равна:", normal_numeral(numeral), lines)
    lines += ["", "2) перевод дробной части", ""]
    numeral = normal_numeral(numeral + fraction_rows(base, magnitude - whole, precision, row_limit, through is not None,
                                                     lines))
    lines.append("")
    within(f"{stem}ичное число равно:", numeral, lines)
    result = numeral + in_base_words(base)
    if value_of(numeral, base) != value:
        kind, periodic = find_period(base, value)
        if kind == "periodic":
            within(f"дробь периодическая: {given} =", periodic, lines)
            result = periodic + in_base_words(base)
        else:
            if kind == "too long":
                lines.append(f"дробь периодическая, период длиннее {MOST_PERIODIC_DIGITS} цифр")
            result = numeral + "..." + in_base_words(base) + " (приближённо)"
    lines += ["", f"Ответ: {given} в десятичной системе = {result}"]
    return lines


def with_fraction_width(numeral, places):
    """The numeral with exactly places digits after the point (none: no point)."""
    if places == 0:
        return numeral.removesuffix(".")
    if "." not in numeral:
        numeral += "."
    return numeral + "0" * (places - len(numeral.partition(".")[2]))


def column(operation, top, bottom, result):
    width = max(len(top), len(bottom), len(result))
    return [f"  {top.rjust(width)}", f"{operation} {bottom.rjust(width)}", "-" * (width + 2), f"  {result.rjust(width)}"]


def in_parentheses(numeral):
    return f"({numeral})" if numeral.startswith("-") else numeral


def add_page(base, a, b):
    lines = [f"даны числа: {a} и {b}", "", "сложим числа:", ""]
    places = max(len(a.partition(".")[2]), len(b.partition(".")[2]))
    (p, q), (r, s) = parse_numeral(a, base), parse_numeral(b, base)
    total = p * (base**places // q) + r * (base**places // s)
    digits = whole_in_base(abs(total), base).rjust(places + 1, "0")
    point = len(digits) - places
    total_text = normal_numeral(("-" if total < 0 else "") + digits[:point] + "." + digits[point:])
    normal_a, normal_b = normal_numeral(a), normal_numeral(b)
    if normal_a != "0" and normal_b != "0" and normal_a.startswith("-") != normal_b.startswith("-"):
        x, y = a.lstrip("-"), b.lstrip("-")
        top, bottom = (x, y) if abs(Fraction(p, q)) >= abs(Fraction(r, s)) else (y, x)
        difference = normal_numeral(top) + " - " + normal_numeral(bottom)
        lines += [
            f"{normal_a} + {in_parentheses(normal_b)} = " +
            (f"-({difference})" if total_text.startswith("-") else difference), ""
        ]
        operation, rows = "-", (top, bottom, total_text.lstrip("-"))
    else:
        operation, rows = "+", (a, b, total_text)
    lines += column(operation, *(with_fraction_width(row, places) for row in rows))
    lines += ["", f"Ответ: {normal_a} + {in_parentheses(normal_b)} = {total_text}{in_base_words(base)}"]
    return lines


def page(words, precision):
    """The page of a task of the two kinds, None for any other."""
    if words[0] == "to-base":
        return to_base_page(int(words[1]), Fraction(*parse_decimal(words[2])), precision)
    if words[:2] == ["add", "--direct"]:
        return add_page(int(words[2]), words[3], words[4])
    return None


def main():
    precision = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    out = []
    with open(sys.argv[1], encoding="utf-8") as tasks:
        for number, line in enumerate(tasks, 1):
            task = line.rstrip("\n")
            lines = page(task.split(), precision)
            if lines is not None:
                out.append(f"=== задача {number}: {task} ===")
                out += lines
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
