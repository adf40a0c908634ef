#!/usr/bin/env python3
"""Runs the debugger against a LEON3 program held at reset by qemu's stub.

Usage: qemu_session.py ZEK PROGRAM SERIAL-OUT [ZEK ARGUMENTS...]

Starts qemu-system-sparc -M leon3_generic with the program, its UART into
SERIAL-OUT and its stub on a free loopback port, waits for the port, runs
the debugger with every "@PORT@" in its arguments replaced by the port,
ends its own qemu by pid and prints the debugger's output with the port
number written as PORT.  Exits with the debugger's status.
"""
import os
import signal
import socket
import subprocess
import sys
import time


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def wait_for_port(port, proc, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        if proc.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                pass
            # The probe took the stub's one connection; qemu listens again.
            return True
        except OSError:
            time.sleep(0.05)
    return False


def main():
    zek, program, serial_out = sys.argv[1:4]
    args = sys.argv[4:]
    for _ in range(5):
        port = free_port()
        qemu = subprocess.Popen(
            ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor", "none",
             "-serial", "file:" + serial_out, "-S", "-gdb", "tcp:127.0.0.1:%d" % port,
             "-kernel", program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wait_for_port(port, qemu):
            break
        qemu.kill()
        qemu.wait()
    else:
        sys.exit("qemu_session: qemu did not start its stub")
    try:
        argv = [a.replace("@PORT@", str(port)) for a in args]
        r = subprocess.run([zek] + argv, stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=120)
    finally:
        if qemu.poll() is None:
            os.kill(qemu.pid, signal.SIGKILL)
        qemu.wait()
    out = r.stdout.decode("utf-8", "replace").replace(":%d" % port, ":PORT")
    err = r.stderr.decode("utf-8", "replace").replace(":%d" % port, ":PORT")
    sys.stdout.write(out)
    sys.stderr.write(err)
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
