#!/usr/bin/env python3
"""Writes a copy of a 32-bit big-endian ELF program with its DWARF damaged
in one way, the ELF headers still well formed.

usage: corrupt_dwarf.py IN OUT MODE
  version  the last unit's version 6
  cut      the last unit and .debug_info shortened by 8 bytes, so that its
           DIE tree runs off the section
  strings  .debug_str cut to one byte, so that names point outside it
  abbrev   the last unit's first DIE naming an abbreviation no table has
"""
import struct
import sys

src, dst, mode = sys.argv[1:4]
data = bytearray(open(src, "rb").read())
shoff, = struct.unpack_from(">I", data, 0x20)
shentsize, shnum, shstrndx = struct.unpack_from(">HHH", data, 0x2E)


def header(i):
    return shoff + i * shentsize


names_offset, = struct.unpack_from(">I", data, header(shstrndx) + 16)
sections = {}
for i in range(shnum):
    base = header(i)
    name_at, = struct.unpack_from(">I", data, base)
    start = names_offset + name_at
    name = data[start:data.index(b"\0", start)].decode()
    sections[name] = base

info = sections[".debug_info"]
info_offset, info_size = struct.unpack_from(">II", data, info + 16)
# The last unit: units follow each other, each a 4-byte length first.
last = 0
pos = 0
while pos < info_size:
    last = pos
    length, = struct.unpack_from(">I", data, info_offset + pos)
    pos += 4 + length
unit = info_offset + last
if mode == "version":
    struct.pack_into(">H", data, unit + 4, 6)
elif mode == "cut":
    length, = struct.unpack_from(">I", data, unit)
    struct.pack_into(">I", data, unit, length - 8)
    struct.pack_into(">I", data, info + 20, info_size - 8)
elif mode == "strings":
    struct.pack_into(">I", data, sections[".debug_str"] + 20, 1)
elif mode == "abbrev":
    data[unit + 11] = 0x7F
else:
    sys.exit("unknown mode " + mode)
open(dst, "wb").write(data)
