#!/usr/bin/env python3
"""How soon the program answers a key in a terminal of its own (a pty of 80 x 25).

    bench/key_latency.py [--rounds N] RADIX [RADIX ...]

Each program is started in its own pseudo-terminal (TERM=xterm-256color) in a
folder of its own with the default config.ini. In every round, each program in
turn: Down at the main menu (its sequence, ESC O B, in one write) and the time
to the first byte of the redrawn mark; then Up and Enter into the first sub-menu;
then a lone Esc, and the time to the first byte of the main menu drawn again.
Prints the median, the mean and the range of both for each program.
"""
import argparse
import statistics

from pty_program import DOWN, ENTER, ESC, UP, Program


def describe(times):
    return (f"median {statistics.median(times):6.2f} ms, mean {statistics.mean(times):6.2f} ms, "
            f"range {min(times):.2f} - {max(times):.2f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()
    programs = [Program(path) for path in arguments.programs]
    for program in programs:
        program.wait_for("Выход")
    down = {program: [] for program in programs}
    esc = {program: [] for program in programs}
    for _ in range(arguments.rounds):
        for program in programs:
            down[program].append(program.answer_time(DOWN))
            program.answer_time(UP)
            program.answer_time(ENTER)
            esc[program].append(program.answer_time(ESC))
    for program in programs:
        print(program.path)
        print(f"  Down: {describe(down[program])}")
        print(f"  Esc:  {describe(esc[program])}")
        program.close()


if __name__ == "__main__":
    main()
