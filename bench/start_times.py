#!/usr/bin/env python3
"""Start to exit through the pipe, beside `bc -q` and `/bin/true`, interleaved
(bench/startup_time.sh runs it).

    bench/start_times.py [--rounds N] RADIX [RADIX ...]

Each round starts every command once, in turn: each RADIX with Esc piped in
(it reads config.ini, draws the main menu as text, reads the Esc and ends),
`bc -q` with nothing on its input (it starts and ends at once) and `/bin/true`.
Standard output goes to /dev/null; the time is from the spawn to the end of the
wait for the process. Prints the median and mean of each, and each median
over bc's (over /bin/true's where bc is not installed).
"""
import argparse
import os
import shutil
import statistics
import tempfile
import time

from pty_program import config_text


def run_once(argv, stdin_bytes):
    """Milliseconds from the spawn of argv to its end; stdin_bytes (or /dev/null) on its input."""
    if stdin_bytes is None:
        read_end = os.open(os.devnull, os.O_RDONLY)
    else:
        read_end, write_end = os.pipe()
        os.write(write_end, stdin_bytes)
        os.close(write_end)
    null = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, read_end, 0), (os.POSIX_SPAWN_DUP2, null, 1)]
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    os.close(read_end)
    os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{argv[0]} ended with {status}")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=500)
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()
    commands = [(f"printf '\\033' | {path}", [os.path.realpath(path)], b"\x1b") for path in arguments.programs]
    folder = tempfile.mkdtemp()
    os.chdir(folder)
    with open("config.ini", "wb") as config:
        config.write(config_text())
    if shutil.which("bc"):
        commands.append(("bc -q < /dev/null", [shutil.which("bc"), "-q"], None))
    commands.append(("/bin/true", ["/bin/true"], None))
    times = {name: [] for name, _, _ in commands}
    for _ in range(10):  # warm-up: the files in the page cache
        for name, argv, stdin_bytes in commands:
            run_once(argv, stdin_bytes)
    for _ in range(arguments.rounds):
        for name, argv, stdin_bytes in commands:
            times[name].append(run_once(argv, stdin_bytes))
    shutil.rmtree(folder)
    peer = "bc -q < /dev/null" if "bc -q < /dev/null" in times else "/bin/true"
    peer_median = statistics.median(times[peer])
    print(f"{arguments.rounds} rounds, interleaved")
    for name, _, _ in commands:
        median = statistics.median(times[name])
        print(f"{name:50} median {median:6.3f} ms, mean {statistics.mean(times[name]):6.3f} ms, "
              f"{median / peer_median:.2f} x {peer.split()[0]}")


if __name__ == "__main__":
    main()
