#!/usr/bin/env python3
"""Times `quarn -a` on a 20 MB SPARC executable that this script writes:
6 MB of code and 4 MB of data in one loadable segment, 250000 function
symbols with their 3 MB of names, and 100000 relocations.

    python3 kitra/bench/quarn_bench.py BUILD_DIR [RUNS]"""
import os
import struct
import subprocess
import sys
import time


def make(path):
    text = bytes.fromhex("9de3bfa0 81c7e008 81e80000 01000000".replace(" ", "")) * (6 << 16)
    data = bytes(range(256)) * (4 << 12)
    nsyms, nrel = 250000, 100000
    names = b"\0" + b"".join(b"function_number_%06d\0" % i for i in range(nsyms))
    at, syms = 1, [b"\0" * 16]
    for i in range(nsyms):
        syms.append(struct.pack(">IIIBBH", at, 0x40000000 + 32 * i, 32, 0x12, 0, 1))
        at += len(b"function_number_%06d\0" % i)
    symtab = b"".join(syms)
    rela = b"".join(struct.pack(">IIi", 0x40000000 + 16 * i, ((i % nsyms + 1) << 8) | 7, 0)
                    for i in range(nrel))
    shstr = b"\0.text\0.data\0.symtab\0.strtab\0.rela.text\0.shstrtab\0"
    secs = [(1, 1, 6, 0x40000000, text, 0, 0, 4, 0), (7, 1, 3, 0x40800000, data, 0, 0, 8, 0),
            (13, 2, 0, 0, symtab, 4, 1, 4, 16), (21, 3, 0, 0, names, 0, 0, 1, 0),
            (29, 4, 0, 0, rela, 3, 1, 4, 12), (40, 3, 0, 0, shstr, 0, 0, 1, 0)]
    off, body, offsets = 52 + 32, b"", []
    for s in secs:
        while (off + len(body)) % 8:
            body += b"\0"
        offsets.append(off + len(body))
        body += s[4]
    shoff = off + len(body)
    ehdr = b"\x7fELF\x01\x02\x01" + b"\0" * 9 + struct.pack(
        ">HHIIIIIHHHHHH", 2, 2, 1, 0x40000000, 52, shoff, 0, 52, 32, 1, 40, len(secs) + 1, len(secs))
    load = struct.pack(">8I", 1, offsets[0], 0x40000000, 0x40000000,
                       offsets[1] + len(data) - offsets[0], offsets[1] + len(data) - offsets[0], 7, 8)
    sh = b"\0" * 40 + b"".join(struct.pack(">10I", s[0], s[1], s[2], s[3], o, len(s[4]), s[5], s[6],
                                           s[7], s[8]) for s, o in zip(secs, offsets))
    with open(path, "wb") as f:
        f.write(ehdr + load + body + sh)


def main():
    build, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 3
    path = os.path.join(build, "quarn-bench.exe")
    if not os.path.exists(path):
        make(path)
    size = os.path.getsize(path)
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([os.path.join(build, "bin", "quarn"), "-a", path], stdout=subprocess.DEVNULL,
                       check=True)
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    print(f"quarn -a on {size / 1e6:.1f} MB: best of {runs}: {best:.3f} s "
          f"({size / 1e6 / best:.0f} MB/s)")


main()
