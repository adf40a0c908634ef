#!/usr/bin/env python3
"""Times the copier on a ~20 MB object with all its sections, symbols and
relocations, and prints MB per second (input bytes over wall-clock time).

Usage: trasp_bench.py BUILD-DIR [RUNS [TRASP]]
Makes BUILD-DIR/bench-bin/copy.o with make_bench_object (20 MB of code, a
function symbol and a relocation every 256 bytes, 256 KB of zeros, 64 KB of
data) when it is missing; TRASP names another copier binary to time on the
same object.  Use a Release build.
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/tools-rel"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    bench = os.path.join(build, "bench-bin")
    obj = os.path.join(bench, "copy.o")
    out = os.path.join(bench, "copy-out.o")
    if not os.path.exists(obj):
        subprocess.run([os.path.join(bench, "make_bench_object"), obj, "20480"], check=True)
    size = os.path.getsize(obj)
    trasp = sys.argv[3] if len(sys.argv) > 3 else os.path.join(build, "bin", "trasp")
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([trasp, obj, out], check=True)
        times.append(time.perf_counter() - start)
    os.remove(out)
    mb = size / 1e6
    print(f"copy.o: {size} bytes, {runs} runs")
    print(f"trasp copy.o: fastest {min(times):.3f} s ({mb / min(times):.0f} MB/s), "
          f"median {statistics.median(times):.3f} s ({mb / statistics.median(times):.0f} MB/s)")


if __name__ == "__main__":
    main()
