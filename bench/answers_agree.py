#!/usr/bin/env python3
"""Checks that bench/bare_answers.py gives the answers the program gives.

Reads the program's solutions of a worksheet (`radix solve --tasks` to
standard output) and the bare answers of the same tasks, takes the result out
of each solution's answer line ("Ответ: ... = RESULT в ..."), and tells every
task where the two differ, by kind; the exit code is 1 when any does.

    bench/answers_agree.py TASKS SOLUTIONS ANSWERS
"""

import collections
import re
import sys

HEADER = re.compile(r"^=== задача (\d+): (.*) ===$")


def kind_of(task):
    words = task.split()
    return words[0] + (" --direct" if "--direct" in words else "")


def result_of(kind, answer):
    """The result of an answer line, without the dots of a cut numeral."""
    if kind in ("encode", "decode"):
        return answer
    if kind == "code":
        return answer.split(": ", 1)[1].split(" ")[0].removesuffix("...")
    return answer.split(" = ", 1)[1].split(" ")[0].removesuffix("...")


def program_answers(path):
    answers = {}
    number = None
    with open(path, encoding="utf-8") as solutions:
        for line in solutions:
            line = line.rstrip("\n")
            header = HEADER.match(line)
            if header:
                number = int(header.group(1))
            elif line.startswith("Ответ: ") and number is not None:
                answers[number] = line[len("Ответ: "):]
    return answers


def main():
    tasks_path, solutions_path, bare_path = sys.argv[1:4]
    with open(tasks_path, encoding="utf-8") as tasks:
        tasks = [line.rstrip("\n") for line in tasks]
    with open(bare_path, encoding="utf-8") as bare:
        bare = {int(n): a for n, a in (line.rstrip("\n")[4:].split(": ", 1) for line in bare)}
    answers = program_answers(solutions_path)
    differ = collections.Counter()
    total = collections.Counter()
    for number, task in enumerate(tasks, 1):
        kind = kind_of(task)
        total[kind] += 1
        if result_of(kind, answers[number]) != bare[number]:
            if differ[kind] == 0:
                print(f"task {number} ({task[:60]}): the program {result_of(kind, answers[number])[:80]}, "
                      f"the bare answers {bare[number][:80]}", file=sys.stderr)
            differ[kind] += 1
    for kind in total:
        if differ[kind]:
            print(f"{kind}: {differ[kind]} of {total[kind]} differ", file=sys.stderr)
    agree = sum(total.values()) - sum(differ.values())
    print(f"{agree} of {sum(total.values())} answers agree")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
