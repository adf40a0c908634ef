#!/usr/bin/env python3
"""Times the assembler over a generated source of 300,000 lines.

Usage: as_bench.py [AS [RUNS]]
The source is compiler-like SPARC code: functions with labels, loads,
stores, arithmetic, branches to numbered and named labels, sethi/or pairs,
comments, and a .data part with words, strings and alignment; every 50th
function body comes from a small macro and every 100th from a .rept.  Each
case runs RUNS times (default 3); the fastest wall-clock time and the lines
per second are printed.  Use a Release build:

    cmake -S . -B build/as-rel -G Ninja -DTOOLCHAIN_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
    cmake --build build/as-rel --target as
    python3 assembler/bench/as_bench.py build/as-rel/bin/as
"""
import os
import random
import subprocess
import sys
import tempfile
import time

LINES = 300_000
CASES = [("plain", []), ("listing", ["-alm=/dev/null"]), ("stabs", ["--gstabs"])]


def function(rng, n):
    out = [f"\t.global f{n}", f"\t.type f{n}, #function", f"f{n}:",
           "\tsave %sp, -96, %sp"]
    for i in range(rng.randrange(8, 30)):
        r = rng.randrange(8)
        choice = rng.randrange(9)
        if choice == 0:
            out.append(f"\tld [%fp-{4 * (r + 1)}], %o{r % 6}")
        elif choice == 1:
            out.append(f"\tst %o{r % 6}, [%fp-{4 * (r + 1)}]")
        elif choice == 2:
            out.append(f"\tadd %l{r}, %o{r % 6}, %l{(r + 1) % 8}  ! sum")
        elif choice == 3:
            out.append(f"\tsethi %hi(v{n}), %g1")
            out.append(f"\tor %g1, %lo(v{n}), %g1")
        elif choice == 4:
            out.append(f"1:\tcmp %l{r}, {rng.randrange(4096)}")
            out.append("\tbne 1b")
            out.append("\t nop")
        elif choice == 5:
            out.append(f"\tcall f{rng.randrange(n + 1)}")
            out.append("\t nop")
        elif choice == 6:
            out.append(f".L{n}_{i}:")
            out.append(f"\tsll %o{r % 6}, 2, %o{(r + 2) % 6}")
        elif choice == 7:
            out.append("! a comment line between instructions")
        else:
            out.append(f"\tmov {rng.randrange(-4096, 4096)}, %i{r % 6}")
    out += ["\tret", "\trestore", f"\t.size f{n}, .-f{n}", ""]
    return out


def make_source(path):
    rng = random.Random(1)
    lines = ["\t.macro body n", "\tadd %o0, \\n, %o0", "\tsub %o1, \\n, %o1",
             "\t.endm", "\t.text"]
    n = 0
    data = []
    while len(lines) < LINES - 1000:
        lines += function(rng, n)
        if n % 50 == 0:
            lines += [f"\tbody {n % 4000}", f"\tbody {(n + 1) % 4000}"]
        if n % 100 == 0:
            lines += ["\t.rept 4", "\tnop", "\t.endr"]
        data += [f"v{n}:", f"\t.word {n}, f{n}", f"\t.asciz \"string {n}\"", "\t.align 4"]
        n += 1
    lines += ["\t.data"] + data
    with open(path, "w") as f:
        f.write("\n".join(lines[:LINES]) + "\n")
    return min(len(lines), LINES)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/as-rel/bin/as"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "bench.s")
        count = make_source(source)
        for name, options in CASES:
            best = None
            for _ in range(runs):
                start = time.perf_counter()
                subprocess.run([program] + options + ["-o", os.path.join(work, "bench.o"), source],
                               check=True)
                elapsed = time.perf_counter() - start
                best = elapsed if best is None else min(best, elapsed)
            print(f"{name:<8} {count} lines {best:6.2f} s  {count / best:10,.0f} lines/s")


if __name__ == "__main__":
    main()
