#!/usr/bin/env python3
"""Times the dumper on the benchmark object: vexil -s, -d and -d -z.

Usage: run_bench.py BUILD-DIR [RUNS [VEXIL]]
Makes the objects in BUILD-DIR/bench-bin with make_bench_object when they
are missing, runs each case RUNS times
(default 7) with its output thrown away and prints the fastest and the
median wall-clock time.  VEXIL names another dumper binary to time on the
same objects (an older build, for before-and-after figures).  Use a
Release build.
"""
import os
import statistics
import subprocess
import sys
import time

# (object, options): bench.o is 2 MB of code and 256 KB of zeros; zeros.o
# has 64 KB of code and 1 MB of zeros, to show how -d -z grows.
CASES = [("bench.o", ["-s"]), ("bench.o", ["-d"]), ("bench.o", ["-d", "-z"]),
         ("bench.o", ["-d", "-r"]), ("bench.o", ["-t"]), ("bench.o", ["-r"]),
         ("zeros.o", ["-d", "-z"])]
OBJECTS = {"bench.o": [], "zeros.o": ["64", "1024"]}


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/tools-rel"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    bench = os.path.join(build, "bench-bin")
    for name, args in OBJECTS.items():
        obj = os.path.join(bench, name)
        if not os.path.exists(obj):
            subprocess.run([os.path.join(bench, "make_bench_object"), obj] + args, check=True)
        print(f"{name}: {os.path.getsize(obj)} bytes")
    vexil = sys.argv[3] if len(sys.argv) > 3 else os.path.join(build, "bin", "vexil")
    print(f"{runs} runs each")
    for name, case in CASES:
        times = []
        for _ in range(runs):
            start = time.perf_counter()
            subprocess.run([vexil] + case + [os.path.join(bench, name)],
                           stdout=subprocess.DEVNULL, check=True)
            times.append(time.perf_counter() - start)
        print(f"vexil {' '.join(case):6s} {name:8s} fastest {min(times):.3f} s  "
              f"median {statistics.median(times):.3f} s")


if __name__ == "__main__":
    main()
