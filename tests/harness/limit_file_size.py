#!/usr/bin/env python3
"""Runs a program with a limit on the size of the files it writes.

Usage: limit_file_size.py BYTES PROGRAM [ARGUMENT...]
Writes past BYTES then fail with "File too large" (SIGXFSZ is ignored, so
the program sees the error rather than being killed), which is how program
tests make an output fail to write, as a full disk would.
"""
import os
import resource
import signal
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: limit_file_size.py BYTES PROGRAM [ARGUMENT...]")
    limit = int(sys.argv[1])
    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    os.execv(sys.argv[2], sys.argv[2:])


if __name__ == "__main__":
    main()
