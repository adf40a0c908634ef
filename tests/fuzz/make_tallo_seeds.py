#!/usr/bin/env python3
"""Writes the seeds of tallo_fuzz into corpus/tallo: a mode byte, the notes
file's length (16 bits, big-endian), the notes file, then the counts file,
from the coverage fixtures of tests/profile/writers.py."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "profile"))
import writers  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "corpus", "tallo")


def seed(name, mode, notes, counts):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([mode]) + len(notes).to_bytes(2, "big") + notes + counts)


def main():
    os.makedirs(OUT, exist_ok=True)
    fns = [dict(f, source="fuzz.c") for f in writers.COV_FUNCTIONS]
    seed("plain", 0, writers.notes(fns), writers.counts(writers.COV_COUNTS))
    seed("branches", 2 | 8 | 16, writers.notes(fns), writers.counts(writers.COV_COUNTS))
    seed("blocks", 1 | 2 | 4, writers.notes(fns, big=False),
         writers.counts(writers.COV_COUNTS, big=False))
    seed("intermediate", 32 | 2, writers.notes(fns), writers.counts(writers.COV_COUNTS))
    loop = [{"ident": 1, "name": "spin", "source": "fuzz.c", "line": 1, "blocks": 4,
             "arcs": {0: [(2, 0)], 2: [(3, 0), (1, writers.ON_TREE)], 3: [(2, writers.ON_TREE)]},
             "lines": {2: [1], 3: [1]}}]
    seed("line_loop", 1 | 2, writers.notes(loop), writers.counts([(1, [1, 9])]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
