#!/usr/bin/env python3
"""Writes the seeds of zek_dwarf_fuzz from committed DWARF objects.

Each seed is, for each of .debug_info, .debug_abbrev, .debug_line,
.debug_str, .debug_macinfo, .debug_names, .zek_index and .debug_types, a
16-bit big-endian length and the section's bytes as the object holds them
(sections an object lacks are empty).
Usage: make_zek_dwarf_seeds.py OUTPUT_DIR [TYPE_UNIT_PROGRAM]
       make_zek_dwarf_seeds.py --damaged OUTPUT_DIR PROGRAM...
       make_zek_dwarf_seeds.py --hand-made OUTPUT_DIR

TYPE_UNIT_PROGRAM is the program zek/tests/type_units.cases links from
zek/tests/data/type_units; given, it becomes type_units.seed.  With
--damaged, each PROGRAM (the damaged copies that
zek/tests/data/damaged/make_fixtures.sh makes) becomes damaged-NAME.seed.
With --hand-made, small units written here, one fault each, become
damaged-NAME.seed: a complex base type of one byte, an enumerator whose
string constant is empty (no string to read), a line program whose line
register goes below 1.

The corpus also keeps two inputs that once crashed the reader (unit DIEs
linking into each other's units, a unit without a unit DIE); they are not
made here.
"""
import os
import struct
import sys

from make_backtrace_seeds import sleb, uleb
from make_dwarf_lines_seeds import sections

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
OBJECTS = {
    "lines": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "lines.o"),
    "geo": os.path.join(ROOT, "vof", "tests", "dwarf", "data", "geo.o"),
    "t5": os.path.join(ROOT, "zek", "tests", "data", "dwarf5", "t5.o"),
}
NAMES = (".debug_info", ".debug_abbrev", ".debug_line", ".debug_str",
         ".debug_macinfo", ".debug_names", ".zek_index", ".debug_types")


def cstr(text):
    return text.encode() + b"\0"


# Abbreviations of the hand-made units: (code, tag, children, [(attribute, form)]).
HAND_ABBREVS = [
    (1, 0x11, True, [(0x03, 0x08), (0x13, 0x05), (0x10, 0x17), (0x11, 0x01), (0x12, 0x06)]),
    (2, 0x24, False, [(0x03, 0x08), (0x3e, 0x0b), (0x0b, 0x0b)]),
    (3, 0x34, False, [(0x03, 0x08), (0x49, 0x13), (0x02, 0x18), (0x3f, 0x19)]),
    (4, 0x04, True, [(0x03, 0x08), (0x0b, 0x0b)]),
    (5, 0x28, False, [(0x03, 0x08), (0x1c, 0x08)]),
    (6, 0x2e, False, [(0x03, 0x08), (0x11, 0x01), (0x12, 0x06), (0x3f, 0x19)]),
]


def hand_abbrevs():
    out = b""
    for code, tag, children, specs in HAND_ABBREVS:
        out += uleb(code) + uleb(tag) + bytes([1 if children else 0])
        for at, form in specs:
            out += uleb(at) + uleb(form)
        out += b"\0\0"
    return out + b"\0"


def hand_unit(dies):
    """A DWARF 4 unit of t.c over the fuzz program's .text, around DIES."""
    body = uleb(1) + cstr("t.c") + struct.pack(">HIII", 0x0c, 0, 0x40000000, 0x100)
    body += uleb(6) + cstr("main") + struct.pack(">II", 0x40000000, 0x10)
    body += dies(11 + len(body)) + b"\0"
    return struct.pack(">IHIB", len(body) + 7, 4, 0, 4) + body


def hand_line_unit(program):
    """A version 4 line unit of t.c: line base -5, range 14, opcode base 13."""
    lengths = bytes([0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1])
    header = bytes([4, 1, 1, 0xfb, 14, 13]) + lengths + b"\0" + cstr("t.c") + b"\0\0\0\0"
    after_length = struct.pack(">HI", 4, len(header)) + header + program
    return struct.pack(">I", len(after_length)) + after_length


def plain_lines():
    return hand_line_unit(b"\0\x05\x02" + struct.pack(">I", 0x40000000) + b"\x01\x02\x04\0\x01\x01")


def complex_of_one_byte(at):
    return (uleb(2) + cstr("cplx") + bytes([0x03, 1]) +
            uleb(3) + cstr("g") + struct.pack(">I", at) + uleb(5) + b"\x03" +
            struct.pack(">I", 0x40000100))


def unreadable_enumerator(at):
    return uleb(4) + cstr("e") + bytes([4]) + uleb(5) + cstr("add") + cstr("") + b"\0"


def line_below_one():
    program = b"\0\x05\x02" + struct.pack(">I", 0x40000000) + b"\x01"
    program += b"\x03" + sleb(-2147483649) + b"\x02\x01\x01"
    program += b"\x03" + sleb(2147483651) + b"\x02\x01\x01"
    program += b"\x02\x01\0\x01\x01"
    return hand_line_unit(program)


def hand_made_seeds():
    return {
        "damaged-complex-size-one": {".debug_info": hand_unit(complex_of_one_byte),
                                     ".debug_line": plain_lines()},
        "damaged-enumerator-string": {".debug_info": hand_unit(unreadable_enumerator),
                                      ".debug_line": plain_lines()},
        "damaged-line-below-one": {".debug_info": hand_unit(lambda at: b""),
                                   ".debug_line": line_below_one()},
    }


def write_seed(target, stem, found):
    out = b""
    for name in NAMES:
        body = found.get(name, b"")[:0xffff]
        out += struct.pack(">H", len(body)) + body
    with open(os.path.join(target, stem + ".seed"), "wb") as f:
        f.write(out)


def main():
    if sys.argv[1] == "--hand-made":
        os.makedirs(sys.argv[2], exist_ok=True)
        for stem, found in hand_made_seeds().items():
            found[".debug_abbrev"] = hand_abbrevs()
            write_seed(sys.argv[2], stem, found)
        return
    if sys.argv[1] == "--damaged":
        target = sys.argv[2]
        objects = {"damaged-" + os.path.basename(p): p for p in sys.argv[3:]}
    else:
        target = sys.argv[1]
        objects = dict(OBJECTS)
        if len(sys.argv) > 2:
            objects["type_units"] = sys.argv[2]
    os.makedirs(target, exist_ok=True)
    for stem, path in objects.items():
        write_seed(target, stem, sections(path))


if __name__ == "__main__":
    main()
