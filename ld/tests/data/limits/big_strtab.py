#!/usr/bin/env python3
"""Writes a SPARC relocatable object whose string table holds 256 MiB.

usage: big_strtab.py OUT

The object defines one global, f, in a four-byte .text.  Its .strtab is
"\\0f\\0" and then zeros up to 256 MiB, the last section of the file, which
is extended with a hole: the file takes no room on disk, but the table does
not fit in memory under a limit of 200 MB.  Nothing else is odd about it.
"""
import struct
import sys

STRTAB_SIZE = 256 << 20


def main():
    out = sys.argv[1]
    shstrtab = b"\0.text\0.symtab\0.strtab\0.shstrtab\0"
    name = {s: shstrtab.index(s.encode() + b"\0") for s in
            (".text", ".symtab", ".strtab", ".shstrtab")}
    text = struct.pack(">I", 0x81C3E008)  # retl
    # Null symbol, then f: global function in section 1.
    symtab = bytes(16) + struct.pack(">IIIBBH", 1, 0, 4, 0x12, 0, 1)
    ehsize, shentsize = 52, 40
    text_off = ehsize
    symtab_off = text_off + len(text)
    shstrtab_off = symtab_off + len(symtab)
    shoff = (shstrtab_off + len(shstrtab) + 3) & ~3
    strtab_off = shoff + 5 * shentsize
    sections = [
        bytes(shentsize),
        struct.pack(">10I", name[".text"], 1, 6, 0, text_off, len(text), 0, 0, 4, 0),
        struct.pack(">10I", name[".symtab"], 2, 0, 0, symtab_off, len(symtab), 3, 1, 4, 16),
        struct.pack(">10I", name[".strtab"], 3, 0, 0, strtab_off, STRTAB_SIZE, 0, 0, 1, 0),
        struct.pack(">10I", name[".shstrtab"], 3, 0, 0, shstrtab_off, len(shstrtab), 0, 0, 1,
                    0),
    ]
    header = b"\x7fELF\x01\x02\x01" + bytes(9) + struct.pack(
        ">HHIIIIIHHHHHH", 1, 2, 1, 0, 0, shoff, 0, ehsize, 0, 0, shentsize, 5, 4)
    with open(out, "wb") as f:
        f.write(header + text + symtab + shstrtab)
        f.write(bytes(shoff - f.tell()))
        f.write(b"".join(sections))
        f.write(b"\0f\0")
        f.truncate(strtab_off + STRTAB_SIZE)


if __name__ == "__main__":
    main()
