#!/usr/bin/env python3
"""Writes the seeds of zek_dwarf_fuzz from committed DWARF objects.

Each seed is, for each of .debug_info, .debug_abbrev, .debug_line,
.debug_str, .debug_macinfo, .debug_names, .zek_index and .debug_types, a
16-bit big-endian length and the section's bytes as the object holds them
(sections an object lacks are empty).
Usage: make_zek_dwarf_seeds.py OUTPUT_DIR [TYPE_UNIT_PROGRAM]
       make_zek_dwarf_seeds.py --damaged OUTPUT_DIR PROGRAM...

TYPE_UNIT_PROGRAM is the program zek/tests/type_units.cases links from
zek/tests/data/type_units; given, it becomes type_units.seed.  With
--damaged, each PROGRAM (the damaged copies that
zek/tests/data/damaged/make_fixtures.sh makes) becomes damaged-NAME.seed.

The corpus also keeps two inputs that once crashed the reader (unit DIEs
linking into each other's units, a unit without a unit DIE); they are not
made here.
"""
import os
import struct
import sys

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


def main():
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
        found = sections(path)
        out = b""
        for name in NAMES:
            body = found.get(name, b"")[:0xffff]
            out += struct.pack(">H", len(body)) + body
        with open(os.path.join(target, stem + ".seed"), "wb") as f:
            f.write(out)


if __name__ == "__main__":
    main()
