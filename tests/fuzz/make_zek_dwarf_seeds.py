#!/usr/bin/env python3
"""Writes the seeds of zek_dwarf_fuzz from committed DWARF objects.

Each seed is, for each of .debug_info, .debug_abbrev, .debug_line and
.debug_str, a 16-bit big-endian length and the section's bytes as the
object holds them.  Usage: make_zek_dwarf_seeds.py OUTPUT_DIR
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
OBJECTS = {
    "lines": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "lines.o"),
    "geo": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "geo.o"),
    "t5": os.path.join(ROOT, "zek", "tests", "data", "dwarf5", "t5.o"),
}
NAMES = (".debug_info", ".debug_abbrev", ".debug_line", ".debug_str")


def sections(path):
    """Name to contents of a big-endian ELF32 file's sections."""
    with open(path, "rb") as f:
        data = f.read()
    shoff, = struct.unpack_from(">I", data, 32)
    shentsize, shnum, shstrndx = struct.unpack_from(">HHH", data, 46)
    headers = [struct.unpack_from(">IIIIIIIIII", data, shoff + i * shentsize)
               for i in range(shnum)]
    names = headers[shstrndx]
    out = {}
    for h in headers:
        start = names[4] + h[0]
        name = data[start:data.index(b"\0", start)].decode()
        out[name] = data[h[4]:h[4] + h[5]] if h[1] != 8 else b""
    return out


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
