#!/usr/bin/env python3
"""Times the string finder over a generated file of 256 MiB.

Usage: strings_bench.py [STRINGS [RUNS]]
The file mixes printable words, short runs, NUL bytes and bytes above 127,
so that about one string in every 25 bytes is printed.  Each case runs RUNS
times (default 3) with its output thrown away; the fastest wall-clock time
and the throughput are printed.  Use a Release build (build/strings-rel
made with -DCMAKE_BUILD_TYPE=Release).
"""
import os
import random
import subprocess
import sys
import tempfile
import time

CASES = [["-n", "100"], [], ["-t", "x"], ["-e", "S"], ["-e", "l"], ["-e", "B"]]
SIZE_MIB = 256


def make_input(path, size_mib=SIZE_MIB):
    """SIZE_MIB MiB of short runs of text among binary bytes."""
    rng = random.Random(1)
    words = [b"hello", b"world", b"strings", b"a", b"ab", b"\0", b"\x01\x02",
             b"printable text run", b"\xff\xfe"]
    chunk = bytearray()
    while len(chunk) < 1 << 20:
        chunk += rng.choice(words)
    with open(path, "wb") as f:
        for _ in range(size_mib):
            f.write(chunk[:1 << 20])


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/strings-rel/bin/strings"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "input.bin")
        make_input(path)
        for options in CASES:
            best = None
            for _ in range(runs):
                start = time.perf_counter()
                subprocess.run([program] + options + [path], stdout=subprocess.DEVNULL, check=True)
                elapsed = time.perf_counter() - start
                best = elapsed if best is None else min(best, elapsed)
            print(f"{' '.join(options) or '(defaults)':<10} {best:6.2f} s  {SIZE_MIB / best:7.1f} MiB/s")


if __name__ == "__main__":
    main()
