#!/usr/bin/env python3
"""Writes the displayer's hand-made ELF32 big-endian SPARC inputs into the
current directory (see quarn.cases): compressed sections of both forms, an
executable without a dynamic segment, a build-ID note, a small shared object
with a dynamic section, and a file whose section table lies past its end."""
import struct
import zlib


def elf(sections, e_type=1, segments=(), shnum=None, shoff=None):
    """sections: dicts with name, type, flags, data, addr, align, link, info,
    entsize.  segments: (p_type, flags, section name or None, vaddr)."""
    names = b"\0"
    name_at = []
    for s in sections + [{"name": ".shstrtab"}]:
        name_at.append(len(names))
        names += s["name"].encode() + b"\0"
    phoff = 52 if segments else 0
    at = 52 + 32 * len(segments)
    offsets = []
    body = b""
    for s in sections:
        while (at + len(body)) % 4:
            body += b"\0"
        offsets.append(at + len(body))
        body += s.get("data", b"")
    names_off = at + len(body)
    body += names
    while (at + len(body)) % 4:
        body += b"\0"
    sh_at = at + len(body)
    count = len(sections) + 2
    ehdr = b"\x7fELF\x01\x02\x01" + b"\0" * 9 + struct.pack(
        ">HHIIIIIHHHHHH", e_type, 2, 1, 0, phoff,
        sh_at if shoff is None else shoff, 0, 52, 32 if segments else 0,
        len(segments), 40, count if shnum is None else shnum, count - 1)
    ph = b""
    for p_type, flags, sec, vaddr in segments:
        i = [s["name"] for s in sections].index(sec)
        size = len(sections[i].get("data", b""))
        ph += struct.pack(">IIIIIIII", p_type, offsets[i], vaddr, vaddr, size, size,
                          flags, 4)
    sh = b"\0" * 40
    for i, s in enumerate(sections):
        sh += struct.pack(">IIIIIIIIII", name_at[i], s.get("type", 1), s.get("flags", 0),
                          s.get("addr", 0), offsets[i], len(s.get("data", b"")),
                          s.get("link", 0), s.get("info", 0), s.get("align", 4),
                          s.get("entsize", 0))
    sh += struct.pack(">IIIIIIIIII", name_at[-1], 3, 0, 0, names_off, len(names), 0, 0, 1, 0)
    return ehdr + ph + body + sh


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


text = b"quarn inflates this!"  # 20 bytes
# Header alignment 1 while sh_addralign is 4, as our own writer leaves it.
gnu = struct.pack(">III", 1, len(text), 1) + zlib.compress(text)
# The older form, its contents split over two streams written back to back.
old = b"ZLIB" + struct.pack(">Q", len(text)) + zlib.compress(text[:8]) + zlib.compress(text[8:])
bad_type = struct.pack(">III", 2, len(text), 1) + zlib.compress(text)
short = struct.pack(">III", 1, len(text) + 5, 1) + zlib.compress(text)
write("compressed.o", elf([
    {"name": ".debug_str", "flags": 0x830, "data": gnu, "align": 4, "entsize": 1},
    {"name": ".zdebug_x", "data": old, "align": 1},
    {"name": ".bad_type", "flags": 0x800, "data": bad_type},
    {"name": ".short", "flags": 0x800, "data": short},
]))

code = bytes.fromhex("81c3e00801000000")
write("static.exe", elf([{"name": ".text", "flags": 6, "data": code, "addr": 0x40000000}],
                        e_type=2, segments=[(1, 5, ".text", 0x40000000)]))

note = struct.pack(">III", 4, 8, 3) + b"GNU\0" + bytes.fromhex("0102030405060708")
write("buildid.o", elf([{"name": ".note.gnu.build-id", "type": 7, "flags": 2, "data": note}]))

dynstr = b"\0libc.so\0libq.so\0"
dyn = b"".join(struct.pack(">II", t, v) for t, v in [
    (1, 1), (14, 9), (5, 0x1000), (10, len(dynstr)), (11, 16), (30, 0x8),
    (0x6ffffffb, 0x1), (0x70000001, 0x12), (0, 0)])
write("small.so", elf([
    {"name": ".dynstr", "type": 3, "flags": 2, "data": dynstr, "addr": 0x1000, "align": 1},
    {"name": ".dynamic", "type": 6, "flags": 3, "data": dyn, "addr": 0x2000, "link": 1,
     "entsize": 8}], e_type=3, segments=[(1, 4, ".dynstr", 0x1000), (2, 6, ".dynamic", 0x2000)]))

# 0xffff section headers claimed, their table far past the end of the file.
write("table-past-end.o", elf([{"name": ".text", "data": code}], shnum=0xffff, shoff=0x10000))

# EI_VERSION 2: the header editor refuses it.
bad = bytearray(elf([{"name": ".text", "data": code}]))
bad[6] = 2
write("bad-version.o", bytes(bad))
