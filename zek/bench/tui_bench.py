#!/usr/bin/env python3
"""Timings of the text windows under tmux (zek/tui/BENCH.md): a full redraw
("refresh") of the source, split and register layouts at 80x24 and 200x60,
and "help all" written into the command window.  Each figure is the median wall time of the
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


if __name__ == "__main__":
    main()
