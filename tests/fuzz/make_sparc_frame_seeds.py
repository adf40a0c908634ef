#!/usr/bin/env python3
"""Writes the seeds of sparc_frame_fuzz into corpus/sparc_frame: a control
word (bits 0-2: functions start every 4 << n bytes; bit 3: the window
cookie is the next word; bits 16-20 keep sp, fp, o7, i7 and pc raw instead
of folding them into the image), g0-i7, pc and npc, then the memory image
at 0x40000000 that holds code and stack alike."""
import os
import struct

BASE = 0x40000000
OUT = os.path.join(os.path.dirname(__file__), "corpus", "sparc_frame")
SAVE = 0x9DE3BF98      # save %sp, -104, %sp
NOP = 0x01000000
RETL = 0x81C3E008
SUB_SP_96 = 0x9C23A060  # sub %sp, 96, %sp
SETHI_G1 = 0x03000004   # sethi %hi(0x1000), %g1
SUB_SP_G1 = 0x82238001  # sub %sp, %g1, %g1
CLR_G1_8 = 0xC0207FF8   # clr [%g1 - 8]
ST_L0_SP = 0xE023A000   # st %l0, [%sp]


def words(*ws):
    return b"".join(struct.pack(">I", w & 0xFFFFFFFF) for w in ws)


def seed(name, control, regs, pc, npc, image):
    r = [0] * 32
    for n, v in regs.items():
        r[n] = v
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(words(control, *r, pc, npc) + image)


def window(i6, i7):
    return words(*range(0x100, 0x10E), i6, i7)


def main():
    os.makedirs(OUT, exist_ok=True)
    # Two functions with a save each, two windows on the stack, the outer
    # one's saved %fp 0: the walk ends there.
    image = bytearray(0x100)
    image[0x00:0x08] = words(SAVE, NOP)
    image[0x40:0x48] = words(SAVE, NOP)
    image[0x80:0xC0] = window(BASE + 0xC0, BASE + 0x48)
    image[0xC0:0x100] = window(0, BASE + 0x10)
    seed("two_windows", 4, {14: 0x78, 30: 0x80, 31: 0x48}, 0x04, 0x08, bytes(image))
    # A frameless leaf returning to a caller that expects a structure.
    image = bytearray(0x80)
    image[0x00:0x0C] = words(SUB_SP_96, RETL, NOP)
    image[0x48:0x4C] = words(0x00000008)  # unimp 8 after the call
    seed("leaf_struct_return", 4, {14: 0x20, 15: 0x40}, 0x04, 0x08, bytes(image))
    # A stack probe, a store before save, and the window cookie.
    image = bytearray(0x80)
    image[0x00:0x14] = words(SETHI_G1, SUB_SP_G1, CLR_G1_8, ST_L0_SP, SAVE)
    image[0x40:0x80] = window(BASE + 0x40, BASE + 0x4)
    seed("probe_cookie", 5 | 8, {0: 0x0F0F0F0F, 14: 0x38, 30: 0x40}, 0x14, 0x18, bytes(image))


if __name__ == "__main__":
    main()
