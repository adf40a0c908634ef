#!/usr/bin/env python3
"""Writes a copy of an ELF32 object with one field spoilt, for the linker's
hostile-input tests:

    damage.py KIND IN OUT

KIND is one of
  reloc-offset   the first relocation of .rela.text points 0x1000 bytes in,
                 far past the end of .text
  reloc-symbol   the first relocation of .rela.text names symbol 0x3fff,
                 beyond the symbol table
  align          .text asks for an alignment of 2^31
  size           .data claims 0x10000000 bytes, far more than the file holds
  reloc-size     .rela.text claims 0x7ffffff8 bytes, far more than the file
  symbol-shndx   the symbol `value' lies in section 0x1234, which does not
                 exist
  section-shndx  the section symbol of .data names section 0x1234
  frame-gotdata  the first relocation of .rela.debug_frame becomes
                 R_SPARC_GOTDATA_OP_HIX22 (0x52), a GOT access
  frame-tls      the first relocation of .rela.debug_frame becomes
                 R_SPARC_TLS_LE_HIX22 (0x48), a thread-local access
  reloc-size32   the first relocation of .rela.text becomes R_SPARC_SIZE32
                 (0x56)

Only the one field changes, so every header still parses."""
import struct
import sys


class Elf:
    def __init__(self, data):
        if data[:4] != b"\x7fELF" or data[4] != 1:
            sys.exit("damage.py: not an ELF32 file")
        self.data = bytearray(data)
        self.order = ">" if data[5] == 2 else "<"
        self.shoff = self.get(32, "I")
        self.shnum = self.get(48, "H")
        shstrndx = self.get(50, "H")
        self.names = {}
        strtab = self.section_offset(shstrndx)
        for i in range(self.shnum):
            at = strtab + self.get(self.header(i), "I")
            end = self.data.index(0, at)
            self.names[self.data[at:end].decode()] = i

    def get(self, at, fmt):
        return struct.unpack_from(self.order + fmt, self.data, at)[0]

    def put(self, at, fmt, value):
        struct.pack_into(self.order + fmt, self.data, at, value)

    def header(self, index):
        return self.shoff + 40 * index

    def section_offset(self, index):
        return self.get(self.header(index) + 16, "I")

    def section(self, name):
        if name not in self.names:
            sys.exit("damage.py: no section " + name)
        return self.names[name]

    def symbol(self, name):
        symtab = self.section(".symtab")
        strtab = self.get(self.header(symtab) + 24, "I")
        base, strings = self.section_offset(symtab), self.section_offset(strtab)
        for at in range(base, base + self.get(self.header(symtab) + 20, "I"), 16):
            start = strings + self.get(at, "I")
            if self.data[start:self.data.index(0, start)].decode() == name:
                return at
        sys.exit("damage.py: no symbol " + name)

    def section_symbol(self, name):
        symtab = self.section(".symtab")
        base = self.section_offset(symtab)
        for at in range(base, base + self.get(self.header(symtab) + 20, "I"), 16):
            if self.data[at + 12] & 0xF == 3 and self.get(at + 14, "H") == self.section(name):
                return at
        sys.exit("damage.py: no section symbol for " + name)

    def set_reloc_type(self, name, number):
        at = self.section_offset(self.section(name)) + 4
        self.put(at, "I", self.get(at, "I") & ~0xFF | number)


def damage(elf, kind):
    if kind in ("reloc-offset", "reloc-symbol"):
        first = elf.section_offset(elf.section(".rela.text"))
        if kind == "reloc-offset":
            elf.put(first, "I", 0x1000)
        else:
            info = elf.get(first + 4, "I")
            elf.put(first + 4, "I", 0x3FFF << 8 | info & 0xFF)
    elif kind == "align":
        elf.put(elf.header(elf.section(".text")) + 32, "I", 0x80000000)
    elif kind == "size":
        elf.put(elf.header(elf.section(".data")) + 20, "I", 0x10000000)
    elif kind == "reloc-size":
        elf.put(elf.header(elf.section(".rela.text")) + 20, "I", 0x7FFFFFF8)
    elif kind == "symbol-shndx":
        elf.put(elf.symbol("value") + 14, "H", 0x1234)
    elif kind == "section-shndx":
        elf.put(elf.section_symbol(".data") + 14, "H", 0x1234)
    elif kind == "frame-gotdata":
        elf.set_reloc_type(".rela.debug_frame", 0x52)
    elif kind == "frame-tls":
        elf.set_reloc_type(".rela.debug_frame", 0x48)
    elif kind == "reloc-size32":
        elf.set_reloc_type(".rela.text", 0x56)
    else:
        sys.exit("damage.py: unknown damage " + kind)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    with open(sys.argv[2], "rb") as f:
        elf = Elf(f.read())
    damage(elf, sys.argv[1])
    with open(sys.argv[3], "wb") as f:
        f.write(elf.data)


main()
