#!/usr/bin/env python3
"""Writes the SunOS a.out inputs our tools cannot make into the folder given
(default: the current directory):

aout-core     a SPARC core dump (header length 432) of the program "hello",
              killed by signal 11, with 16 bytes of data and 32 of stack; the
              saved stack pointer 0xf7ffffe0 puts the stack top at 0xf8000000
aout-dynamic  a dynamic OMAGIC executable: 32 bytes of text, data holding
              __DYNAMIC (version 3) and the link structure, two dynamic
              symbols (_start defined in text, _puts undefined) and one
              JMP_SLOT dynamic relocation against _puts
aout-cut      the first 40 bytes of aout-dynamic

The same files serve as seeds of the object fuzz corpus:
    aout_fixtures.py tests/fuzz/corpus/object
"""
import os
import struct
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "."


def be32(*words):
    return b"".join(struct.pack(">I", w & 0xffffffff) for w in words)


def exec_header(magic, text, data, bss=0, syms=0, entry=0, trsize=0, drsize=0, dynamic=False):
    info = (0x81 if dynamic else 0x01) << 24 | 3 << 16 | magic
    return be32(info, text, data, bss, syms, entry, trsize, drsize)


def nlist(strx, type_, value, desc=0, other=0):
    return be32(strx) + bytes([type_, other]) + struct.pack(">H", desc) + be32(value)


def core():
    length = 432
    h = bytearray(length)
    h[0:8] = be32(0x080456, length)
    h[8 + 17 * 4:8 + 18 * 4] = be32(0xf7ffffe0)  # saved stack pointer
    h[84:116] = exec_header(0x10b, 0x4000, 0x2000, entry=0x2020)
    h[116:132] = be32(11, 0x4000, 16, 32)  # signal, text, data, stack sizes
    h[132:137] = b"hello"
    h[length - 4:length] = be32(0x1234)
    return bytes(h) + b"\x11" * 16 + b"\x22" * 32


def dynamic():
    text = b"\x01\x00\x00\x00" * 8  # nops
    data_off = 32 + len(text)
    data_vma = len(text)  # OMAGIC: data follows the text
    link_at, syms_at = 12, 12 + 56
    strs_at = syms_at + 24
    rel_at = strs_at + 16
    hash_at = rel_at + 12
    strings = b"_start\0_puts\0\0\0\0"
    data = be32(3, 0, data_vma + link_at)
    data += be32(0, 0, 0, 0, 0,
                 data_off + rel_at, data_off + hash_at, data_off + syms_at, 0, 1,
                 data_off + strs_at, len(strings), 0x2000, 0)
    data += nlist(0, 0x05, 0x0) + nlist(7, 0x01, 0)
    data += strings
    data += be32(0x10) + bytes([0, 0, 1, 0x80 | 22]) + be32(0)  # JMP_SLOT against _puts
    data += be32(0, 0)  # one empty hash bucket
    header = exec_header(0x107, len(text), len(data), entry=0, dynamic=True)
    return header + text + data


files = {"aout-core": core(), "aout-dynamic": dynamic()}
files["aout-cut"] = files["aout-dynamic"][:40]
for name, body in files.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(body)
