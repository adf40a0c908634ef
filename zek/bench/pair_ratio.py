#!/usr/bin/env python3
"""Two commands timed in turn, whole process, and their ratio pair by pair.

Usage: pair_ratio.py [-n PAIRS] [--warmup N] [--out FILE] -- COMMAND... --vs COMMAND...

A runs, then B, PAIRS times (after N unrecorded pairs, default 1).  Each run's
wall time is a monotonic clock around the child, its processor time (user and
system) and peak resident size come from wait4, so they cover what the child
waited for too.  Printed: the load average before and after, per command the
median (min, max) of wall, processor time and peak memory, and the median of
the per-pair ratios A / B, which stays meaningful when the machine's speed
drifts during the run.  A child's peak cannot read below this script's own
(the kernel carries it over the exec): it is printed first, and a lower
figure takes /usr/bin/time -f %M.  A command needing a redirection is written as
sh -c '...'.  Output of both goes to /dev/null, or appended to FILE.
"""
import os
import resource
import statistics
import subprocess
import sys
import time


def run(argv, out):
    start = time.monotonic()
    proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=out)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit("pair_ratio: %s exited with %d" % (" ".join(argv), proc.returncode))
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def spread(values, unit, scale=1.0):
    v = [x * scale for x in values]
    return "%.4g %s (%.4g to %.4g)" % (statistics.median(v), unit, min(v), max(v))


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    args = sys.argv[1:]
    pairs, warmup, out_path = 15, 1, None
    while args and args[0] != "--":
        opt = args.pop(0)
        if opt == "-n":
            pairs = int(args.pop(0))
        elif opt == "--warmup":
            warmup = int(args.pop(0))
        elif opt == "--out":
            out_path = args.pop(0)
        else:
            sys.exit(__doc__)
    if not args or "--vs" not in args:
        sys.exit(__doc__)
    args = args[1:]
    cut = args.index("--vs")
    a, b = args[:cut], args[cut + 1:]
    if not a or not b or pairs < 1:
        sys.exit(__doc__)
    out = open(out_path, "a") if out_path else subprocess.DEVNULL
    floor = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0
    print("load average before: %s; peak memory reads no lower than %.1f MB" % (load(), floor),
          flush=True)
    runs = {"A": [], "B": []}
    for i in range(warmup + pairs):
        ra, rb = run(a, out), run(b, out)
        if i >= warmup:
            runs["A"].append(ra)
            runs["B"].append(rb)
    print("load average after: %s" % load())
    for name, argv in (("A", a), ("B", b)):
        r = runs[name]
        text = " ".join(argv)
        print("%s: %s" % (name, text if len(text) <= 160 else text[:150] + " ..."))
        print("   wall %s, cpu %s, peak %s" % (spread([x[0] for x in r], "ms", 1000),
                                                spread([x[1] for x in r], "ms", 1000),
                                                spread([x[2] for x in r], "MB")))
    for i, what in ((0, "wall"), (1, "cpu")):
        ratios = [x[i] / y[i] for x, y in zip(runs["A"], runs["B"]) if y[i] > 0]
        if ratios:
            print("A / B %s, median of %d pairs: %.3f (%.3f to %.3f)"
                  % (what, len(ratios), statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
