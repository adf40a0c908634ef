#!/usr/bin/env python3
"""Writes the inputs of the analyser's and the reporter's timing runs.

Usage: gen_bench.py profile DIR AS LD NM [FUNCTIONS]   a SPARC program of
       20,000 functions (64 bytes each; or FUNCTIONS) built by our as and ld,
       and gmon.out with a 1 MB histogram over its text and 200,000 arcs
       (both in proportion to FUNCTIONS when given);
       gen_bench.py coverage DIR           notes and counts of 5,000
       functions (10 blocks, 3 lines a block) and their source.
See BENCH.md for the commands and figures."""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "profile"))
import writers  # noqa: E402

FUNCTIONS = 20000
ARCS = 200000
BINS = 512 * 1024  # 1 MB of 16-bit bins


def profile(out, as_, ld, nm, functions=FUNCTIONS):
    arcs = ARCS * functions // FUNCTIONS
    bins = BINS * functions // FUNCTIONS
    os.makedirs(out, exist_ok=True)
    src = os.path.join(out, "big.s")
    with open(src, "w") as f:
        f.write("\t.text\n")
        for i in range(functions):
            f.write(f"\t.global f{i}\n\t.type f{i},#function\nf{i}:\n")
            f.write("\tcall f0\n\tnop\n" + "\tnop\n" * 13 + "\tretl\n")
            f.write(f"\t.size f{i},64\n")
    obj, prog = os.path.join(out, "big.o"), os.path.join(out, "big")
    script = os.path.join(out, "big.ld")
    with open(script, "w") as f:
        f.write("ENTRY(f0)\nSECTIONS\n{\n  .text 0x40000000 : { *(.text) }\n}\n")
    subprocess.run([as_, "-Aleon", "-o", obj, src], check=True)
    subprocess.run([ld, "-T", script, "-o", prog, obj], check=True)
    syms = writers.symbols(nm, prog)
    low = syms["f0"]
    high = low + 64 * functions
    rnd = random.Random(1)
    t = writers.Tagged()
    t.body = bytearray()  # grows in place: 800,000 arcs would copy it each time
    t.hist(low, high, 100, [rnd.randrange(0, 50) for _ in range(bins)])
    for _ in range(arcs):
        a, b = rnd.randrange(functions), rnd.randrange(functions)
        t.arc(low + 64 * a + 4, low + 64 * b, rnd.randrange(1, 1000))
    writers.write(os.path.join(out, "gmon.out"), t.bytes())


def coverage(out):
    os.makedirs(out, exist_ok=True)
    fns, cnts = [], []
    line = 1
    for i in range(5000):
        blocks = 10
        arcs = {0: [(2, 0)]}
        for b in range(2, blocks - 1):
            arcs[b] = [(b + 1, writers.ON_TREE | writers.FALLTHROUGH), (blocks - 1, 0)]
        arcs[blocks - 1] = [(1, writers.ON_TREE)]
        lines = {b: [line + 3 * (b - 2) + k for k in range(3)] for b in range(2, blocks)}
        fns.append({"ident": i + 1, "name": f"f{i}", "source": "big.c", "line": line,
                    "blocks": blocks, "arcs": arcs, "lines": lines})
        cnts.append((i + 1, [7] + [1] * (blocks - 3)))
        line += 3 * (blocks - 2) + 1
    writers.write(os.path.join(out, "big.tlnt"), writers.notes(fns))
    writers.write(os.path.join(out, "big.tlct"), writers.counts(cnts))
    with open(os.path.join(out, "big.c"), "w") as f:
        for n in range(1, line + 1):
            f.write(f"line {n}\n")


if __name__ == "__main__":
    if sys.argv[1] == "profile":
        count = int(sys.argv[6]) if len(sys.argv) > 6 else FUNCTIONS
        profile(*sys.argv[2:6], functions=count)
    else:
        coverage(sys.argv[2])
