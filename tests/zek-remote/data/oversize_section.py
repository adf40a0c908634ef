#!/usr/bin/env python3
"""Copies a big-endian ELF32 file, giving one named section a size far past
the file's end: a file whose headers still parse, for the readers' checks.
Usage: oversize_section.py IN OUT SECTION
"""
import struct
import sys


def main():
    src, dst, wanted = sys.argv[1], sys.argv[2], sys.argv[3]
    data = bytearray(open(src, "rb").read())
    shoff, = struct.unpack_from(">I", data, 32)
    shentsize, shnum, shstrndx = struct.unpack_from(">HHH", data, 46)
    names = struct.unpack_from(">10I", data, shoff + shstrndx * shentsize)[4]
    for i in range(shnum):
        at = shoff + i * shentsize
        start = names + struct.unpack_from(">I", data, at)[0]
        if data[start:data.index(0, start)].decode() == wanted:
            struct.pack_into(">I", data, at + 20, 0x7FF00000)
            open(dst, "wb").write(data)
            return 0
    sys.exit("no section " + wanted)


if __name__ == "__main__":
    sys.exit(main())
