#!/usr/bin/env python3
"""Runs a command and folds the backtrace of an internal error in its
standard error into one line that can be compared.

Each frame is two lines, "0x<hex> FUNCTION" and a tab with "FILE:LINE".  A
run of frames becomes "BACKTRACE: frames with files and lines, driver sources named" when
every frame has that shape with a positive line and at least one file lies
in ocra/driver/; otherwise the frames stay as they are, so that the
comparison shows them.  Usage: ice_frames.py COMMAND [ARGS...]
"""
import re
import subprocess
import sys

FRAME = re.compile(rb"0x[0-9a-f]+ [^\n]+\n\t([^\n]+):([0-9]+)\n")


def fold(err):
    out, pos = b"", 0
    while True:
        m = FRAME.search(err, pos)
        if not m:
            return out + err[pos:]
        out += err[pos:m.start()]
        frames, end = [], m.start()
        while True:
            f = FRAME.match(err, end)
            if not f:
                break
            frames.append((f.group(1), int(f.group(2))))
            end = f.end()
        ours = any(b"/ocra/driver/" in name for name, _ in frames)
        lines_ok = all(line > 0 for _, line in frames)
        if ours and lines_ok:
            out += b"BACKTRACE: frames with files and lines, driver sources named\n"
        else:
            out += err[m.start():end]
        pos = end


def main():
    r = subprocess.run(sys.argv[1:], capture_output=True, timeout=120)
    sys.stdout.buffer.write(r.stdout)
    sys.stderr.buffer.write(fold(r.stderr))
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
