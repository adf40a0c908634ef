#!/usr/bin/env python3
"""Writes the archives of the nm archive cases into the current directory,
from call.o (made by an earlier setup step).

short-names.a  a symbol index of three entries whose name area holds only
               "_start": the last two entries have empty names
bad-index.a    a symbol index whose one entry points past the end of the file
mixed.a        call.o and a text member, no index
"""
import struct

with open("call.o", "rb") as f:
    CALL = f.read()


def member(name, data):
    header = b"%-16s%-12s%-6s%-6s%-8s%-10d`\n" % (name, b"0", b"0", b"0", b"644", len(data))
    assert len(header) == 60
    return header + data + (b"\n" if len(data) % 2 else b"")


def indexed(positions, names):
    """An archive whose "/" map lists POSITIONS and NAMES, then call.o."""
    body = struct.pack(">I", len(positions)) + b"".join(struct.pack(">I", p) for p in positions)
    return b"!<arch>\n" + member(b"/", body + names)


def first_member_at(names, count):
    return len(indexed([0] * count, names))


def write(name, content):
    with open(name, "wb") as f:
        f.write(content)


start = first_member_at(b"_start\0", 3)
write("short-names.a", indexed([start] * 3, b"_start\0") + member(b"call.o/", CALL))
write("bad-index.a", indexed([0x100000], b"_start\0") + member(b"call.o/", CALL))
write("mixed.a", b"!<arch>\n" + member(b"call.o/", CALL) +
      member(b"notes.txt/", b"just some text\n"))
