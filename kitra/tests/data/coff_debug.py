#!/usr/bin/env python3
"""Writes a small SPARC COFF object whose symbol table carries COFF symbolic
debugging entries, laid out by hand from the format's record layouts (no
other tool involved):

    coff_debug.py OUTPUT

.text (0x30 bytes of nops) holds main; .data (vma 0x30, 0x38 bytes) holds
grid, calls and limit.  Symbols, in order:
  .file "dbg.c" (announcing the globals at `limit`), the section symbol
  .text; struct node { int value; struct node *next; struct later other; }
  with `other` naming a tag defined after it; struct later { int v; };
  enum color { red, blue = 5 }; typedef struct node node_t; a static
  int grid[3][4]; main (int, external, size 0x30) with .bf at line 10,
  argument argc, automatic n, a static `calls` inside it, a block .bb/.eb
  holding register char t, and .ef at 0x28 (below main's end); then the
  global int limit and an undefined function puts.
Line numbers of main (relative to .bf): 1 at 0, 2 at 4, 3 at 0x10, 5 at 0x20.

    coff_debug.py OUTPUT lone-bf    main becomes a label: its .bf has no function
    coff_debug.py OUTPUT lone-ef    main's .bf, .bb and .eb become labels and
                                    argc an automatic: its .ef ends nothing
    coff_debug.py OUTPUT far-tag    `other` names a tag at entry 20000
    coff_debug.py OUTPUT no-size    main has no auxiliary entry (no size)
    coff_debug.py OUTPUT deep       a struct tag followed by 100 more tags, each
                                    read as a member of the one before
"""
import struct
import sys


def be16(v):
    return struct.pack(">H", v & 0xFFFF)


def be32(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


TEXT = be32(0x01000000) * 12  # nops
DATA = b"\0" * 0x38
DATA_VMA = 0x30

# Type words: basic type in the low four bits, derived fields above.
T_CHAR, T_INT, T_STRUCT, T_ENUM = 2, 4, 8, 10
DT_PTR, DT_FCN, DT_ARY = 1, 2, 3


def derived(base, *fields):
    word = base
    for i, d in enumerate(fields):
        word |= d << (4 + 2 * i)
    return word


# Storage classes.
C_AUTO, C_EXT, C_STAT, C_REG, C_MOS, C_ARG, C_STRTAG = 1, 2, 3, 4, 8, 9, 10
C_TPDEF, C_ENTAG, C_MOE, C_BLOCK, C_FCN, C_EOS, C_FILE = 13, 15, 16, 100, 101, 102, 103


def aux_sym(tag=0, lnno=0, size=0, endndx=0, dims=None):
    if dims is not None:
        dims = (list(dims) + [0, 0, 0, 0])[:4]
        fcnary = b"".join(be16(d) for d in dims)
    else:
        fcnary = be32(0) + be32(endndx)
    return be32(tag) + be16(lnno) + be16(size) + fcnary + b"\0" * 4


def aux_fcn(size, lnnoptr, endndx):
    return be32(0) + be32(size) + be32(lnnoptr) + be32(endndx) + b"\0" * 4


def aux_file(name):
    return name.encode().ljust(20, b"\0")


def aux_section(length):
    return be32(length) + be16(0) + be16(0) + b"\0" * 12


def symbols(index, lines_at):
    """(label, name, value, section, type, class, aux) with indexes from INDEX."""
    return [
        ("file", ".file", index["limit"], -2, 0, C_FILE, [aux_file("dbg.c")]),
        ("text", ".text", 0, 1, 0, C_STAT, [aux_section(len(TEXT))]),
        ("node", "node", 0, -1, T_STRUCT, C_STRTAG,
         [aux_sym(size=12, endndx=index["later"])]),
        ("value", "value", 0, -1, T_INT, C_MOS, []),
        ("next", "next", 4, -1, derived(T_STRUCT, DT_PTR), C_MOS,
         [aux_sym(tag=index["node"], size=12)]),
        ("other", "other", 8, -1, T_STRUCT, C_MOS, [aux_sym(tag=index["later"], size=4)]),
        ("eos1", ".eos", 12, -1, 0, C_EOS, [aux_sym(tag=index["node"], size=12)]),
        ("later", "later", 0, -1, T_STRUCT, C_STRTAG,
         [aux_sym(size=4, endndx=index["color"])]),
        ("v", "v", 0, -1, T_INT, C_MOS, []),
        ("eos2", ".eos", 4, -1, 0, C_EOS, [aux_sym(tag=index["later"], size=4)]),
        ("color", "color", 0, -1, T_ENUM, C_ENTAG, [aux_sym(size=4, endndx=index["node_t"])]),
        ("red", "red", 0, -1, 0, C_MOE, []),
        ("blue", "blue", 5, -1, 0, C_MOE, []),
        ("eos3", ".eos", 4, -1, 0, C_EOS, [aux_sym(tag=index["color"], size=4)]),
        ("node_t", "node_t", 0, -1, T_STRUCT, C_TPDEF, [aux_sym(tag=index["node"], size=12)]),
        ("grid", "grid", DATA_VMA, 2, derived(T_INT, DT_ARY, DT_ARY), C_STAT,
         [aux_sym(size=48, dims=[3, 4])]),
        ("main", "main", 0, 1, derived(T_INT, DT_FCN), C_EXT,
         [aux_fcn(0x30, lines_at, index["limit"])]),
        ("bf", ".bf", 0, 1, 0, C_FCN, [aux_sym(lnno=10, endndx=index["limit"])]),
        ("argc", "argc", 0x44, -1, T_INT, C_ARG, []),
        ("n", "n", 0x1C, -1, T_INT, C_AUTO, []),
        ("calls", "calls", DATA_VMA + 0x30, 2, T_INT, C_STAT, []),
        ("bb", ".bb", 0x10, 1, 0, C_BLOCK, [aux_sym(lnno=3, endndx=index["ef"])]),
        ("t", "t", 9, -1, T_CHAR, C_REG, []),
        ("eb", ".eb", 0x20, 1, 0, C_BLOCK, [aux_sym(lnno=5)]),
        ("ef", ".ef", 0x28, 1, 0, C_FCN, [aux_sym(lnno=7)]),
        ("limit", "limit", DATA_VMA + 0x34, 2, T_INT, C_EXT, []),
        ("puts", "puts", 0, 0, derived(T_INT, DT_FCN), C_EXT, []),
    ]


def build(index, lines_at, variant):
    table = symbols(index, lines_at)
    if variant == "lone-bf":
        table = [s if s[0] != "main" else s[:5] + (6,) + s[6:] for s in table]
    elif variant == "far-tag":
        table = [s if s[0] != "other" else s[:6] + ([aux_sym(tag=20000, size=4)],)
                 for s in table]
    elif variant == "lone-ef":
        # Labels in place of .bf, .bb and .eb keep every index where it was.
        table = [s[:1] + ("here",) + s[2:5] + (6,) + s[6:] if s[0] in ("bf", "bb", "eb")
                 else s[:5] + (C_AUTO,) + s[6:] if s[0] == "argc" else s for s in table]
    elif variant == "deep":
        nest = [("deep", "deep", 0, -1, T_STRUCT, C_STRTAG, [aux_sym(size=4, endndx=100000)])]
        nest += [("m%d" % i, "m", 0, -1, T_STRUCT, C_STRTAG, [aux_sym(size=4, endndx=100000)])
                 for i in range(100)]
        table = table[:2] + nest + table[2:]
    elif variant == "no-size":
        table = [s if s[0] != "main" else s[:6] + ([],) for s in table]
    return table


def main():
    headers = 20 + 2 * 40
    text_at = headers
    data_at = text_at + len(TEXT)
    lines_at = data_at + len(DATA)
    # Raw indexes: each symbol takes one entry plus its auxiliary entries.
    variant = sys.argv[2] if len(sys.argv) > 2 else ""
    index = {}
    for _ in range(2):
        at = 0
        for label, *_rest, aux in build(index or {k: 0 for k in (
                "limit", "later", "color", "node_t", "node", "ef")}, lines_at, variant):
            index[label] = at
            at += 1 + len(aux)
    table = build(index, lines_at, variant)
    lines = [(index["main"], 0), (0, 1), (4, 2), (0x10, 3), (0x20, 5)]
    symtab_at = lines_at + 6 * len(lines)
    entries = sum(1 + len(s[6]) for s in table)

    out = bytearray()
    out += be16(0x0160) + be16(2) + be32(0) + be32(symtab_at) + be32(entries)
    out += be16(0) + be16(0x0200)
    out += b".text\0\0\0" + be32(0) + be32(0) + be32(len(TEXT)) + be32(text_at)
    out += be32(0) + be32(lines_at) + be16(0) + be16(len(lines)) + be32(0x20)
    out += b".data\0\0\0" + be32(DATA_VMA) + be32(DATA_VMA) + be32(len(DATA)) + be32(data_at)
    out += be32(0) + be32(0) + be16(0) + be16(0) + be32(0x40)
    out += TEXT + DATA
    for address, line in lines:
        out += be32(address) + be16(line)
    assert len(out) == symtab_at
    strings = bytearray()
    for _label, name, value, section, kind, sclass, aux in table:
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
