#!/usr/bin/env python3
"""Writes the seeds of ieee_fuzz: IEEE-695 debugging record streams as a
".debug" section holds them, one small program part per seed.
Usage: make_ieee_seeds.py OUTPUT_DIR
"""
import os
import sys


def num(n):
    """A number: below 0x80 one byte, else 0x80 + byte count, big-endian."""
    if n < 0x80:
        return bytes([n])
    body = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 + len(body)]) + body


def name(s):
    s = s.encode()
    if len(s) < 0x80:
        return bytes([len(s)]) + s
    return bytes([0xDE, len(s)]) + s


def bb(kind, s):
    return bytes([0xF8, kind]) + num(0) + name(s)


BE = bytes([0xF9])


def nn(index, s):
    return bytes([0xF0]) + num(index) + name(s)


def ty(index, var, code):
    return bytes([0xF2]) + num(index) + bytes([0xCE]) + num(var) + num(ord(code))


def atn(var, typ, code):
    return bytes([0xF1, 0xCE]) + num(var) + num(typ) + num(code)


def asn(var, value):
    return bytes([0xE2, 0xCE]) + num(var) + num(value)


def atn65(var, s):
    return atn(var, 0, 65) + name(s)


def cat(*parts):
    return b"".join(parts)


SEEDS = {
    # A struct with a bit-field member of an unsigned type.
    "struct-bitfields": cat(
        bb(1, "m"), nn(32, ""), ty(256, 32, "g"), num(0), num(3), num(18),
        nn(33, "s"), ty(257, 33, "S"), num(8),
        name("a"), num(16), num(0), name("b"), num(256), num(37), BE),
    # A function with a lexical block, a local and a line, addresses given
    # as expressions.
    "function-blocks": cat(
        bb(1, "m"), BE, bb(3, "m"),
        bb(4, "f"), num(0), num(0), bytes([5, 3, 0xA6]),
        bb(6, ""), num(0), num(0), bytes([4, 4, 0xA5]),
        atn(0, 0, 7), num(9), num(0), asn(0, 8),
        nn(32, "i"), atn(32, 16, 1), num(0x1C),
        BE, num(9), BE, num(0x1F), BE),
    # Named and plain enumerations.
    "enums": cat(
        bb(1, "m"), nn(32, "color"), ty(256, 32, "N"), name(""), num(4),
        name("red"), num(0), name("blue"), num(5),
        nn(33, "dir"), ty(257, 33, "E"), num(4), name("up"), name("down"), BE),
    # Source-file blocks inside each other, with line records.
    "source-files": cat(
        bb(1, "m"), BE, bb(5, "m.c"), nn(32, ""), bb(5, "h.h"), nn(33, ""),
        atn(33, 0, 7), num(3), num(0), asn(33, 0x10), BE,
        atn(32, 0, 7), num(9), num(0), asn(32, 0x20), BE),
    # A pointer whose target type is defined after its use; statics.
    "forward-type": cat(
        bb(1, "m"), bb(3, "m"), nn(32, "p"), atn(32, 256, 8), asn(32, 0x40), BE,
        nn(33, ""), ty(256, 33, "P"), num(16),
        nn(34, "a"), atn(34, 16, 3), asn(34, 0x100),
        bb(6, "g"), num(0), num(0), num(0x200),
        nn(35, "b"), atn(35, 16, 3), asn(35, 0x300), BE, num(0x20F), BE),
    # Every type code the reader builds from operands.
    "type-codes": cat(
        bb(1, "m"),
        nn(32, "ip"), ty(256, 32, "P"), num(16),
        nn(33, "arr"), ty(257, 33, "Z"), num(16), num(9),
        nn(34, "arr2"), ty(258, 34, "A"), num(2), num(1), num(4),
        nn(35, "rng"), ty(259, 35, "R"), num(0), num(99), num(0), num(4),
        nn(36, "td"), ty(260, 36, "T"), num(256),
        nn(37, "cx"), ty(261, 37, "c"), name("complex float"),
        nn(38, "st"), ty(262, 38, "s"), num(0), num(16),
        nn(39, "cint"), ty(263, 39, "n"), num(1), num(16),
        nn(40, "vint"), ty(264, 40, "n"), num(2), num(16),
        nn(41, "fn"), ty(265, 41, "x"), num(0), num(0), num(0), num(16), num(2),
        num(16), num(256), num(1), num(0x60),
        nn(42, "ext"), ty(266, 42, "X"), num(0), num(16), num(0),
        nn(43, "u"), ty(267, 43, "U"), num(4), name("i"), num(16), num(0),
        name("c"), num(2), num(0),
        nn(44, "w"), ty(268, 44, "!"), num(2),
        nn(45, "v"), ty(269, 45, "V"),
        BE,
        bb(3, "m"), nn(46, "g"), atn(46, 265, 8), asn(46, 0x400),
        atn(0, 0, 1), num(4), atn(0, 0, 2), num(3), atn(0, 0, 3), asn(0, 0x10),
        atn(5, 0, 9), num(1), BE),
    # Found by fuzzing: a typedef that names itself made the writer ask for
    # a typedef still being defined.
    "typedef-of-itself": cat(bb(1, "m"), nn(32, "td"), ty(256, 32, "T"), num(256), BE),
    # A class described by a C++ miscellaneous record over a struct.
    "cxx-class": cat(
        bb(1, "m"), nn(32, "S"), ty(256, 32, "S"), num(8),
        name("p"), num(33), num(0), name("q"), num(33), num(4), BE,
        bb(3, "m"), nn(34, "s_var"), atn(34, 33, 8), asn(34, 0x100),
        nn(33, ""), atn(33, 0, 62), num(80), num(15), asn(33, ord("T")),
        asn(33, ord("o")), atn65(33, "S"),
        asn(33, ord("d")), asn(33, 0), atn65(33, "p"), atn65(33, "p"),
        asn(33, ord("d")), asn(33, 0), atn65(33, "q"), atn65(33, "q"),
        asn(33, ord("d")), asn(33, 4), atn65(33, "s"), atn65(33, "s_var"), BE),
}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for seed, data in SEEDS.items():
        with open(os.path.join(out, seed + ".seed"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
