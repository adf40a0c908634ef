#!/usr/bin/env python3
"""Copies the CTF data ctf_fixture_writer wrote with its first type, int,
given a size of 3 bytes: a size whose alignment is no power of two.

    damage_ctf.py SOURCE TARGET

The data is in host (little-endian) order: a 52-byte header whose tenth
word is the offset of the types after it; each type starts with its name
offset, its info word and its size.
"""
import struct
import sys

source, target = sys.argv[1:3]
data = bytearray(open(source, 'rb').read())
types = 52 + struct.unpack_from('<I', data, 40)[0]
kind = struct.unpack_from('<I', data, types + 4)[0] >> 26
if kind != 1 or struct.unpack_from('<I', data, types + 8)[0] != 4:
    sys.exit('damage_ctf: the first type is not a 4-byte integer')
struct.pack_into('<I', data, types + 8, 3)
open(target, 'wb').write(bytes(data))
