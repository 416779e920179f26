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
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import fcntl
import time

DOWN = b"\x1bOB"
UP = b"\x1bOA"
ENTER = b"\r"
ESC = b"\x1b"
CONFIG = "Основной цвет = 10\r\nЦвет сообщений об ошибках = 4\r\nЦвет информационных сообщений = 13\r\nТочность подсчётов = 3\r\n"


class Program:
    def __init__(self, path):
        self.path = os.path.realpath(path)
        self.folder = tempfile.mkdtemp()
        with open(os.path.join(self.folder, "config.ini"), "wb") as config:
            config.write(CONFIG.encode("cp1251"))
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(self.folder)
            os.environ["TERM"] = "xterm-256color"
            os.execv(self.path, [self.path])
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.shown = b""

    def read_for(self, seconds):
        """Reads what comes within the time; gives the moment of its first byte (or None)."""
        first = None
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return first
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                return first
            data = os.read(self.master, 65536)
            if first is None:
                first = time.monotonic()
            self.shown += data

    def settle(self, quiet=0.08):
        """Reads until nothing has come for the quiet time."""
        while self.read_for(quiet) is not None:
            pass

    def answer_time(self, key):
        """Sends the key in one write; the milliseconds to the first byte of the answer."""
        self.settle()
        sent = time.monotonic()
        os.write(self.master, key)
        first = self.read_for(1.0)
        if first is None:
            raise RuntimeError(f"{self.path}: no answer to {key!r}")
        return (first - sent) * 1000

    def wait_for(self, text):
        end = time.monotonic() + 5
        while text.encode() not in self.shown:
            if time.monotonic() > end:
                raise RuntimeError(f"{self.path}: [{text}] not shown")
            self.read_for(0.05)

    def close(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)
        os.close(self.master)
        shutil.rmtree(self.folder)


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
    down = {program.path: [] for program in programs}
    esc = {program.path: [] for program in programs}
    for _ in range(arguments.rounds):
        for program in programs:
            down[program.path].append(program.answer_time(DOWN))
            program.answer_time(UP)
            program.answer_time(ENTER)
            esc[program.path].append(program.answer_time(ESC))
    for program in programs:
        print(program.path)
        print(f"  Down: {describe(down[program.path])}")
        print(f"  Esc:  {describe(esc[program.path])}")
        program.close()


if __name__ == "__main__":
    sys.exit(main())
