#!/usr/bin/env python3
"""Writers of the profile analyser's and the coverage reporter's input files.

Our own writer of the layouts the tools read: tagged profile files (version
0 and 1: histogram, arc and basic-block records), BSD and 4.4BSD files, and
the corrupt variants the error tests need.  Addresses come from our own nm
run on the fixture program.

Also the coverage reporter's notes (.tlnt) and counts (.tlct) files in
either byte order, with the sources they describe.

Usage: writers.py fixtures NM PROGRAM   writes every profile fixture into
       the current directory;
       writers.py coverage              writes every coverage fixture.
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


# Coverage notes and counts files: 32-bit words in the writer's byte order.
VERSION = b"TK10"
TAG_FUNCTION, TAG_BLOCKS, TAG_ARCS, TAG_LINES = 0x01000000, 0x01410000, 0x01430000, 0x01450000
TAG_COUNTERS, TAG_SUMMARY = 0x01a10000, 0xa3000000
ON_TREE, FAKE, FALLTHROUGH = 1, 2, 4


class Words:
    def __init__(self, magic, stamp, big=True, version=VERSION):
        self.o = ">" if big else "<"
        self.data = struct.pack(self.o + "I", magic) + struct.pack(
            self.o + "I", int.from_bytes(version, "big")) + struct.pack(self.o + "I", stamp)

    def words(self, *values):
        return b"".join(struct.pack(self.o + "I", v & 0xFFFFFFFF) for v in values)

    def string(self, text):
        raw = text.encode() + b"\0"
        raw += b"\0" * (-len(raw) % 4)
        return self.words(len(raw) // 4) + raw

    def counter(self, value):
        return self.words(value & 0xFFFFFFFF, value >> 32)

    def record(self, tag, body, length=None):
        n = len(body) // 4 if length is None else length
        self.data += self.words(tag, n) + body
        return self


def notes(functions, stamp=0x1234, big=True, version=VERSION):
    """functions: dicts with ident, name, source, line, blocks (count),
    arcs {src: [(dst, flags)]}, lines {block: [line or file name]}."""
    w = Words(0x746C6E74, stamp, big, version)
    for f in functions:
        body = w.words(f["ident"], f.get("lineno", 11), f.get("cfg", 22))
        body += w.string(f["name"]) + w.string(f["source"]) + w.words(f["line"])
        w.record(TAG_FUNCTION, body)
        w.record(TAG_BLOCKS, w.words(*([0] * f["blocks"])))
        for src, arcs in f["arcs"].items():
            body = w.words(src)
            for dst, flags in arcs:
                body += w.words(dst, flags)
            w.record(TAG_ARCS, body)
        for block, entries in f["lines"].items():
            body = w.words(block)
            for e in entries:
                body += w.words(0) + w.string(e) if isinstance(e, str) else w.words(e)
            body += w.words(0, 0)
            w.record(TAG_LINES, body)
    return w.data


def counts(functions, stamp=0x1234, big=True, runs=1, summaries=1, bad_bucket=False):
    """functions: (ident, [counters]) pairs, or (ident, counters, lineno, cfg)."""
    w = Words(0x746C6374, stamp, big)
    for _ in range(summaries):
        bits = [0] * 8
        bits[0] = 1
        if bad_bucket:
            bits[7] = 1 << 31  # bucket 255, past the last
        body = w.words(0x5555, 3, runs) + w.counter(4) + w.counter(3) + w.counter(3)
        body += w.words(*bits) + w.words(3) + w.counter(0) + w.counter(4)
        w.record(TAG_SUMMARY, body)
    for entry in functions:
        ident, values = entry[0], entry[1]
        lineno = entry[2] if len(entry) > 2 else 11
        cfg = entry[3] if len(entry) > 3 else 22
        w.record(TAG_FUNCTION, w.words(ident, lineno, cfg))
        w.record(TAG_COUNTERS, b"".join(w.counter(v) for v in values))
    return w.data


COV_SOURCE = """int g(int x)
{
  return x + 1;
}

int main(void)
{
  int s = 0;
  for (int i = 0; i < 3; i++)
    s += g(i);
  if (s > 100)
    s = 0;
  return s;
}

int unused(void) { return 0; }
"""

# g: entry 0, exit 1, body 2.  main: 2 start, 3 loop test, 4 body with the
# call of g, 5 increment (the call's return), 6 if, 7 then, 8 return.
COV_FUNCTIONS = [
    {"ident": 1, "name": "g", "source": "prog.c", "line": 1, "blocks": 3,
     "arcs": {0: [(2, ON_TREE)], 2: [(1, 0)]}, "lines": {2: [1, 3, 4]}},
    {"ident": 2, "name": "main", "source": "prog.c", "line": 6, "blocks": 9,
     "arcs": {0: [(2, 0)], 2: [(3, ON_TREE | FALLTHROUGH)],
              3: [(4, FALLTHROUGH), (6, ON_TREE)],
              4: [(5, ON_TREE | FALLTHROUGH), (1, FAKE)],
              5: [(3, ON_TREE)], 6: [(7, FALLTHROUGH), (8, ON_TREE)],
              7: [(8, ON_TREE)], 8: [(1, ON_TREE)]},
     "lines": {2: [6, 8, 9], 3: [9], 4: [10], 5: [9], 6: [11], 7: [12], 8: [13, 14]}},
    {"ident": 3, "name": "unused", "source": "prog.c", "line": 16, "blocks": 3,
     "arcs": {0: [(2, 0)], 2: [(1, ON_TREE)]}, "lines": {2: [16]}},
]
# Counters in declaration order: g 2->1; main 0->2, 3->4, 4->1, 6->7; unused 0->2.
COV_COUNTS = [(1, [3]), (2, [1, 3, 0, 0]), (3, [0])]


def coverage_fixtures():
    with open("prog.c", "w") as f:
        f.write(COV_SOURCE)
    write("prog.tlnt", notes(COV_FUNCTIONS))
    write("prog.tlct", counts(COV_COUNTS))
    # The same object written on a machine of the other byte order.
    write("swapped.c", COV_SOURCE.encode())
    sw = [dict(f, source="swapped.c") for f in COV_FUNCTIONS]
    write("swapped.tlnt", notes(sw, big=False))
    write("swapped.tlct", counts(COV_COUNTS, big=False))
    # Notes without counts.
    write("nodata.c", COV_SOURCE.encode())
    write("nodata.tlnt", notes([dict(f, source="nodata.c") for f in COV_FUNCTIONS]))
    # Counts of another compilation; a checksum that differs; counters of
    # the wrong number; two runs summed.
    for name, data in [("stamp", counts(COV_COUNTS, stamp=0x999)),
                       ("mismatch", counts([(1, [3], 11, 23)])),
                       ("length", counts([(2, [1, 3, 0])])),
                       ("twice", counts(COV_COUNTS + COV_COUNTS, summaries=2)),
                       ("bucket", counts(COV_COUNTS, bad_bucket=True))]:
        write(name + ".c", COV_SOURCE.encode())
        write(name + ".tlnt", notes([dict(f, source=name + ".c") for f in COV_FUNCTIONS]))
        write(name + ".tlct", data)
    write("notnotes.tlnt", b"this is not a notes file")
    # A notes file whose arcs record names a block past the last.
    bad = [dict(COV_FUNCTIONS[0], arcs={0: [(7, ON_TREE)]})]
    write("corrupt.tlnt", notes(bad))
    # A loop of two unmeasured arcs: nothing fixes their counts.
    loop = [{"ident": 1, "name": "spin", "source": "loop.c", "line": 1, "blocks": 4,
             "arcs": {0: [(2, 0)], 2: [(3, ON_TREE), (1, ON_TREE)], 3: [(2, ON_TREE)]},
             "lines": {2: [1], 3: [2]}}]
    write("loop.c", b"a\nb\n")
    write("loop.tlnt", notes(loop))
    write("loop.tlct", counts([(1, [1])]))
    # A function that catches: block 3 is reached only by the throw arc.
    catch = [{"ident": 1, "name": "h", "source": "catch.c", "line": 1, "blocks": 5,
              "arcs": {0: [(2, 0)], 2: [(4, FALLTHROUGH | ON_TREE), (3, 0), (1, FAKE)],
                       3: [(4, ON_TREE)], 4: [(1, ON_TREE)]},
              "lines": {2: [1, 2], 3: [3], 4: [4]}}]
    write("catch.c", b"call();\ntry\ncatch\nend\n")
    write("catch.tlnt", notes(catch))
    write("catch.tlct", counts([(1, [2, 0, 0])]))
    # A header included by the source: lines switch files and back.
    inc = [{"ident": 1, "name": "k", "source": "inc.c", "line": 1, "blocks": 3,
            "arcs": {0: [(2, 0)], 2: [(1, ON_TREE)]},
            "lines": {2: [1, "inc.h", 2, "inc.c", 3]}}]
    write("inc.c", b"one\ntwo\nthree\n")
    write("inc.h", b"h1\nh2\n")
    write("inc.tlnt", notes(inc))
    write("inc.tlct", counts([(1, [5])]))


def more_coverage_fixtures():
    import os
    # An object in another folder, found with -o.
    os.makedirs("obj", exist_ok=True)
    write("obj/other.tlnt", notes(COV_FUNCTIONS))
    write("obj/other.tlct", counts(COV_COUNTS))
    # A source in a folder including a header above it.
    pp = [{"ident": 1, "name": "p", "source": "sub/pp.c", "line": 1, "blocks": 3,
           "arcs": {0: [(2, 0)], 2: [(1, ON_TREE)]},
           "lines": {2: [1, "../include/a.h", 2]}}]
    os.makedirs("sub", exist_ok=True)
    write("sub/pp.c", b"p\n")
    write("pp.tlnt", notes(pp))
    write("pp.tlct", counts([(1, [2])]))
    # Absolute sources, one under a prefix.
    ab = [{"ident": 1, "name": "a", "source": "/nonexistent/src/lib/x.c", "line": 1, "blocks": 3,
           "arcs": {0: [(2, 0)], 2: [(1, ON_TREE)]}, "lines": {2: [1]}},
          {"ident": 2, "name": "b", "source": "/elsewhere/y.c", "line": 1, "blocks": 3,
           "arcs": {0: [(2, 0)], 2: [(1, ON_TREE)]}, "lines": {2: [1]}}]
    write("abs.tlnt", notes(ab))
    write("abs.tlct", counts([(1, [1]), (2, [0])]))
    # A source edited after its notes were written.
    write("newer.tlnt", notes([dict(f, source="newer.c") for f in COV_FUNCTIONS]))
    write("newer.tlct", counts(COV_COUNTS))
    write("newer.c", COV_SOURCE.encode())
    later = os.stat("newer.tlnt").st_mtime + 100
    os.utime("newer.c", (later, later))
    # A loop within one line: entered once, its back arc run 9 times.
    inloop = [{"ident": 1, "name": "spin", "source": "inloop.c", "line": 1, "blocks": 4,
               "arcs": {0: [(2, 0)], 2: [(3, 0), (1, ON_TREE)], 3: [(2, ON_TREE)]},
               "lines": {2: [1], 3: [1]}}]
    write("inloop.c", b"while (n--) work();\n")
    write("inloop.tlnt", notes(inloop))
    write("inloop.tlct", counts([(1, [1, 9])]))
    # A report whose name is taken by a folder: writing it fails.
    write("blocked.c", COV_SOURCE.encode())
    write("blocked.tlnt", notes([dict(f, source="blocked.c") for f in COV_FUNCTIONS]))
    write("blocked.tlct", counts(COV_COUNTS))
    os.makedirs("blocked.c.tallo", exist_ok=True)
    # An old report of a source that no longer has lines.
    write("stamp.c.tallo", b"old report\n")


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
    if len(sys.argv) == 2 and sys.argv[1] == "coverage":
        coverage_fixtures()
        more_coverage_fixtures()
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
