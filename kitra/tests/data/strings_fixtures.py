#!/usr/bin/env python3
"""Writes the inputs of the strings cases into the current directory.

Every byte is laid out here by hand, so that the expected outputs (strings
and their offsets) can be read off this file:

plain.bin   narrow runs: too short, plain, tab, UTF-8 bytes, line breaks,
            a DEL, and a run that ends the file
utf16.bin   "ABCD" in 16-bit little-endian units at 0, "Wide" in big-endian
            units at 10
utf32.bin   "Long" in 32-bit little-endian units at 0, "Big!" in big-endian
            units at 16, then half a unit
sections.o  a big-endian SPARC relocatable object: .text (no text), .data
            ("data one" at 0x3c, "second string" at 0x45), .bss, .comment
            ("comment text" at 0x54, not loaded) and .shstrtab (0x61)
chunks.bin  0x50000 bytes of NULs with runs across the 64 KiB marks: "caf",
            two bytes of UTF-8 and " crossing" at 0xfff6 (the last part at
            0xfffb), "abcd" at 0x1fffe, "xyz" at 0x2ffff, "starts a chunk"
            at 0x40000 exactly, and "last" ending the file at 0x4fffc
wide.bin    0x30110 bytes: "Wide across" in 16-bit little-endian units at
            0xfff0, "Long units" in 32-bit big-endian units at 0x1fff8,
            "Big half" in 16-bit big-endian units at 0x2fff8, and "Done" in
            32-bit little-endian units ending the file at 0x30100
long.bin    a run of 70001 "a" at 0x8000 in 0x30000 bytes of NULs
high.bin    units whose character byte is printable but another byte is
            not 0, each between two runs of four: 16-bit little-endian
            "ABCD" at 0, 0x0145, "FGHI" at 0xa; 16-bit big-endian "JKLM"
            at 0x14, 0x014e, "OPQR" at 0x1e; 32-bit little-endian "STUV" at
            0x28, 0x157, "abcd" at 0x3c, 0x10058, "efgh" at 0x50,
            0x1000059, "ijkl" at 0x64; 32-bit big-endian "mnop" at 0x78,
            0x171, "rstu" at 0x8c, 0x10076, "wxyz" at 0xa0, 0x1000041,
            "BCDE" at 0xb4; each part ended by a 0 unit
"""
import struct

# offset:  0 "abc"  4 "abcd"  10 "hello world"  21 "\n"  22 "tab\there"
#         31 "caf"  34 two UTF-8 bytes  36 " au lait"  45 "line1\nline2\r\n"
#         58 DEL  59 "tail" (end of file at 63)
PLAIN = (b"abc\0" + b"abcd\0" + b"\x01hello world\n" + b"tab\there\0" +
         b"caf\xc3\xa9 au lait\0" + b"line1\nline2\r\n" + b"\x7f" + b"tail")
assert PLAIN.index(b"hello") == 10 and PLAIN.index(b"tab") == 22
assert PLAIN.index(b" au") == 36 and PLAIN.index(b"line1") == 45
assert PLAIN.index(b"tail") == 59 and len(PLAIN) == 63

UTF16 = (b"A\0B\0C\0D\0" + b"\0\0" + b"\0W\0i\0d\0e" + b"\0\0")

UTF32 = (b"".join(struct.pack("<I", ord(c)) for c in "Long") +
         b"".join(struct.pack(">I", ord(c)) for c in "Big!") + b"\0A")


def sections_object():
    text = bytes.fromhex("9de3bf9881c7e008")           # 0x34, 8 bytes
    data = b"data one\0second string\0"                 # 0x3c, 23 bytes
    comment = b"\0comment text\0"                       # 0x53, 14 bytes
    shstrtab = b"\0.text\0.data\0.comment\0.bss\0.shstrtab\0"  # 0x61, 37 bytes
    body = text + data + comment + shstrtab
    assert len(body) == 0x86 - 0x34
    shoff = 0x88
    header = (b"\x7fELF\x01\x02\x01" + bytes(9) +
              struct.pack(">HHIIIIIHHHHHH", 1, 2, 1, 0, 0, shoff, 0, 52, 0, 0, 40, 6, 5))

    def shdr(name, kind, flags, offset, size, align):
        return struct.pack(">IIIIIIIIII", name, kind, flags, 0, offset, size, 0, 0, align, 0)

    headers = (bytes(40) +
               shdr(1, 1, 6, 0x34, len(text), 4) +          # .text
               shdr(7, 1, 3, 0x3c, len(data), 1) +          # .data
               shdr(22, 8, 3, 0x53, 16, 1) +                # .bss
               shdr(13, 1, 0, 0x53, len(comment), 1) +      # .comment
               shdr(27, 3, 0, 0x61, len(shstrtab), 1))      # .shstrtab
    return header + body + b"\0\0" + headers


def laid_out(size, runs):
    out = bytearray(size)
    for at, text in runs:
        assert all(b == 0 for b in out[at - 1:at + len(text) + 1])
        out[at:at + len(text)] = text
    return bytes(out)


def units(text, form):
    return b"".join(struct.pack(form, ord(c)) for c in text)


CHUNKS = laid_out(0x50000, [(0xfff6, "caf\u00e9 crossing".encode("utf-8")), (0x1fffe, b"abcd"),
                            (0x2ffff, b"xyz"), (0x40000, b"starts a chunk")]) [:-4] + b"last"
WIDE = laid_out(0x30110, [(0xfff0, units("Wide across", "<H")),
                          (0x1fff8, units("Long units", ">I")),
                          (0x2fff8, units("Big half", ">H"))])[:-16] + units("Done", "<I")
LONG = laid_out(0x30000, [(0x8000, b"a" * 70001)])
HIGH = (units("ABCD", "<H") + struct.pack("<H", 0x0145) + units("FGHI", "<H") + bytes(2) +
        units("JKLM", ">H") + struct.pack(">H", 0x014e) + units("OPQR", ">H") + bytes(2) +
        units("STUV", "<I") + struct.pack("<I", 0x157) + units("abcd", "<I") +
        struct.pack("<I", 0x10058) + units("efgh", "<I") + struct.pack("<I", 0x1000059) +
        units("ijkl", "<I") + bytes(4) +
        units("mnop", ">I") + struct.pack(">I", 0x171) + units("rstu", ">I") +
        struct.pack(">I", 0x10076) + units("wxyz", ">I") + struct.pack(">I", 0x1000041) +
        units("BCDE", ">I") + bytes(4))
assert len(HIGH) == 200

for name, content in (("plain.bin", PLAIN), ("utf16.bin", UTF16), ("utf32.bin", UTF32),
                      ("sections.o", sections_object()), ("chunks.bin", CHUNKS),
                      ("wide.bin", WIDE), ("long.bin", LONG), ("high.bin", HIGH)):
    with open(name, "wb") as f:
        f.write(content)
