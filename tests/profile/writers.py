#!/usr/bin/env python3
"""Writers of the profile analyser's and the coverage reporter's input files.

Our own writer of the layouts the tools read: tagged profile files (version
0 and 1: histogram, arc and basic-block records), BSD and 4.4BSD files, and
the corrupt variants the error tests need.  Addresses come from our own nm
run on the fixture program.

Usage: writers.py fixtures NM PROGRAM   writes every fixture into the
current directory.
"""
import struct
import subprocess
import sys


class Tagged:
    """A tagged profile file ("gmon" magic), big-endian by default."""

    def __init__(self, version=1, big=True, asize=4):
        self.order = ">" if big else "<"
        self.version = version
        self.asize = asize
        self.body = b""

    def _addr(self, value):
        return struct.pack(self.order + ("I" if self.asize == 4 else "Q"), value)

    def _u32(self, value):
        return struct.pack(self.order + "I", value)

    def hist(self, low, high, rate, bins, dim=b"seconds", abbrev=b"s", nbins=None):
        """bins: a list of counts, or a dict {bin: count} with nbins given."""
        if isinstance(bins, dict):
            counts = [0] * nbins
            for i, c in bins.items():
                counts[i] = c
        else:
            counts = list(bins)
        n = len(counts) if nbins is None else nbins
        self.body += b"\0" + self._addr(low) + self._addr(high) + self._u32(n) + self._u32(rate)
        self.body += dim.ljust(15, b"\0")[:15] + abbrev
        self.body += b"".join(struct.pack(self.order + "H", c) for c in counts)
        return self

    def arc(self, frm, to, count):
        self.body += b"\1" + self._addr(frm) + self._addr(to) + self._u32(count)
        return self

    def blocks(self, entries, count=None):
        """entries: (address, count) pairs."""
        n = len(entries) if count is None else count
        self.body += b"\2" + self._u32(n)
        if self.version == 0:
            self.body += b"\0"
            host = "<" if sys.byteorder == "little" else ">"
            for addr, cnt in entries:
                self.body += struct.pack(host + "QQ", cnt, addr) + b"f\0prog.c\0"
                self.body += struct.pack(host + "I", 1)
        else:
            for addr, cnt in entries:
                self.body += self._addr(addr) + self._addr(cnt)
        return self

    def raw(self, data):
        self.body += data
        return self

    def bytes(self):
        return b"gmon" + self._u32(self.version) + b"\0" * 12 + self.body


def bsd(low, high, bins, arcs, rate=None, big=True, ncnt=None):
    """A BSD file; with a rate, the 4.4BSD header extension."""
    o = ">" if big else "<"
    header = 32 if rate is not None else 12
    data = struct.pack(o + "II", low, high)
    data += struct.pack(o + "I", header + 2 * len(bins) if ncnt is None else ncnt)
    if rate is not None:
        data += struct.pack(o + "II", 0x51879, rate) + b"\0" * 12
    data += b"".join(struct.pack(o + "H", c) for c in bins)
    for frm, to, count in arcs:
        data += struct.pack(o + "III", frm, to, count)
    return data


def symbols(nm, program):
    out = subprocess.run([nm, program], capture_output=True, check=True, text=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table[parts[2]] = int(parts[0], 16)
    return table


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def fixtures(nm, program):
    s = symbols(nm, program)
    text = s["g"]
    call = lambda caller: s[caller] + 8  # a call site inside the caller

    # The main profile: 64 bins of 8 bytes over the first 512 bytes of text,
    # rate 100.  g gets bin 0, f bin 4, bin 15 straddles f and fact, fact
    # bin 16, main bin 48.
    samples = {0: 10, 4: 30, 15: 4, 16: 6, 48: 20}
    arcs = [("main", "f", 1), ("main", "g", 1), ("f", "g", 3), ("main", "twice", 1),
            ("main", "fact", 1), ("fact", "fact", 3)]

    def flat():
        t = Tagged().hist(text, text + 512, 100, samples, nbins=64)
        for a, b, n in arcs:
            t.arc(call(a), s[b], n)
        return t

    write("flat.gmon", flat().bytes())
    write("gmon.out", flat().bytes())

    arcs_only = Tagged()
    for a, b, n in arcs:
        arcs_only.arc(call(a), s[b], n)
    write("arcs.gmon", arcs_only.bytes())

    # Split in two: the histogram in one file, the arcs in the other.
    write("half1.gmon", Tagged().hist(text, text + 512, 100, samples, nbins=64).bytes())
    write("half2.gmon", arcs_only.bytes())

    cyc = Tagged().hist(text, text + 512, 100, {26: 6, 37: 2}, nbins=64)
    for a, b, n in [("main", "ping", 1), ("ping", "pong", 3), ("pong", "ping", 2)]:
        cyc.arc(call(a), s[b], n)
    write("cycle.gmon", cyc.bytes())

    counts = [0] * 64
    for i, c in samples.items():
        counts[i] = c
    bsd_arcs = [(call(a), s[b], n) for a, b, n in arcs]
    write("bsd44.gmon", bsd(text, text + 512, counts, bsd_arcs, rate=100))
    write("bsd_other.gmon", bsd(text + 2, text + 512, counts, bsd_arcs, rate=100))
    write("bsd_rate.gmon", bsd(text, text + 512, counts, bsd_arcs, rate=60))
    write("bsd_short.gmon", bsd(text, text + 512, [1, 2, 3], [], rate=100, ncnt=32 + 32))
    write("bsd_ncnt.gmon", bsd(text, text + 512, [], [], rate=100, ncnt=8))

    # One block record of version 1, one of version 0.
    write("blocks.gmon", Tagged().blocks([(s["g"], 5), (s["f"] + 4, 2)]).bytes())
    write("blocks_v0.gmon", Tagged(version=0).blocks([(s["g"], 5)]).bytes())
    # Two block records: the warning comes once.
    write("blocks2.gmon",
          Tagged().blocks([(s["g"], 5)]).blocks([(s["f"], 1)]).bytes())

    # Saturating sums: one bin of 40000, read twice, passes 65535.
    write("big.gmon", Tagged().hist(text, text + 512, 100, {0: 40000}, nbins=64).bytes())

    # Corrupt variants.
    write("short.gmon", b"gmon\0\0\0\1")
    write("v2.gmon", Tagged(version=2).bytes())
    write("badtag.gmon", Tagged().arc(call("main"), s["f"], 1).raw(b"\x09").bytes())
    write("overlap.gmon", Tagged().hist(text, text + 512, 100, [0] * 64)
          .hist(text + 256, text + 768, 100, [0] * 64).bytes())
    write("disjoint.gmon", Tagged().hist(text, text + 256, 100, {0: 3}, nbins=32)
          .hist(text + 256, text + 512, 100, {0: 5}, nbins=32).bytes())
    write("hugebins.gmon", Tagged().hist(text, text + 512, 100, [1, 2, 3], nbins=0xFFFFFFFF)
          .bytes())
    write("hugeblocks.gmon", Tagged().blocks([(s["g"], 1)], count=0x40000000).bytes())
    write("cutarc.gmon", Tagged().arc(call("main"), s["f"], 1).bytes()[:-2])
    write("dim.gmon", Tagged().hist(text, text + 256, 100, [0] * 32)
          .hist(text + 256, text + 512, 100, [0] * 32, dim=b"cycles", abbrev=b"c").bytes())


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "fixtures":
        fixtures(sys.argv[2], sys.argv[3])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
