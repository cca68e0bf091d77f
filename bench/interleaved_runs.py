#!/usr/bin/env python3
"""Whole-process times of several commands, run by run in a new random order every round.

A shared machine speeds up and slows down from one moment to the next; when each command
runs in a block of its own (as hyperfine runs them), the block that meets a busy spell loses,
and even the place of a block in the line shows in its times. Taking turns run by run spreads
every spell over all commands alike. Prints one row per command: the median wall time and its
ratio to the median of the last command, the floor.

Usage: interleaved_runs.py [--rounds N] [--warmup N] [--prepare COMMAND] [--label TEXT ...]
                           COMMAND... FLOOR
Each COMMAND is one string, split as a shell splits words; its standard output is discarded.
--prepare runs, untimed, before every run of every command (to remove what the last one made).
"""
import argparse
import os
import random
import shlex
import statistics
import subprocess
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--warmup", type=int, default=5)
    parser.add_argument("--label", action="append", default=[],
                        help="the name of a command in the table, in the order of the commands")
    parser.add_argument("--prepare", help="run untimed before every run, through the shell")
    parser.add_argument("commands", nargs="+")
    options = parser.parse_args()
    commands = [shlex.split(command) for command in options.commands]
    labels = options.label + options.commands[len(options.label):]
    devnull = os.open(os.devnull, os.O_WRONLY)

    def run(argv):
        if options.prepare:
            subprocess.run(options.prepare, shell=True, check=True)
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            raise SystemExit(f"{shlex.join(argv)} failed")
        return elapsed

    for argv in commands:
        for _ in range(options.warmup):
            run(argv)
    times = [[] for _ in commands]
    order = list(range(len(commands)))
    for _ in range(options.rounds):
        random.shuffle(order)
        for index in order:
            times[index].append(run(commands[index]))
    floor = statistics.median(times[-1])
    for label, runs in zip(labels, times):
        median = statistics.median(runs)
        print(f"{label}\t{median * 1000:.2f}\t{median / floor:.2f}")


if __name__ == "__main__":
    main()
