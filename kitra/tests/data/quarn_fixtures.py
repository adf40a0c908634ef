#!/usr/bin/env python3
"""Writes the displayer's hand-made ELF32 big-endian SPARC inputs into the
current directory (see quarn.cases): compressed sections of both forms, an
executable without a dynamic segment, a build-ID note, a small shared object
with a dynamic section, and a file whose section table lies past its end."""
import struct
import zlib


def elf(sections, e_type=1, segments=(), shnum=None, shoff=None, machine=2):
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
        ">HHIIIIIHHHHHH", e_type, machine, 1, 0, phoff,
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


def laid_out(sections, nseg):
    """File offsets elf() gives the sections, so that addresses can equal them."""
    at = 52 + 32 * nseg
    for s in sections:
        while at % 4:
            at += 1
        s["addr"] = at
        at += len(s.get("data", b""))


def versioned(name, chain, broken=False, relocs=False):
    """A shared object with versioned dynamic symbols, an ELF hash table whose
    chains are `chain`, and a symbol-information table."""
    strs = [b"", b"foo", b"bar", b"puts", b"baz", b"libc.so", b"versioned.so", b"VERS_1",
            b"VERS_2", b"GLIBC_2.0"]
    dynstr, at = b"", {}
    for t in strs:
        at[t] = len(dynstr)
        dynstr += t + b"\0"
    sym = lambda n, value, size, info, shndx: struct.pack(">IIIBBH", at[n], value, size, info, 0, shndx)
    dynsym = (sym(b"", 0, 0, 0, 0) + sym(b"foo", 0x100, 8, 0x12, 0xfff1) +
              sym(b"bar", 0x200, 4, 0x11, 0xfff1) + sym(b"puts", 0, 0, 0x12, 0) +
              sym(b"baz", 0, 0, 0x20, 0))
    versym = struct.pack(">5H", 0, 2, 0x8003, 4, 1)
    # Three definitions, the last with a parent; one need with one version.
    verdef = (struct.pack(">HHHHIII", 1, 1, 1, 1, 0, 20, 28) + struct.pack(">II", at[b"versioned.so"], 0) +
              struct.pack(">HHHHIII", 1, 0, 2, 1, 0, 20, 28) + struct.pack(">II", at[b"VERS_1"], 0) +
              struct.pack(">HHHHIII", 1, 0, 3, 2, 0, 20, 0) + struct.pack(">II", at[b"VERS_2"], 8) +
              struct.pack(">II", at[b"VERS_1"], 0))
    # Broken: a need announcing two versions whose first has no next, and
    # more definitions announced than there are.
    verneed = (struct.pack(">HHIII", 1, 2 if broken else 1, at[b"libc.so"], 16, 0) +
               struct.pack(">IHHII", 0x0d696910, 0, 4, at[b"GLIBC_2.0"], 0))
    hash_ = struct.pack(">5I", 3, 5, 1, 4, 0) + struct.pack(">5I", *chain)
    syminfo = struct.pack(">10H", 0, 0, 0xffff, 1, 0xfffe, 0, 1, 8, 0, 4)
    secs = [
        {"name": ".hash", "type": 5, "flags": 2, "data": hash_, "link": 2, "entsize": 4},
        {"name": ".dynsym", "type": 11, "flags": 2, "data": dynsym, "link": 3, "info": 1, "entsize": 16},
        {"name": ".dynstr", "type": 3, "flags": 2, "data": dynstr, "align": 1},
        {"name": ".gnu.version", "type": 0x6fffffff, "flags": 2, "data": versym, "link": 2,
         "align": 2, "entsize": 2},
        {"name": ".gnu.version_d", "type": 0x6ffffffd, "flags": 2, "data": verdef, "link": 3,
         "info": 5 if broken else 3},
        {"name": ".gnu.version_r", "type": 0x6ffffffe, "flags": 2, "data": verneed, "link": 3, "info": 1},
        {"name": ".SUNW_syminfo", "type": 0x6ffffffc, "flags": 2, "data": syminfo, "link": 2,
         "entsize": 4},
        {"name": ".dynamic", "type": 6, "flags": 3, "data": b"\0" * 8 * (18 if relocs else 15),
         "link": 3, "entsize": 8},
    ]
    if relocs:
        # GLOB_DAT of puts (needed version), 32 of bar (hidden version).
        rela = struct.pack(">IIi", 0x300, (3 << 8) | 20, 0) + struct.pack(">IIi", 0x304, (2 << 8) | 3, 4)
        secs.insert(-1, {"name": ".rela.dyn", "type": 4, "flags": 2, "data": rela, "link": 2,
                         "entsize": 12})
    laid_out(secs, 2)
    a = {s["name"]: s["addr"] for s in secs}
    secs[-1]["data"] = b"".join(struct.pack(">II", t, v) for t, v in [
        (4, a[".hash"]), (1, at[b"libc.so"]), (5, a[".dynstr"]), (6, a[".dynsym"]),
        (10, len(dynstr)), (11, 16), (0x6ffffff0, a[".gnu.version"]),
        (0x6ffffffc, a[".gnu.version_d"]), (0x6ffffffd, 3), (0x6ffffffe, a[".gnu.version_r"]),
        (0x6fffffff, 1), (0x6ffffdfe, len(syminfo)), (0x6ffffdff, 4),
        (0x6ffffeff, a[".SUNW_syminfo"])] +
        ([(7, a[".rela.dyn"]), (8, 24), (9, 12)] if relocs else []) + [(0, 0)])
    image = bytearray(elf(secs, e_type=3, segments=[(1, 4, ".hash", 0), (2, 6, ".dynamic", 0)]))
    # One loadable segment over the whole file at address 0.
    struct.pack_into(">IIIIIIII", image, 52, 1, 0, 0, 0, len(image), len(image), 6, 4)
    struct.pack_into(">III", image, 52 + 32 + 4, a[".dynamic"], a[".dynamic"], a[".dynamic"])
    write(name, bytes(image))


# Buckets: {1, 2, 3}, {4} and an empty one.
versioned("versioned.so", [0, 2, 3, 0, 0])
# The chain of the first bucket leads back to its start.
versioned("hash-loop.so", [0, 2, 3, 1, 0])
versioned("versions-broken.so", [0, 2, 3, 0, 0], broken=True)
versioned("dynamic-relocs.so", [0, 2, 3, 0, 0], relocs=True)


def note(owner, kind, desc):
    name = owner + b"\0" if owner else b""
    pad = lambda b: b + b"\0" * (-len(b) % 4)
    return struct.pack(">III", len(name), len(desc), kind) + pad(name) + pad(desc)


NT_FILE = 0x46494c45
mapped = (struct.pack(">6I", 2, 4096, 0x10000, 0x12000, 0, 0x20000) + struct.pack(">2I", 0x21000, 2) +
          b"/bin/a\0/lib/b.so\0")
core_notes = (note(b"CORE", 1, b"\0" * 4) + note(b"CORE", NT_FILE, mapped) + note(b"", 1, b"") +
              note(b"CORE", NT_FILE, struct.pack(">3I", 5, 4096, 0) + b"\0"))
write("core.elf", elf([{"name": ".note", "type": 7, "data": core_notes}], e_type=4,
                      segments=[(4, 0, ".note", 0)]))

probe = struct.pack(">3I", 0x1000, 0x2000, 0) + b"prov\0probe\0-4@%o0\0"
other_notes = (note(b"NetBSD", 1, struct.pack(">I", 105000000)) +
               note(b"NetBSD", 1, struct.pack(">I", 105270000)) +
               note(b"stapsdt", 3, probe) + note(b"SPU/foo.elf", 1, b"") +
               note(b"NetBSD-CORE", 32, b"") + note(b"GNUX", 3, bytes.fromhex("a1b2")))
write("notes.o", elf([{"name": ".note", "type": 7, "data": other_notes}]))


def ar_header(name, size):
    return b"%-16s%-12s%-6s%-6s%-8s%-10d`\n" % (name, b"0", b"0", b"0", b"644", size)


def archive(members, symbols, index_count=None):
    """members: (name, bytes); symbols: (name, member position).  Names over
    15 characters go to the long-name table."""
    longnames, names = b"", []
    for name, _ in members:
        if len(name) > 15:
            names.append(b"/%d" % len(longnames))
            longnames += name + b"/\n"
        else:
            names.append(name + b"/")
    strtab = b"".join(n + b"\0" for n, _ in symbols)
    index_size = 4 + 4 * len(symbols) + len(strtab)
    at = 8 + 60 + index_size + index_size % 2
    if longnames:
        at += 60 + len(longnames) + len(longnames) % 2
    offsets = []
    for name, data in members:
        offsets.append(at)
        at += 60 + len(data) + len(data) % 2
    count = len(symbols) if index_count is None else index_count
    index = struct.pack(">I", count) + b"".join(struct.pack(">I", offsets[m]) for _, m in symbols) + strtab
    out = b"!<arch>\n" + ar_header(b"/", len(index)) + index + b"\n" * (len(index) % 2)
    if longnames:
        out += ar_header(b"//", len(longnames)) + longnames + b"\n" * (len(longnames) % 2)
    for n, (_, data) in zip(names, members):
        out += ar_header(n, len(data)) + data + b"\n" * (len(data) % 2)
    return out


members = [(b"static.exe", open("static.exe", "rb").read()),
           (b"a_rather_long_member_name.o", open("buildid.o", "rb").read())]
write("lib.a", archive(members, [(b"start", 0), (b"main", 0), (b"build_id", 1)]))
write("bad-index.a", archive(members, [(b"start", 0)], index_count=1000))
# A thin archive of one member with a short name: its long-name table holds
# only "n.o/\n", five bytes.
write("n.o", open("buildid.o", "rb").read())
write("thin-short.a", b"!<thin>\n" + ar_header(b"//", 5) + b"n.o/\n\n" +
      ar_header(b"/0", len(open("n.o", "rb").read())))
# An ordinary archive whose long-name table of 4 bytes can hold no long name.
write("short-table.a", b"!<arch>\n" + ar_header(b"//", 4) + b"abc\n" +
      ar_header(b"/0", len(open("n.o", "rb").read())) + open("n.o", "rb").read())
# A thin archive naming a member of 5000 characters, longer than any path.
write("thin-long-name.a", b"!<thin>\n" + ar_header(b"//", 5002) + b"n" * 5000 + b"/\n" +
      ar_header(b"/0", 10))
# A thin archive member said to lie in a nested archive, with an empty name.
write("thin-nested-empty.a", b"!<thin>\n" + ar_header(b"//", 5) + b"n.o/\n\n" +
      ar_header(b"/5:60", 10))

# A PA-RISC object with an unwind table of two entries, placed by segment-
# relative relocations against .text, and one relocation of a wrong type.
pa_strtab = b"\0foo\0bar\0"
pa_symtab = (b"\0" * 16 + struct.pack(">IIIBBH", 0, 0, 0, 3, 0, 1) +
             struct.pack(">IIIBBH", 1, 4, 0x18, 0x12, 0, 1) + struct.pack(">IIIBBH", 5, 0x20, 0x20, 0x12, 0, 1))
pa_unwind = (struct.pack(">4I", 0, 0, 0x80000000, 0) +
             struct.pack(">4I", 0, 0, (1 << 25) | (3 << 21) | (5 << 16) | (1 << 3), (1 << 29) | 64))
pa_rela = b"".join(struct.pack(">IIi", off, (1 << 8) | kind, addend) for off, kind, addend in
                   [(0, 49, 4), (4, 49, 0x1c), (16, 49, 0x28), (20, 49, 0x40), (24, 1, 0)])
write("parisc-unwind.o", elf([
    {"name": ".text", "flags": 6, "data": b"\0" * 0x40},
    {"name": ".PARISC.unwind", "type": 0x70000001, "flags": 2, "data": pa_unwind},
    {"name": ".rela.PARISC.unwind", "type": 4, "data": pa_rela, "link": 4, "info": 2, "entsize": 12},
    {"name": ".symtab", "type": 2, "data": pa_symtab, "link": 5, "info": 2, "entsize": 16},
    {"name": ".strtab", "type": 3, "data": pa_strtab, "align": 1}], machine=15))

# EI_VERSION 2: the header editor refuses it.
bad = bytearray(elf([{"name": ".text", "data": code}]))
bad[6] = 2
write("bad-version.o", bytes(bad))
