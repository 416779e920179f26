#!/usr/bin/env python3
"""A worksheet of long numbers for `radix solve --tasks`, one task a line.

The seventeen kinds of the command line in turn, the base going round 2 to 16,
the operands drawn with a fixed seed: numerals of LOW to HIGH characters (sign
and point included; 64 to 255 unless told), their divisors half as long
(in codes the dividend is the shorter one, below 1);
decimals near 2^63 with 8 digits after the point; texts of LOW to HIGH
characters and as many codes.

    bench/long_tasks.py [COUNT] [--length LOW-HIGH] [--kind KIND] > tasks.txt

COUNT is 10,000 unless told; --length 64-64 or 255-255 fixes the length;
--kind writes only the tasks of one kind (to-base, add-direct, ...).
"""

import argparse
import random

KINDS = [
    "to-base", "to-decimal", "bin-to-oct", "bin-to-hex", "oct-to-bin", "hex-to-bin", "code", "add", "add-direct",
    "multiply", "multiply-direct", "divide", "divide-direct", "divide-codes", "divide-codes-direct", "encode",
    "decode"
]
DIGITS = "0123456789ABCDEF"
LETTERS = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё"
TEXT_CHARACTERS = LETTERS + "abcdefghijklmnopqrstuvwxyz0123456789 .,:;!?+-=()#"


class Worksheet:

    def __init__(self, low, high):
        self.random = random.Random(1)
        self.low = low
        self.high = high

    def length(self):
        return self.random.randint(self.low, self.high)

    def sign(self):
        return "-" if self.random.random() < 0.3 else ""

    def numeral(self, base, length):
        """A signed numeral of the base, length characters, its first digit not 0, a point in two of three."""
        sign = self.sign()
        with_point = self.random.random() < 2 / 3
        digits = length - len(sign) - (1 if with_point else 0)
        text = DIGITS[self.random.randrange(1, base)]
        text += "".join(DIGITS[self.random.randrange(base)] for _ in range(digits - 1))
        if with_point:
            point = self.random.randint(1, len(text))
            text = text[:point] + "." + text[point:]
        return sign + text

    def fraction(self, length):
        """A binary numeral below 1 of length characters, for a dividend in codes."""
        sign = self.sign()
        bits = "".join(self.random.choice("01") for _ in range(length - len(sign) - 3))
        return f"{sign}0.{bits}1"

    def decimal(self):
        """A decimal near 2^63: 19 digits before the point, 8 after it."""
        whole = 2**63 - self.random.randrange(10**17)
        return f"{self.sign()}{whole}.{self.random.randrange(10**8):08d}"

    def small_decimal(self):
        """A divisor of a decimal: up to three digits before the point, 8 after it."""
        return f"{self.sign()}{self.random.randint(1, 999)}.{self.random.randrange(1, 10**8):08d}"

    def text(self):
        return "".join(self.random.choice(TEXT_CHARACTERS) for _ in range(self.length()))

    def codes(self, table, base):
        count = self.length() // 4
        codes = [self.random.choice([0x41 + i for i in range(26)] + [0xC0 + i for i in range(64)]) for _ in range(count)]
        return " ".join(to_base(code, base) for code in codes) + " 0"

    def task(self, kind, i):
        base = i % 15 + 2
        table = "dos" if i % 2 else "windows"
        length = self.length()
        if kind == "to-base":
            return f"to-base {base} {self.decimal()}"
        if kind == "to-decimal":
            return f"to-decimal {base} {self.numeral(base, length)}"
        if kind in ("bin-to-oct", "bin-to-hex"):
            return f"{kind} {self.numeral(2, length)}"
        if kind == "oct-to-bin":
            return f"{kind} {self.numeral(8, length)}"
        if kind == "hex-to-bin":
            return f"{kind} {self.numeral(16, length)}"
        if kind == "code":
            return f"code {['direct', 'inverse', 'complement'][i % 3]} {self.decimal()}"
        if kind in ("add", "multiply"):
            return f"{kind} {base} {self.decimal()} {self.decimal()}"
        if kind == "divide":
            return f"divide {base} {self.decimal()} {self.small_decimal()}"
        if kind == "divide-codes":
            return f"divide-codes {self.decimal()} {self.small_decimal()}"
        if kind in ("add-direct", "multiply-direct"):
            return f"{kind[:-7]} --direct {base} {self.numeral(base, length)} {self.numeral(base, length)}"
        if kind == "divide-direct":
            return f"divide --direct {base} {self.numeral(base, length)} {self.numeral(base, max(length // 2, 2))}"
        if kind == "divide-codes-direct":
            return f"divide-codes --direct {self.fraction(max(length // 2, 3))} {self.numeral(2, length)}"
        if kind == "encode":
            return f"encode {table} {base} {self.text()}"
        return f"decode {table} {base} {self.codes(table, base)}"


def to_base(value, base):
    text = ""
    while True:
        text = DIGITS[value % base] + text
        value //= base
        if value == 0:
            return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("count", nargs="?", type=int, default=10000)
    parser.add_argument("--length", default="64-255", help="LOW-HIGH characters of a numeral or text")
    parser.add_argument("--kind", choices=KINDS, help="only the tasks of this kind")
    args = parser.parse_args()
    low, high = (int(n) for n in args.length.split("-"))
    sheet = Worksheet(low, high)
    for i in range(args.count):
        kind = args.kind or KINDS[i % len(KINDS)]
        print(sheet.task(kind, i))


if __name__ == "__main__":
    main()
