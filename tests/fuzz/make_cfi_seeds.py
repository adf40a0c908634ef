#!/usr/bin/env python3
"""Writes the seeds of cfi_fuzz into corpus/cfi: a byte saying which frame
sections the rest fills (0 .debug_frame, 1 .eh_frame, 2 or 3 both), two
bytes giving where .debug_frame ends when both, then the section bytes.
The sections are CIEs and FDEs over the fuzz program's .text at
0x40001000, with the instructions the reader knows."""
import os
import struct

TEXT = 0x40001000
EH_ADDR = TEXT + 0x1000
OUT = os.path.join(os.path.dirname(__file__), "corpus", "cfi")


def uleb(v):
    out = b""
    while True:
        b = v & 0x7F
        v >>= 7
        out += bytes([b | (0x80 if v else 0)])
        if not v:
            return out


def sleb(v):
    out = b""
    while True:
        b = v & 0x7F
        v >>= 7
        done = (v == 0 and not b & 0x40) or (v == -1 and b & 0x40)
        out += bytes([b | (0 if done else 0x80)])
        if done:
            return out


def entry(body):
    while (len(body) + 4) % 4:
        body += b"\0"
    return struct.pack(">I", len(body)) + body


def cie(eh, version, aug, insns, aug_data=b"", ra=15):
    body = struct.pack(">I", 0 if eh else 0xFFFFFFFF) + bytes([version]) + aug + b"\0"
    if version >= 4:
        body += b"\x04\x00"
    body += uleb(4) + sleb(-4) + (bytes([ra]) if version == 1 else uleb(ra))
    if aug.startswith(b"z"):
        body += uleb(len(aug_data)) + aug_data
    return entry(body + insns)


def fde(eh, here, cie_at, start, size, insns, z=False, pcrel=False):
    pointer = here + 4 - cie_at if eh else cie_at
    body = struct.pack(">I", pointer)
    if pcrel:
        body += struct.pack(">i", start - (EH_ADDR + here + 8))
    else:
        body += struct.pack(">I", start)
    body += struct.pack(">I", size)
    if z:
        body += uleb(0)
    return entry(body + insns)


WINDOW = bytes([0x0D, 30, 0x2D, 0x09, 15, 31])  # def_cfa_register fp, window save, register
PROLOGUE = bytes([0x41]) + WINDOW  # advance 4, then the window rules
MIXED = (bytes([0x0E, 16, 0x8F, 1, 0x0A, 0x0C, 14, 96, 0x42, 0x0B, 0x11, 16]) + sleb(-2) +
         bytes([0x14, 5, 2, 0x07, 20, 0x08, 21, 0x03, 0x00, 0x01, 0xC0 | 15]))
EXPR = bytes([0x0F, 2, 0x7E, 0x10, 0x10, 16, 1, 0x30, 0x16, 17, 1, 0x31])


def debug_section():
    s = cie(False, 3, b"", bytes([0x0C, 14, 0]))
    at = 0
    for i, prog in enumerate([PROLOGUE, MIXED, EXPR]):
        s += fde(False, len(s), at, TEXT + 0x100 * i, 0x100, prog)
    s += cie(False, 4, b"", bytes([0x0C, 14, 0, 0x0A]))
    s += fde(False, len(s), len(s) - 0x14, TEXT + 0x400, 0x40, bytes([0x0B, 0x2E, 8]))
    return s


def eh_section():
    s = cie(True, 1, b"zR", bytes([0x0C, 14, 0]), bytes([0x1B]))
    s += fde(True, len(s), 0, TEXT, 0x100, PROLOGUE, z=True, pcrel=True)
    at = len(s)
    s += cie(True, 1, b"zPLR", bytes([0x0C, 14, 0]), bytes([0x03, 0, 0, 0, 0, 0x03, 0x1B]))
    s += fde(True, len(s), at, TEXT + 0x200, 0x80, MIXED, z=True, pcrel=True)
    return s + struct.pack(">I", 0)


def write(name, which, debug=b"", eh=b""):
    split = len(debug) if which >= 2 else 0
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([which, split >> 8, split & 0xFF]) + (debug + eh if which >= 2 else debug or eh))


os.makedirs(OUT, exist_ok=True)
write("debug_frame", 0, debug=debug_section())
write("eh_frame", 1, eh=eh_section())
write("both", 2, debug=debug_section(), eh=eh_section())
write("fde_before_cie", 0, debug=fde(False, 0, 0x10, TEXT, 0x10, b"") + cie(False, 3, b"", bytes([0x0C, 14, 0])))
