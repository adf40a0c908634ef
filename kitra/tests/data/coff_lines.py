#!/usr/bin/env python3
"""Writes a small SPARC COFF object with a COFF line-number table, laid out
by hand from the format's record layouts (no other tool involved):

    coff_lines.py OUTPUT

.text (0x30 bytes): main at 0 and helper at 0x20, their instructions
    main:   save %sp,-96,%sp / sethi %hi(counter),%o0 / call puts /
            ld [%o0+%lo(counter)],%o0 / ret / restore / nop / nop
    helper: retl / nop / nop / nop
.data (4 bytes): counter, a word holding the address of main.
Symbols: .file "lines.c"; main (external function) with .bf line 3 and .ef;
helper (static function) with .bf line 12; counter; puts (undefined);
a static label with a name longer than eight characters.
Line numbers (relative to the .bf line): main 1 at 0, 2 at 4, 3 at 8,
5 at 0x10; helper 1 at 0x20, 2 at 0x24.
Relocations: .text HI22 and LO10 against counter, WDISP30 against puts;
.data a 32-bit word against main.
"""
import struct
import sys


def be16(v):
    return struct.pack(">H", v & 0xFFFF)


def be32(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


TEXT = b"".join(be32(w) for w in (
    0x9DE3BFA0,  # save %sp, -96, %sp
    0x11000000,  # sethi %hi(counter), %o0
    0x40000000,  # call puts
    0xD0022000,  # ld [%o0 + %lo(counter)], %o0
    0x81C7E008,  # ret
    0x81E80000,  # restore
    0x01000000,  # nop
    0x01000000,  # nop
    0x81C3E008,  # retl
    0x01000000,  # nop
    0x01000000,  # nop
    0x01000000,  # nop
))
DATA = be32(0)

# Symbol table: (name, value, section, type, class, [aux records])
FCN = 0x20  # derived type: function


def aux_fcn(size, lnnoptr, endndx):
    return be32(0) + be32(size) + be32(lnnoptr) + be32(endndx) + b"\0" * 4


def aux_block(line, endndx=0):
    return be32(0) + be16(line) + be16(0) + be32(0) + be32(endndx) + b"\0" * 4


def aux_file(name):
    return name.encode().ljust(20, b"\0")


def layout():
    headers = 20 + 2 * 40
    text_at = headers
    data_at = text_at + len(TEXT)
    text_rel_at = data_at + len(DATA)
    # Raw indexes: .file 0, main 2, .bf 4, .ef 6, helper 8, .bf 10, .ef 12,
    # counter 14, puts 15, a_long_label 16.
    text_relocs = [(4, 14, 9, 0), (8, 15, 7, 0), (12, 14, 12, 0)]
    data_rel_at = text_rel_at + 16 * len(text_relocs)
    data_relocs = [(0x30, 2, 3, 0)]
    lines_at = data_rel_at + 16 * len(data_relocs)
    lines = [(2, 0), (0, 1), (4, 2), (8, 3), (0x10, 5), (8, 0), (0x20, 1), (0x24, 2)]
    symtab_at = lines_at + 6 * len(lines)
    symbols = [
        (".file", 0, -2, 0, 103, [aux_file("lines.c")]),             # 0, 1
        ("main", 0, 1, FCN, 2, [aux_fcn(0x20, lines_at, 8)]),         # 2, 3
        (".bf", 0, 1, 0, 101, [aux_block(3, 8)]),                     # 4, 5
        (".ef", 0x1C, 1, 0, 101, [aux_block(9)]),                     # 6, 7
        ("helper", 0x20, 1, FCN, 3, [aux_fcn(0x10, lines_at + 30, 14)]),  # 8, 9
        (".bf", 0x20, 1, 0, 101, [aux_block(12)]),                    # 10, 11
        (".ef", 0x2C, 1, 0, 101, [aux_block(14)]),                    # 12, 13
        ("counter", 0x30, 2, 4, 2, []),
        ("puts", 0, 0, FCN, 2, []),
        ("a_long_label", 0x10, 1, 0, 6, []),
    ]
    return (text_at, data_at, text_rel_at, text_relocs, data_rel_at, data_relocs,
            lines_at, lines, symtab_at, symbols)


def main():
    (text_at, data_at, text_rel_at, text_relocs, data_rel_at, data_relocs,
     lines_at, lines, symtab_at, symbols) = layout()
    entries = sum(1 + len(s[5]) for s in symbols)

    out = bytearray()
    out += be16(0x0160) + be16(2) + be32(0) + be32(symtab_at) + be32(entries)
    out += be16(0) + be16(0x0200)
    out += b".text\0\0\0" + be32(0) + be32(0) + be32(len(TEXT)) + be32(text_at)
    out += be32(text_rel_at) + be32(lines_at) + be16(len(text_relocs)) + be16(len(lines))
    out += be32(0x20)
    out += b".data\0\0\0" + be32(0x30) + be32(0x30) + be32(len(DATA)) + be32(data_at)
    out += be32(data_rel_at) + be32(0) + be16(len(data_relocs)) + be16(0) + be32(0x40)
    out += TEXT + DATA
    for address, symbol, kind, addend in text_relocs + data_relocs:
        out += be32(address) + be32(symbol) + be16(kind) + be16(0) + be32(addend)
    for address, line in lines:
        out += be32(address) + be16(line)
    assert len(out) == symtab_at
    strings = bytearray()
    for name, value, section, kind, sclass, aux in symbols:
        raw = name.encode()
        if len(raw) <= 8:
            field = raw.ljust(8, b"\0")
        else:
            field = be32(0) + be32(len(strings) + 4)
            strings += raw + b"\0"
        out += field + be32(value) + be16(section) + be16(kind)
        out += bytes([sclass, len(aux)]) + b"\0\0"
        for record in aux:
            out += record
    out += be32(len(strings) + 4) + strings
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
