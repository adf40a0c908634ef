#!/usr/bin/env python3
"""Writes the seeds of zek_dwarf_fuzz from committed DWARF objects.

Each seed is, for each of .debug_info, .debug_abbrev, .debug_line and
.debug_str, a 16-bit big-endian length and the section's bytes as the
object holds them.  Usage: make_zek_dwarf_seeds.py OUTPUT_DIR

The corpus also keeps two inputs that once crashed the reader (unit DIEs
linking into each other's units, a unit without a unit DIE); they are not
made here.
"""
import os
import struct
import sys

from make_dwarf_lines_seeds import sections

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
OBJECTS = {
    "lines": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "lines.o"),
    "geo": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "geo.o"),
    "t5": os.path.join(ROOT, "zek", "tests", "data", "dwarf5", "t5.o"),
}
NAMES = (".debug_info", ".debug_abbrev", ".debug_line", ".debug_str")


def main():
    target = sys.argv[1]
    os.makedirs(target, exist_ok=True)
    for stem, path in OBJECTS.items():
        found = sections(path)
        out = b""
        for name in NAMES:
            body = found.get(name, b"")[:0xffff]
            out += struct.pack(">H", len(body)) + body
        with open(os.path.join(target, stem + ".seed"), "wb") as f:
            f.write(out)


if __name__ == "__main__":
    main()
