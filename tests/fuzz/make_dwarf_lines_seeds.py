#!/usr/bin/env python3
"""Writes the seeds of dwarf_lines_fuzz from the committed DWARF test objects.

Each seed is a flag byte (1: relocatable, 0: executable) and then, for each
of .debug_info, .debug_abbrev, .debug_line, .debug_str, .debug_ranges,
.debug and .line, a 16-bit big-endian length and the section's bytes as the
object holds them.  Usage: make_dwarf_lines_seeds.py OUTPUT_DIR
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OBJECTS = os.path.join(HERE, "..", "..", "vof", "tests", "dwarf", "data")
NAMES = (".debug_info", ".debug_abbrev", ".debug_line", ".debug_str",
         ".debug_ranges", ".debug", ".line")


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


def seed(found, flag):
    out = bytes([flag])
    for name in NAMES:
        body = found.get(name, b"")[:0xffff]
        out += struct.pack(">H", len(body)) + body
    return out


def main():
    target = sys.argv[1]
    for stem in ("lines", "geo"):
        found = sections(os.path.join(OBJECTS, stem + ".o"))
        for flag in (0, 1):
            with open(os.path.join(target, f"{stem}-{flag}.seed"), "wb") as f:
                f.write(seed(found, flag))
    return 0


if __name__ == "__main__":
    sys.exit(main())
