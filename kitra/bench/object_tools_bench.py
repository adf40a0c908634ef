#!/usr/bin/env python3
"""Times quarn -S, strings and lokat on objects made by our own as and ld.

Usage: object_tools_bench.py BUILD [OTHER_BUILD...] [--runs N] [--callgrind]

BUILD is a build folder with bin/as, bin/ld, bin/quarn, bin/strings and
bin/lokat (a Release build: -DCMAKE_BUILD_TYPE=Release).  The inputs are
made once with the first build's as and ld in a temporary folder, and every
build is timed on the same inputs:

big.o       a 32 MiB SPARC object: a little code, 200 small sections of
            strings, and 32 MiB of data mixing printable words, short runs,
            NUL bytes and bytes above 127 (.incbin of a generated file)
prog-K      programs of K functions of 16 bytes each, K = 2000 ... 32000,
            with no debugging information; lokat -f is given one address
            inside each function, in a shuffled order, on standard input

Wall-clock figures are the fastest of the runs; peak memory is the largest
resident size of any run.  With --callgrind each case is also run once under
valgrind's callgrind and the instructions it executed are printed.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import strings_bench  # noqa: E402

BIG_MIB = 32
LOKAT_SIZES = [2000, 4000, 8000, 16000, 32000]


def make_mixed(path):
    strings_bench.make_input(path, BIG_MIB)


def assemble_and_link(build, work, name, source, link):
    src = os.path.join(work, name + ".s")
    obj = os.path.join(work, name + ".o")
    with open(src, "w") as f:
        f.write(source)
    subprocess.run([os.path.join(build, "bin", "as"), "-o", obj, src], check=True)
    if not link:
        return obj
    out = os.path.join(work, name)
    subprocess.run([os.path.join(build, "bin", "ld"), "-o", out, obj], check=True)
    return out


def make_big(build, work):
    mixed = os.path.join(work, "mixed.bin")
    make_mixed(mixed)
    lines = ["\t.section .text", "\t.global _start", "_start:", "\tretl", "\t nop"]
    for i in range(200):
        lines += [f'\t.section .rodata.s{i},"a"', f'\t.asciz "section number {i}"']
    lines += ["\t.data", f'\t.incbin "{mixed}"', ""]
    return assemble_and_link(build, work, "big", "\n".join(lines), link=False)


def make_program(build, work, count):
    lines = ["\t.section .text", "\t.global _start", "_start:"]
    for i in range(count):
        lines += [f"\t.type f{i}, #function", f"f{i}:", "\tsave %sp, -96, %sp", "\tret",
                  "\t restore", "\tnop", f"\t.size f{i}, 16"]
    prog = assemble_and_link(build, work, f"prog-{count}", "\n".join(lines) + "\n", link=True)
    rng = random.Random(count)
    order = list(range(count))
    rng.shuffle(order)
    # Addresses relative to the first function: lokat is told the text start.
    text = subprocess.run([os.path.join(build, "bin", "nm"), prog], check=True,
                          capture_output=True, text=True).stdout
    start = int(next(l.split()[0] for l in text.splitlines() if l.endswith(" f0")), 16)
    addresses = os.path.join(work, f"prog-{count}.addresses")
    with open(addresses, "w") as f:
        f.writelines(f"{start + 16 * i + 4:x}\n" for i in order)
    return prog, addresses


def run_once(argv, stdin_path, work):
    # /usr/bin/time reports the peak resident size of the program alone.
    report = os.path.join(work, "time.out")
    with open(stdin_path or os.devnull, "rb") as stdin:
        start = time.perf_counter()
        r = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv, stdin=stdin,
                           stdout=subprocess.DEVNULL)
        took = time.perf_counter() - start
    if r.returncode != 0:
        sys.exit(f"{' '.join(argv)}: status {r.returncode}")
    with open(report) as f:
        return took, int(f.read().split()[-1])


def instructions(argv, stdin_path):
    with open(stdin_path or os.devnull, "rb") as stdin:
        r = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv,
                           stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    m = re.search(r"Collected : (\d+)", r.stderr)
    return int(m.group(1)) if m else None


def measure(label, argv, stdin_path, runs, callgrind, work):
    best, peak = None, 0
    for _ in range(runs):
        took, rss = run_once(argv, stdin_path, work)
        best = took if best is None else min(best, took)
        peak = max(peak, rss)
    text = f"  {label:<34} {best:8.3f} s  peak {peak / 1024:7.1f} MiB"
    if callgrind:
        n = instructions(argv, stdin_path)
        text += f"  {n / 1e6:10.1f} M instructions" if n else "  (callgrind failed)"
    print(text, flush=True)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = 5
    if "--runs" in sys.argv:
        runs = int(sys.argv[sys.argv.index("--runs") + 1])
        args.remove(str(runs))
    callgrind = "--callgrind" in sys.argv
    if not args:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as work:
        big = make_big(args[0], work)
        programs = [make_program(args[0], work, k) for k in LOKAT_SIZES]
        print(f"big.o: {os.path.getsize(big) / (1 << 20):.1f} MiB")
        for build in args:
            print(build)
            binary = lambda name: os.path.join(build, "bin", name)
            measure("quarn -S big.o", [binary("quarn"), "-S", big], None, runs, callgrind, work)
            measure("strings big.o", [binary("strings"), big], None, runs, callgrind, work)
            measure("strings -t x big.o", [binary("strings"), "-t", "x", big], None, runs,
                    callgrind, work)
            measure("strings -e l big.o", [binary("strings"), "-e", "l", big], None, runs,
                    callgrind, work)
            for (prog, addresses), k in zip(programs, LOKAT_SIZES):
                measure(f"lokat -f, {k} functions/addresses", [binary("lokat"), "-f", "-e", prog],
                        addresses, runs, callgrind, work)


if __name__ == "__main__":
    main()
