#!/usr/bin/env python3
"""Writes the displayer's hand-made objects of machines llvm-mc cannot
assemble for (see quarn_machines.cases) into the current directory:

  c6000-unwind.o  TI C6000 unwind index and table, build attributes
  ia64-unwind.o   IA-64 unwind tables, information blocks, SEGREL relocations
  vms.exe         IA-64 OpenVMS image: dynamic values, fixups, image relocs
  mips-dyn.so     MIPS shared object: dynamic values, options, liblist,
                  conflicts, primary and PLT GOT
  parisc-dyn.so   PA-RISC dynamic loader flags

Loadable files map the whole file at address 0, so addresses equal offsets."""
import struct


class Elf:
    def __init__(self, cls, big, machine, e_type=1, osabi=0):
        self.cls, self.big, self.machine, self.e_type, self.osabi = cls, big, machine, e_type, osabi
        self.w = 4 if cls == 32 else 8
        self.e = ">" if big else "<"

    def pack(self, fmt, *v):
        return struct.pack(self.e + fmt, *v)

    def addr(self, v):
        return self.pack("I" if self.w == 4 else "Q", v)

    def sym(self, name, value, size, info, shndx, other=0):
        if self.w == 4:
            return self.pack("IIIBBH", name, value, size, info, other, shndx)
        return self.pack("IBBHQQ", name, info, other, shndx, value, size)

    def rel(self, offset, sym, type_, addend=None):
        if self.w == 4:
            info = sym << 8 | type_
            return self.pack("II", offset, info) + (b"" if addend is None else self.pack("i", addend))
        info = sym << 32 | type_
        return self.pack("QQ", offset, info) + (b"" if addend is None else self.pack("q", addend))

    def build(self, sections, load=False):
        """sections: dicts with name, type, flags, data (bytes, or a function of
        the name -> address map), link and info (names or numbers), entsize."""
        names = b"\0"
        name_at = {}
        for s in sections + [{"name": ".shstrtab"}]:
            name_at[s["name"]] = len(names)
            names += s["name"].encode() + b"\0"
        ehsize = 52 if self.w == 4 else 64
        phsize = 32 if self.w == 4 else 56
        dynamic = [s for s in sections if s.get("type") == 6]
        nseg = (1 + len(dynamic)) if load else 0

        def layout(addrs):
            at = ehsize + phsize * nseg
            out = []
            for s in sections:
                data = s.get("data", b"")
                if callable(data):
                    data = data(addrs)
                align = s.get("align", self.w)
                at = (at + align - 1) // align * align
                out.append((at, data))
                at += len(data)
            return out, at

        placed, _ = layout({s["name"]: 0 for s in sections})
        addrs = {s["name"]: (placed[i][0] if load else s.get("addr", 0))
                 for i, s in enumerate(sections)}
        placed, end = layout(addrs)
        names_off = end
        end += len(names)
        shoff = (end + 7) // 8 * 8
        index = {s["name"]: i + 1 for i, s in enumerate(sections)}
        ref = lambda v: index[v] if isinstance(v, str) else v
        count = len(sections) + 2
        filesize = shoff + count * (40 if self.w == 4 else 64)

        ident = b"\x7fELF" + bytes([1 if self.w == 4 else 2, 2 if self.big else 1, 1, self.osabi])
        ident += b"\0" * 8
        if self.w == 4:
            ehdr = ident + self.pack("HHIIIIIHHHHHH", self.e_type, self.machine, 1, 0,
                                     ehsize if nseg else 0, shoff, 0, ehsize, phsize if nseg else 0,
                                     nseg, 40, count, count - 1)
        else:
            ehdr = ident + self.pack("HHIQQQIHHHHHH", self.e_type, self.machine, 1, 0,
                                     ehsize if nseg else 0, shoff, 0, ehsize, phsize if nseg else 0,
                                     nseg, 64, count, count - 1)
        ph = b""
        segs = [(1, 7, 0, filesize)] if load else []
        for s in dynamic if load else []:
            i = sections.index(s)
            segs.append((2, 6, placed[i][0], len(placed[i][1])))
        for p_type, flags, off, size in segs:
            if self.w == 4:
                ph += self.pack("IIIIIIII", p_type, off, off, off, size, size, flags, 4)
            else:
                ph += self.pack("IIQQQQQQ", p_type, flags, off, off, off, size, size, 8)
        image = bytearray(ehdr + ph)
        for at, data in placed:
            image += b"\0" * (at - len(image)) + data
        image += names
        image += b"\0" * (shoff - len(image))
        sh = b"\0" * (40 if self.w == 4 else 64)
        for i, s in enumerate(sections):
            at, data = placed[i]
            fields = (name_at[s["name"]], s.get("type", 1), s.get("flags", 0), addrs[s["name"]], at,
                      len(data), ref(s.get("link", 0)), ref(s.get("info", 0)), s.get("align", self.w),
                      s.get("entsize", 0))
            sh += self.pack("IIIIIIIIII" if self.w == 4 else "IIQQQQIIQQ", *fields)
        sh += self.pack("IIIIIIIIII" if self.w == 4 else "IIQQQQIIQQ", name_at[".shstrtab"], 3, 0, 0,
                        names_off, len(names), 0, 0, 1, 0)
        image += sh
        return bytes(image)


def strtab(*names):
    data, at = b"\0", {}
    for n in names:
        at[n] = len(data)
        data += n.encode() + b"\0"
    return data, at


def attributes(e, vendor, groups):
    """groups: (tag, body bytes); the vendor subsection of an attribute section."""
    body = b"".join(bytes([tag]) + e.pack("I", len(b) + 5) + b for tag, b in groups)
    vend = vendor.encode() + b"\0" + body
    return e.pack("I", len(vend) + 4) + vend


def uleb(v):
    out = b""
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out += bytes([b | 0x80])
        else:
            return out + bytes([b])


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# --- TI C6000: index entries for functions at 0x100 upward, an exception
# table with a two-word entry, and attributes of two vendors.
c6 = Elf(32, False, 140)
TEXT, EXIDX, EXTAB = 0x100, 0x400, 0x500
fns = [0x100, 0x120, 0x140, 0x160, 0x180, 0x1a0]


def prel31(target, place):
    return ((target - place) // 2) & 0x7FFFFFFF


exidx = b""
seconds = [0x83040037,  # compact 3: stack 16, A10 A11, return B3
           0x84FF000F,  # compact 4: from frame pointer, A15, invalid reg 15
           0x8012D0E7,  # compact 0: sp += 152, MOV FP SP, RETURN
           None,        # exception table at EXTAB
           1,           # cannot unwind
           0x80A003B0]  # compact 0: pop compact, then a truncated opcode
for i, fn in enumerate(fns):
    place = EXIDX + 8 * i
    second = seconds[i] if seconds[i] is not None else prel31(EXTAB, place + 4)
    exidx += c6.pack("II", prel31(fn, place), second)
exidx += c6.pack("II", prel31(0x1c0, EXIDX + 48), 0x86000000)  # compact 6: reserved
# Compact 1 with one more word: pop frame {B15, B13}; sp += 2064; MV B13, B3.
extab = c6.pack("II", 0x8101C231, 0xD28101E3)
c6str, c6at = strtab("f_a", "f_b", "f_c", "f_d", "f_e", "f_f", "f_g")
c6syms = c6.sym(0, 0, 0, 0, 0) + b"".join(
    c6.sym(c6at[n], v, 0x20, 0x12, 1) for n, v in zip(["f_a", "f_b", "f_c", "f_d", "f_e", "f_f", "f_g"],
                                                         fns + [0x1c0]))
c6attr = b"A" + attributes(c6, "c6xabi", [(1, bytes([4, 7, 6, 2, 8, 1, 14, 1, 18, 5]) + uleb(32) +
                                              b"\x01ti\0" + uleb(67) + b"2.0\0" + bytes([24, 3]))]) + \
    attributes(c6, "gnu", [(1, bytes([4, 1]) + b"raw bytes shown")])
write("c6000-unwind.o", c6.build([
    {"name": ".text", "flags": 6, "addr": TEXT, "data": b"\0" * 0xe0},
    {"name": ".c6xabi.exidx", "type": 0x70000001, "flags": 0x82, "addr": EXIDX, "data": exidx,
     "link": ".text"},
    {"name": ".c6xabi.extab", "flags": 2, "addr": EXTAB, "data": extab},
    {"name": ".c6xabi.attributes", "type": 0x70000003, "data": c6attr, "align": 1},
    {"name": ".symtab", "type": 2, "data": c6syms, "link": ".strtab", "info": 1, "entsize": 16},
    {"name": ".strtab", "type": 3, "data": c6str, "align": 1},
]))

# --- IA-64: four tables.  The first pairs with .IA_64.unwind_info and is
# placed by SEGREL relocations; the second pairs by its suffix and is read
# as stored; the third has no information section; the fourth is in a group.
ia = Elf(64, False, 50)
info = bytearray()


def block(version, flags, length, descriptors):
    at = len(info)
    info.extend(ia.pack("Q", version << 48 | flags << 32 | length))
    info.extend(descriptors)
    return at


b1 = block(1, 3, 3, bytes([0x08, 0xB8, 0x55, 0xAA, 0xE0, 0x04, 0x02, 0xFF, 0x05, 0x10, 0xB1, 0xA0,
                           0x61, 0x05, 0x81, 0xC2, 0x03, 0xFA, 0x83, 0x02, 0x07, 0xF8, 0x02, 0x23]))
b2 = block(2, 0, 0, b"")
b3 = block(1, 0, 2, bytes([0x03, 0xE0, 0x04]))  # cut short inside mem_stack_f
iastr, iaat = strtab("f1", "f2", "f3")
iasyms = (ia.sym(0, 0, 0, 0, 0) + ia.sym(0, 0, 0, 3, 1) + ia.sym(0, 0, 0, 3, 3) +
          ia.sym(iaat["f1"], 0x10, 0x30, 0x12, 1) + ia.sym(iaat["f2"], 0x40, 0x20, 0x12, 1) +
          ia.sym(iaat["f3"], 0x80, 0x10, 0x12, 1))
table1 = b"\0" * 24 * 4
R_SEGREL64LSB, R_DIR64LSB = 95, 39
relas = (ia.rel(0, 1, R_SEGREL64LSB, 0x10) + ia.rel(8, 1, R_SEGREL64LSB, 0x40) +
         ia.rel(16, 2, R_SEGREL64LSB, b1) +
         ia.rel(24, 1, R_SEGREL64LSB, 0x44) + ia.rel(32, 1, R_SEGREL64LSB, 0x60) +
         ia.rel(40, 2, R_SEGREL64LSB, b2) +
         ia.rel(48, 1, R_SEGREL64LSB, 0x80) + ia.rel(56, 1, R_SEGREL64LSB, 0x90) +
         ia.rel(64, 2, R_SEGREL64LSB, b3) +
         ia.rel(72, 1, R_SEGREL64LSB, 0x90) + ia.rel(80, 1, R_SEGREL64LSB, 0x98) +
         ia.rel(88, 2, R_SEGREL64LSB, 0x1000) +
         ia.rel(96, 1, R_SEGREL64LSB, 0) + ia.rel(0, 1, R_DIR64LSB, 0) + ia.rel(0, 1, 200, 0))
info_f = ia.pack("Q", 1 << 48 | 1) + bytes([0x23, 0x81, 0xC2, 0x03, 0xF0, 0x05, 0x00, 0x00])
table2 = ia.pack("QQQ", 0x40, 0x48, 0)
table3 = ia.pack("QQQ", 0x80, 0x88, 0)
info_g = ia.pack("Q", 1 << 48 | 1) + bytes([0x05, 0x85, 0xC3, 0xE1, 0x02, 0x00, 0x00, 0x00])
write("ia64-unwind.o", ia.build([
    {"name": ".text", "flags": 6, "data": b"\0" * 0xa0, "align": 16},
    {"name": ".IA_64.unwind", "type": 0x70000001, "flags": 0x82, "data": table1, "link": 1},
    {"name": ".IA_64.unwind_info", "flags": 2, "data": bytes(info)},
    {"name": ".rela.IA_64.unwind", "type": 4, "data": relas, "link": ".symtab",
     "info": ".IA_64.unwind", "entsize": 24},
    {"name": ".IA_64.unwind.text.f", "type": 0x70000001, "flags": 0x82, "data": table2, "link": 1},
    {"name": ".IA_64.unwind_info.text.f", "flags": 2, "data": info_f},
    {"name": ".IA_64.unwind.text.g", "type": 0x70000001, "flags": 0x82, "data": table2, "link": 1},
    {"name": ".symtab", "type": 2, "data": iasyms, "link": ".strtab", "info": 3, "entsize": 24},
    {"name": ".strtab", "type": 3, "data": iastr, "align": 1},
    # A table in a group pairs with the group's own .IA_64.unwind_info.
    {"name": ".IA_64.unwind.grp", "type": 0x70000001, "flags": 0x282, "data": table3, "link": 1},
    {"name": ".IA_64.unwind_info", "flags": 0x202, "data": info_g},
    {"name": ".group", "type": 17, "data": ia.pack("III", 1, 10, 11), "link": 8, "info": 1,
     "entsize": 4},
]))

# --- IA-64 OpenVMS image: the fixups and image relocations are found
# through the dynamic section, at offsets from its start.
vms = Elf(64, False, 50, e_type=2, osabi=13)
vmsstr, vmsat = strtab("LIBRTL")
fixups = (vms.pack("QIIqII", 0x2000, R_DIR64LSB, 2, 0, 5, 0x10) +
          vms.pack("QIIqII", 0x2008, 0x1234, 3, 0, 6, 0x20))
imgrel = vms.pack("QIIqQII", 0x3000, R_DIR64LSB, 1, 0x40, 0x500, 4, 0)
# 2000-01-01T00:00:00 in 100-nanosecond units since 1858-11-17.
linktime = 946684800 * 10000000 + 35067168000000000


def vms_dynamic(a):
    dyn = a[".dynamic"]
    entries = [(1, vmsat["LIBRTL"]), (0x60000041, a[".vmsstr"] - dyn), (10, len(vmsstr)),
               (0x6000001d, 0x1234567), (0x60000025, 1), (0x60000023, 2),
               (0x60000049, a[".fixups"] - dyn), (0x6000001f, 1), (0x60000045, a[".imgrel"] - dyn),
               (0x60000035, linktime), (0x60000015, 0x381), (0x70000000, 0x1000), (0, 0)]
    return b"".join(vms.pack("qQ", t, v) for t, v in entries)


write("vms.exe", vms.build([
    {"name": ".dynamic", "type": 6, "flags": 3, "data": vms_dynamic, "entsize": 16},
    {"name": ".vmsstr", "flags": 2, "data": vmsstr, "align": 1},
    {"name": ".fixups", "flags": 2, "data": fixups},
    {"name": ".imgrel", "flags": 2, "data": imgrel},
], load=True))

# --- MIPS shared object (32-bit, big-endian).
mp = Elf(32, True, 8, e_type=3)
mpstr, mpat = strtab("foo", "bar", "libc.so.1", "IV_1")
mpsyms = (mp.sym(0, 0, 0, 0, 0) + mp.sym(mpat["foo"], 0x1000, 8, 0x12, 1) +
          mp.sym(mpat["bar"], 0x2000, 4, 0x11, 0xfff1))
GOT = [0, 0x80000000, 0x1234, 0x1000, 0x2000]
options = (mp.pack("BBHI", 1, 32, 0, 0) + mp.pack("6I", 0x100000f0, 1, 2, 3, 4, 0x7ff0) +
           mp.pack("BBHI", 2, 8, 0, 0x1F01) +
           mp.pack("BBHI", 3, 10, 0, 5) + b"A\x01" +
           mp.pack("BBHI", 9, 8, 0, 0x00010002))
liblist = mp.pack("5I", mpat["libc.so.1"], 0, 0x1234, 2, 0x41)


def mips_dynamic(a):
    entries = [(5, a[".dynstr"]), (6, a[".dynsym"]), (10, len(mpstr)), (11, 16),
               (3, a[".got"]), (0x70000001, 1), (0x70000005, 0x8003), (0x70000004, mpat["IV_1"]),
               (0x70000002, 0), (0x7000000a, 3), (0x70000011, 3), (0x70000013, 1),
               (0x70000010, 1), (0x70000009, a[".liblist"]), (0x7000000b, 1),
               (0x70000008, a[".conflict"]), (0x70000029, a[".MIPS.options"]),
               (0x70000032, a[".got.plt"]), (23, a[".rel.plt"]), (20, 17), (2, 8),
               (0x70000016, 0x4000), (0, 0)]
    return b"".join(mp.pack("iI", t, v) for t, v in entries)


write("mips-dyn.so", mp.build([
    {"name": ".dynamic", "type": 6, "flags": 3, "data": mips_dynamic, "link": ".dynstr",
     "entsize": 8},
    {"name": ".dynstr", "type": 3, "flags": 2, "data": mpstr, "align": 1},
    {"name": ".got", "flags": 3, "data": b"".join(mp.pack("I", v) for v in GOT)},
    {"name": ".got.plt", "flags": 3, "data": mp.pack("3I", 0, 0, 0x400)},
    {"name": ".rel.plt", "type": 9, "flags": 2, "data": mp.rel(0x1008, 2, 127), "link": ".dynsym",
     "entsize": 8},
    {"name": ".liblist", "type": 0x70000000, "flags": 2, "data": liblist},
    {"name": ".conflict", "type": 0x70000002, "flags": 2, "data": mp.pack("I", 1)},
    {"name": ".MIPS.options", "type": 0x7000000d, "flags": 2, "data": options, "align": 8},
    {"name": ".MIPS.abiflags", "type": 0x7000002a, "flags": 2, "data": b"\0" * 20, "align": 8},
    {"name": ".dynsym", "type": 11, "flags": 2, "data": mpsyms, "link": ".dynstr", "info": 1,
     "entsize": 16},
], load=True))

# --- PA-RISC: loader flags named, unnamed and empty.
hp = Elf(32, True, 15, e_type=3)


def hp_dynamic(a):
    entries = [(0x60000001, 0x10011), (0x60000001, 0x100000), (0x60000001, 0),
               (0x60000000, 0x44), (0, 0)]
    return b"".join(hp.pack("iI", t, v) for t, v in entries)


write("parisc-dyn.so", hp.build([
    {"name": ".dynamic", "type": 6, "flags": 3, "data": hp_dynamic, "entsize": 8},
], load=True))
