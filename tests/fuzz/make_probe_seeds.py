#!/usr/bin/env python3
"""Writes the seeds of zek_stap_fuzz and zek_dof_fuzz into corpus/zek_stap
and corpus/zek_dof.  SystemTap seeds: a mode byte (bit 0 8-byte
addresses, bit 1 little-endian), then descriptors with 2-byte lengths:
probe pc, base reference, semaphore, provider, name and argument text.
DOF seeds: a provider with one probe record of three sites and one
enabler, in both byte orders, and a blob with an ECB description."""
import os
import struct

HERE = os.path.dirname(__file__)


def descriptor(fmt, pc, base, sem, provider, name, args):
    return struct.pack(fmt[0] + fmt[1] * 3, pc, base, sem) + b"%s\0%s\0%s\0" % (provider, name, args)


def stap_seed(mode, descs):
    out = bytes([mode])
    for d in descs:
        out += struct.pack(">H", len(d)) + d
    return out


def dof(big, ecb=False):
    e = ">" if big else "<"
    strtab = b"\0prov\0name\0int\0char *\0"
    record = struct.pack(e + "QIIIIIIBBHIH", 0x40002000, 0, 6, 11, 0, 0, 0, 2, 0, 3, 0, 1)
    record += b"\0" * (48 - len(record))
    offs = struct.pack(e + "III", 0x10, 0x20, 0x30)
    enoffs = struct.pack(e + "I", 0x40)
    provider = struct.pack(e + "IIIII", 0, 1, 2, 3, 1) + b"\0" * 20 + struct.pack(e + "I", 4)
    sections = [(8, 1, strtab), (16, 48, record), (17, 1, b""), (18, 4, offs), (26, 4, enoffs),
                (15, 0, provider)]
    if ecb:
        sections.append((3, 0, b""))
    header = b"\x7fDOF" + bytes([1, 2 if big else 1]) + b"\0" * 18
    header += struct.pack(e + "IIQ", 32, len(sections), 64) + b"\0" * 24
    data_at = 64 + 32 * len(sections)
    heads, body = b"", b""
    for kind, entsize, data in sections:
        heads += struct.pack(e + "IIIIQQ", kind, 1, 0, entsize, data_at, len(data))
        data_at += len(data)
        body += data
    return header + heads + body


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


write("zek_stap", "operands", stap_seed(0, [
    descriptor(">I", 0x40001010, 0x40000000, 0x40002000, b"tolk", b"start",
               b"-4@%o0 4@[%fp] 8@-8[%i6] 1@(2+3)*4 2@~%g1"),
    descriptor(">I", 0x40001014, 0x40000000, 0, b"tolk", b"finish", b""),
]))
write("zek_stap", "wide_little", stap_seed(3, [
    descriptor("<Q", 0x1010, 0x1000, 0, b"app", b"tick", b"-8@%o1+16 8@1<<3|1"),
]))
write("zek_stap", "damaged", stap_seed(0, [
    struct.pack(">II", 1, 2),
    descriptor(">I", 1, 2, 0, b"p", b"n", b"") + b"x",
    struct.pack(">III", 1, 2, 3) + b"abc",
]))
write("zek_dof", "big", dof(True))
write("zek_dof", "little", dof(False))
write("zek_dof", "enabling", dof(True, ecb=True))
