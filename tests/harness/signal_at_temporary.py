#!/usr/bin/env python3
"""Ends a program by a signal while its temporary file exists.

Usage: signal_at_temporary.py [--stderr-full] [--fifo-unread FIFO] SIGNAL PATTERN
                              PROGRAM [ARGUMENT...]

Starts PROGRAM, waits until a file matching the glob PATTERN appears (the
program's temporary), sends it SIGNAL (INT, TERM, HUP, QUIT or PIPE) and
prints "status N", N being what a shell would report (128 + the signal for
a program the signal ended).  Only PROGRAM's own process gets the signal,
as from kill(1); with --fifo-unread, once it has ended, whether any process
it started still reads FIFO (its input): "FIFO still read" when one does,
which then gets the end of its input.  The case holds the program while its temporary
exists: with an input it waits on (a FIFO nobody writes) or, with
--stderr-full, with a standard error that is a pipe already full, so that
its first message blocks.  No verdict depends on the machine's speed: the
wait polls, and its limit is a hang guard.
"""
import glob
import os
import resource
import signal
import subprocess
import sys
import time

HANG_GUARD = 300


def full_pipe():
    """A pipe whose buffer is full: the next write to it blocks."""
    read_end, write_end = os.pipe()
    os.set_blocking(write_end, False)
    for size in (65536, 4096, 1):
        try:
            while True:
                os.write(write_end, b"x" * size)
        except BlockingIOError:
            pass
    os.set_blocking(write_end, True)
    return read_end, write_end


def main():
    args = sys.argv[1:]
    stderr_full = args[:1] == ["--stderr-full"]
    if stderr_full:
        args = args[1:]
    fifo = None
    if args[:1] == ["--fifo-unread"]:
        fifo, args = args[1], args[2:]
    if len(args) < 3:
        sys.exit(__doc__.split("\n\n")[1])
    sig = getattr(signal, "SIG" + args[0])
    pattern, command = args[1], args[2:]
    # Ending signals as the program would find them from a terminal, not as
    # the harness's own start left them.
    for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGPIPE):
        signal.signal(s, signal.SIG_DFL)
    # SIGQUIT would leave a core file.
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    read_end = write_end = None
    if stderr_full:
        read_end, write_end = full_pipe()
    program = subprocess.Popen(command, stderr=write_end)
    if write_end is not None:
        os.close(write_end)
    deadline = time.monotonic() + HANG_GUARD
    while not glob.glob(pattern):
        if program.poll() is not None:
            print(f"ended before a temporary appeared: status {program.returncode}")
            sys.exit(1)
        if time.monotonic() > deadline:
            program.kill()
            program.wait()
            print(f"no temporary after {HANG_GUARD} s")
            sys.exit(1)
        time.sleep(0.01)
    program.send_signal(sig)
    try:
        status = program.wait(timeout=HANG_GUARD)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
        print(f"no end {HANG_GUARD} s after the signal")
        sys.exit(1)
    if read_end is not None:
        os.close(read_end)
    print(f"status {128 - status if status < 0 else status}")
    if fifo is not None:
        try:
            # Opening for writing without waiting fails when nobody reads.
            os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
            print(f"{fifo} still read")
        except OSError:
            pass


if __name__ == "__main__":
    main()
