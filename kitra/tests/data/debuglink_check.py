#!/usr/bin/env python3
"""Reads a dumped .gnu_debuglink section (a file name, NUL padding to four
bytes, then the big-endian CRC-32 of that file) and says whether the CRC
matches the named file.   debuglink_check.py SECTION-FILE"""
import sys
import zlib

data = open(sys.argv[1], "rb").read()
name = data[:data.index(b"\0")].decode()
stored = int.from_bytes(data[-4:], "big")
padded = (len(name) + 1 + 3) & ~3
print(f"link names {name}, {len(data)} bytes"
      + ("" if len(data) == padded + 4 else f" (expected {padded + 4})"))
print("crc matches" if zlib.crc32(open(name, "rb").read()) == stored else "crc differs")
