#!/usr/bin/env python3
"""Writes a saved execution log: a big-endian ELF32 SPARC core whose first
segment (PT_NULL, read back as the section "null0") holds the log, then a
note of the 72 registers (type 2, read back as the section ".reg2") and
PT_LOAD memory images.

Usage: mklog.py OUT [--regs N=V,...] [--load ADDR:HEX]... [--no-log]
                    [--magic HEX] ENTRY...
ENTRY is one of
  reg:N:HEX          register N with the value bytes HEX
  mem:ADDR:HEX       memory at ADDR, its length that of HEX
  memlen:ADDR:LEN:HEX  memory with a stated length (hostile logs)
  end:SIG:NUM        the end of instruction NUM, with signal SIG
  raw:HEX            bytes as they are
  cut:N              the log section cut to N bytes
  steps:N            N instructions, each one pc/npc pair advancing by 4
                     from the --regs pc, and its end
"""
import struct
import sys

PC, NPC = 68, 69
NREGS = 72


def note(name, ntype, desc):
    name_b = name.encode() + b'\0'
    pad = lambda b: b + b'\0' * (-len(b) % 4)
    return struct.pack('>III', len(name_b), len(desc), ntype) + pad(name_b) + pad(desc)


def register_words(regs):
    return b''.join(struct.pack('>I', v & 0xffffffff) for v in regs)


def main(argv):
    out = argv[1]
    regs = [0] * NREGS
    loads = []
    log = bytearray()
    magic = 0x20091016
    with_log = True
    cut = None
    args = argv[2:]
    i = 0
    while i < len(args):
        a = args[i]
        if a == '--regs':
            i += 1
            for pair in args[i].split(','):
                n, v = pair.split('=')
                regs[int(n, 0)] = int(v, 0)
        elif a == '--load':
            i += 1
            addr, data = args[i].split(':')
            loads.append((int(addr, 0), bytes.fromhex(data)))
        elif a == '--no-log':
            with_log = False
        elif a == '--magic':
            i += 1
            magic = int(args[i], 16)
        else:
            kind, _, rest = a.partition(':')
            if kind == 'reg':
                n, data = rest.split(':')
                log += bytes([1]) + struct.pack('>I', int(n, 0)) + bytes.fromhex(data)
            elif kind == 'mem':
                addr, data = rest.split(':')
                d = bytes.fromhex(data)
                log += bytes([2]) + struct.pack('>IQ', len(d), int(addr, 0)) + d
            elif kind == 'memlen':
                addr, length, data = rest.split(':')
                log += bytes([2]) + struct.pack('>IQ', int(length, 0) & 0xffffffff,
                                                int(addr, 0)) + bytes.fromhex(data)
            elif kind == 'end':
                sig, num = rest.split(':')
                log += bytes([0]) + struct.pack('>II', int(sig, 0), int(num, 0))
            elif kind == 'raw':
                log += bytes.fromhex(rest)
            elif kind == 'cut':
                cut = int(rest, 0)
            elif kind == 'steps':
                pc = regs[PC]
                for k in range(1, int(rest, 0) + 1):
                    log += bytes([1]) + struct.pack('>II', PC, pc + 4 * k)
                    log += bytes([1]) + struct.pack('>II', NPC, pc + 4 * k + 4)
                    log += bytes([0]) + struct.pack('>II', 0, k)
            else:
                sys.exit('mklog.py: unknown entry ' + a)
        i += 1
    section = struct.pack('>I', magic) + bytes(log)
    if cut is not None:
        section = section[:cut]

    segments = []  # (type, vaddr, data, flags)
    if with_log:
        segments.append((0, 0, section, 4))
    segments.append((4, 0, note('CORE', 2, register_words(regs)), 4))
    for addr, data in loads:
        segments.append((1, addr, data, 7))

    ehsize, phentsize = 52, 32
    offset = ehsize + phentsize * len(segments)
    phdrs = b''
    body = b''
    for ptype, vaddr, data, flags in segments:
        phdrs += struct.pack('>IIIIIIII', ptype, offset + len(body), vaddr, 0, len(data),
                             len(data), flags, 1)
        body += data
    ident = b'\x7fELF' + bytes([1, 2, 1, 0]) + b'\0' * 8
    header = ident + struct.pack('>HHIIIIIHHHHHH', 4, 2, 1, 0, ehsize, 0, 0, ehsize,
                                 phentsize, len(segments), 40, 0, 0)
    with open(out, 'wb') as f:
        f.write(header + phdrs + body)


if __name__ == '__main__':
    main(sys.argv)
