#!/usr/bin/env python3
"""Measures how the assembler scales with many sections and many fixups.

Usage: as_scale_bench.py [AS [RUNS [LINES]]]
sections: 20,000 `.section .text.fN,"ax",@progbits` switches with a nop
  each, then every 7th section entered again; the fastest wall-clock time
  of RUNS runs (default 3).
fixups: sources of 300,000 and 600,000 blocks of `call fK`, ` nop`,
  `sethi %hi(vK), %g1`, `or %g1, %lo(vK), %g1` (three fixups a block);
  the peak resident size of each run (the smallest of RUNS) and the growth
  per fixup between the two sizes, which leaves out what does not depend
  on the count (the growth includes the source lines that carry them).
large (only with LINES): the compiler-like source of as_bench.py made
  LINES long (5,730,000 lines are 95 MB); its size and peak resident size.
Use a Release build:

    cmake -S . -B build/rel -G Ninja -DTOOLCHAIN_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
    cmake --build build/rel --target as
    python3 assembler/bench/as_scale_bench.py build/rel/bin/as
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

SECTIONS = 20_000
# The larger source stays below the former limit of 2,097,152 fixups, so
# that older builds can be measured too.
BLOCKS = 300_000


def write_sections(path):
    with open(path, "w") as f:
        for i in range(SECTIONS):
            f.write(f'\t.section .text.f{i},"ax",@progbits\n\tnop\n')
        for i in range(0, SECTIONS, 7):
            f.write(f'\t.section .text.f{i},"ax",@progbits\n\tnop\n')


def write_fixups(path, blocks):
    with open(path, "w") as f:
        f.write("\t.text\n")
        for i in range(blocks):
            f.write(f"\tcall f{i % 5000}\n\t nop\n\tsethi %hi(v{i % 3000}), %g1\n"
                    f"\tor %g1, %lo(v{i % 3000}), %g1\n")


def run(assembler, source, out):
    """Wall-clock seconds and peak resident kilobytes of one run."""
    start = time.perf_counter()
    child = subprocess.Popen([assembler, "-o", out, source])
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{assembler} failed on {source}")
    return elapsed, usage.ru_maxrss


def main():
    assembler = sys.argv[1] if len(sys.argv) > 1 else "as"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.o")
        sections = os.path.join(tmp, "sections.s")
        write_sections(sections)
        best = min(run(assembler, sections, out)[0] for _ in range(runs))
        print(f"sections: {SECTIONS} sections, {best:.3f} s", flush=True)
        peaks = []
        for blocks in (BLOCKS, 2 * BLOCKS):
            source = os.path.join(tmp, f"fixups{blocks}.s")
            write_fixups(source, blocks)
            peak = min(run(assembler, source, out)[1] for _ in range(runs))
            os.remove(source)
            peaks.append(peak)
            print(f"fixups: {3 * blocks} fixups, {4 * blocks} lines, peak {peak / 1024:.0f} MiB")
        per_fixup = (peaks[1] - peaks[0]) * 1024 / (3 * BLOCKS)
        print(f"fixups: {per_fixup:.0f} bytes of peak memory per fixup")
        if len(sys.argv) > 3:
            sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
            import as_bench
            as_bench.LINES = int(sys.argv[3])
            source = os.path.join(tmp, "large.s")
            count = as_bench.make_source(source)
            size = os.path.getsize(source)
            elapsed, peak = run(assembler, source, out)
            print(f"large: {count} lines, {size / 1e6:.1f} MB, {elapsed:.2f} s, "
                  f"peak {peak / 1024:.0f} MiB ({peak * 1024 / 1e6:.0f} MB)")


if __name__ == "__main__":
    main()
