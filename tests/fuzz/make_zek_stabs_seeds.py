#!/usr/bin/env python3
"""Writes the seeds of zek_stabs_fuzz from linked programs with stabs.

Each seed is, for .stab and .stabstr, a 16-bit big-endian length and the
section's bytes as the program holds them.  The programs are the stabs
fixture and its damaged copies (zek/tests/data/stabs/make_fixtures.sh).
Usage: make_zek_stabs_seeds.py OUTPUT_DIR PROGRAM...
"""
import os
import struct
import sys

from make_dwarf_lines_seeds import sections

NAMES = (".stab", ".stabstr")


def main():
    target = sys.argv[1]
    os.makedirs(target, exist_ok=True)
    for path in sys.argv[2:]:
        found = sections(path)
        out = b""
        for name in NAMES:
            body = found.get(name, b"")[:0xffff]
            out += struct.pack(">H", len(body)) + body
        with open(os.path.join(target, os.path.basename(path) + ".seed"), "wb") as f:
            f.write(out)


if __name__ == "__main__":
    main()
