#!/usr/bin/env python3
"""The bare answers of a worksheet of `radix solve --tasks`, one line a task.

The yardstick of the worked solutions: the same results (numerals in the base
cut at the precision's digit limit, exact sums and products, quotients, codes,
texts), computed with Python's whole numbers and written without any step.

    bench/bare_answers.py TASKS [PRECISION] > answers.txt

PRECISION is 8 unless told, as `radix solve --precision 8`.
"""

import sys

DIGITS = "0123456789ABCDEF"


def digit_limit(base, precision):
    """The most digits after the point in the base at the precision."""
    k = 0
    while (2 * base - 1)**(k + 1) <= 2**(k + 1) * 10**precision:
        k += 1
    return k + 1


def whole_in_base(value, base):
    text = ""
    while True:
        value, digit = divmod(value, base)
        text = DIGITS[digit] + text
        if value == 0:
            return text


def fraction_in_base(numerator, denominator, base, places):
    """The digits of numerator / denominator (below 1) in the base, cut after places."""
    text = ""
    for _ in range(places):
        if numerator == 0:
            break
        numerator *= base
        digit, numerator = divmod(numerator, denominator)
        text += DIGITS[digit]
    return text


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
    scaled = abs(numerator) * 10**precision // denominator
    digits = str(scaled).rjust(precision + 1, "0")
    return ("-" if numerator < 0 else "") + digits[:-precision] + "." + digits[-precision:]


def regroup(numeral, bits, to_groups):
    """A binary numeral in groups of bits as octal or hexadecimal digits, or the reverse."""
    sign = "-" if numeral.startswith("-") else ""
    whole, _, fraction = numeral.lstrip("-").partition(".")
    if to_groups:
        whole = whole.rjust(-(-len(whole) // bits) * bits, "0")
        fraction = fraction.ljust(-(-len(fraction) // bits) * bits, "0")
        group = lambda part: "".join(DIGITS[int(part[i:i + bits], 2)] for i in range(0, len(part), bits))
    else:
        group = lambda part: "".join(format(int(ch, 16), f"0{bits}b") for ch in part)
    whole = group(whole).lstrip("0") or "0"
    fraction = group(fraction).rstrip("0")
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


def arithmetic(operation, base, a, b, precision, direct):
    """a op b, each a numerator and denominator, as a numeral of the base: the
    sum and product of numerals of the base whole, the rest cut."""
    (p, q), (r, s) = a, b
    if operation == "add" and direct:
        return exact_in_base(p * s + r * q, q * s, base)
    if operation == "multiply" and direct:
        return exact_in_base(p * r, q * s, base)
    if operation == "add":
        return rational_in_base(p * s + r * q, q * s, base, precision)
    if operation == "multiply":
        return rational_in_base(p * r, q * s, base, precision)
    sign = -1 if (p < 0) != (r < 0) else 1
    return rational_in_base(sign * abs(p * s), abs(q * r), base, precision)


def answer(words, precision):
    direct = "--direct" in words
    words = [word for word in words if word != "--direct"]
    kind = words[0]
    if kind == "to-base":
        return rational_in_base(*parse_decimal(words[2]), int(words[1]), precision)
    if kind == "to-decimal":
        return decimal_text(*parse_numeral(words[2], int(words[1])), precision)
    if kind in ("bin-to-oct", "bin-to-hex"):
        return regroup(words[1], 3 if kind == "bin-to-oct" else 4, True)
    if kind in ("oct-to-bin", "hex-to-bin"):
        return regroup(words[1], 3 if kind == "oct-to-bin" else 4, False)
    if kind == "code":
        return machine_code(words[1], *parse_decimal(words[2]), precision)
    if kind == "divide-codes":
        base, operands = 2, words[1:3]
        kind = "divide"
    elif kind in ("add", "multiply", "divide"):
        base, operands = int(words[1]), words[2:4]
    elif kind == "encode":
        table = "cp866" if words[1] == "dos" else "cp1251"
        width = len(whole_in_base(255, int(words[2])))  # every code as wide as the widest byte
        return " ".join(whole_in_base(code, int(words[2])).rjust(width, "0") for code in " ".join(words[3:]).encode(table))
    else:
        table = "cp866" if words[1] == "dos" else "cp1251"
        codes = bytes(int(code, int(words[2])) for code in words[3:-1])
        # The solution is CP1251: a character it has no code for is written by its number.
        return "".join(ch if ch.encode("cp1251", "ignore") else f"U+{ord(ch):04X}" for ch in codes.decode(table))
    values = [parse_numeral(word, base) if direct else parse_decimal(word) for word in operands]
    return arithmetic(kind, base, values[0], values[1], precision, direct)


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
