#!/usr/bin/env python3
"""Runs a command, then shows the files it was to write.

Usage: show_files.py [--lock FILE] FILE... -- PROGRAM ARGS...
Prints the command's status, standard output and standard error, then each
named file's text (or that it is missing), and any other file left behind.
With --lock, FILE is held under an exclusive lock while the command runs.
"""
import fcntl
import os
import subprocess
import sys


def main():
    split = sys.argv.index("--")
    files, command = sys.argv[1:split], sys.argv[split + 1:]
    held = None
    if files[:1] == ["--lock"]:
        held = open(files[1], "r+b")
        fcntl.lockf(held, fcntl.LOCK_EX)
        files = files[2:]
    before = set(os.listdir("."))
    r = subprocess.run(command, capture_output=True, text=True)
    sys.stdout.write(f"status {r.returncode}\n{r.stdout}")
    sys.stdout.write(r.stderr.replace(command[0], os.path.basename(command[0])))
    for name in files:
        if os.path.exists(name):
            with open(name, encoding="utf-8") as f:
                sys.stdout.write(f"=== {name}\n{f.read()}")
        else:
            sys.stdout.write(f"=== {name} missing\n")
    others = sorted(set(os.listdir(".")) - before - set(files))
    sys.stdout.write(f"other new files: {others}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
