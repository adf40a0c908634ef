#!/usr/bin/env python3
"""Copies a big-endian ELF32 program with its .stab entries damaged.

strings: the string offset of every entry naming a symbol ("name:...")
         points far past the end of .stabstr.
types:   every entry after the unit's first two has its type byte set to
         0x3e, a stab type no reader knows.
"""
import struct
import sys


def sections(data):
    shoff, = struct.unpack('>I', data[32:36])
    shentsize, shnum, shstrndx = struct.unpack('>HHH', data[46:52])
    heads = [struct.unpack('>IIIIIIIIII', data[shoff + i * shentsize:shoff + (i + 1) * shentsize])
             for i in range(shnum)]
    names = heads[shstrndx][4]
    for h in heads:
        end = data.index(b'\0', names + h[0])
        yield data[names + h[0]:end].decode(), h[4], h[5]


def main():
    source, target, mode = sys.argv[1:4]
    data = bytearray(open(source, 'rb').read())
    found = {name: (offset, size) for name, offset, size in sections(data)}
    stab, stab_size = found['.stab']
    strings, _ = found['.stabstr']
    for at in range(stab + 12, stab + stab_size, 12):
        strx, kind = struct.unpack('>IB', data[at:at + 5])
        text = data[strings + strx:data.index(b'\0', strings + strx)]
        if mode == 'strings' and b':' in text:
            struct.pack_into('>I', data, at, 0x7ffffff0)
        elif mode == 'types' and at >= stab + 36:
            data[at + 4] = 0x3e
    open(target, 'wb').write(bytes(data))


main()
