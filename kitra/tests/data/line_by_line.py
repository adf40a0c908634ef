#!/usr/bin/env python3
"""Drives the demangling filter through a pipe one line at a time.

Each answer must arrive before the next line is written, which holds only
when the filter flushes its output after every newline.
"""
import select
import subprocess
import sys

proc = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
for line in (b"_Z3fooi\n", b"x _Z3barv y\n"):
    proc.stdin.write(line)
    proc.stdin.flush()
    ready, _, _ = select.select([proc.stdout], [], [], 20)
    print(proc.stdout.readline().decode().rstrip("\n") if ready else "no answer")
proc.stdin.close()
proc.wait(timeout=120)
print("status", proc.returncode)
