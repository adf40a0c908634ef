#!/usr/bin/env python3
"""Writes trace files in the debugger's own format, whole or damaged, for
the trace-file target's tests.

Usage: mktfile.py KIND OUT
KIND is one of:
  good        a run of one frame: registers (sp, fp, psr, pc, npc) and the
              4 bytes at 0x40001320 (7), then 2 bytes straddling into a
              second block at 0x40001324 (0x1122, then 0x3344)
  bad-header  the header's magic is wrong
  no-regs     no "R" line
  long-line   a definition line of 1000 characters
  cut-frame   the frame's size promises more than the file holds
  block-q     the frame holds a block of type 'Q'
  huge-regs   an "R" line of 0x7fffffff bytes
  status-cut  a status line cut inside a field
  no-block    a good file whose frame holds no register block (and a
              block of padding)
  stepping    the same with a tracepoint that steps
  many        100000 frames like the good one's (for timing frame searches)
  odd         two frames: the first collects 2 bytes at 0x40001320 (so
              that the second starts at an odd offset) and $v (variable
              1) = 8; the second the 4 bytes at 0x40001320 (9), then $v =
              4 and $v = 5
  static      the good file with a static tracepoint (":S")
  m-past      a memory block whose length runs past its frame into the
              next frame
  in-step     one frame stopped in the tracing fixture's step (pc
              0x400011d8), with sp, fp, pc and npc and the 16 bytes below
              fp (by = 3, limit = 100), returning into main; nothing of
              the caller's frame
"""
import sys

HEADER = b"\x7fTRACE0\n"
REGBLOCK = 72 * 4


def registers():
    regs = [0] * 72
    regs[14], regs[30], regs[65], regs[68], regs[69] = (
        0x4000FF00, 0x4000FF40, 0xF30000E0, 0x40001244, 0x40001248)
    return b"R" + b"".join(r.to_bytes(4, "big") for r in regs)


def memory(address, data):
    return b"M" + address.to_bytes(8, "big") + len(data).to_bytes(2, "big") + data


def frame(number, blocks, size=None):
    body = b"".join(blocks)
    return number.to_bytes(2, "big") + (len(body) if size is None else size).to_bytes(4, "big") + body


def definitions(lines):
    return "".join(line + "\n" for line in lines).encode() + b"\n"


def main():
    kind, out = sys.argv[1], sys.argv[2]
    defs = ["R %x" % REGBLOCK, "status 0;tstop::0;tframes:1;tcreated:1",
            "tp T1:40001244:E:0:0", "tp A1:40001244:M-1,40001320,4", "tp V1:40001244:1:40"]
    blocks = [registers(), memory(0x40001320, (7).to_bytes(4, "big")),
              memory(0x40001324, b"\x11\x22"), memory(0x40001326, b"\x33\x44")]
    data = HEADER + definitions(defs) + frame(1, blocks) + b"\0\0\0\0"
    if kind == "bad-header":
        data = b"\x7fTRACE1\n" + data[8:]
    elif kind == "no-regs":
        data = HEADER + definitions(defs[1:]) + frame(1, blocks[1:]) + b"\0\0\0\0"
    elif kind == "long-line":
        data = HEADER + definitions(defs + ["x" * 1000]) + b"\0\0\0\0"
    elif kind == "cut-frame":
        data = HEADER + definitions(defs) + frame(1, blocks, size=5000)
    elif kind == "block-q":
        data = HEADER + definitions(defs) + frame(1, [registers(), b"Q" + b"\0" * 8]) + b"\0\0\0\0"
    elif kind == "huge-regs":
        data = HEADER + definitions(["R 7fffffff"] + defs[1:]) + frame(1, blocks) + b"\0\0\0\0"
    elif kind == "status-cut":
        data = HEADER + definitions([defs[0], "status 0;terror:6869"]) + frame(1, blocks) + b"\0\0\0\0"
    elif kind in ("no-block", "stepping"):
        if kind == "stepping":
            defs[2] = "tp T1:40001244:E:1:0"
        # A block of padding keeps the file longer than a register block.
        plain = blocks[1:] + [memory(0x40002000, bytes(REGBLOCK))]
        data = HEADER + definitions(defs) + frame(1, plain) + b"\0\0\0\0"
    elif kind == "static":
        defs[2] += ":S"
        data = HEADER + definitions(defs) + frame(1, blocks) + b"\0\0\0\0"
    elif kind in ("odd", "m-past"):
        defs.insert(2, "tsv 1:3:0:76")
        first = [registers(), b"V" + (1).to_bytes(4, "big") + (8).to_bytes(8, "big"),
                 memory(0x40001320, b"\0\0")]
        if kind == "m-past":
            # The block says 200 bytes; its frame holds 2.
            first[2] = memory(0x40001320, b"\0\0")[:9] + (200).to_bytes(2, "big") + b"\0\0"
        second = [memory(0x40001320, (9).to_bytes(4, "big")),
                  b"V" + (1).to_bytes(4, "big") + (4).to_bytes(8, "big"),
                  b"V" + (1).to_bytes(4, "big") + (5).to_bytes(8, "big")]
        data = (HEADER + definitions(defs) + frame(1, first) + frame(1, second) +
                bytes(REGBLOCK) + b"\0\0\0\0")
    elif kind == "many":
        one = frame(1, blocks)
        data = HEADER + definitions(defs) + one * 100000 + b"\0\0\0\0"
    elif kind == "in-step":
        regs = [0] * 72
        regs[14], regs[30], regs[31], regs[68], regs[69] = (
            0x4000FF00, 0x4000FF40, 0x40001268, 0x400011D8, 0x400011DC)
        step_regs = b"R" + b"".join(r.to_bytes(4, "big") for r in regs)
        locals_below_fp = bytes(8) + (100).to_bytes(4, "big") + (3).to_bytes(4, "big")
        defs = ["R %x" % REGBLOCK, "status 0;tstop::0;tframes:1;tcreated:1",
                "tp T1:400011d8:E:0:0", "tp A1:400011d8:M-1,4000ff30,16"]
        data = (HEADER + definitions(defs) +
                frame(1, [step_regs, memory(0x4000FF30, locals_below_fp)]) + b"\0\0\0\0")
    elif kind != "good":
        sys.exit("mktfile.py: unknown kind " + kind)
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
