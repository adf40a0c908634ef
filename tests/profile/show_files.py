#!/usr/bin/env python3
"""Runs a command, then shows the files it was to write.

Usage: show_files.py [--lock FILE] FILE... -- PROGRAM ARGS...
Prints the command's status, standard output and standard error, then each
named file's text (or that it is missing), and any other file left behind.
With --lock, FILE is held under an exclusive lock while the command runs.
With --fifo, FILE is made a FIFO first and what the command writes into it is
shown; with --null, FILE is made a device like /dev/null first (as root; for
others the device part is passed over).  Either way the node must stay.
"""
import fcntl
import os
import stat
import subprocess
import sys


def drain(fd):
    chunks = []
    while True:
        try:
            chunk = os.read(fd, 65536)
        except BlockingIOError:
            break
        if not chunk:
            break
        chunks.append(chunk)
    os.close(fd)
    return b"".join(chunks).decode("utf-8", "replace")


def main():
    split = sys.argv.index("--")
    files, command = sys.argv[1:split], sys.argv[split + 1:]
    held = None
    if files[:1] == ["--lock"]:
        held = open(files[1], "r+b")
        fcntl.lockf(held, fcntl.LOCK_EX)
        files = files[2:]
    fifo, null, skipped = None, None, False
    if files[:1] == ["--fifo"]:
        fifo, files = files[1], files[2:]
        os.mkfifo(fifo)
    if files[:1] == ["--null"]:
        null, files = files[1], files[2:]
        try:
            os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        except PermissionError:
            skipped = True  # not root: the device part is passed over
    fd = None
    if fifo:
        # Open before the command, so that its open does not wait; what it
        # writes (less than a pipe holds) is read once it is done.
        fd = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    before = set(os.listdir("."))
    r = subprocess.run(command, capture_output=True, text=True, timeout=120)
    sys.stdout.write(f"status {r.returncode}\n{r.stdout}")
    sys.stdout.write(r.stderr.replace(command[0], os.path.basename(command[0])))
    if fifo:
        kept = stat.S_ISFIFO(os.lstat(fifo).st_mode)
        sys.stdout.write(f"=== {fifo} {'fifo kept' if kept else 'fifo replaced'}\n")
        sys.stdout.write(drain(fd))
    if null is not None:
        kept = skipped or stat.S_ISCHR(os.lstat(null).st_mode)
        sys.stdout.write(f"=== {null} {'device kept' if kept else 'device replaced'}\n")
    for name in files:
        if os.path.exists(name):
            with open(name, encoding="utf-8") as f:
                sys.stdout.write(f"=== {name}\n{f.read()}")
        else:
            sys.stdout.write(f"=== {name} missing\n")
    others = sorted(set(os.listdir(".")) - before - set(files) - {null})
    sys.stdout.write(f"other new files: {others}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
