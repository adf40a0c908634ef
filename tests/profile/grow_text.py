#!/usr/bin/env python3
"""Copies a big-endian ELF32 file with its .text section's size raised to
SIZE, as a damaged header would claim:   grow_text.py IN OUT SIZE"""
import struct
import sys


def main():
    src, dst, size = sys.argv[1], sys.argv[2], int(sys.argv[3], 0)
    data = bytearray(open(src, "rb").read())
    shoff, = struct.unpack_from(">I", data, 32)
    shentsize, shnum, shstrndx = struct.unpack_from(">HHH", data, 46)
    names = shoff + shstrndx * shentsize
    names_at, = struct.unpack_from(">I", data, names + 16)
    for i in range(shnum):
        header = shoff + i * shentsize
        name, = struct.unpack_from(">I", data, header)
        end = data.index(b"\0", names_at + name)
        if data[names_at + name:end] == b".text":
            struct.pack_into(">I", data, header + 20, size)
            open(dst, "wb").write(data)
            return 0
    sys.exit("grow_text.py: no .text section")


if __name__ == "__main__":
    sys.exit(main())
