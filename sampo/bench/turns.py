#!/usr/bin/env python3
"""Times two builds of the analyser and `cat` in turns on profiles of gen_bench.py.

Usage: turns.py ROUNDS BEFORE AFTER DIR...   each DIR a `gen_bench.py profile`
       output; per round and DIR, `BEFORE -b DIR/big DIR/gmon.out`, the same
       with AFTER, and `cat DIR/big DIR/gmon.out`, output to /dev/null.
Prints per DIR the medians of wall and CPU time and peak memory (through
wait4, the figures /usr/bin/time gives), the medians of the rounds' ratios,
and the growth from one DIR to the next.  See BENCH.md."""
import os
import statistics
import sys
import time


def run(argv):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.execv(argv[0], argv)
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit(f"{argv[0]}: exit status {status}")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    rounds, before, after, dirs = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    med = statistics.median
    walls = {"before": [], "after": []}
    for d in dirs:
        args = [os.path.join(d, "big"), os.path.join(d, "gmon.out")]
        got = {"before": [], "after": [], "cat": []}
        for _ in range(rounds):
            got["before"].append(run([before, "-b"] + args))
            got["after"].append(run([after, "-b"] + args))
            got["cat"].append(run(["/bin/cat"] + args))
        b, a, c = got["before"], got["after"], got["cat"]
        for who in ("before", "after"):
            walls[who].append((med(x[0] for x in got[who]), med(x[1] for x in got[who])))
        print(f"{d}: before {med(x[0] for x in b) * 1e3:.0f} / {med(x[1] for x in b) * 1e3:.0f} ms "
              f"{med(x[2] for x in b):.1f} MB, after {med(x[0] for x in a) * 1e3:.0f} / "
              f"{med(x[1] for x in a) * 1e3:.0f} ms {med(x[2] for x in a):.1f} MB (wall / CPU), "
              f"cat {med(x[0] for x in c) * 1e3:.1f} ms; after / before "
              f"{med(x[0] / y[0] for x, y in zip(a, b)):.2f} wall "
              f"{med(x[1] / y[1] for x, y in zip(a, b)):.2f} CPU; after / cat "
              f"{med(x[0] / y[0] for x, y in zip(a, c)):.0f}, before / cat "
              f"{med(x[0] / y[0] for x, y in zip(b, c)):.0f}", flush=True)
    for who, w in walls.items():
        steps = " ".join(f"{w[i + 1][0] / w[i][0]:.2f} / {w[i + 1][1] / w[i][1]:.2f}"
                         for i in range(len(w) - 1))
        print(f"{who}: growth from one profile to the next, wall / CPU: {steps}")
    print("load average", " ".join(f"{x:.1f}" for x in os.getloadavg()))


if __name__ == "__main__":
    main()
