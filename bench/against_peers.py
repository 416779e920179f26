#!/usr/bin/env python3
"""The program against its two Python peers on the long-number worksheet.

First the checks, and nothing is timed unless both hold: bench/bare_answers.py
answers every task of bench/long_tasks.py's worksheet as the program does
(bench/answers_agree.py), and bench/worked_steps.py writes the pages of the
worksheet's to-base and add --direct tasks byte for byte as the program does.
Then, interleaved round by round (the order turning each round), each run
into /dev/null on one core (taskset -c 0 when there is taskset):
`radix solve --tasks` of the whole worksheet against bare_answers.py, and of
the to-base and add --direct tasks against worked_steps.py; and the start of
Python alone. Gives the medians and the ratios.

    bench/against_peers.py RADIX [--rounds N] [--precision P]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BENCH = os.path.dirname(os.path.realpath(__file__))


def python(script, *args):
    return [sys.executable, os.path.join(BENCH, script), *args]


def write(command, path):
    with open(path, "wb") as out:
        subprocess.run(command, stdout=out, check=True)


def seconds(command):
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        subprocess.run(command, stdout=null, check=True)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("radix")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--precision", default="8")
    args = parser.parse_args()
    radix = os.path.realpath(args.radix)
    pin = ["taskset", "-c", "0"] if shutil.which("taskset") else []
    with tempfile.TemporaryDirectory() as work:
        tasks = os.path.join(work, "tasks.txt")
        steps_tasks = os.path.join(work, "steps_tasks.txt")
        write(python("long_tasks.py"), tasks)
        with open(tasks, encoding="utf-8") as sheet, open(steps_tasks, "w", encoding="utf-8") as steps:
            steps.writelines(line for line in sheet if line.startswith(("to-base ", "add --direct ")))

        solve = [radix, "solve", "--precision", args.precision, "--tasks"]
        write(solve + [tasks], os.path.join(work, "solutions.txt"))
        write(python("bare_answers.py", tasks, args.precision), os.path.join(work, "bare.txt"))
        agree = subprocess.run(python("answers_agree.py", tasks, os.path.join(work, "solutions.txt"),
                                      os.path.join(work, "bare.txt")))
        if agree.returncode != 0:
            sys.exit("the bare answers differ from the program's: nothing timed")
        write(solve + [steps_tasks], os.path.join(work, "pages.txt"))
        write(python("worked_steps.py", steps_tasks, args.precision), os.path.join(work, "steps.txt"))
        same = subprocess.run(["cmp", os.path.join(work, "pages.txt"), os.path.join(work, "steps.txt")])
        if same.returncode != 0:
            sys.exit("the worked steps differ from the program's pages: nothing timed")
        with open(steps_tasks, encoding="utf-8") as steps:
            count = sum(1 for _ in steps)
        print(f"{count} to-base and add --direct pages the same, {os.path.getsize(os.path.join(work, 'pages.txt')):,}"
              " bytes")

        commands = {
            "radix, the worksheet": pin + solve + [tasks],
            "bare_answers.py": pin + python("bare_answers.py", tasks, args.precision),
            "radix, to-base and add --direct": pin + solve + [steps_tasks],
            "worked_steps.py": pin + python("worked_steps.py", steps_tasks, args.precision),
            "python3, its start and imports": pin + [sys.executable, "-c", "import fractions, functools, math"],
        }
        names = list(commands)
        times = {name: [] for name in names}
        for name in names:  # a warm-up
            seconds(commands[name])
        for round_number in range(args.rounds):
            turn = round_number % len(names)
            for name in names[turn:] + names[:turn]:
                times[name].append(seconds(commands[name]))
    median = {name: statistics.median(times[name]) for name in names}
    for name in names:
        print(f"{name:34} median {median[name] * 1000:8.1f} ms  "
              f"({min(times[name]) * 1000:.1f} - {max(times[name]) * 1000:.1f})")
    print(f"the worksheet: radix / bare_answers.py = {median[names[0]] / median[names[1]]:.2f}")
    print(f"the worked steps: radix / worked_steps.py = {median[names[2]] / median[names[3]]:.2f}, "
          f"{median[names[2]] / (median[names[3]] - median[names[4]]):.2f} without Python's start")


if __name__ == "__main__":
    main()
