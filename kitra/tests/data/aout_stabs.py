#!/usr/bin/env python3
"""Writes SunOS a.out objects whose stabs live in the symbol table, as the
old compilers left them (our as writes ELF only, and a copy to a.out cannot
carry ".stab" sections):   aout_stabs.py OUTPUT [bad]

The object is OMAGIC with 16 bytes of text (main at 0) and 8 of data
(count, global, at data offset 4, address 0x14).  Its stabs describe the
unit /src/shapes.c of data/debug/c-types.s with absolute addresses: a unit
at 0x1000 whose blocks are given relative to it, two functions with line
numbers and blocks, and a struct stab continued over two symbols by a
trailing backslash.  With "bad" a stab with an unknown descriptor follows
the first function's parameters, so the reader stops there.
"""
import struct
import sys

N_GSYM, N_FUN, N_STSYM, N_RSYM, N_SLINE = 0x20, 0x24, 0x26, 0x40, 0x44
N_SO, N_LSYM, N_PSYM, N_LBRAC, N_RBRAC = 0x64, 0x80, 0xa0, 0xc0, 0xe0
N_TEXT_EXT, N_DATA_EXT = 0x05, 0x07

STABS = [
    ("/src/", N_SO, 0, 0x1000),
    ("shapes.c", N_SO, 0, 0x1000),
    ("int:t1=r1;-2147483648;2147483647;", N_LSYM, 0, 0),
    ("char:t2=r2;0;127;", N_LSYM, 0, 0),
    ("unsigned int:t3=r3;0;4294967295;", N_LSYM, 0, 0),
    ("color:T4=ered:0,green:1,blue:5,black:6,;", N_LSYM, 0, 0),
    ("node:T5=s12value:1,0,32;next:6=*5,32,32;\\", N_LSYM, 0, 0),
    ("tint:4,64,32;;", N_LSYM, 0, 0),
    ("Node:t7=5", N_LSYM, 0, 0),
    ("name_t:t8=ar1;0;15;2", N_LSYM, 0, 0),
    ("handler:t9=*10=f1", N_LSYM, 0, 0),
    ("grid_t:t11=*12=ar1;0;3;1", N_LSYM, 0, 0),
    ("ptrs_t:t13=ar1;0;3;6", N_LSYM, 0, 0),
    ("limit:c=i100", N_LSYM, 0, 0),
    ("ratio:c=r1.5", N_LSYM, 0, 0),
    ("def_color:c=e4,5", N_LSYM, 0, 0),
    ("total:S1", N_STSYM, 0, 0x2000),
    ("count:G3", N_GSYM, 0, 0),
    ("area:f1", N_FUN, 0, 0x10a0),
    ("w:p1", N_PSYM, 0, 0x44),
    ("h:p1", N_PSYM, 0, 0x48),
    ("BAD", 0, 0, 0),
    ("r:1", N_LSYM, 0, 0x1c),
    ("", N_SLINE, 12, 0x10a8),
    ("", N_LBRAC, 0, 0xa8),
    ("", N_RBRAC, 0, 0xc0),
    ("", N_FUN, 0, 0x10d0),
    ("main:F1", N_FUN, 0, 0x10d0),
    ("argc:P1", N_RSYM, 0, 24),
    ("seen:V1", N_STSYM, 0, 0x2004),
    ("", N_SLINE, 30, 0x10d4),
    ("", N_SLINE, 31, 0x10e0),
    ("", N_FUN, 0, 0x10f0),
    ("", N_SO, 0, 0x10f0),
]
SYMBOLS = [("main", N_TEXT_EXT, 0, 0x0), ("count", N_DATA_EXT, 0, 0x14)]


def build(bad):
    entries = []
    for entry in STABS + SYMBOLS:
        if entry[0] == "BAD":
            if bad:
                entries.append(("oops:Q1", N_LSYM, 0, 0))
            continue
        entries.append(entry)
    strings = b"\0"  # every empty name points here
    offsets = {"": 4}
    for name, _, _, _ in entries:
        if name not in offsets:
            offsets[name] = 4 + len(strings)
            strings += name.encode() + b"\0"
    syms = b"".join(struct.pack(">IBBHI", offsets[n], t, 0, d, v) for n, t, d, v in entries)
    text = struct.pack(">4I", 0x9de3bfa0, 0x81c7e008, 0x81e80000, 0x01000000)
    data = struct.pack(">2I", 0, 0)
    info = 0x01 << 24 | 3 << 16 | 0x107  # SPARC OMAGIC
    header = struct.pack(">8I", info, len(text), len(data), 0, len(syms), 0, 0, 0)
    return header + text + data + syms + struct.pack(">I", 4 + len(strings)) + strings


def main():
    with open(sys.argv[1], "wb") as f:
        f.write(build(len(sys.argv) > 2 and sys.argv[2] == "bad"))


if __name__ == "__main__":
    main()
