#!/usr/bin/env python3
"""Writes CTF trace directories in the form "tsave -ctf" stores, whole or
damaged, for the CTF trace target's tests.

Usage: mkctf.py KIND DIR
KIND is one of:
  good         definitions (status: stopped by tstop, 2 frames; a variable
               $v numbered 1, initial 3; tracepoint 1 at main collecting
               counter), then two frames of tracepoint 1: the first with
               registers (pc 0x40001244), $v = 8 and last 3 bytes at
               0x40001320 (so that the next packet starts at an odd
               offset); the
               second with the 4 bytes at 0x40001320 (9), $v = 4, then
               $v = 5
  bad-magic    the second frame's packet has a wrong magic
  cut-packet   the data stream ends inside the second frame's packet
  bad-size     the first frame's packet size is not its content size + 32
  event-id     the first frame holds an event of id 9
  cut-event    the first frame's memory event promises more bytes than the
               packet holds
  cut-text     the tracepoint definition's texts run to the packet's end
               with no zero byte
  no-defs      the data stream starts with a frame
  not-ctf      the metadata does not start as CTF metadata
  no-metadata  the directory has no metadata file
  huge-regs    the register event declares 0x7fffffff bytes
  no-regs      the metadata declares no register event, and a frame holds
               registers
"""
import os
import struct
import sys

REGBLOCK = 72 * 4
MAGIC = 0xC1FC1FC1


class Packet:
    """One packet: little-endian integers aligned from the packet's start."""

    def __init__(self, tpnum):
        self.data = bytearray(struct.pack("<IIIH", MAGIC, 0, 0, tpnum))

    def align(self, n):
        while len(self.data) % n:
            self.data += b"\0"

    def u(self, fmt, value, align):
        self.align(align)
        self.data += struct.pack("<" + fmt, value)

    def event(self, ident):
        self.u("I", ident, 4)

    def text(self, s):
        self.data += s.encode() + b"\0"

    def close(self, packet_size=None):
        bits = len(self.data) * 8
        struct.pack_into("<II", self.data, 4, bits, bits + 32 if packet_size is None else packet_size)
        return bytes(self.data) + b"\0\0\0\0"


def registers():
    regs = [0] * 72
    regs[14], regs[30], regs[65], regs[68], regs[69] = (
        0x4000FF00, 0x4000FF40, 0xF30000E0, 0x40001244, 0x40001248)
    return b"".join(r.to_bytes(4, "big") for r in regs)


def metadata(regblock=REGBLOCK, head="/* CTF 1.8 */\n"):
    text = head + "typealias integer { size = 8; align = 8; signed = false; } := uint8_t;\n"
    text += "\ntrace {\n\tmajor = 1;\n\tminor = 8;\n\tbyte_order = le;\n};\n"
    if regblock is not None:
        text += ("\nevent {\n\tname = \"register\";\n\tid = 0;\n\tfields := struct { \n"
                 "\t\tascii contents[%d];\n\t};\n};\n" % regblock)
    return text


def definitions(cut_text=False):
    p = Packet(0)
    p.event(3)
    p.event(4)
    for v in (2, 0, 2, 2, 0, -1, 0, 0):
        p.u("i", v, 1)
    p.event(5)
    p.u("q", 3, 8)
    p.u("i", 1, 1)
    p.u("i", 0, 1)
    p.text("v")
    p.event(6)
    p.u("Q", 0x40001244, 8)
    p.u("Q", 0x40, 8)
    for v in (1, 1, 0, 0, 2, 0):
        p.u("i", v, 1)
    if cut_text:
        p.data += b"no end"
        return p.close()
    p.text("")
    p.u("I", 1, 4)
    p.text("M-1,40001320,4")
    p.u("I", 0, 4)
    p.text("main")
    p.text("")
    p.u("I", 1, 4)
    p.text("collect counter")
    return p.close()


def memory(p, address, data, length=None):
    p.event(2)
    p.u("Q", address, 8)
    p.u("H", len(data) if length is None else length, 2)
    p.data += data


def variable(p, number, value):
    p.event(1)
    p.u("q", value, 8)
    p.u("i", number, 4)


def first_frame(kind):
    p = Packet(1)
    p.event(3)
    p.event(0)
    p.data += registers()
    variable(p, 1, 8)
    # Last, so that the packet's content has an odd length.
    memory(p, 0x40001320, b"\0\0\0", length=300 if kind == "cut-event" else None)
    if kind == "event-id":
        p.event(9)
    return p.close(packet_size=7 if kind == "bad-size" else None)


def second_frame(kind):
    p = Packet(1)
    p.event(3)
    memory(p, 0x40001320, (9).to_bytes(4, "big"))
    variable(p, 1, 4)
    variable(p, 1, 5)
    data = p.close()
    if kind == "bad-magic":
        data = b"\xde\xad" + data[2:]
    return data


def main():
    kind, out = sys.argv[1], sys.argv[2]
    os.mkdir(out)
    meta = metadata()
    defs = definitions(cut_text=kind == "cut-text")
    frames = first_frame(kind) + second_frame(kind)
    if kind == "cut-packet":
        frames = frames[:-10]
    elif kind == "no-defs":
        defs = b""
    elif kind == "not-ctf":
        meta = metadata(head="/* CTF 2.0 */\n")
    elif kind == "huge-regs":
        meta = metadata(regblock=0x7FFFFFFF)
    elif kind == "no-regs":
        meta = metadata(regblock=None)
    elif kind not in ("good", "bad-magic", "bad-size", "event-id", "cut-event", "cut-text",
                      "no-metadata"):
        sys.exit("mkctf.py: unknown kind " + kind)
    if kind != "no-metadata":
        with open(os.path.join(out, "metadata"), "w") as f:
            f.write(meta)
    with open(os.path.join(out, "datastream"), "wb") as f:
        f.write(defs + frames)


if __name__ == "__main__":
    main()
