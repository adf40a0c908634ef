#!/usr/bin/env python3
"""Writes the core of the execution fixture stopped three calls below main.

The program (zek/tests/data/prog, linked by our as and ld) is taken as
stopped in add (a=3, b=3) just after its prologue, called by twice (v=3),
called by chain (v=3), called by main with i = 3 and total = 5.  The core
holds one note, "CORE" type 2, with the general registers in the order
g0-g7, o0-o7, l0-l7, i0-i7, y, psr, wim, tbr, pc, npc (the order
core_driver reads them in), and one load segment with the stack: each
caller's register window saved at its stack pointer, and the arguments and
locals where the program's frames keep them.
Usage: make_core.py PROGRAM CORE
"""
import struct
import sys

STACK_BASE = 0x403FF000
STACK_SIZE = 0x1000


def symbols(data):
    """Function name to (address, size) from a big-endian ELF32 symtab."""
    shoff, = struct.unpack_from(">I", data, 32)
    shentsize, shnum = struct.unpack_from(">HH", data, 46)
    headers = [struct.unpack_from(">IIIIIIIIII", data, shoff + i * shentsize)
               for i in range(shnum)]
    out = {}
    for h in headers:
        if h[1] != 2:  # SHT_SYMTAB
            continue
        strtab = headers[h[6]]
        for off in range(h[4], h[4] + h[5], 16):
            name, value, size, info = struct.unpack_from(">IIIB", data, off)
            if info & 0xF != 2 or size == 0:  # functions with a size
                continue
            start = strtab[4] + name
            out[data[start:data.index(b"\0", start)].decode()] = (value, size)
    return out


def load_segment(data):
    """The first PT_LOAD's address, file offset and size."""
    phoff, = struct.unpack_from(">I", data, 28)
    phentsize, phnum = struct.unpack_from(">HH", data, 42)
    for i in range(phnum):
        kind, offset, vaddr, _, filesz = struct.unpack_from(">IIIII", data, phoff + i * phentsize)
        if kind == 1:
            return vaddr, offset, filesz
    raise SystemExit("no load segment")


def call_site(data, funcs, caller, callee):
    """The address of the call to callee inside caller (None: anywhere)."""
    vaddr, offset, filesz = load_segment(data)
    start, size = funcs[caller] if caller else (vaddr, filesz)
    for pc in range(start, start + size, 4):
        word, = struct.unpack_from(">I", data, offset + pc - vaddr)
        if word >> 30 == 1:
            disp = word & 0x3FFFFFFF
            if disp & 0x20000000:
                disp -= 0x40000000
            if (pc + disp * 4) & 0xFFFFFFFF == funcs[callee][0]:
                return pc
    raise SystemExit("no call to %s in %s" % (callee, caller))


def main():
    data = open(sys.argv[1], "rb").read()
    funcs = symbols(data)
    stack = bytearray(STACK_SIZE)

    def put(addr, value):
        struct.pack_into(">I", stack, addr - STACK_BASE, value & 0xFFFFFFFF)

    def window(sp, ins):
        # l0-l7 stay zero; i0-i7 follow.
        for i, v in enumerate(ins):
            put(sp + 32 + 4 * i, v)

    # Stack pointers of the frames, each caller's the callee's frame pointer.
    main_sp = 0x403FFE00
    main_fp = main_sp + 112
    chain_sp = main_sp - 96
    twice_sp = chain_sp - 96
    add_sp = twice_sp - 104
    window(twice_sp, [3, 0, 0, 0, 0, 0, chain_sp, call_site(data, funcs, "chain", "twice")])
    window(chain_sp, [3, 0, 0, 0, 0, 0, main_sp, call_site(data, funcs, "main", "chain")])
    window(main_sp, [0, 0, 0, 0, 0, 0, main_fp, call_site(data, funcs, None, "main")])
    put(twice_sp - 4, 3)   # add's a
    put(twice_sp - 8, 3)   # add's b
    put(chain_sp - 4, 3)   # twice's v
    put(main_sp - 4, 3)    # chain's v
    put(main_fp - 8, 3)    # main's i
    put(main_fp - 12, 5)   # main's total

    regs = [0] * 38
    regs[8], regs[9] = 3, 3              # o0, o1: add's arguments as passed
    regs[14] = add_sp                    # o6, the stack pointer
    regs[24], regs[25] = 3, 3            # i0, i1
    regs[30] = twice_sp                  # i6, the frame pointer
    regs[31] = call_site(data, funcs, "twice", "add")
    regs[33] = 0xF30000E0                # psr: supervisor, traps on
    pc = funcs["add"][0] + 12            # past the save and the two stores
    regs[36], regs[37] = pc, pc + 4
    desc = struct.pack(">38I", *regs)
    note = struct.pack(">III", 5, len(desc), 2) + b"CORE\0\0\0\0" + desc

    header_size, ph_size = 52, 32
    note_off = header_size + 2 * ph_size
    load_off = (note_off + len(note) + 0xFFF) & ~0xFFF
    ehdr = b"\x7fELF" + bytes([1, 2, 1, 0]) + bytes(8)
    ehdr += struct.pack(">HHIIIIIHHHHHH", 4, 2, 1, 0, header_size, 0, 0,
                        header_size, ph_size, 2, 40, 0, 0)
    phdrs = struct.pack(">IIIIIIII", 4, note_off, 0, 0, len(note), 0, 0, 4)
    phdrs += struct.pack(">IIIIIIII", 1, load_off, STACK_BASE, 0, STACK_SIZE, STACK_SIZE, 6, 1)
    out = bytearray(ehdr + phdrs + note)
    out += bytes(load_off - len(out))
    out += stack
    open(sys.argv[2], "wb").write(out)


if __name__ == "__main__":
    main()
