#!/usr/bin/env python3
"""Runs a command and sends it a signal once a file holds a text.

  signal_when.py --file LOG --text TEXT [--signal TERM] -- COMMAND...

The command's output passes through; when it has ended, the line
"status N" (its exit status) or "signal N" (the signal that ended it) is
printed.  The waits are hang guards only: the file is polled until the text
is there, and a command still alive a minute after the signal is killed.
"""
import argparse
import signal
import subprocess
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--file", required=True)
    parser.add_argument("--text", required=True)
    parser.add_argument("--signal", default="TERM")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    child = subprocess.Popen(command)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and child.poll() is None:
        try:
            with open(args.file, encoding="utf-8", errors="replace") as f:
                if args.text in f.read():
                    break
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    if child.poll() is None:
        child.send_signal(getattr(signal, "SIG" + args.signal))
    try:
        child.wait(timeout=60)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
        sys.stdout.write("still running a minute after the signal\n")
    sys.stdout.flush()
    if child.returncode < 0:
        sys.stdout.write("signal %d\n" % -child.returncode)
    else:
        sys.stdout.write("status %d\n" % child.returncode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
