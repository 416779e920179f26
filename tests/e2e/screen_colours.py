#!/usr/bin/env python3
"""The colours of a terminal screen as `tmux capture-pane -p -e` gives it (on
standard input), one line a row: the colours of its letters as foreground/
background, each once in the order they first appear, then the row's text
after a "|":

    10/0,13/0|-> Перевод чисел

Colours are DOS numbers (0 black, 1 blue, 2 green, ... 7 white, 8 to 15 their
bright forms, which a terminal of eight colours shows as the dark ones in
bold); "default" is a cell in the terminal's own colour, which the program
never leaves.
"""
import re
import sys

# ANSI colour number to DOS colour number.
DOS_OF_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def apply(codes, colours):
    """The foreground, background and boldness after one SGR sequence."""
    fg, bg, bold = colours
    numbers = [int(code) for code in codes.split(";") if code] or [0]
    i = 0
    while i < len(numbers):
        n = numbers[i]
        if n == 0:
            fg, bg, bold = "default", "default", False
        elif n == 1:
            bold = True
        elif n == 22:
            bold = False
        elif 30 <= n <= 37:
            fg = DOS_OF_ANSI[n - 30]
        elif 90 <= n <= 97:
            fg = DOS_OF_ANSI[n - 90] + 8
        elif 40 <= n <= 47:
            bg = DOS_OF_ANSI[n - 40]
        elif 100 <= n <= 107:
            bg = DOS_OF_ANSI[n - 100] + 8
        elif n == 39:
            fg = "default"
        elif n == 49:
            bg = "default"
        elif n in (38, 48) and i + 2 < len(numbers) and numbers[i + 1] == 5:
            index = numbers[i + 2]
            colour = DOS_OF_ANSI[index % 8] + (8 if 8 <= index < 16 else 0) if index < 16 else f"x{index}"
            if n == 38:
                fg = colour
            else:
                bg = colour
            i += 2
        i += 1
    return fg, bg, bold


def row_colours(line, colours):
    """The row's description, and the colours in force at its end."""
    seen, text = [], ""
    for index, part in enumerate(SGR.split(line)):
        if index % 2 == 1:  # the codes of an SGR sequence
            colours = apply(part, colours)
            continue
        text += part
        for ch in part:
            fg, bg, bold = colours
            if bold and isinstance(fg, int) and fg < 8:
                fg += 8  # a terminal of eight colours shows the bright ones bold
            shown = f"{fg}/{bg}"
            if ch != " " and shown not in seen:
                seen.append(shown)
    return f"{','.join(seen) or '-'}|{text.rstrip()}", colours


def main():
    colours = ("default", "default", False)
    for line in sys.stdin.read().split("\n")[:25]:
        described, colours = row_colours(line, colours)
        print(described)


if __name__ == "__main__":
    main()
