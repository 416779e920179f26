#!/usr/bin/env python3
"""The bare answers of a worksheet of `radix solve --tasks`, one line a task.

The yardstick of the worked solutions: the results the program answers,
computed with Python's whole numbers and fractions and written without any
step. The rules are the program's: a conversion into a base goes through its
period when the periodic form has at most 60 digits after the point (the answer
is then that form) and is otherwise cut at the precision's digit limit; by way
of decimal the operands are first converted as the page converts them and the
operation is done on those numerals; a quotient goes through its period or
stops when more digits than the limit count; the division in codes is done
without restoring, on the divisor scaled by a power of 2; a decimal is stated
whole when it ends, else in its periodic form, else cut at the precision.

    bench/bare_answers.py TASKS [PRECISION] > answers.txt

PRECISION is 8 unless told, as `radix solve --precision 8`.
"""

import functools
import sys
from fractions import Fraction
from math import gcd

DIGITS = "0123456789ABCDEF"
MOST_PERIODIC_DIGITS = 60  # a periodic form has at most this many digits after the point


@functools.cache
def digit_limit(base, precision):
    """The most digits after the point in the base at the precision."""
    k = 0
    while (2 * base - 1)**(k + 1) <= 2**(k + 1) * 10**precision:
        k += 1
    return k + 1


FORMATS = {2: "b", 8: "o", 16: "X"}


def table_of(base):
    """Every numeral of the base of the most digits whose values are below 2^12, each that wide, by
    value; and that many digits."""
    width = 1
    while base**(width + 1) <= 2**12:
        width += 1
    numerals = [""]
    for _ in range(width):
        numerals = [high + digit for high in numerals for digit in DIGITS[:base]]
    return numerals, width


TABLES = {base: table_of(base) for base in range(2, 17)}


def byte_codes(base):
    """The codes of the bytes in the base, every one as wide as 255's but in decimal."""
    width = 1 if base == 10 else len(whole_in_base(255, base))
    return [whole_in_base(code, base).rjust(width, "0") for code in range(256)]


def whole_in_base(value, base):
    """A whole number of any size as a numeral of the base: divided by a power of the base below 2^60
    at a time, each part by a smaller power whose numerals are in a table."""
    if base in FORMATS:
        return format(value, FORMATS[base])
    if base == 10:
        return str(value)
    numerals, width = TABLES[base]
    small = base**width
    parts_in_large = 60 // (small.bit_length())
    large = small**parts_in_large
    parts = []
    while value:
        value, part = divmod(value, large)
        for _ in range(parts_in_large):
            part, low = divmod(part, small)
            parts.append(numerals[low])
    return "".join(reversed(parts)).lstrip("0") or "0"


BYTE_CODES = {base: byte_codes(base) for base in range(2, 17)}


def fraction_in_base(numerator, denominator, base, places):
    """The first places digits of numerator / denominator (below 1) in the base."""
    if places == 0:
        return ""
    return whole_in_base(numerator * base**places // denominator, base).rjust(places, "0")


def rational_in_base(numerator, denominator, base, precision):
    """A signed exact fraction as a numeral of the base, cut towards zero, without trailing zeros."""
    sign = "-" if numerator < 0 else ""
    whole, rest = divmod(abs(numerator), denominator)
    fraction = fraction_in_base(rest, denominator, base, digit_limit(base, precision)).rstrip("0")
    return sign + whole_in_base(whole, base) + ("." + fraction if fraction else "")


def parse_numeral(text, base):
    """A signed numeral of the base as numerator and power of the base below it."""
    sign = -1 if text.startswith("-") else 1
    whole, _, fraction = text.lstrip("-").partition(".")
    return sign * int(whole + fraction or "0", base), base**len(fraction)


def parse_decimal(text):
    return parse_numeral(text, 10)


def decimal_text(numerator, denominator, precision):
    """The fraction cut towards zero after precision places."""
    digits = str(abs(numerator) * 10**precision // denominator).rjust(precision + 1, "0")
    point = len(digits) - precision
    return ("-" if numerator < 0 else "") + digits[:point] + ("." + digits[point:] if precision else "")


def regroup(numeral, bits, to_groups):
    """A binary numeral in groups of bits as octal or hexadecimal digits, or the reverse."""
    sign = "-" if numeral.startswith("-") else ""
    whole, _, fraction = numeral.lstrip("-").partition(".")
    grouped = "o" if bits == 3 else "X"
    if to_groups:
        places = -(-len(fraction) // bits)
        whole = format(int(whole or "0", 2), grouped)
        fraction = format(int(fraction.ljust(places * bits, "0") or "0", 2), grouped).rjust(places, "0")
    else:
        places = len(fraction) * bits
        whole = format(int(whole or "0", 2**bits), "b")
        fraction = format(int(fraction or "0", 2**bits), "b").rjust(places, "0")
    fraction = fraction.rstrip("0")
    return sign + whole + ("." + fraction if fraction else "")


def machine_code(kind, numerator, denominator, precision):
    magnitude = rational_in_base(abs(numerator), denominator, 2, precision)
    if numerator >= 0 or kind == "direct":
        return ("1." if numerator < 0 else "0.") + magnitude
    flipped = "".join({"0": "1", "1": "0"}.get(ch, ch) for ch in magnitude)
    if kind == "complement":
        places = len(flipped.replace(".", ""))
        flipped = whole_in_base(int(flipped.replace(".", ""), 2) + 1, 2).rjust(places, "0")
        point = magnitude.find(".")
        if point >= 0:
            flipped = flipped[:point] + "." + flipped[point:]
    return "1." + flipped


def exact_in_base(numerator, denominator, base):
    """A signed fraction over a power of the base as its whole numeral, trailing zeros dropped."""
    places = 0
    while base**places < denominator:
        places += 1
    sign = "-" if numerator < 0 else ""
    whole, rest = divmod(abs(numerator), denominator)
    fraction = fraction_in_base(rest, denominator, base, places).rstrip("0")
    return sign + whole_in_base(whole, base) + ("." + fraction if fraction else "")




def normal_numeral(numeral):
    """The numeral without leading zeros, trailing zeros after the point, a bare point or the sign of 0."""
    negative = numeral.startswith("-")
    magnitude = numeral.lstrip("-")
    if "." in magnitude:
        magnitude = magnitude.rstrip("0").rstrip(".")
    magnitude = magnitude.lstrip("0")
    if not magnitude or magnitude[0] == ".":
        magnitude = "0" + magnitude
    if magnitude == "0":
        return magnitude
    return "-" + magnitude if negative else magnitude


def value_of(numeral, base):
    return Fraction(*parse_numeral(numeral, base))


def find_period(base, value):
    """("ends", numeral), ("periodic", numeral with its period in brackets) or ("too long", None): the
    periodic form has at most MOST_PERIODIC_DIGITS digits after the point. The digits before the
    period are as many as the base's common divisors with the denominator divide it; the period
    ends where the remainder at its start comes again."""
    magnitude = abs(value)
    over = magnitude.denominator
    whole, rest = divmod(magnitude.numerator, over)
    before_period, left = 0, over
    common = gcd(base, left % base)
    while common != 1:
        left //= common
        before_period += 1
        common = gcd(base, left % base)
    numeral = ("-" if value < 0 else "") + whole_in_base(whole, base)
    if left == 1:
        return "ends", numeral + ("." + fraction_in_base(rest, over, base, before_period) if before_period else "")
    if before_period >= MOST_PERIODIC_DIGITS:
        return "too long", None
    period_start = rest * pow(base, before_period, over) % over
    remainder, period = period_start, 0
    while True:
        if before_period + period == MOST_PERIODIC_DIGITS:
            return "too long", None
        remainder = remainder * base % over
        period += 1
        if remainder == period_start:
            break
    digits = fraction_in_base(rest, over, base, before_period + period)
    return "periodic", f"{numeral}.{digits[:before_period]}({digits[before_period:]})"


def digits_through_period(base, value, least_digits):
    """How many digits after the point a conversion or quotient worked through its period has, or None
    when it stops at the digit limit instead."""
    kind, numeral = find_period(base, value)
    if kind == "too long":
        return None
    if "." not in numeral:
        return 0
    digits = len(numeral) - numeral.index(".") - 1
    if kind == "ends":
        return digits if digits <= MOST_PERIODIC_DIGITS else None
    return max(digits - 2, least_digits)  # the brackets are no digits


def converted(base, value, places):
    """The value as a numeral of the base: the divisions of its whole part, then at most places
    digits carried out of its fraction."""
    magnitude = abs(value)
    whole, rest = divmod(magnitude.numerator, magnitude.denominator)
    numeral = ("-" if value < 0 else "") + whole_in_base(whole, base)
    if rest != 0 and places > 0:
        numeral += "." + fraction_in_base(rest, magnitude.denominator, base, places)
    return normal_numeral(numeral)


def limit_of(base, precision):
    """The digits after the point of a numeral converted at the precision: none at precision 0."""
    return 0 if precision == 0 else digit_limit(base, precision)


def operand(base, value, precision):
    return "0" if value == 0 else converted(base, value, limit_of(base, precision))


def stated(base, result, exact):
    """A result as the answer states it: itself when exact, else its periodic form, else cut."""
    if value_of(result, base) == exact:
        return normal_numeral(result)
    kind, numeral = find_period(base, exact)
    return numeral if kind == "periodic" else normal_numeral(result)


def to_base(base, value, precision):
    through = digits_through_period(base, value, precision)
    numeral = converted(base, value, limit_of(base, precision) if through is None else through)
    return stated(base, numeral, value)


def multiplied_by_base(numeral):
    """The numeral with its point one place to the right (a 0 appended to a whole one)."""
    numeral = numeral.removesuffix(".")
    point = numeral.find(".")
    if point < 0:
        return numeral + "0"
    numeral = numeral[:point] + numeral[point + 1:]
    return numeral[:point + 1] + "." + numeral[point + 1:] if point + 1 < len(numeral) else numeral


def long_division(base, a, b, precision, least_digits):
    """The quotient that the corner finds: through its period (least_digits digits at least), or,
    when the period is too long, until more digits than the limit count (the first other than 0,
    then those other than 0 after the point)."""
    exact = value_of(a, base) / value_of(b, base)
    negative = a.startswith("-") != b.startswith("-")
    dividend, divisor = normal_numeral(a.lstrip("-")), normal_numeral(b.lstrip("-"))
    places = len(divisor) - divisor.index(".") - 1 if "." in divisor else 0
    for _ in range(places):
        dividend = multiplied_by_base(dividend)
    dividend = normal_numeral(dividend)
    divisor = int(divisor.replace(".", ""), base)
    whole_places = dividend.find(".") if "." in dividend else len(dividend)
    digits = [int(ch, base) for ch in dividend if ch != "."]
    count = len(digits)
    through = digits_through_period(base, exact, least_digits)
    limit = digit_limit(base, precision)
    quotient = []
    remainder = counted = place = 0
    while True:
        remainder = remainder * base + (digits[place] if place < count else 0)
        digit, remainder = divmod(remainder, divisor)
        quotient.append(DIGITS[digit])
        if digit and (counted == 0 or place >= whole_places):
            counted += 1
        if through is None:
            if counted > limit:
                break
        elif place + 1 >= count and place + 1 - whole_places >= through:
            break
        if place + 1 >= count and remainder == 0:
            break
        place += 1
    text = "".join(quotient)
    result = normal_numeral(text[:whole_places] + "." + text[whole_places:])
    if negative and result != "0":
        result = "-" + result
    return stated(base, result, exact)


def shifted_point(numeral, power):
    """The binary numeral times 2 ^ power, its point moved."""
    negative = numeral.startswith("-")
    digits = numeral.lstrip("-")
    point = digits.find(".") if "." in digits else len(digits)
    digits = digits.replace(".", "")
    pad = "0" * abs(power)
    digits = pad + digits + pad
    at = point + abs(power) + power
    return normal_numeral(("-" if negative else "") + digits[:at] + "." + digits[at:])


def code_division(a, scaled, power, precision):
    """The quotient of a by the divisor scaled by 2 ^ power, divided in codes without restoring and
    scaled back: the rows stop when the remainder is 0; a quotient that ends within the digits of a
    periodic form or has a period goes on until a remainder comes again and precision + power digits
    stand, any other stops at the digit limit and power digits more."""
    dividend, divisor = abs(value_of(a, 2)), abs(value_of(scaled, 2))
    kind, numeral = find_period(2, dividend / divisor)
    whole = kind == "periodic" or (kind == "ends" and len(numeral.partition(".")[2]) <= MOST_PERIODIC_DIGITS)
    least, limit = precision + power, (None if whole else digit_limit(2, precision) + power)
    # Both over one denominator: the remainders are whole numbers.
    start = dividend.numerator * divisor.denominator
    divisor = divisor.numerator * dividend.denominator
    bits, seen = [], set()
    remainder, period_seen, k = start, False, 0
    while limit is None or k < limit:
        k += 1
        remainder = 2 * remainder + (divisor if remainder < 0 else -divisor)
        bits.append("1" if remainder >= 0 else "0")
        if remainder == 0:
            break
        period_seen = period_seen or remainder == start or remainder in seen
        seen.add(remainder)
        if period_seen and k >= least:
            break
    sign = "-" if a.startswith("-") != scaled.startswith("-") else ""
    return shifted_point(sign + "0." + "".join(bits), power)


def scaling_power(dividend, divisor):
    power, scaled = 0, abs(divisor)
    while scaled <= abs(dividend):
        scaled *= 2
        power += 1
    return power


def arithmetic(operation, base, a, b, precision, by_decimal):
    """a op b on numerals of the base (by way of decimal, the decimals converted first as the page
    converts them), as the answer states the result."""
    if by_decimal:
        x, y = (Fraction(*parse_decimal(word)) for word in (a, b))
        precision = working_precision(precision, x, y)
        if operation == "divide-codes":
            power = scaling_power(x, y)
            a, scaled = operand(2, x, precision), converted(2, y * 2**power, limit_of(2, precision))
            b = shifted_point(scaled, -power)
            return stated(2, code_division(a, scaled, power, precision), value_of(a, 2) / value_of(b, 2))
        a = operand(base, x, precision)
        b = operand(base, y, precision) if operation != "divide" else converted(base, y, limit_of(base, precision))
        least = max(precision, digit_limit(base, precision))
    elif operation == "divide-codes":
        power = scaling_power(value_of(a, 2), value_of(b, 2))
        return stated(2, code_division(a, shifted_point(b, power), power, precision), value_of(a, 2) / value_of(b, 2))
    else:
        least = precision
    if operation == "divide":
        return long_division(base, a, b, precision, least)
    (p, q), (r, s) = parse_numeral(a, base), parse_numeral(b, base)
    if operation == "add":
        return exact_in_base(p * s + r * q, q * s, base)
    return exact_in_base(p * r, q * s, base)


def decimal_places(value):
    """The digits after the point of the value in decimal, None when it does not end."""
    twos = fives = 0
    rest = value.denominator
    while rest % 2 == 0:
        rest //= 2
        twos += 1
    while rest % 5 == 0:
        rest //= 5
        fives += 1
    return max(twos, fives) if rest == 1 else None


def working_precision(precision, *decimals):
    """The precision, raised to the places of the decimals given."""
    return max(precision, *(decimal_places(x) for x in decimals))


def to_decimal(base, numeral, precision):
    """Every digit when the decimal ends, else its periodic form, else cut after precision places."""
    value = value_of(numeral, base)
    places = decimal_places(value)
    if places is not None:
        return normal_numeral(decimal_text(value.numerator * 10**places // value.denominator, 10**places, places)
                              if places else str(value.numerator))
    kind, periodic = find_period(10, value)
    if kind == "periodic":
        return periodic
    digits = normal_numeral(decimal_text(value.numerator, value.denominator, precision))
    return "-" + digits if value < 0 and not digits.startswith("-") else digits


def answer(words, precision):
    by_decimal = "--direct" not in words
    words = [word for word in words if word != "--direct"]
    kind = words[0]
    if kind == "to-base":
        value = Fraction(*parse_decimal(words[2]))
        return to_base(int(words[1]), value, working_precision(precision, value))
    if kind == "to-decimal":
        return to_decimal(int(words[1]), words[2], precision)
    if kind in ("bin-to-oct", "bin-to-hex"):
        return regroup(words[1], 3 if kind == "bin-to-oct" else 4, True)
    if kind in ("oct-to-bin", "hex-to-bin"):
        return regroup(words[1], 3 if kind == "oct-to-bin" else 4, False)
    if kind == "code":
        numerator, denominator = parse_decimal(words[2])
        return machine_code(words[1], numerator, denominator,
                            working_precision(precision, Fraction(numerator, denominator)))
    if kind == "divide-codes":
        return arithmetic(kind, 2, words[1], words[2], precision, by_decimal)
    if kind in ("add", "multiply", "divide"):
        return arithmetic(kind, int(words[1]), words[2], words[3], precision, by_decimal)
    table = "cp866" if words[1] == "dos" else "cp1251"
    base = int(words[2])
    if kind == "encode":
        return " ".join(BYTE_CODES[base][code] for code in " ".join(words[3:]).encode(table))
    codes = bytes(int(code, base) for code in words[3:-1])
    # The solution is CP1251: a character it has no code for is written by its number.
    text = "".join(ch if ch.encode("cp1251", "ignore") else f"U+{ord(ch):04X}" for ch in codes.decode(table))
    return text or "(пусто)"


def main():
    precision = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    out = []
    with open(sys.argv[1], encoding="utf-8") as tasks:
        for number, line in enumerate(tasks, 1):
            words = line.rstrip("\n").split(" ", 3) if line.startswith("encode ") else line.split()
            out.append(f"=== {number}: {answer(words, precision)}")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
