#!/usr/bin/env python3
"""Writes a copy of a 32-bit big-endian ELF program with one field of its
symbol table changed, the headers still well formed.

usage: corrupt.py IN OUT MODE
  symtab-size   the symbol table's section size far past the file
  name-offset   every symbol's name offset past the string table
  section-index every defined symbol's section index out of range
  string-link   the symbol table's string-table link pointing at itself
  entry-size    the symbol table's entry size 0
"""
import struct
import sys

src, dst, mode = sys.argv[1:4]
data = bytearray(open(src, "rb").read())
shoff, = struct.unpack_from(">I", data, 0x20)
shentsize, shnum = struct.unpack_from(">HH", data, 0x2E)
symtab = None
for i in range(shnum):
    base = shoff + i * shentsize
    if struct.unpack_from(">I", data, base + 4)[0] == 2:
        symtab = (i, base)
if symtab is None:
    sys.exit("no symbol table")
index, hdr = symtab
offset, size, link, info, align, entsize = struct.unpack_from(">IIIIII", data, hdr + 16)
if mode == "symtab-size":
    struct.pack_into(">I", data, hdr + 20, 0x7FFFFFF0)
elif mode == "name-offset":
    for pos in range(offset + 16, offset + size, 16):
        struct.pack_into(">I", data, pos, 0x00FFFFF0)
elif mode == "section-index":
    for pos in range(offset + 16, offset + size, 16):
        shndx, = struct.unpack_from(">H", data, pos + 14)
        if 0 < shndx < 0xFF00:
            struct.pack_into(">H", data, pos + 14, 0xFEF0)
elif mode == "string-link":
    struct.pack_into(">I", data, hdr + 24, index)
elif mode == "entry-size":
    struct.pack_into(">I", data, hdr + 36, 0)
else:
    sys.exit("unknown mode " + mode)
open(dst, "wb").write(data)
