#!/usr/bin/env python3
"""Copies a big-endian ELF32 program with its .stab entries damaged.

strings: the string offset of every entry naming a symbol ("name:...")
         points far past the end of .stabstr.
types:   every entry after the unit's first two has its type byte set to
         0x3e, a stab type no reader knows.
eincl:   the entry of the type char becomes an N_EINCL with no N_BINCL
         before it.
rbrac:   the function's N_LBRAC becomes an N_RBRAC: a block end without
         its start.
language: the source file prog.c is named prog.q, of no known language.
past-end: the file grows by 32 KiB of zeros, and .stab moves to 8 KiB
         before its end with a size of 20 KiB, past the end of the file.
"""
import struct
import sys


def sections(data):
    shoff, = struct.unpack('>I', data[32:36])
    shentsize, shnum, shstrndx = struct.unpack('>HHH', data[46:52])
    heads = [struct.unpack('>IIIIIIIIII', data[shoff + i * shentsize:shoff + (i + 1) * shentsize])
             for i in range(shnum)]
    names = heads[shstrndx][4]
    for i, h in enumerate(heads):
        end = data.index(b'\0', names + h[0])
        yield data[names + h[0]:end].decode(), h[4], h[5], shoff + i * shentsize


def main():
    source, target, mode = sys.argv[1:4]
    data = bytearray(open(source, 'rb').read())
    found = {name: (offset, size, header) for name, offset, size, header in sections(data)}
    stab, stab_size, stab_header = found['.stab']
    strings, strings_size, _ = found['.stabstr']
    if mode == 'language':
        at = data.index(b'prog.c\0', strings, strings + strings_size)
        data[at + 5:at + 6] = b'q'
    elif mode == 'past-end':
        data += bytes(32768)
        struct.pack_into('>II', data, stab_header + 16, len(data) - 8192, 20480)
    for at in range(stab + 12, stab + stab_size, 12):
        strx, kind = struct.unpack('>IB', data[at:at + 5])
        text = data[strings + strx:data.index(b'\0', strings + strx)]
        if mode == 'strings' and b':' in text:
            struct.pack_into('>I', data, at, 0x7ffffff0)
        elif mode == 'types' and at >= stab + 36:
            data[at + 4] = 0x3e
        elif mode == 'eincl' and text.startswith(b'char:'):
            data[at + 4] = 0xa2
        elif mode == 'rbrac' and kind == 0xc0:
            data[at + 4] = 0xe0
    open(target, 'wb').write(bytes(data))


main()
