#!/usr/bin/env python3
"""Writes the archive seeds of the object fuzz corpus from two of its SPARC
objects: an ordinary archive with a SysV index, one with a "//" long-name
table, a thin one, one with a BSD index and an inline (BSD 4.4) name, and one
with a 64-bit index.  Run from the repository root:

    python3 tests/fuzz/make_archive_seeds.py
"""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).parent / "corpus" / "object"
CALL = (CORPUS / "sparc-call.o").read_bytes()
KINDS = (CORPUS / "sparc-kinds.o").read_bytes()


def header(name, size, date="0", mode="644"):
    fields = [(name, 16), (date, 12), ("0", 6), ("0", 6), (mode, 8), (str(size), 10)]
    return "".join(text.ljust(width) for text, width in fields).encode() + b"`\n"


def member(name, data):
    return header(name, len(data)) + data + (b"\n" if len(data) % 2 else b"")


def names(*symbols):
    return b"".join(s.encode() + b"\0" for s in symbols)


def sysv_index(entries, first_member):
    """entries: (symbol, member offset from the first member)."""
    strings = names(*(s for s, _ in entries))
    size = 4 + 4 * len(entries) + len(strings)
    start = 8 + 60 + size + size % 2 + first_member
    body = struct.pack(">I", len(entries))
    body += b"".join(struct.pack(">I", start + off) for _, off in entries)
    return member("/", body + strings)


def write(name, data):
    (CORPUS / name).write_bytes(data)


call_member = member("call.o/", CALL)
write("archive-index.a",
      b"!<arch>\n" + sysv_index([("_start", 0), ("foo", 0)], 0) + call_member)

table = b"a_long_member_name.o/\n"
write("archive-long-names.a",
      b"!<arch>\n" + member("//", table) + member("/0", CALL) + member("kinds.o/", KINDS))

write("archive-thin.a",
      b"!<thin>\n" + member("//", b"sparc-call.o/\nsub/sparc-kinds.o/\n")
      + header("/0", len(CALL)) + header("/14", len(KINDS)))

bsd_strings = names("_start", "foo")
bsd_name = b"a_long_member_name.o"
bsd_body = struct.pack(">I", 16)
bsd_first = 8 + 60 + 4 + 16 + 4 + len(bsd_strings)
bsd_first += bsd_first % 2
bsd_body += struct.pack(">IIII", 0, bsd_first, 7, bsd_first)
bsd_body += struct.pack(">I", len(bsd_strings)) + bsd_strings
write("archive-bsd.a",
      b"!<arch>\n" + member("__.SYMDEF", bsd_body)
      + header("#1/%d" % len(bsd_name), len(bsd_name) + len(CALL)) + bsd_name + CALL)

sym64_strings = names("foo")
sym64_size = 8 + 8 + len(sym64_strings)
sym64_size += -sym64_size % 8
sym64_body = struct.pack(">QQ", 1, 8 + 60 + sym64_size) + sym64_strings
sym64_body += b"\0" * (sym64_size - len(sym64_body))
write("archive-sym64.a", b"!<arch>\n" + member("/SYM64/", sym64_body) + call_member)
