#!/usr/bin/env python3
"""Checks what the report pages say, by a model of its own of what each page
must say (it shares no code with the program): numerals in normal form, the
columns of an addition and the corner of a division laid out and right, typed
numbers kept, the codes of the tables, the answer line and its arithmetic
done exactly, periodic fractions and the bit groups.
  check_pages.py FILE...   one line for each fault: FILE:LINE: what is wrong; exit 1 if any
A page is read as CP1251 with CR LF line ends (check_reports.sh checks the
bytes). Where a page's shape is not the one a rule knows, the rule passes it
over; only the answer line is asked of every page.
"""
import math
import re
import sys
from fractions import Fraction
from math import gcd

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

BASE_STEMS = {
    "дво": 2, "тро": 3, "четвер": 4, "пятер": 5, "шестер": 6, "семер": 7, "восьмер": 8, "девят": 9,
    "десят": 10, "одиннадцатер": 11, "двенадцатер": 12, "тринадцатер": 13, "четырнадцатер": 14,
    "пятнадцатер": 15, "шестнадцатер": 16,
}
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
MOST_PERIODIC_DIGITS = 60
CONTROL_NAMES = ["NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF", "VT", "FF", "CR", "SO",
                 "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS",
                 "RS", "US"]
NO_CHARACTER = "(нет символа)"  # the one code of the Windows table without a character, 0x98
EMPTY = "(пусто)"  # an empty text or list of codes

APPROXIMATELY = " (приближённо)"
# The words after "в" that name a base: "двоичной системе", and past 16
# "системе счисления с основанием 20".
IN_BASE = r"\S+ичной системе|системе счисления с основанием \d+"
CONVERSION_ANSWER = re.compile(
    rf"Ответ: (?P<given>\S+) в (?P<source>{IN_BASE}) = (?P<result>\S+?)(?P<cut>\.\.\.)?"
    rf"(?P<approximately1> \(приближённо\))? в (?P<target>{IN_BASE})(?P<approximately2> \(приближённо\))?")
CODE_ANSWER = re.compile(
    r"Ответ: (?P<kind>прямой|обратный|дополнительный) код числа (?P<number>\S+): (?P<code>[01.]+?)"
    r"(?P<cut>\.\.\. \(приближённо\))?(?:; в (?P<bits>\d+)-разрядной ячейке: (?P<cell>[01]+))?")
OPERAND = r"\(-\S+\)|\S+"
ARITHMETIC_ANSWER = re.compile(
    rf"Ответ: (?P<a>\S+) (?P<op>[+*/]) (?P<b>{OPERAND}) = (?P<result>\S+?)(?P<cut>\.\.\.)? в (?P<base>{IN_BASE})"
    rf"(?P<approximately> \(приближённо\))?"
    rf"(?: \((?P<x>\S+) (?P<op2>[+*/]) (?P<y>{OPERAND}) = (?P<z>\S+?)(?P<zcut>\.\.\. \(приближённо\))?\))?")
TABLE_HEADER = re.compile(rf"таблица (?P<table>DOS \(CP866\)|Windows-1251|КОИ-8R), коды в (?P<base>{IN_BASE})")
TABLE_CODECS = {"DOS (CP866)": "cp866", "Windows-1251": "cp1251", "КОИ-8R": "koi8_r"}


# --- Numerals

def base_named(words):
    """The base that the words name: "двоичной системе" (the adjectives up to 16), "системе счисления с основанием 20"."""
    match = re.fullmatch(r"(\S+)ичной системе|системе счисления с основанием (\d+)", words)
    if match and match[1] in BASE_STEMS:
        return BASE_STEMS[match[1]]
    if match and match[2] and 16 < int(match[2]) <= 36 and match[2] == str(int(match[2])):
        return int(match[2])
    raise ValueError(f"no base is called «{words}»")


def value(numeral, base):
    """The exact value of a numeral of the base: a sign, digits, a point or a comma, a period in brackets."""
    match = re.fullmatch(r"(-?)([0-9A-Za-z]*)(?:[.,]([0-9A-Za-z]*)(?:\(([0-9A-Za-z]+)\))?)?", numeral)
    if not match or not (match[2] or match[3] or match[4]):
        raise ValueError(f"«{numeral}» is not a numeral")
    sign, whole, fraction, period = match[1], match[2], match[3] or "", match[4] or ""
    try:
        magnitude = Fraction(int(whole + fraction or "0", base), base ** len(fraction))
        if period:
            magnitude += Fraction(int(period, base), base ** len(fraction) * (base ** len(period) - 1))
    except ValueError:
        raise ValueError(f"«{numeral}» is not a numeral of base {base}") from None
    return -magnitude if sign else magnitude


def unbracketed(operand):
    return operand[1:-1] if operand.startswith("(") and operand.endswith(")") else operand


def places(numeral):
    return len(numeral.partition(".")[2])


def digits_in_base(number, base, fraction_places):
    """The number in the base, cut after that many places: for messages."""
    magnitude = abs(number)
    whole, rest = divmod(magnitude.numerator, magnitude.denominator)
    text = ""
    while True:
        whole, digit = divmod(whole, base)
        text = DIGITS[digit] + text
        if whole == 0:
            break
    if rest:
        text += "."
    for _ in range(fraction_places):
        if rest:
            digit, rest = divmod(rest * base, magnitude.denominator)
            text += DIGITS[digit]
    text += "..." if rest else ""
    return ("-" if number < 0 else "") + text


def shown(number, base):
    return digits_in_base(number, base, 24)


def normal_form(numeral):
    """The numeral without leading zeros, trailing zeros of the fraction and the sign of a zero."""
    sign = "-" if numeral.startswith("-") else ""
    whole, _, fraction = numeral.lstrip("-").partition(".")
    whole, fraction = whole.lstrip("0") or "0", fraction.rstrip("0")
    text = whole + ("." + fraction if fraction else "")
    return "0" if text == "0" else sign + text


def normal_form_fault(numeral, periodic=False):
    """What keeps a numeral (the part before a period: periodic) from its normal form, or None."""
    match = re.fullmatch(r"(-?)([0-9A-Za-z]*)(\.[0-9A-Za-z]*)?", numeral)
    if not match:
        return "is not a numeral"
    sign, whole, fraction = match[1], match[2], match[3]
    if not whole:
        return "has no digit before the point"
    if len(whole) > 1 and whole[0] == "0":
        return "has a leading zero"
    if periodic:
        return None
    if fraction == ".":
        return "ends in a point"
    if fraction and fraction.endswith("0"):
        return "ends in a zero of its fraction"
    if sign and not (whole + (fraction or "")).strip("0."):
        return "is a zero with a sign"
    return None


def answer_numeral_fault(numeral):
    """A numeral of an answer: plain, periodic ("0.0(0011)") or cut ("0.123..."); a cut one below zero
    whose digits are zeros keeps its sign ("-0...")."""
    if numeral.endswith("..."):
        return normal_form_fault(numeral[:-3].removeprefix("-"))
    if "(" in numeral:
        match = re.fullmatch(r"(-?[0-9A-Za-z]*\.[0-9A-Za-z]*)\([0-9A-Za-z]+\)", numeral)
        return normal_form_fault(match[1], periodic=True) if match else "is not a periodic numeral"
    return normal_form_fault(numeral)


def fraction_digits(number, base):
    """The digits of the number's fraction in the base before its period, and the period's length
    (0: the fraction ends; None: longer than MOST_PERIODIC_DIGITS)."""
    denominator = number.denominator
    before = 0
    while (common := gcd(denominator, base)) != 1:
        denominator //= common
        before += 1
    if denominator == 1:
        return before, 0
    power = 1
    for length in range(1, MOST_PERIODIC_DIGITS + 1):
        power = power * base % denominator
        if power == 1:
            return before, length
    return before, None


def needs_cutting(number, base):
    """A number the program cannot write exactly: its fraction is too long to write with its period."""
    before, period = fraction_digits(number, base)
    return period is None or (period > 0 and before + period > MOST_PERIODIC_DIGITS)


def stated_fault(numeral, base, exact, cut):
    """What is wrong with a numeral that states the exact number (cut: followed by "..."), or None.
    A cut numeral is short of the exact number by at most one unit of its last place."""
    stated = value(numeral, base)
    if not cut:
        return None if stated == exact else f"«{numeral}» is not {shown(exact, base)}"
    unit = Fraction(1, base ** places(numeral))
    same_sign = stated == 0 or (stated < 0) == (exact < 0)
    if not (same_sign and abs(stated) <= abs(exact) <= abs(stated) + unit):
        return f"«{numeral}...» is not {shown(exact, base)} cut short"
    return None


def operate(operation, a, b):
    if operation == "+":
        return a + b
    if operation == "*":
        return a * b
    if b == 0:
        raise ValueError("a division by zero in the answer")
    return a / b


# --- Reading a page

def read_page(path):
    with open(path, "rb") as file:
        text = file.read().decode("cp1251", errors="replace")
    lines = text.replace("\r\n", "\n").split("\n")
    return lines[:-1] if lines and lines[-1] == "" else lines


def answer_of(page):
    """The index and text of the page's answer, its last line, or None."""
    return (len(page) - 1, page[-1]) if page and page[-1].startswith("Ответ: ") else None


def block_after(page, heading):
    """The rows after each line HEADING and an empty line, up to the next empty line: (index of the first, rows)."""
    for n, line in enumerate(page[:-2]):
        if line == heading and page[n + 1] == "":
            end = n + 2
            while end < len(page) and page[end] != "":
                end += 1
            yield n + 2, page[n + 2:end]


def match_answer(page, pattern):
    answer = answer_of(page)
    return (answer[0], pattern.fullmatch(answer[1])) if answer and pattern.fullmatch(answer[1]) else (None, None)


def report_base(page):
    """The base of the numbers of an arithmetic page or the base converted to, from its answer."""
    for pattern, group in ((CONVERSION_ANSWER, "target"), (ARITHMETIC_ANSWER, "base")):
        _, match = match_answer(page, pattern)
        if match:
            return base_named(match[group])
    return None


# --- The answer line

def is_ended_by_division_by_zero(page):
    return page[0].startswith("даны числа:") and not any(
        line.startswith(("поделим", "сравним", "окончательный")) for line in page)


def check_answer_present(page):
    answers = [n for n, line in enumerate(page) if line.startswith("Ответ:")]
    if not answer_of(page) and not is_ended_by_division_by_zero(page):
        yield len(page) - 1, "the page does not end with its answer"
    for n in answers[:-1] if answer_of(page) else answers:
        yield n, "an answer line before the last line"


def check_conversion_answer(page):
    n, match = match_answer(page, CONVERSION_ANSWER)
    if not match:
        return
    source, target = base_named(match["source"]), base_named(match["target"])
    cut, approximately = bool(match["cut"]), bool(match["approximately1"] or match["approximately2"])
    for numeral in (match["given"], match["result"] + ("..." if cut else "")):
        if fault := answer_numeral_fault(numeral):
            yield n, f"the answer's «{numeral}» {fault}"
    if cut != approximately:
        yield n, "«...» and «(приближённо)» go together"
    if fault := stated_fault(match["result"], target, value(match["given"], source), cut):
        yield n, fault


def check_arithmetic_answer(page):
    n, match = match_answer(page, ARITHMETIC_ANSWER)
    if not match:
        return
    base, cut, approximately = base_named(match["base"]), bool(match["cut"]), bool(match["approximately"])
    numerals = [match["a"], unbracketed(match["b"]), match["result"] + ("..." if cut else "")]
    if match["x"]:
        numerals += [match["x"], unbracketed(match["y"]), match["z"] + ("..." if match["zcut"] else "")]
    for numeral in numerals:
        if fault := answer_numeral_fault(numeral):
            yield n, f"the answer's «{numeral}» {fault}"
    for operand in (match["b"], match["y"] or ""):
        if operand.startswith("-"):
            yield n, f"the negative «{operand}» is not in brackets"
    a, b = value(match["a"], base), value(unbracketed(match["b"]), base)
    if fault := stated_fault(match["result"], base, operate(match["op"], a, b), cut):
        yield n, fault
    if cut and not approximately:
        yield n, "a result cut short without «(приближённо)»"
    if match["x"]:
        yield from check_decimal_statement(n, match, base, a, b)
    elif approximately and not cut:
        yield n, "«(приближённо)» though the numbers are the ones given"


def check_decimal_statement(n, match, base, a, b):
    """The bracket "(x op y = z)" of an answer by way of decimal."""
    x, y = value(match["x"], 10), value(unbracketed(match["y"]), 10)
    exact = operate(match["op"], x, y)
    if match["op2"] != match["op"]:
        yield n, "the operation in brackets is another one"
    if fault := stated_fault(match["z"], 10, exact, bool(match["zcut"])):
        yield n, fault
    if match["zcut"] and not needs_cutting(exact, 10):
        yield n, f"«{match['z']}...» is cut short, but the period of {shown(exact, 10)} is short enough to write"
    approximately = bool(match["approximately"])
    if approximately and not match["cut"] and (a, b) == (x, y):
        yield n, "«(приближённо)» though the numerals are exactly the numbers given"
    if not approximately and value(match["result"], base) != exact:
        yield n, f"«{match['result']}» is not {shown(exact, base)}, yet the answer is not «(приближённо)»"


def machine_code(kind, number, fraction_places):
    """The code: sign digit, ".", the magnitude in binary cut after that many places, inverted for a
    negative number's inverse code, and one unit of the last place more for its complement code."""
    magnitude = abs(number)
    whole = int(magnitude)
    scaled = int(magnitude * 2 ** fraction_places)  # the magnitude cut, in units of the last place
    digits = format(whole, "b") + ("." + format(scaled, "b").zfill(fraction_places)[-fraction_places:]
                                   if fraction_places else "")
    if number < 0 and kind != "прямой":
        digits = "".join({"0": "1", "1": "0", ".": "."}[digit] for digit in digits)
        if kind == "дополнительный":
            bits = digits.replace(".", "")
            bits = format(int(bits, 2) + 1, "b").zfill(len(bits))
            digits = bits[:len(bits) - fraction_places] + ("." + bits[-fraction_places:] if fraction_places else "")
    return ("1." if number < 0 else "0.") + digits


def machine_cell(kind, number):
    """(bits, the code in the smallest cell of 8, 16 or 32 bits that holds it) of a whole number, or None."""
    if number.denominator != 1:
        return None
    for bits in (8, 16, 32):
        top = 2 ** (bits - 1)
        lowest = -top if kind == "дополнительный" else 1 - top
        if lowest <= number < top:
            if number >= 0:
                pattern = number
            elif kind == "прямой":
                pattern = top - number
            elif kind == "обратный":
                pattern = 2 ** bits - 1 + number
            else:
                pattern = 2 ** bits + number
            return str(bits), format(int(pattern), f"0{bits}b")
    return None


def check_code_answer(page):
    n, match = match_answer(page, CODE_ANSWER)
    if not match:
        return
    if fault := normal_form_fault(match["number"]):
        yield n, f"the answer's «{match['number']}» {fault}"
    number, code, cut = value(match["number"], 10), match["code"], bool(match["cut"])
    parts = re.fullmatch(r"[01]\.[01]+(?:\.([01]+))?", code)
    if not parts:
        yield n, f"«{code}» is not a code"
        return
    fraction_places = len(parts[1] or "")
    binary_places, period = fraction_digits(abs(number), 2)
    if cut and period == 0 and binary_places <= fraction_places:
        yield n, f"the code is cut short, but {shown(number, 2)} has no more binary places"
    if not cut and not (period == 0 and binary_places == fraction_places):
        yield n, f"the code of {shown(number, 2)} has {fraction_places} binary places and is not cut short"
    if code != machine_code(match["kind"], number, fraction_places):
        yield n, f"the code is {machine_code(match['kind'], number, fraction_places)}"
    cell = (match["bits"], match["cell"]) if match["bits"] else None
    if cell != machine_cell(match["kind"], number):
        expected = machine_cell(match["kind"], number)
        yield n, f"the cell should be {expected[1] + ' of ' + expected[0] + ' bits' if expected else 'none'}"


# --- Normal form of the result numerals

NUMBER_OF_BASE = r"(?:\S+ичное число|число в системе счисления с основанием \d+)"
NUMBER_OF_BASE_OF = r"(?:\S+ичного числа|числа в системе счисления с основанием \d+)"
RESULT_LINES = [re.compile(rf"{NUMBER_OF_BASE} равно: (\S+)"), re.compile(rf"целая часть {NUMBER_OF_BASE_OF} равна: (\S+)"),
                re.compile(r"окончательный результат равен: (\S+)"), re.compile(r"X = (\S+)")]


def check_result_numerals(page):
    for n, line in enumerate(page):
        for pattern in RESULT_LINES:
            match = pattern.fullmatch(line)
            if match and (fault := normal_form_fault(match[1])):
                yield n, f"«{match[1]}» {fault}"


# --- Column addition

def check_column_layout(first, rows):
    """Rows right-aligned, all of one length, and the rule (the third row) as long as the longest."""
    rule = rows[2]
    if set(rule.strip()) != {"-"}:
        yield first + 2, "the third row of an addition is not a rule"
    numbers = rows[:2] + rows[3:]
    if len({len(row) for row in numbers}) != 1 or any(row != row.rstrip() for row in numbers):
        yield first, "the rows of an addition are not right-aligned"
    if len(rule) != max(len(row) for row in numbers):
        yield first + 2, "the rule of an addition is not as long as its longest row"


DIFFERENCE_LINE = re.compile(rf"(?P<a>\S+) \+ (?P<b>{OPERAND}) = (?P<minus>-\()?(?P<top>\S+) - (?P<bottom>\S+?)(?P<close>\))?")


def addition_blocks(page):
    """Each column of an addition: (index and text of the line before it, or None; index of its first row; rows)."""
    for first, rows in block_after(page, "сложим числа:"):
        # The line that says the subtraction of magnitudes, over further lines when it is too wide.
        end = first + len(rows)
        if rows and not rows[0].startswith(" ") and end + 1 < len(page) and page[end] == "":
            said, first = (first, joined_lines(rows)), end + 1
            end = first
            while end < len(page) and page[end] != "":
                end += 1
            rows = page[first:end]
        else:
            said = None
        yield said, first, rows


def check_column_addition(page):
    base = report_base(page)
    for said, first, rows in addition_blocks(page):
        if len(rows) != 4:
            yield first, f"an addition of {len(rows)} rows, not 4"
            continue
        yield from check_column_layout(first, rows)
        slots = [rows[0][:2], rows[1][:2], rows[3][:2]]
        if slots[0] != "  " or slots[1] not in ("+ ", "- ") or slots[2] != "  ":
            yield first, "an addition's rows do not begin with the slot of the operation"
        numbers = [rows[0], rows[1], rows[3]]
        points = {row.find(".") for row in numbers}
        if len(points) != 1:
            yield first, "the points of an addition are not in one column"
        if base:
            column = [row[2:].strip() for row in numbers]
            yield from check_column_sum(first, column, slots[1], base)
            yield from check_difference_line(page, said, first, column, slots[1], base)


def check_column_sum(first, numbers, operation, base):
    top, second, total = (value(number, base) for number in numbers)
    if operation == "+ " and top + second != total:
        yield first + 3, f"{numbers[0]} + {numbers[1]} is not {numbers[2]}"
    if operation == "- ":
        if any(number.startswith("-") for number in numbers):
            yield first, "a subtraction of magnitudes with a sign in its column"
        elif top - second != total:
            yield first + 3, f"{numbers[0]} - {numbers[1]} is not {numbers[2]}"


def check_difference_line(page, said, first, column, operation, base):
    """A sum of different signs says before its column that it subtracts the magnitudes: "-5 + 3 = -(5 - 3)"."""
    if operation == "+ ":
        if said:
            yield said[0], "a line before a column of a sum of one sign"
        return
    match = said and DIFFERENCE_LINE.fullmatch(said[1])
    if not match:
        yield first, "a column of a sum of different signs without the line that says it subtracts the magnitudes"
        return
    n = said[0]
    numerals = [match["a"], unbracketed(match["b"]), match["top"], match["bottom"]]
    for numeral in numerals:
        if fault := normal_form_fault(numeral):
            yield n, f"«{numeral}» {fault}"
    if match["b"].startswith("-"):
        yield n, f"the negative «{match['b']}» is not in brackets"
    a, b, top, bottom = (value(numeral, base) for numeral in numerals)
    larger, smaller = (a, b) if abs(a) >= abs(b) else (b, a)
    if a == 0 or b == 0 or (a < 0) == (b < 0):
        yield n, f"{match['a']} and {match['b']} are not numbers of different signs"
    elif (top, bottom) != (abs(larger), abs(smaller)):
        yield n, f"the larger magnitude less the smaller is not {match['top']} - {match['bottom']}"
    if bool(match["minus"]) != bool(match["close"]) or bool(match["minus"]) != (a + b < 0):
        yield n, "the sign of the sum is not the one outside the brackets"
    if (value(column[0], base), value(column[1], base)) != (top, bottom):
        yield first, f"the column is not {match['top']} - {match['bottom']}"
    answer_n, answer = match_answer(page, ARITHMETIC_ANSWER)
    if answer and answer["op"] == "+":
        given = (value(answer["a"], base), value(unbracketed(answer["b"]), base))
        if given != (a, b):
            yield n, f"the line adds {match['a']} and {match['b']}, the answer {answer['a']} and {answer['b']}"
        elif value(answer["result"], base) != (-1 if match["minus"] else 1) * value(column[2], base):
            yield answer_n, f"the answer «{answer['result']}» is not the difference with the sign before the brackets"


def check_code_additions(page):
    """The additions of codes in a division in codes: only their layout."""
    if not any(line.startswith("[B]дк = ") for line in page):
        return
    for n in range(len(page) - 3):
        rows = page[n:n + 4]
        shapes = (r" *[01.]+", r" *\+ [01.]+", r" *-+", r" *[01.]+")
        if all(re.fullmatch(shape, row) for shape, row in zip(shapes, rows)):
            yield from check_column_layout(n, rows)


# --- The division corner

def division_result(page):
    """The numeral of "окончательный результат равен: R", R on the next line when the line was too wide."""
    for n, line in enumerate(page):
        if line.startswith("окончательный результат равен: "):
            return line.split(": ", 1)[1]
        if line == "окончательный результат равен:" and n + 1 < len(page):
            return page[n + 1]
    return None


def check_division_corner(page):
    result = division_result(page)
    for first, rows in block_after(page, "поделим модули чисел:"):
        if len(rows) < 3 or "|" not in rows[0] or "|" not in rows[2]:
            yield first, "a division corner without its divisor and quotient"
            continue
        divisor = rows[0].split("|", 1)[1]
        if re.match(r"0[0-9A-Za-z]|\.", divisor):
            yield first, f"the divisor «{divisor}» has a leading zero"
        # A quotient too long for the page goes on beside the bar of the rows below.
        quotient = "".join(row.split("|", 1)[1] for row in rows[2:] if "|" in row)
        if result is not None and normal_form(quotient) != result.lstrip("-"):
            yield first + 2, f"the quotient «{quotient}» is not the result «{result}»"
        for n, row in enumerate(rows, first):
            left = row.split("|", 1)[0].strip()
            if left.startswith("."):
                yield n, f"a row of the division begins with a point: «{left}»"
            elif re.match(r"0[0-9A-Za-z]", left):
                yield n, f"a row of the division has a leading zero: «{left}»"


# --- Typed numbers never silently changed

def check_given_numbers(page):
    conversion_n, conversion = match_answer(page, CONVERSION_ANSWER)
    code_n, code = match_answer(page, CODE_ANSWER)
    given = re.fullmatch(r"дано число: (\S+)", page[0])
    if given and conversion:
        base = base_named(conversion["source"])
        if value(given[1], base) != value(conversion["given"], base):
            yield conversion_n, f"the answer converts «{conversion['given']}», but «{given[1]}» is given"
    if given and code and value(given[1], 10) != value(code["number"], 10):
        yield code_n, f"the answer codes «{code['number']}», but «{given[1]}» is given"
    yield from check_given_pair(page)


def check_given_decimals(page):
    """Decimals given stand in normal form, whatever the precision of the work."""
    given = re.fullmatch(r"дано число: (\S+)", page[0])
    _, conversion = match_answer(page, CONVERSION_ANSWER)
    _, code = match_answer(page, CODE_ANSWER)
    from_decimal = (conversion and base_named(conversion["source"]) == 10
                    and not any(line.startswith("X = ") for line in page))
    numbers = [given[1]] if given and (from_decimal or code) else []
    pair = re.fullmatch(r"даны числа: (\S+) и (\S+)", page[0])
    _, arithmetic = match_answer(page, ARITHMETIC_ANSWER)
    if pair and arithmetic and arithmetic["x"]:
        numbers = list(pair.groups())
    for number in numbers:
        if fault := normal_form_fault(number):
            yield 0, f"the given «{number}» {fault}"


def check_given_pair(page):
    n, match = match_answer(page, ARITHMETIC_ANSWER)
    given = re.fullmatch(r"даны числа: (\S+) и (\S+)", page[0])
    if not (given and match):
        return
    operands, base = (("x", "y"), 10) if match["x"] else (("a", "b"), base_named(match["base"]))
    for typed, name in zip(given.groups(), operands):
        if value(typed, base) != value(unbracketed(match[name]), base):
            yield n, f"the answer has «{unbracketed(match[name])}», but «{typed}» is given"


# --- Codes of the tables

def table_code(character, codec):
    """The code of a character as a page names it, or None."""
    if character in CONTROL_NAMES:
        return CONTROL_NAMES.index(character)
    if character == "DEL":
        return 127
    if character == NO_CHARACTER:
        return 0x98 if codec == "cp1251" else None
    if re.fullmatch(r"U\+[0-9A-F]{4,}", character):
        character = chr(int(character[2:], 16))
        if can_encode(character, "cp1251"):
            return None  # the page shows every character it can as itself
    if len(character) != 1 or not can_encode(character, codec) or ord(character) < 32 or ord(character) == 127:
        return None
    return character.encode(codec)[0]


def can_encode(character, codec):
    try:
        return len(character.encode(codec)) == 1
    except UnicodeEncodeError:
        return False


def in_text(character):
    return f"<{character}>" if character in CONTROL_NAMES or character == "DEL" else character


def rounded(number):
    return int(number + Fraction(1, 2)) if number >= 0 else -int(-number + Fraction(1, 2))


def check_text_coding(page):
    header = TABLE_HEADER.fullmatch(page[0])
    if not header or len(page) < 3:
        return
    codec = TABLE_CODECS[header["table"]]
    base = base_named(header["base"])
    end = 3
    while end < len(page) and page[end] != "" and not page[end].startswith("Ответ: "):
        end += 1
    lines = list(enumerate(page[3:end], 3))
    if page[1].startswith("текст: "):
        yield from check_encoding(page, lines, codec, base)
    elif page[1].startswith("коды: "):
        yield from check_decoding(page, lines, codec, base)


def check_encoding(page, lines, codec, base):
    characters, codes = [], []
    for n, line in lines:
        parts = line.rsplit(" = ", 2)
        if len(parts) != 3 or not re.fullmatch(r" {0,2}\d{1,3}", parts[1]) or len(parts[1]) != 3:
            yield n, "not a line «c = NNN = CODE»"
            continue
        character, decimal, code = parts
        expected = table_code(character, codec)
        if expected is None:
            yield n, f"«{character}» is no character of the table"
        elif int(decimal) != expected:
            yield n, f"the code of «{character}» is {expected}"
        if value(code, base) != int(decimal):
            yield n, f"«{code}» is not {decimal} in base {base}"
        if fault := byte_code_fault(code, base):
            yield n, f"«{code}» {fault}"
        characters.append(character)
        codes.append(code)
    if page[1] != "текст: " + ("".join(map(in_text, characters)) or EMPTY):
        yield 1, "the text is not the characters coded"
    answer = answer_of(page)
    if answer and answer[1] != "Ответ: " + (" ".join(codes) or EMPTY):
        yield answer[0], "the answer is not the codes"


def byte_width(base):
    """As many digits as 255 has in the base: every code of a base other than ten is that wide."""
    return len(digits_in_base(255, base, 0))


def byte_code_fault(code, base):
    """What keeps a code from being written as a byte of the base (a decimal one in normal form), or None."""
    if base == 10:
        return normal_form_fault(code)
    whole = code.lstrip("-").partition(".")[0]
    if len(whole) != byte_width(base):
        return f"is not {byte_width(base)} digits wide"
    return None


def character_of_code(code, codec):
    """The character of a code (0 to 255) as a page names it."""
    if code < 32:
        return CONTROL_NAMES[code]
    if code == 127:
        return "DEL"
    if code == 0x98 and codec == "cp1251":
        return NO_CHARACTER
    character = bytes([code]).decode(codec)
    return character if can_encode(character, "cp1251") else f"U+{ord(character):04X}"


def check_decoding(page, lines, codec, base):
    characters, codes = [], []
    for n, line in lines:
        code, _, character = line.partition(" = ")
        if not 0 <= rounded(value(code, base)) <= 255:
            yield n, f"the code «{code}» is past the table's 0 to 255"
            continue
        expected = character_of_code(rounded(value(code, base)), codec)
        if character != expected:
            yield n, f"the code «{code}» is «{expected}» in the table"
        characters.append(character)
        codes.append(code)
    listed = page[1].split(": ", 1)[1]
    listed = [] if listed == EMPTY else listed.split(" ")
    if [value(code, base) for code in listed] != [value(code, base) for code in codes]:
        yield 1, "the list of codes is not the codes decoded"
    for code in listed:
        if fault := byte_code_fault(code, base):
            yield 1, f"the listed code «{code}» {fault}"
    answer = answer_of(page)
    if answer and answer[1] != "Ответ: " + ("".join(map(in_text, characters)) or EMPTY):
        yield answer[0], "the answer is not the text decoded"


# --- Periodic fractions

def period_line(page, n):
    """The period line at n, "дробь периодическая: G = P", read whole when P stands on the next line."""
    line = page[n]
    if line.startswith("дробь периодическая: ") and line.endswith(" =") and n + 1 < len(page):
        return line + " " + page[n + 1]
    return line


def check_periodic_fractions(page):
    base = report_base(page)
    answer = answer_of(page)
    for n, line in enumerate(page):
        match = re.fullmatch(r"дробь периодическая: (.+) = (\S+)", period_line(page, n))
        if match and base:
            yield from check_period_line(n, match[1], match[2], base, page)
        if line == f"дробь периодическая, период длиннее {MOST_PERIODIC_DIGITS} цифр":
            if not (answer and APPROXIMATELY in answer[1]):
                yield n, "a period too long, yet the answer is not «(приближённо)»"
            yield from check_long_period(n, page)


def check_period_line(n, given, periodic, base, page):
    """"дробь периодическая: G = P": G a decimal or a division of two numerals of the base."""
    dividend, _, divisor = given.partition(" / ")
    operands = (value(dividend, base), value(unbracketed(divisor), base)) if divisor else None
    exact = operands[0] / operands[1] if divisor else value(given, 10)
    if "(" not in periodic or value(periodic, base) != exact:
        yield n, f"«{periodic}» is not {shown(exact, base)}"
    if fault := answer_numeral_fault(periodic):
        yield n, f"«{periodic}» {fault}"
    conversion = match_answer(page, CONVERSION_ANSWER)[1]
    arithmetic = match_answer(page, ARITHMETIC_ANSWER)[1]
    if conversion and not divisor and value(conversion["given"], 10) == exact and conversion["result"] != periodic:
        yield n, "the answer does not give the periodic fraction"
    if arithmetic and divisor and arithmetic["result"] != periodic and operands == (
            value(arithmetic["a"], base), value(unbracketed(arithmetic["b"]), base)):
        yield n, "the answer does not give the periodic fraction"


def check_long_period(n, page):
    """The period of the number converted, or of the quotient of a division, is longer than the line says."""
    conversion = match_answer(page, CONVERSION_ANSWER)[1]
    arithmetic = match_answer(page, ARITHMETIC_ANSWER)[1]
    if conversion:
        number, base = value(conversion["given"], base_named(conversion["source"])), base_named(conversion["target"])
    elif arithmetic and any(line == "поделим модули чисел:" for line in page):
        base = base_named(arithmetic["base"])
        number = value(arithmetic["a"], base) / value(unbracketed(arithmetic["b"]), base)
    else:
        return
    if not needs_cutting(number, base):
        before, period = fraction_digits(number, base)
        yield n, f"{shown(number, base)} has {before} digits before its period of {period}: not more than 60"


# --- The work reaches the period it states

MOST_PRECISION = 20  # the most digits after the point that a report works with


def work_digits(page, n):
    """The digits after the point that the work above line n found: the fraction rows of the conversion, or
    the quotient under the divisor of the corner, whichever stands nearer; None when there is neither."""
    for m in range(n - 1, -1, -1):
        if page[m] == "2) перевод дробной части":
            rows = page[m + 2:n]
            return sum(1 for row in rows if re.fullmatch(r"\d+(?:\.\d+)?\|[0-9A-F]", row))
        if page[m] == "поделим модули чисел:" and len(page) > m + 4 and "|" in page[m + 4]:
            return places(page[m + 4].split("|", 1)[1])
    return None


def check_rows_reach_period(page):
    """Before "дробь периодическая: G = P" the work has found the digits before the period and the period
    once; on a page whose work no check in decimal reads back, not more than the precision asks for too."""
    if any(line.startswith("[B]дк = ") for line in page):
        return  # the division in codes finds its digits by additions of codes, not by rows
    checked = any(line == "сравним полученный результат с ожидаемым:" for line in page)
    for n, line in enumerate(page):
        match = re.fullmatch(r"дробь периодическая: .+ = (-?[0-9A-F]*\.([0-9A-F]*)\(([0-9A-F]+)\))",
                             period_line(page, n))
        found = work_digits(page, n) if match else None
        if found is None:
            continue
        through = len(match[2]) + len(match[3])
        if found < through:
            yield n, f"the work shows {found} digits after the point, but {match[1]} needs {through}"
        elif not checked and found > max(through, MOST_PRECISION):
            yield n, f"the work goes on to {found} digits after the point, past the period of {match[1]}"


def check_precision_line(page):
    """"считаем с точностью до P знаков после точки" stands once at most, on a line of its own right before
    the rows it is said for: the first row of a fraction's conversion or the heading of a corner."""
    stated = [n for n, line in enumerate(page) if line.startswith("считаем с точностью")]
    for n in stated[1:]:
        yield n, "the precision is stated again"
    for n in stated:
        match = re.fullmatch(r"считаем с точностью до (\d+) (знака|знаков) после точки", page[n])
        if not match:
            yield n, "not a line «считаем с точностью до P знаков после точки»"
            continue
        number = int(match[1])
        word = "знака" if number % 10 == 1 and number % 100 != 11 else "знаков"
        if match[2] != word:
            yield n, f"«до {number} {match[2]}»: the word is «{word}»"
        following = page[n + 1] if n + 1 < len(page) else ""
        if not (following == "поделим модули чисел:" or re.fullmatch(r" \d+(\.\d+)?", following)):
            yield n, "the precision is not stated right before rows of the work"


# --- Lines that fit the page

WIDEST_LINE = 80


def longest_numeral(line):
    """The most digits of a numeral in the line: its point and the brackets of its period are no digits."""
    runs = re.findall(r"[0-9A-Z][0-9A-Z.()]*", line)
    return max((len(re.sub(r"[.()]", "", run)) for run in runs), default=0)


def column_lines_beside_long_numerals(page):
    """The rows and rules of the columns, corners and bit groups (lines of digits, points, signs, bars and
    blanks) in a block of lines that holds a numeral of more than 60 digits, whole or in groups: they stand
    under it."""
    def column_line(line):
        return re.fullmatch(r"[ 0-9A-Z.+\-|]*", line)

    def long(line):
        grouped = column_line(line) and len(re.sub(r"[^0-9A-Z]", "", line)) > MOST_PERIODIC_DIGITS
        return grouped or longest_numeral(line) > MOST_PERIODIC_DIGITS

    exempt, block = set(), []
    for n, line in enumerate(page + [""]):
        if line:
            block.append(n)
            continue
        if any(long(page[m]) for m in block):
            exempt |= {m for m in block if column_line(page[m])}
        block = []
    return exempt


def check_line_widths(page):
    """No line of the work wider than 80 columns, but for one that holds a numeral of more than 60 digits
    or stands in a column under one. Not asked: the answer line, which the closing screen and the key take
    whole, and the expansions of a number ("X = ...", "+ ...")."""
    last = answer_of(page)
    exempt = column_lines_beside_long_numerals(page) | ({last[0]} if last else set())
    for n, line in enumerate(page):
        if n in exempt or line.startswith(("X = ", "+ ")):
            continue
        if len(line) > WIDEST_LINE and longest_numeral(line) <= MOST_PERIODIC_DIGITS:
            yield n, f"a line of {len(line)} columns"


# --- Equalities

CUT = "... (приближённо)"
NUMERAL = r"-?[0-9A-F.]+(?:\([0-9A-F]+\))?(?:\.\.\. \(приближённо\))?"
NUMBER = rf"\({NUMERAL}\)|{NUMERAL}"
SIDE = re.compile(rf"(?P<a>{NUMBER})(?: (?P<op>[+*/]) (?P<b>{NUMBER}))?")


def side_range(text, base):
    """The values a side of an equality may have, (low, high, whether each end is one of them): a
    number exact, or cut towards zero after its places ("0.333... (приближённо)": from 0.333 up to
    0.334, not that), or an operation on exact numbers; None for an operation on a number cut."""
    match = SIDE.fullmatch(text)
    if not match:
        raise ValueError(f"«{text}» is no number")
    if match["op"]:
        if CUT in match["a"] + match["b"]:
            return None
        exact = operate(match["op"], value(unbracketed(match["a"]), base), value(unbracketed(match["b"]), base))
        return exact, exact, True, True
    number = unbracketed(match["a"])
    if not number.endswith(CUT):
        exact = value(number, base)
        return exact, exact, True, True
    digits = number[:-len(CUT)]
    stated, unit = value(digits, base), Fraction(1, base ** places(digits))
    return (stated - unit, stated, False, True) if digits.startswith("-") else (stated, stated + unit, True, False)


def check_equality(n, line, base):
    left, _, right = line.partition(" = ")
    ranges = [side_range(left, base), side_range(right, base)]
    if None in ranges:
        return
    low = max(ranges, key=lambda r: (r[0], not r[2]))
    high = min(ranges, key=lambda r: (r[1], r[3]))
    if low[0] > high[1] or (low[0] == high[1] and not (low[2] and high[3])):
        yield n, f"«{line}» is not true"


def check_self_check(page):
    """Every equality of the self-check holds: the exact operation on the numbers the work was done
    with and the result; a cut number stands for every number it begins."""
    for first, rows in block_after(page, "сравним полученный результат с ожидаемым:"):
        for k, row in enumerate(rows):
            if re.fullmatch(NUMBER, row) and k + 1 < len(rows) and rows[k + 1][:2] in ("+ ", "* ", "/ "):
                continue  # the first number of an operation too wide for a line: read with the next
            if k > 0 and row[:2] in ("+ ", "* ", "/ ") and re.fullmatch(NUMBER, rows[k - 1]):
                row = rows[k - 1] + " " + row
            row += joined_equality(rows, k)
            if " = " in row and not row.startswith("результат отличается"):
                yield from check_equality(first + k, row, 10)


# --- The division in codes

def sentence_from(page, n, ending):
    """A sentence broken over lines from line n: the lines joined by blanks up to the one that ends with
    ending (up to an empty line for none), and the index of its last line."""
    lines = [page[n]]
    while not (ending and " ".join(lines).endswith(ending)) and n + 1 < len(page) and page[n + 1]:
        n += 1
        lines.append(page[n])
    return " ".join(lines), n


def joined_lines(lines):
    """Lines broken to fit the page read as one: "= " after a line ending with " =" continues the equality."""
    text = lines[0]
    for line in lines[1:]:
        text += line[1:] if text.endswith(" =") and line.startswith("= ") else " " + line
    return text


def joined_equality(page, n):
    """What goes on from line n: the next line's "= ..." after a line that ends with " =", else nothing."""
    if page[n].endswith(" =") and n + 1 < len(page) and page[n + 1].startswith("= "):
        return page[n + 1][1:]
    return ""


def check_code_scaling(page):
    """A dividend not smaller than the divisor: the least power of two that makes the divisor larger,
    the numbers so scaled, and the quotient multiplied back by that power, whole when it ends or
    its period is short enough to write."""
    if not any(line.startswith("[B]дк = ") for line in page):
        return
    answer = match_answer(page, ARITHMETIC_ANSWER)[1]
    base = 10 if answer and answer["x"] else 2
    for n, line in enumerate(page[:-3]):
        if not line.startswith("так как число "):
            continue
        said, n = sentence_from(page, n, ", то применим")
        match = re.fullmatch(r"так как число (\S+) по модулю не меньше числа (\S+), то применим", said)
        if not match:
            yield n, f"«{said}» does not say why the numbers are scaled"
            continue
        x, y = value(match[1], base), value(match[2], base)
        power = 0
        while abs(y) * 2 ** power <= abs(x):
            power += 1
        if page[n + 1] != f"масштабирующий коэффициент 2 ^ {power}":
            yield n + 1, f"the least power of two that makes {match[2]} larger than {match[1]} is 2 ^ {power}"
        numbers = sentence_from(page, n + 3, "")[0]
        scaled = re.fullmatch(r"получим числа: (\S+) и (\S+)", numbers)
        if not scaled or value(scaled[2], base) != y * 2 ** power:
            yield n + 3, f"{match[2]} * 2 ^ {power} is not «{numbers}»"
        back = [(k, found) for k, row in enumerate(page)
                if (found := re.fullmatch(r"(\S+) \* 2 \^ (\d+) = (\S+)", row + joined_equality(page, k)))]
        if len(back) != 1:
            yield n, "the quotient is not multiplied back once"
        for k, m in back:
            if int(m[2]) != power or value(m[1], 2) * 2 ** power != value(m[3], 2):
                yield k, f"«{page[k]}» is not true"
            if answer and m[3] != answer["result"]:
                yield k, f"the quotient multiplied back is not the answer's «{answer['result']}»"
    if answer and answer["cut"]:
        a, b = value(answer["a"], 2), value(unbracketed(answer["b"]), 2)
        if not needs_cutting(a / b, 2):
            yield len(page) - 1, f"the quotient {shown(a / b, 2)} is cut, though it can be written whole"


# --- Triads and tetrads

GROUP_SIZES = {8: 3, 16: 4}


def tokens(row):
    return [(token.group(), token.end()) for token in re.finditer(r"\S+", row)]


def check_bit_groups(page):
    """Binary to octal or hexadecimal: the groups, then their digits; the other way: the digits, then the groups."""
    conversion = match_answer(page, CONVERSION_ANSWER)[1]
    source = base_named(conversion["source"]) if conversion else None
    for heading, to_binary, size in (("переводим число в восьмеричную систему счисления", False, 3),
                                     ("переводим число в шестнадцатеричную систему счисления", False, 4),
                                     ("переводим число в двоичную систему счисления", True, GROUP_SIZES.get(source))):
        for first, rows in block_after(page, heading):
            if len(rows) != 2:
                yield first, "the bit groups are not two rows"
                continue
            groups, digits = (rows[1], rows[0]) if to_binary else (rows[0], rows[1])
            if size:
                yield from check_group_rows(first, tokens(groups), tokens(digits), size)
            joined = (groups if to_binary else digits).replace(" ", "")
            x_line = next((m for m in page[first + 2:] if m.startswith("X = ")), None)
            if x_line is not None and x_line != "X = " + normal_form(joined).upper():
                yield first, f"the groups give {normal_form(joined).upper()}, not «{x_line[4:]}»"


def check_group_rows(first, groups, digits, size):
    if [end for _, end in groups] != [end for _, end in digits]:
        yield first, "the digits are not right under the last bits of their groups"
        return
    for (group, _), (digit, _) in zip(groups, digits):
        if (group == ".") != (digit == ".") or group.startswith("-") != digit.startswith("-"):
            yield first, f"the group «{group}» stands over «{digit}»"
        elif group != "." and not re.fullmatch(rf"-?[01]{{{size}}}", group):
            yield first, f"«{group}» is not a group of {size} bits"
        elif group != "." and int(group.lstrip("-"), 2) != value(digit.lstrip("-"), 2 ** size):
            yield first, f"the group «{group}» is not the digit «{digit}»"


# --- Expansions in powers of the base

MOST_TERMS_WITH_VALUES = 12
PAGE_WIDTH = 80
TERM = re.compile(r"(?:(?P<digit>\d+) \* )?(?P<base>\d+) \^ (?P<power>-?\d+)")
STATED_DECIMAL = re.compile(r"(?P<numeral>-?\d+(?:\.\d*(?:\(\d+\))?)?)(?P<cut>\.\.\. \(приближённо\))?")


def expansions(page):
    """Each expansion "X = ... ^ ..." with the lines that go on with "+ ": (index of its first line, lines).
    The sorted sum of powers on a page of digit counts ("по убыванию степеней:") is no expansion."""
    for n, line in enumerate(page):
        if line.startswith("X = ") and " ^ " in line and not (n > 0 and page[n - 1] == "по убыванию степеней:"):
            end = n + 1
            while end < len(page) and page[end].startswith("+ "):
                end += 1
            yield n, page[n:end]


def bracketed(text, negative):
    """The inside of "-(...)" of a negative number's sum, or None when the brackets are not there."""
    if not negative:
        return text
    return text[2:-1] if text.startswith("-(") and text.endswith(")") else None


def decimal_fault(text, exact):
    """What keeps text from writing the exact number as the answer line does, or None: every digit
    of a fraction that ends, the period of one that does not, cut digits only past MOST_PERIODIC_DIGITS."""
    match = STATED_DECIMAL.fullmatch(text)
    if not match:
        return f"«{text}» is not a decimal as an answer writes it"
    cut = bool(match["cut"])
    if fault := answer_numeral_fault(match["numeral"] + ("..." if cut else "")):
        return f"«{text}» {fault}"
    if cut and not needs_cutting(exact, 10):
        return f"«{text}» is cut, but {shown(exact, 10)} can be written whole"
    return stated_fault(match["numeral"], 10, exact, cut)


def check_expansion_lines(first, lines):
    for n, line in enumerate(lines, first):
        if n > first and not line.startswith("+ "):
            yield n, "a line of an expansion after its first does not begin with «+ »"
        if len(line) > PAGE_WIDTH and " + " in line[2:]:
            yield n, f"a line of an expansion is {len(line)} columns wide, and could be broken"


def expansion_terms(parts):
    """The sign and the terms (digit, base, power) of an expansion's first part, or None."""
    negative = parts[0].startswith("-(")
    inside = bracketed(parts[0], negative)
    terms = [TERM.fullmatch(term) for term in inside.split(" + ")] if inside else [None]
    if None in terms:
        return None
    return negative, [(term["digit"] and int(term["digit"]), int(term["base"]), int(term["power"])) for term in terms]


def check_expansion(first, lines):
    """One expansion: terms highest power first, then their values (two to twelve terms), then the value."""
    yield from check_expansion_lines(first, lines)
    parts = " ".join(lines)[len("X = "):].split(" = ")
    if not (read := expansion_terms(parts)):
        yield first, f"«{parts[0]}» is not a sum of terms «d * b ^ k»"
        return
    negative, terms = read
    bases = {base for _, base, _ in terms}
    if len(bases) != 1:
        yield first, "the terms of an expansion are powers of different bases"
        return
    base = bases.pop()
    if any((digit is None) != (base == 2) or not 0 < (digit or 1) < base for digit, _, _ in terms):
        yield first, f"a term's digit is not a digit of base {base} other than 0 (written only outside base 2)"
    powers = [power for _, _, power in terms]
    if powers != sorted(set(powers), reverse=True):
        yield first, "the terms of an expansion are not highest power first"
    values = [(digit or 1) * Fraction(base) ** power for digit, _, power in terms]
    with_values = 1 < len(terms) <= MOST_TERMS_WITH_VALUES
    if len(parts) != (3 if with_values else 2):
        yield first, f"an expansion of {len(terms)} terms has {len(parts) - 1} parts after its terms"
        return
    if with_values:
        stated = bracketed(parts[1], negative)
        stated = stated.split(" + ") if stated else []
        if len(stated) != len(terms):
            yield first, f"«{parts[1]}» is not the values of the {len(terms)} terms"
        for text, exact in zip(stated, values):
            if fault := decimal_fault(text, exact):
                yield first, f"a term's value: {fault}"
    if fault := decimal_fault(parts[-1], -sum(values) if negative else sum(values)):
        yield first, f"the expansion's value: {fault}"


def check_expansions(page):
    """Every expansion of the page; on a page of a conversion to decimal, its one expansion is of the
    given number and ends with the value that the answer states."""
    found = list(expansions(page))
    for first, lines in found:
        yield from check_expansion(first, lines)
    n, match = match_answer(page, CONVERSION_ANSWER)
    if not match or base_named(match["target"]) != 10 or len(found) != 1:
        return
    first, lines = found[0]
    parts = " ".join(lines)[len("X = "):].split(" = ")
    answered = match["result"] + ("... (приближённо)" if match["cut"] else "")
    if parts[-1] != answered:
        yield first, f"the expansion's value «{parts[-1]}» is not the answer's «{answered}»"
    if read := expansion_terms(parts):
        negative, terms = read
        total = sum((digit or 1) * Fraction(base) ** power for digit, base, power in terms)
        if (-total if negative else total) != value(match["given"], base_named(match["source"])):
            yield first, f"the terms are not the digits of the given {match['given']}"


# --- The page

# --- The exam's tasks on numbers in different bases and on text sizes

NUMBER_IN_BASE = r"(-?[0-9A-Z.]+) \((\d+)\)"
EXAM_SUM_ANSWER = re.compile(
    rf"Ответ: (?P<terms>(?:- )?{NUMBER_IN_BASE}(?: [+-] {NUMBER_IN_BASE})*) = (?P<sum>-?[0-9.]+) в десятичной системе.*")
EXAM_EXTREME_ANSWER = re.compile(rf"Ответ: (наибольшее|наименьшее) из чисел: (.*) = (-?[0-9.]+) в десятичной системе")
EXAM_COUNT_LINE = re.compile(r"(-?[0-9.]+) (<=?) x (<=?) (-?[0-9.]+)")
EXAM_COUNT_ANSWER = re.compile(r"Ответ: (\d+)(?: \((.*)\))?")
SIZE_ANSWER = re.compile(r"Ответ: (\d+) байт\w* = (\d+) бит\w*")
SIZE_CODECS = {"UTF-8": "utf-8", "UTF-16": "utf-16-le", "UTF-32": "utf-32-le", "КОИ-8R": "koi8_r",
               "Windows-1251": "cp1251", "DOS (CP866)": "cp866"}


def given_in_bases(page):
    """The numbers of the line "даны числа: ..." as exact values, or None."""
    if not page[0].startswith("даны числа: "):
        return None
    given = " ".join(page[:page.index("")] if "" in page else page)
    return [value(numeral, int(base)) for numeral, base in re.findall(NUMBER_IN_BASE, given)]


def check_exam_numbers(page):
    n, answer = answer_of(page) or (None, "")
    values = given_in_bases(page)
    if values is None or n is None:
        return
    total = EXAM_SUM_ANSWER.fullmatch(answer)
    extreme = EXAM_EXTREME_ANSWER.fullmatch(answer)
    count = EXAM_COUNT_ANSWER.fullmatch(answer)
    if total and "." not in total["sum"]:
        terms = re.findall(rf"([+-] )?{NUMBER_IN_BASE}", total["terms"])
        signed = [(-1 if sign == "- " else 1) * value(numeral, int(base)) for sign, numeral, base in terms]
        if sum(signed) != Fraction(total["sum"]):
            yield n, f"the sum is {sum(signed)}"
    elif extreme and "." not in extreme[3]:
        best = max(values) if extreme[1] == "наибольшее" else min(values)
        if Fraction(extreme[3]) != best:
            yield n, f"the {extreme[1]} value is {best}"
        named = [value(numeral, int(base)) for numeral, base in re.findall(NUMBER_IN_BASE, extreme[2])]
        if named.count(best) != values.count(best) or any(v != best for v in named):
            yield n, "the answer does not name every number of that value"
    elif count and len(values) == 2:
        line = next((line for line in page if EXAM_COUNT_LINE.fullmatch(line)), None)
        if line is None:
            yield None, "a count without its inequality"
            return
        inclusive = "<=" in line
        low, high = sorted(values)
        first = math.ceil(low) if inclusive else math.floor(low) + 1
        last = math.floor(high) if inclusive else math.ceil(high) - 1
        expected = max(0, last - first + 1)
        if int(count[1]) != expected:
            yield n, f"the count is {expected}"
        elif count[2] is not None and count[2] != ", ".join(str(k) for k in range(first, last + 1)):
            yield n, "the integers listed are not those between the ends"


def check_text_size(page):
    n, answer = answer_of(page) or (None, "")
    size = SIZE_ANSWER.fullmatch(answer)
    if not size or len(page) < 2 or not page[0].startswith("текст: ") or re.search(r"<|U\+", page[0]):
        return
    text = page[0][len("текст: "):]
    bits = re.fullmatch(r"каждый символ кодируется (\d+) бит\w*", page[1])
    named = re.match(r"кодировка ([^: ]+(?: \(CP866\))?)", page[1])
    if bits:
        expected = len(text) * int(bits[1]) // 8
    elif named and named[1] in SIZE_CODECS:
        expected = len(text.encode(SIZE_CODECS[named[1]]))
    else:
        return
    if int(size[1]) != expected:
        yield n, f"the text takes {expected} bytes"
    if int(size[2]) != 8 * int(size[1]):
        yield n, "the bits are not eight times the bytes"


RULES = [check_answer_present, check_result_numerals, check_conversion_answer, check_arithmetic_answer,
         check_code_answer, check_column_addition, check_code_additions, check_division_corner, check_given_numbers,
         check_text_coding, check_periodic_fractions, check_bit_groups, check_expansions, check_self_check,
         check_code_scaling, check_rows_reach_period, check_precision_line, check_line_widths]
RULES += [check_given_decimals, check_exam_numbers, check_text_size]


def page_faults(page):
    """Every fault of a page: (line index or None, what is wrong)."""
    if not page:
        return [(None, "an empty page")]
    faults = []
    for rule in RULES:
        try:
            faults += list(rule(page))
        except ValueError as error:
            faults.append((None, f"{rule.__name__}: {error}"))
    return faults


def main(paths):
    sys.stdout.reconfigure(encoding="utf-8")
    faults = 0
    for path in paths:
        for n, message in page_faults(read_page(path)):
            print(f"{path}:{'' if n is None else str(n + 1) + ':'} {message}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
