#!/usr/bin/env python3
"""Runs the program in a terminal of its own (a pty of 80 x 25, TERM=xterm
unless another is given) and sends it keys in pieces, as a slow line delivers
them:

    pty_keys.py [--term TERM] [--until-end] PROGRAM TEXT PIECE...

Once the program has shown TEXT, each PIECE is written in one write, 5 ms after
the one before. Everything the program wrote is printed (as UTF-8, undecodable
bytes replaced) once it has shown nothing for half a second (with --until-end:
once it has ended, or after 10 s), then a line "code=N" with its exit code if
it has ended by then; else it is ended (SIGTERM).
"""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time


def read_for(master, seconds):
    """What the program writes until it is quiet for the time (or has ended)."""
    shown = b""
    while select.select([master], [], [], seconds)[0]:
        try:
            data = os.read(master, 65536)
        except OSError:  # the program has ended and closed the terminal
            break
        if not data:
            break
        shown += data
    return shown


def main():
    arguments = sys.argv[1:]
    term = "xterm"
    if arguments[0] == "--term":
        term, arguments = arguments[1], arguments[2:]
    until_end = arguments[0] == "--until-end"
    if until_end:
        arguments = arguments[1:]
    program, text, pieces = arguments[0], arguments[1].encode(), arguments[2:]
    pid, master = pty.fork()
    if pid == 0:
        os.environ["TERM"] = term
        os.execv(program, [program])
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    shown = b""
    end = time.monotonic() + 5
    while text not in shown and time.monotonic() < end:
        shown += read_for(master, 0.05)
    shown += read_for(master, 0.2)
    for piece in pieces:
        os.write(master, piece.encode())
        time.sleep(0.005)
    shown += read_for(master, 0.5)
    ended, status = os.waitpid(pid, os.WNOHANG)
    end = time.monotonic() + 10
    while until_end and not ended and time.monotonic() < end:
        shown += read_for(master, 0.05)
        ended, status = os.waitpid(pid, os.WNOHANG)
    sys.stdout.write(shown.decode("utf-8", "replace"))
    if ended:
        print(f"\ncode={os.waitstatus_to_exitcode(status)}")
    else:
        os.kill(pid, signal.SIGTERM)
        os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
