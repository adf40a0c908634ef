#!/usr/bin/env python3
"""Runs the debugger against a LEON3 program held at reset by qemu's stub.

Usage: qemu_session.py [--interrupt-after SECONDS] [--serial]
                       [--second-board PROGRAM2]
                       ZEK PROGRAM SERIAL-OUT [ZEK ARGUMENTS...]

Starts qemu-system-sparc -M leon3_generic with the program, its UART into
SERIAL-OUT and its stub on a free loopback port, waits for the port, runs
the debugger with every "@PORT@" in its arguments replaced by the port,
ends its own qemu by pid and prints the debugger's output with the port
number written as PORT.  Exits with the debugger's status.

--interrupt-after sends SIGINT to the debugger that many seconds after it
starts, as a user's Ctrl-C would; where the program stops is a matter of
timing, so the pc in the frame line after "Program received signal" is
taken out.  --serial lets qemu run on after the
debugger is gone (a detached program ends by itself) and prints the
UART's output after a "serial:" line.  --second-board starts a second
board with PROGRAM2 (its UART into SERIAL-OUT.2), whose port replaces
"@PORT2@" and is written as PORT2: a session that kills its first program
goes on on a fresh board.
"""
import os
import re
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


def start_board(program, serial_out):
    for _ in range(5):
        port = free_port()
        qemu = subprocess.Popen(
            ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor", "none",
             "-serial", "file:" + serial_out, "-S", "-gdb", "tcp:127.0.0.1:%d" % port,
             "-kernel", program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wait_for_port(port, qemu):
            return port, qemu
        qemu.kill()
        qemu.wait()
    sys.exit("qemu_session: qemu did not start its stub")


def end_board(qemu):
    if qemu.poll() is None:
        os.kill(qemu.pid, signal.SIGKILL)
    qemu.wait()


def main():
    argv = sys.argv[1:]
    interrupt_after = None
    show_serial = False
    second_board = None
    while argv and argv[0].startswith("--"):
        option = argv.pop(0)
        if option == "--interrupt-after":
            interrupt_after = float(argv.pop(0))
        elif option == "--serial":
            show_serial = True
        elif option == "--second-board":
            second_board = argv.pop(0)
        else:
            sys.exit("qemu_session: unknown option %s" % option)
    zek, program, serial_out = argv[0:3]
    args = argv[3:]
    port, qemu = start_board(program, serial_out)
    boards = [qemu]
    port2 = None
    if second_board is not None:
        try:
            port2, qemu2 = start_board(second_board, serial_out + ".2")
        except SystemExit:
            end_board(qemu)
            raise
        boards.append(qemu2)
    try:
        zek_argv = [a.replace("@PORT@", str(port)) for a in args]
        if port2 is not None:
            zek_argv = [a.replace("@PORT2@", str(port2)) for a in zek_argv]
        debugger = subprocess.Popen([zek] + zek_argv, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            if interrupt_after is not None:
                try:
                    debugger.wait(timeout=interrupt_after)
                except subprocess.TimeoutExpired:
                    os.kill(debugger.pid, signal.SIGINT)
            out, err = debugger.communicate(timeout=120)
        finally:
            if debugger.poll() is None:
                os.kill(debugger.pid, signal.SIGKILL)
                debugger.wait()
        if show_serial:
            try:
                qemu.wait(timeout=20)
            except subprocess.TimeoutExpired:
                pass
    finally:
        for board in boards:
            end_board(board)
    out = out.decode("utf-8", "replace")
    err = err.decode("utf-8", "replace")
    # The longer number first: one port's digits may begin the other's.
    for number, name in sorted([(port, ":PORT"), (port2, ":PORT2")] if port2 else [(port, ":PORT")],
                               key=lambda pair: -len(str(pair[0]))):
        out = out.replace(":%d" % number, name)
        err = err.replace(":%d" % number, name)
    if interrupt_after is not None:
        out = re.sub(r"(Program received signal SIGINT, Interrupt\.\n)0x[0-9a-f]+ in ", r"\1",
                     out)
    sys.stdout.write(out)
    if show_serial:
        with open(serial_out, encoding="utf-8", errors="replace") as f:
            sys.stdout.write("serial:\n" + f.read())
    sys.stderr.write(err)
    return debugger.returncode


if __name__ == "__main__":
    sys.exit(main())
