"""The program in a terminal of its own: a pseudo-terminal of 80 x 25, in a
folder of its own with its config.ini. Used by the bench scripts beside it."""
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import tempfile
import termios
import time

DOWN = b"\x1bOB"  # the arrows as xterm sends them in keypad mode
UP = b"\x1bOA"
ENTER = b"\r"
ESC = b"\x1b"


def config_text(main_color=10, error_color=4, info_color=13, precision=3):
    lines = [f"Основной цвет = {main_color}", f"Цвет сообщений об ошибках = {error_color}",
             f"Цвет информационных сообщений = {info_color}", f"Точность подсчётов = {precision}"]
    return "".join(line + "\r\n" for line in lines).encode("cp1251")


class Program:
    def __init__(self, path, term="xterm-256color", main_color=10):
        self.path = os.path.realpath(path)
        self.folder = tempfile.mkdtemp()
        with open(os.path.join(self.folder, "config.ini"), "wb") as config:
            config.write(config_text(main_color=main_color))
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(self.folder)
            os.environ["TERM"] = term
            os.execv(self.path, [self.path])
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.shown = b""

    def read_for(self, seconds):
        """Waits up to the time for what the program writes and reads it; gives
        the moment it came, or None."""
        if not select.select([self.master], [], [], seconds)[0]:
            return None
        self.shown += os.read(self.master, 65536)
        return time.monotonic()

    def settle(self, quiet=0.08):
        """Reads until nothing has come for the quiet time."""
        while self.read_for(quiet) is not None:
            pass

    def send(self, key):
        """Sends the key in one write once the screen is still; gives the moment it was sent."""
        self.settle()
        sent = time.monotonic()
        os.write(self.master, key)
        return sent

    def answer_time(self, key):
        """The milliseconds from the key, sent in one write, to the first byte of the answer."""
        sent = self.send(key)
        first = self.read_for(1.0)
        if first is None:
            raise RuntimeError(f"{self.path}: no answer to {key!r}")
        return (first - sent) * 1000

    def bytes_written(self, key):
        """What the program writes for the key, until it is still again."""
        self.send(key)
        start = len(self.shown)
        self.settle()
        return self.shown[start:]

    def wait_for(self, text, since=0):
        """Waits until the text is shown (in what came after the first since bytes)."""
        end = time.monotonic() + 5
        while text.encode() not in self.shown[since:]:
            if time.monotonic() > end:
                raise RuntimeError(f"{self.path}: [{text}] not shown")
            self.read_for(0.05)

    def close(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)
        os.close(self.master)
        shutil.rmtree(self.folder)
