#!/usr/bin/env python3
"""Writes the seed corpus of zek_python_printer_fuzz: one file per case,
a settings byte, a byte of which printer methods exist (1 to_string, 2
children, 4 display_hint, 8 memory arguments), then each present method's
answer and the three memory arguments (address, length, buffer) in the
decoder's tagged form (see printer_fuzz.cc).

Usage: make_printer_seeds.py OUTDIR
"""
import os
import struct
import sys


def none(): return bytes([0])
def small(n): return bytes([2, (n + 128) & 0xff])
def big(n, width): return bytes([3, width]) + n.to_bytes(width, "big", signed=True)
def double(x): return bytes([4]) + struct.pack(">d", x)
def text(b): return bytes([5, len(b)]) + b
def raw(b): return bytes([6, len(b)]) + b
def seq(tag, items): return bytes([tag, len(items)]) + b"".join(items)
def pairs(tag, items, exc=b"\0"): return bytes([tag, len(items)]) + b"".join(a + b for a, b in items) + exc
def value(inner): return bytes([14]) + inner
def pointer(addr, kind): return bytes([15]) + addr.to_bytes(4, "big") + bytes([kind])
def lazy(addr, length): return bytes([16]) + addr.to_bytes(4, "big") + bytes([(length + 2) & 0xff])
def value_string(b): return bytes([17, len(b)]) + b
def exception(kind, message): return bytes([18, kind]) + message
def raising(kind, message): return bytes([kind]) + message
def hint(n): return bytes([19, n])  # 0 string, 1 map, 2 array, 3 empty


SEEDS = {
    "plain_string": (0x05, 1, [text(b"hello")]),
    "huge_int": (0x05, 1, [big(1 << 200, 39)]),
    "negative_int": (0x05, 1, [big(-(1 << 63) - 1, 9)]),
    "nan": (0x05, 1, [double(float("nan"))]),
    "surrogate": (0x05, 1, [text(b"a\xed\xa0\x80b\xff")]),
    "nul_bytes": (0x05, 1, [raw(b"a\0b")]),
    "memory_error": (0x05, 1, [exception(1, text(b"Cannot access memory at address 0x0"))]),
    "memory_error_empty": (0x05, 1, [exception(1, none())]),
    "interrupt": (0x05, 1, [exception(4, text(b"stop"))]),
    "lazy_unterminated": (0x05, 1, [lazy(0x40000000, -1)]),
    "lazy_huge": (0x05, 1, [lazy(0xfffffff0, 250)]),
    "lazy_bad_length": (0x05, 1, [lazy(0x40000000, -2)]),
    "pointer_nowhere": (0x05, 1, [pointer(0xdeadbeef, 3)]),
    "value_string": (0x05, 1, [value_string(b"abc\x80")]),
    "map_children": (0x03, 3, [text(b"m"), pairs(12, [(text(b"k1"), small(1)), (text(b"v1"), small(2)),
                                                      (text(b"k2"), small(3))]), hint(1)]),
    "array_children": (0x22, 7, [none(), pairs(12, [(text(b"[0]"), small(i)) for i in range(30)]),
                                  hint(2)]),
    "children_raise_midway": (0x01, 2, [pairs(12, [(text(b"a"), small(1)), (text(b"b"), small(2))],
                                               raising(3, text(b"midway")))]),
    "children_bad_names": (0x00, 2, [pairs(12, [(small(1), small(1)), (none(), text(b"x")),
                                                (raw(b"n"), double(1.5))])]),
    "children_not_pairs": (0x00, 2, [seq(8, [small(1), seq(7, [small(1)]), seq(7, [text(b"a"),
                                                                                 small(1), small(2)])])]),
    "children_not_iterable": (0x00, 2, [small(5)]),
    "children_raises_object": (0x00, 2, [bytes([13])]),
    "hint_not_string": (0x00, 6, [pairs(12, [(text(b"a"), small(1))]), small(3)]),
    "hint_raises": (0x00, 6, [pairs(12, [(text(b"a"), small(1))]), exception(2, text(b"hint"))]),
    "nested_values": (0x1a, 3, [value(small(7)), pairs(12, [(text(b"s"), value(text(b"in"))),
                                                            (text(b"p"), pointer(0, 0)),
                                                            (text(b"l"), lazy(0x40001000, 4))]),
                                none()]),
    "deep": (0x04, 1, [seq(7, [seq(7, [seq(7, [seq(7, [seq(7, [seq(7, [seq(7, [small(1)])])])])])])])]),
    "dict_answer": (0x05, 1, [bytes([10, 2]) + text(b"a") + small(1) + seq(8, []) + small(2)]),
    "raises_object": (0x05, 1, [bytes([13])]),
    "memory_huge_read": (0x05, 8, [small(0), big(1 << 40, 6), raw(b"abcd")]),
    "memory_past_space": (0x05, 8, [big(0xfffffff0, 5), small(32), raw(b"abcd")]),
    "memory_negative": (0x05, 8, [small(-4), small(-1), raw(b"")]),
    "memory_value_address": (0x05, 8, [pointer(0x40000000, 1), value(small(16)), raw(b"\0\0")]),
    "memory_huge_ints": (0x05, 8, [big(1 << 300, 39), big(-(1 << 300), 39), text(b"x")]),
    "memory_odd_types": (0x05, 8, [double(1e300), text(b"10"), seq(8, [small(1)])]),
    "memory_write_longer": (0x05, 8, [small(0), big(1 << 33, 5), raw(b"ab")]),
    "memory_handle_value": (0x05, 8, [small(0), small(4), value_string(b"abcd")]),
    # A to_string that answers a value, printed through the printers again.
    "replacement_chain": (0x05, 1, [value(small(16))]),
    "memory_empty_handle": (0x05, 8, [small(0), small(0), raw(b"")]),
}


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for name, (settings, have, answers) in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bytes([settings, have]) + b"".join(answers))


if __name__ == "__main__":
    main(sys.argv)
