#!/usr/bin/env python3
"""Runs a profiled LEON3 program on qemu and analyses its profile.

Usage: qemu_profile.py BIN PROGRAM [SAMPO OPTIONS...]
The program prints its profile at exit as hex between the lines
"gmon-begin" and "gmon-end" on the UART; the bytes become gmon.out, and
BIN/sampo reads it with the program and the options given.  Prints sampo's
output and status.
"""
import os
import subprocess
import sys


def main():
    bindir, program, options = sys.argv[1], sys.argv[2], sys.argv[3:]
    run = subprocess.run(["qemu-system-sparc", "-M", "leon3_generic", "-display", "none",
                          "-monitor", "none", "-serial", "stdio", "-kernel", program],
                         stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    lines = run.stdout.decode("ascii", "replace").splitlines()
    try:
        start, end = lines.index("gmon-begin"), lines.index("gmon-end")
    except ValueError:
        sys.stdout.write(f"no profile on the UART (qemu status {run.returncode})\n")
        return 1
    with open("gmon.out", "wb") as f:
        f.write(bytes.fromhex("".join(lines[start + 1:end])))
    r = subprocess.run([os.path.join(bindir, "sampo")] + options + [program, "gmon.out"],
                       capture_output=True, text=True)
    sys.stdout.write(r.stdout + r.stderr + f"status {r.returncode}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
