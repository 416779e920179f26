#!/usr/bin/env python3
"""The bytes the program writes when the menu mark moves by one item, down and
then back up, in every menu and every main colour the settings offer
(bench/menu_move_bytes.sh runs it).

    bench/menu_moves.py [--term TERM] RADIX

For each main colour 1 to 15 the program is started in a terminal of its own
(a pty of 80 x 25, TERM=xterm-256color unless given) with that colour in its
config.ini; in each menu (the main menu, its three sub-menus, the settings
and the list of colours) Down and then Up are sent once the menu is drawn, and
everything written for each until the program is still again is counted. Prints
a row of counts (down/up) for each colour, the largest count, and the bytes of
the main menu's moves as `cat -v` shows them.
"""
import argparse

from pty_program import DOWN, ENTER, ESC, UP, Program

# The keys from the main menu to each menu, a text of the menu, and the keys
# from it back to the main menu (the mark stands on the first item again after
# its move down and up).
MENUS = [
    ("main", b"", "Выход", b""),
    ("numbers", ENTER, "восьмеричную", ESC),
    ("arithmetic", DOWN + ENTER, "Сложение", ESC),
    ("codes", DOWN + DOWN + ENTER, "Windows'овской", ESC),
    ("settings", DOWN * 4 + ENTER, "Точность подсчётов", ESC),
    ("colours", DOWN * 4 + ENTER + ENTER, "Текущий цвет", ESC + ESC),
]


def shown_as_cat_v(data):
    text = ""
    for byte in data:
        if byte >= 128:
            text += "M-"
            byte -= 128
        text += "^" + chr(byte ^ 64) if byte < 32 or byte == 127 else chr(byte)
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("program")
    arguments = parser.parse_args()
    print(f"TERM={arguments.term}: bytes written for one Down / one Up")
    print("colour " + " ".join(f"{name:>10}" for name, _, _, _ in MENUS))
    largest = 0
    main_moves = []
    for colour in range(1, 16):
        program = Program(arguments.program, term=arguments.term, main_color=colour)
        program.wait_for("Выход")
        counts = []
        for name, keys_there, text, keys_back in MENUS:
            start = len(program.shown)
            for key in split_keys(keys_there):
                program.send(key)
            program.wait_for(text, start if keys_there else 0)
            down = program.bytes_written(DOWN)
            up = program.bytes_written(UP)
            if name == "main" and colour == 10:
                main_moves = [down, up]
            counts.append((len(down), len(up)))
            for key in split_keys(keys_back):
                program.send(key)
        program.close()
        largest = max(largest, *(max(pair) for pair in counts))
        print(f"{colour:>6} " + " ".join(f"{f'{down}/{up}':>10}" for down, up in counts))
    print(f"largest: {largest} bytes")
    for direction, move in zip(("down", "up"), main_moves):
        print(f"the main menu's move {direction} in colour 10: {shown_as_cat_v(move)}")


def split_keys(keys):
    """The keys one by one: an arrow is its three bytes, any other key one."""
    result = []
    i = 0
    while i < len(keys):
        length = 3 if keys[i:i + 2] == b"\x1bO" else 1
        result.append(keys[i:i + length])
        i += length
    return result


if __name__ == "__main__":
    main()
