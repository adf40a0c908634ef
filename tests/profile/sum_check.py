#!/usr/bin/env python3
"""Runs sampo -s on the given profiles and shows what the summary holds.

Usage: sum_check.py SAMPO PROGRAM PROFILE... [--dir]
Prints sampo's status and standard error, then the first histogram bin of
gmon.sum; with --dir, gmon.sum is first made a directory, so that putting
the summary in place fails, and the names left in the folder are listed.
"""
import os
import struct
import subprocess
import sys


def main():
    args = sys.argv[1:]
    as_dir = "--dir" in args
    args = [a for a in args if a != "--dir"]
    if as_dir:
        if os.path.exists("gmon.sum"):
            os.remove("gmon.sum")
        os.mkdir("gmon.sum")
    before = set(os.listdir("."))
    r = subprocess.run([args[0], "-s"] + args[1:], capture_output=True, text=True)
    sys.stdout.write(f"status {r.returncode}\n")
    sys.stdout.write(r.stderr.replace(args[0], "sampo"))
    if as_dir:
        left = sorted(set(os.listdir(".")) - before)
        sys.stdout.write(f"new files: {left}\n")
        return 0
    with open("gmon.sum", "rb") as f:
        data = f.read()
    # Header, tag, low, high, bins, rate, dimension, abbreviation: 20+1+16+16.
    first = struct.unpack(">H", data[20 + 1 + 16 + 16:20 + 1 + 16 + 16 + 2])[0]
    sys.stdout.write(f"first bin {first}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
