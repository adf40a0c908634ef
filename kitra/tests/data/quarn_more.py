#!/usr/bin/env python3
"""Writes more of the displayer's hand-made ELF32 inputs into the current
directory (see quarn_more.cases): NDS32 headers whose flags cover the ABI,
ELF-version and architecture words and each option bit, headers of other
machines for their flags words, NDS32 objects with
a .nds32_e_flags section, and a SPARC object with a prelink library list
(.gnu.liblist and its strings) beside a .gnu.conflict section, and a shared
object with the same sections and the dynamic tags of prelinking."""
import struct

EM_SPARC = 2
EM_NDS32 = 167
SHT_GNU_LIBLIST = 0x6ffffff7


def elf(sections, machine, flags=0, little=False, e_type=1, segments=()):
    """sections: dicts with name, type, flags, data, link, info, entsize;
    "link" may name another section.  A .shstrtab ends the table.
    segments: (p_type, section name) pairs, each covering that section."""
    order = "<" if little else ">"
    names = b"\0"
    name_at = []
    for s in sections + [{"name": ".shstrtab"}]:
        name_at.append(len(names))
        names += s["name"].encode() + b"\0"
    index = {s["name"]: i + 1 for i, s in enumerate(sections)}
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
    ident = b"\x7fELF\x01" + (b"\x01" if little else b"\x02") + b"\x01" + b"\0" * 9
    ehdr = ident + struct.pack(order + "HHIIIIIHHHHHH", e_type, machine, 1, 0,
                               52 if segments else 0, sh_at, flags, 52,
                               32 if segments else 0, len(segments), 40, count, count - 1)
    for p_type, name in segments:
        i = index[name] - 1
        size = len(sections[i].get("data", b""))
        ehdr += struct.pack(order + "IIIIIIII", p_type, offsets[i], 0, 0, size, size, 4, 4)
    sh = b"\0" * 40
    for i, s in enumerate(sections):
        link = s.get("link", 0)
        if isinstance(link, str):
            link = index[link]
        sh += struct.pack(order + "IIIIIIIIII", name_at[i], s.get("type", 1),
                          s.get("flags", 0), 0, offsets[i], len(s.get("data", b"")), link,
                          s.get("info", 0), s.get("align", 4), s.get("entsize", 0))
    sh += struct.pack(order + "IIIIIIIIII", name_at[-1], 3, 0, 0, names_off, len(names),
                      0, 0, 1, 0)
    return ehdr + body + sh


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


text = {"name": ".text", "flags": 6, "data": b"\0" * 4}

# e_flags of the NDS32 headers (little-endian, as the machine usually is).
nds32_flags = {
    "nds32-none": 0,
    # ABI v0: the fixed legacy words, and ", 16b" for architecture 1.
    "nds32-abi-v0": 0x10000002,
    # Architecture 1 with MFUSR_PC and DIV; MAC because 0x100000 is clear.
    "nds32-v1": 0x10002110,
    # Architecture 2, ELF version 1 (bits 1-3 clear): the "[B8]", "16b" and
    # "VIDEO" forms of the shared bits; FPU_SP with register set 2.
    "nds32-v2": 0x20a26b21,
    # Architecture 3, ELF version 2 (bits 1-3 not clear): "EX9", "IFC",
    # "SATURATION"; every remaining option bit but L2C.
    "nds32-v3": 0x31dfd542,
    # Unknown ABI, ELF version and architecture: nothing after them.
    "nds32-unknown": 0x60000275,
}
for name, flags in nds32_flags.items():
    write(name + ".o", elf([text], EM_NDS32, flags, little=True))

# Header flags of other machines, each word of the text from its own bits:
# (file, machine, e_flags, little-endian).
for name, machine, flags, little in (
        ("m68k-coldfire", 4, 0x8074, False),  # ISA B, FPU, EMAC_B
        ("rh850", 36, 0xf0100001, True),  # ABI and V3, clear fields, DP FPU
        ("sh4-fdpic", 42, 0x8109, True),
        ("avr5-relax", 83, 0x85, True),
        ("mep-c5", 0xf00d, 0x0800fe2a, False)):  # config index, unknown bits
    write(name + ".o", elf([text], machine, flags, little=little))

# .nds32_e_flags: the vector size is the low two bits of its first byte.
for name, data in (("nds32-vec16", b"\x02\0\0\0"), ("nds32-vec-reserved", b"\x07\0\0\0"),
                   ("nds32-vec-empty", b"")):
    write(name + ".o", elf([text, {"name": ".nds32_e_flags", "data": data}], EM_NDS32,
                           0x30000020, little=True))

# Prelink lists: three entries (a short name, a name of 29 characters and a
# name offset past the strings), then a .gnu.conflict section of RELA
# entries that no display but the section list shows.
strings = b"\0libc.so.6\0libverylongname-abcdefgh.so.1\0"
entries = [
    (1, 0, 0x12345678, 1, 0),
    (11, 1000000000, 0xdeadbeef, 2, 1),
    (0x1000, 86399, 0, 0, 3),
]
liblist = b"".join(struct.pack(">IIIII", *e) for e in entries)
conflict = struct.pack(">III", 0x10000, 0x0100, 0x20)
write("prelinked.o", elf([
    text,
    {"name": ".gnu.liblist", "type": SHT_GNU_LIBLIST, "flags": 2, "data": liblist,
     "link": ".gnu.libstr", "entsize": 20},
    {"name": ".gnu.libstr", "type": 3, "flags": 2, "data": strings, "align": 1},
    {"name": ".gnu.conflict", "type": 4, "flags": 2, "data": conflict, "entsize": 12},
], EM_SPARC))
# A prelinked shared object: the list and the conflicts, and the dynamic
# tags that point at them.
dynamic = b"".join(struct.pack(">iI", tag, value) for tag, value in (
    (0x6ffffdf5, 1000000000),  # GNU_PRELINKED
    (0x6ffffdf8, 0x1234),  # CHECKSUM
    (0x6ffffef9, 0x58),  # GNU_LIBLIST, at its offset
    (0x6ffffdf7, 60),  # GNU_LIBLISTSZ
    (0x6ffffef8, 0xc0),  # GNU_CONFLICT
    (0x6ffffdf6, 12),  # GNU_CONFLICTSZ
    (0, 0)))
write("prelinked.so", elf([
    text,
    {"name": ".gnu.liblist", "type": SHT_GNU_LIBLIST, "flags": 2, "data": liblist,
     "link": ".gnu.libstr", "entsize": 20},
    {"name": ".gnu.libstr", "type": 3, "flags": 2, "data": strings, "align": 1},
    {"name": ".gnu.conflict", "type": 4, "flags": 2, "data": conflict, "entsize": 12},
    {"name": ".dynamic", "type": 6, "flags": 3, "data": dynamic, "entsize": 8},
], EM_SPARC, e_type=3, segments=[(2, ".dynamic")]))
# The same list with an entry size other than 20 is not shown.
write("prelinked-bad-size.o", elf([
    text,
    {"name": ".gnu.liblist", "type": SHT_GNU_LIBLIST, "flags": 2, "data": liblist,
     "link": ".gnu.libstr", "entsize": 16},
    {"name": ".gnu.libstr", "type": 3, "flags": 2, "data": strings, "align": 1},
], EM_SPARC))
# An index section of a name the displays do not know, beside a string
# section: only the strings are displayed.
write("other-index.o", elf([
    text,
    {"name": ".gdb_index", "data": b"\x07\0\0\0\x18\0\0\0", "align": 1},
    {"name": ".debug_str", "data": b"ab\0cd\0", "align": 1, "flags": 0x30, "entsize": 1},
], EM_SPARC))
