#!/usr/bin/env python3
"""Writes DWARF 5 seeds for backtrace_dwarf_fuzz: one little-endian unit
"main.c" with a function, an inlined call through a range list, string and
address indexes and a version 5 line table.  Layout: a flag byte (2:
little-endian), then for .debug_info, .debug_abbrev, .debug_line,
.debug_str, .debug_ranges, .debug, .line, .debug_line_str,
.debug_str_offsets, .debug_addr and .debug_rnglists a 16-bit big-endian
length and the bytes.  The folder also holds two dwarf_lines seeds (geo-0, lines-0; big-endian
DWARF 2 to 4 of the committed SPARC objects), copied as they are.
Usage: make_backtrace_seeds.py OUTPUT_DIR
"""
import os
import struct
import sys


def uleb(v):
    out = bytearray()
    while True:
        b = v & 0x7f
        v >>= 7
        out.append(b | (0x80 if v else 0))
        if not v:
            return bytes(out)


def sleb(v):
    out = bytearray()
    while True:
        b = v & 0x7f
        v >>= 7
        done = (v == 0 and not b & 0x40) or (v == -1 and b & 0x40)
        out.append(b | (0 if done else 0x80))
        if done:
            return bytes(out)


def unit(with_call_file):
    abbrev = b"".join([
        uleb(1), uleb(0x11), b"\1",
        uleb(0x03), uleb(0x25), uleb(0x1b), uleb(0x1f), uleb(0x10), uleb(0x17),
        uleb(0x11), uleb(0x1b), uleb(0x12), uleb(0x06), uleb(0x72), uleb(0x17),
        uleb(0x73), uleb(0x17), uleb(0x74), uleb(0x17), b"\0\0",
        uleb(2), uleb(0x2e), b"\1",
        uleb(0x03), uleb(0x25), uleb(0x6e), uleb(0x26), uleb(0x11), uleb(0x29),
        uleb(0x12), uleb(0x06), b"\0\0",
        uleb(3), uleb(0x1d), b"\0",
        uleb(0x31), uleb(0x13), uleb(0x55), uleb(0x23),
        uleb(0x58), uleb(0x0b), uleb(0x59), uleb(0x21), sleb(7), b"\0\0",
        uleb(4), uleb(0x2e), b"\0", uleb(0x03), uleb(0x08), b"\0\0", b"\0"])
    debug_str = b"main.c\0main\0_Z4mainv\0"
    str_offsets = struct.pack("<IHH", 16, 5, 0) + struct.pack("<III", 0, 7, 12)
    addr = struct.pack("<IHBB", 12, 5, 8, 0) + struct.pack("<Q", 0x1000)
    # Offsets table with one entry, then the list: an offset pair from the
    # unit's low pc.
    body = b"\x04" + uleb(0x10) + uleb(0x20) + b"\0"
    rnglists = struct.pack("<IHBBI", 8 + 4 + len(body), 5, 8, 0, 1) + struct.pack("<I", 4) + body
    line_str = b"/src\0main.c\0inc\0util.h\0"
    hdr = bytes([1, 1, 1, (-5) & 0xff, 14, 13]) + bytes([0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1])
    hdr += b"\1" + uleb(1) + uleb(0x1f) + uleb(2) + struct.pack("<II", 0, 12)
    hdr += b"\2" + uleb(1) + uleb(0x1f) + uleb(2) + uleb(0x0b) + uleb(3)
    hdr += struct.pack("<IB", 5, 0) + struct.pack("<IB", 5, 0) + struct.pack("<IB", 16, 1)
    prog = b"\0" + uleb(9) + b"\2" + struct.pack("<Q", 0x1000) + b"\3" + sleb(2) + b"\1"
    prog += b"\4" + uleb(2) + b"\3" + sleb(17) + b"\2" + uleb(0x10) + b"\1"
    prog += b"\4" + uleb(1) + b"\3" + sleb(-12) + b"\2" + uleb(0x10) + b"\1"
    prog += b"\x21\x5b" + b"\2" + uleb(0x60) + b"\0" + uleb(1) + b"\1"
    after_len = struct.pack("<HBB", 5, 8, 0) + struct.pack("<I", len(hdr)) + hdr + prog
    line = struct.pack("<I", len(after_len)) + after_len
    die = uleb(1) + b"\0" + struct.pack("<I", 0) + struct.pack("<I", 0) + uleb(0)
    die += struct.pack("<IIII", 0x100, 8, 8, 12)
    helper = 12 + len(die)
    die += uleb(4) + b"helper\0"
    die += uleb(2) + b"\1" + struct.pack("<H", 2) + b"\0" + struct.pack("<I", 0x80)
    die += uleb(3) + struct.pack("<I", helper) + uleb(0) + bytes([1 if with_call_file else 0])
    die += b"\0\0"
    info_body = struct.pack("<HBBI", 5, 1, 8, 0) + die
    info = struct.pack("<I", len(info_body)) + info_body
    sections = [info, abbrev, line, debug_str, b"", b"", b"", line_str, str_offsets, addr, rnglists]
    return b"\2" + b"".join(struct.pack(">H", len(s)) + s for s in sections)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for i, seed in enumerate((unit(True), unit(False))):
        with open(os.path.join(out, f"dwarf5-{i}.seed"), "wb") as f:
            f.write(seed)


if __name__ == "__main__":
    main()
