#!/usr/bin/env python3
"""Writes the seeds of gmon_fuzz into corpus/gmon: a mode byte, then one
profile file of each layout for the fuzz target's executable (main at
0x40000000, f +0x80, g +0x100, h +0x180, mcount +0x1c0)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "profile"))
import writers  # noqa: E402

T = 0x40000000
OUT = os.path.join(os.path.dirname(__file__), "corpus", "gmon")


def seed(name, mode, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([mode]) + data)


def main():
    os.makedirs(OUT, exist_ok=True)
    arcs = [(T + 8, T + 0x80, 2), (T + 0x88, T + 0x100, 5), (T + 0x108, T + 0x80, 1),
            (T + 0x188, T + 0x180, 3), (T + 0x10, T + 0x1c0, 4)]
    t = writers.Tagged().hist(T, T + 512, 100, {0: 3, 20: 7, 33: 2, 50: 1}, nbins=64)
    for a in arcs:
        t.arc(*a)
    t.blocks([(T + 4, 2), (T + 0x84, 9)])
    seed("tagged", 0, t.bytes())
    seed("tagged_lines_static_twice", 4 | 8 | 32, t.bytes())
    seed("tagged_v0", 64, writers.Tagged(version=0).blocks([(T, 1)]).arc(T + 8, T + 0x80, 1).bytes())
    seed("disjoint", 16, writers.Tagged().hist(T, T + 256, 100, [1] * 32)
         .hist(T + 256, T + 512, 100, [2] * 32).bytes())
    counts = [0] * 64
    counts[5] = 9
    seed("bsd44", 3, writers.bsd(T, T + 512, counts, arcs, rate=100))
    seed("bsd", 2, writers.bsd(T, T + 512, counts, arcs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
