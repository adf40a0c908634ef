#!/usr/bin/env python3
"""Timings of the text windows under tmux (zek/tui/BENCH.md): a full redraw
("refresh") of the source, split and register layouts at 80x24 and 200x60,
"help all" written into the command window, and the source window following
a position from one end of a 10 000-line file to the other (the path a stop
takes: find the line, read the file, redraw).  Each figure is the median wall time of the
debugger's own "maint time" report over several runs of the command.

Usage: tui_bench.py BIN-DIR SOURCE-DIR"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from tmux_screen import TmuxScreen  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TOP = os.path.abspath(sys.argv[2])
RUNS = 7


def timed(scr, command, tag):
    """Median wall seconds of COMMAND as "maint time" reports it."""
    times = []
    for i in range(RUNS):
        scr.type(command)
        scr.type("echo %s-%d\\n" % (tag, i))
        screen = scr.wait_for("%s-%d" % (tag, i), 120)
        found = re.findall(r"Command execution time: [0-9.]+ \(cpu\), ([0-9.]+) \(wall\)",
                           screen or "")
        if len(found) >= 2:
            times.append(float(found[-2]))
    return statistics.median(times) if times else float("nan")


def build_long_program(tmp):
    """A 10 000-line C file with a function at each end, compiled to SPARC
    assembly by clang and assembled and linked by our tools."""
    with open(os.path.join(tmp, "long.c"), "w") as f:
        f.write("int near(int v) { return v + 1; }\n")
        for n in range(2, 10000):
            f.write("/* filler line %d of the long source */\n" % n)
        f.write("int far(int v) { return near(v) * 2; } int main(void) { return far(1); }\n")
    subprocess.run(["clang", "--target=sparc-unknown-elf", "-mcpu=leon3", "-fintegrated-as",
                    "-fno-addrsig", "-fno-dwarf-directory-asm", "-gdwarf-4", "-O0", "-S",
                    "-o", "long.s", "long.c"], cwd=tmp, check=True)
    subprocess.run([os.path.join(BIN, "as"), "-Aleon", "-o", "long.o", "long.s"], cwd=tmp,
                   check=True)
    rt = os.path.join(BIN, "..", "platform", "leon3rt")
    subprocess.run([os.path.join(BIN, "ld"), "-T",
                    os.path.join(TOP, "platform", "leon3rt", "leon3.ld"), "-o", "long",
                    os.path.join(rt, "start.o"), "long.o", os.path.join(rt, "libleon3rt.a")],
                   cwd=tmp, check=True)


def follow_long_file(tmp):
    """Median wall seconds of the source window moving between the two ends."""
    scr = TmuxScreen([os.path.join(BIN, "zek"), "-nx", "-q", "--tui", "long"], tmp, 80, 24)
    try:
        scr.wait_for("(zek)", 60)
        scr.type("maint time 1")
        times = []
        for i in range(RUNS):
            for where in ("far", "near"):
                scr.type("list " + where)
                scr.type("echo follow-%s-%d\\n" % (where, i))
                screen = scr.wait_for("follow-%s-%d" % (where, i), 120)
                found = re.findall(r"Command execution time: [0-9.]+ \(cpu\), ([0-9.]+) "
                                   r"\(wall\)", screen or "")
                if len(found) >= 2:
                    times.append(float(found[-2]))
        return statistics.median(times) if times else float("nan")
    finally:
        scr.close()


def main():
    sys.path.insert(0, os.path.join(TOP, "zek", "tests"))
    import tui_screen_test as t  # noqa: E402
    with tempfile.TemporaryDirectory(prefix="zek-tui-bench-") as tmp:
        t.build_program(tmp)
        for w, h in ((80, 24), (200, 60)):
            scr = TmuxScreen([os.path.join(BIN, "zek"), "-nx", "-q", "--tui", "prog"], tmp, w, h)
            try:
                scr.wait_for("(zek)", 60)
                scr.type("set height 0")
                scr.type("maint time 1")
                for layout in ("src", "split", "regs"):
                    scr.type("layout " + layout)
                    print("%dx%d refresh %s: %.6f s" % (w, h, layout,
                                                        timed(scr, "refresh", layout)))
                scr.type("layout src")
                print("%dx%d help all: %.6f s" % (w, h, timed(scr, "help all", "help")))
            finally:
                scr.close()
        size = len(subprocess.run([os.path.join(BIN, "zek"), "-nx", "-batch", "-ex", "help all"],
                                  capture_output=True).stdout)
        print("help all output: %d bytes" % size)
        build_long_program(tmp)
        print("80x24 follow across 10000 lines: %.6f s" % follow_long_file(tmp))


if __name__ == "__main__":
    main()
