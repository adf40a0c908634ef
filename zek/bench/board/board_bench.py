#!/usr/bin/env python3
"""The debugger's cost on the board, beside the minimal client's.

Usage: board_bench.py [--zek PATH] BUILD-DIR [ROUNDS]

Builds loop.c's committed assembly with our own as and ld (BUILD-DIR is a
configured build tree with zek, as, ld and the LEON3 runtime), then for each
case starts qemu's LEON3 stub held at reset, runs the debugger once timed and
once with "set debug remote 1" to count the packets it sends, and runs
board_client.py for the same work.  ROUNDS (default 10000) is the loop's
limit; --zek runs another debugger than BUILD-DIR's on the same program.
Prints one line per case.
"""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Qemu:
    def __init__(self, program, folder):
        self.port = free_port()
        self.proc = subprocess.Popen(
            ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor", "none",
             "-serial", "file:" + os.path.join(folder, "serial.out"), "-S",
             "-gdb", "tcp:127.0.0.1:%d" % self.port, "-kernel", program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 20
        while time.time() < end:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=0.5):
                    return
            except OSError:
                time.sleep(0.05)
        self.close()
        sys.exit("board_bench: qemu did not start its stub")

    def close(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, 9)
        self.proc.wait()


def build(bindir, folder):
    rt = os.path.join(bindir, "platform", "leon3rt")
    run = lambda *argv: subprocess.run(argv, check=True, cwd=folder)
    shutil.copy(os.path.join(HERE, "loop.s"), folder)
    run(os.path.join(bindir, "bin", "as"), "-Aleon", "-o", "loop.o", "loop.s")
    run(os.path.join(bindir, "bin", "ld"), "-T", os.path.join(SRC, "platform", "leon3rt", "leon3.ld"),
        "-o", "loop", os.path.join(rt, "start.o"), "loop.o", os.path.join(rt, "libleon3rt.a"))
    return os.path.join(folder, "loop")


def zek(debugger, program, folder, commands, count_packets):
    q = Qemu(program, folder)
    try:
        argv = [debugger, "-nx", "-batch",
                "-ex", "directory " + HERE, "-ex", "target remote :%d" % q.port]
        if count_packets:
            argv += ["-ex", "set debug remote 1"]
        script = os.path.join(folder, "commands")
        with open(script, "w") as f:
            f.write("\n".join(commands) + "\n")
        argv += ["-x", script, program]
        start = time.monotonic()
        r = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           errors="replace", timeout=3600)
        seconds = time.monotonic() - start
    finally:
        q.close()
    if count_packets:
        sent = re.findall(r"Sending packet: \$([^#]*)#", r.stderr)
        return seconds, sent, r.stdout
    return seconds, None, r.stdout


def client(program, folder, actions):
    q = Qemu(program, folder)
    try:
        r = subprocess.run([sys.executable, os.path.join(HERE, "board_client.py"), str(q.port)]
                           + actions, capture_output=True, text=True, check=True, timeout=3600)
    finally:
        q.close()
    return r.stdout.strip().splitlines()[-1]


def line_range(bindir, program, folder, line):
    """Start and end of the code of a source line, as the debugger reports."""
    r = subprocess.run([os.path.join(bindir, "bin", "zek"), "-nx", "-batch",
                        "-ex", "info line %d" % line, program],
                       capture_output=True, text=True, cwd=folder)
    m = re.search(r"starts at address (0x[0-9a-f]+).*and ends at (0x[0-9a-f]+)", r.stdout, re.S)
    if not m:
        sys.exit("board_bench: no line %d: %s" % (line, r.stdout + r.stderr))
    return m.group(1), m.group(2)


def breakpoint_address(bindir, program, where):
    """Where the debugger plants a breakpoint at WHERE."""
    r = subprocess.run([os.path.join(bindir, "bin", "zek"), "-nx", "-batch",
                        "-ex", "break %s" % where, program], capture_output=True, text=True)
    m = re.search(r"Breakpoint 1 at (0x[0-9a-f]+)", r.stdout)
    if not m:
        sys.exit("board_bench: no breakpoint at %s: %s" % (where, r.stdout + r.stderr))
    return m.group(1)


def symbol(bindir, program, name):
    r = subprocess.run([os.path.join(bindir, "bin", "zek"), "-nx", "-batch",
                        "-ex", "print/x &%s" % name, program], capture_output=True, text=True)
    m = re.search(r"(0x[0-9a-f]+)", r.stdout)
    if not m:
        sys.exit("board_bench: no symbol %s: %s" % (name, r.stdout + r.stderr))
    return m.group(1)


def cases(bindir, program, folder, rounds):
    """The jobs: (name, the debugger's commands, the client's actions)."""
    limit = symbol(bindir, program, "limit")
    counter = symbol(bindir, program, "counter")
    # The client steps while the pc is in a loop's code: line 10's from
    # its start to line 11's, and lines 11-12's up to line 13's.
    line10 = line_range(bindir, program, folder, 10)[0]
    main = breakpoint_address(bindir, program, "main")
    line11 = line_range(bindir, program, folder, 11)[0]
    line12 = line_range(bindir, program, folder, 12)[0]
    line13 = line_range(bindir, program, folder, 13)[0]
    return [
        ("x/100000xw", ["x/100000xw 0x40000000"],
         ["read", "0x40000000", "400000", "2048"]),
        ("1000 stepi", ["tbreak 10", "continue"] + ["stepi"] * 1000,
         ["run-to", line10, "stepi", "1000"]),
        ("4000 stepi", ["tbreak 10", "continue"] + ["stepi"] * 4000,
         ["run-to", line10, "stepi", "4000"]),
        # The breakpoint at main stays; the client steps with the stub's s.
        ("1000 hw-stepi", ["break main", "continue"] + ["stepi"] * 1000,
         ["run-to", main, "hw-stepi", "1000"]),
        ("4000 hw-stepi", ["break main", "continue"] + ["stepi"] * 4000,
         ["run-to", main, "hw-stepi", "4000"]),
        ("next over line 10", ["tbreak 10", "continue", "set var limit = %d" % rounds, "next"],
         ["run-to", line10, "poke", limit, str(rounds), "step-range", line10, line11]),
        # The same by the stub's own step: s and g an instruction.
        ("hw-next over line 10", ["tbreak 10", "continue", "set var limit = %d" % rounds, "next"],
         ["run-to", line10, "poke", limit, str(rounds), "hw-step-range", line10, line11]),
        ("until out of lines 11-12", ["tbreak 12", "continue", "set var limit = %d" % rounds,
                                      "until", "until"],
         ["run-to", line12, "poke", limit, str(rounds), "step-range", line11, line13]),
        ("false condition at line 12", ["set var limit = %d" % rounds,
                                        "break 12 if counter == -1", "continue"],
         ["poke", limit, str(rounds), "cond-break", line12, counter, "-1"]),
    ]


def is_resume(packet):
    """A continue or a step, as the debugger sends them."""
    return packet[:1] in ("c", "C", "s", "S") or packet.startswith(("vCont;c", "vCont;C",
                                                                     "vCont;s", "vCont;S",
                                                                     "vCont;r"))


def report(name, seconds, sent, steps_hint=None):
    resumes = sum(1 for p in sent if is_resume(p))
    steps = resumes if steps_hint is None else steps_hint
    per = len(sent) / steps if steps else 0
    print("%-28s zek %8.2f s %7d packets %6d resumes %5.1f packets/step"
          % (name, seconds, len(sent), resumes, per))


def main():
    args = sys.argv[1:]
    debugger = None
    if args[:1] == ["--zek"] and len(args) > 1:
        debugger = os.path.abspath(args[1])
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    bindir = os.path.abspath(args[0])
    rounds = int(args[1]) if len(args) > 1 else 10000
    debugger = debugger or os.path.join(bindir, "bin", "zek")
    folder = tempfile.mkdtemp(prefix="board-bench-")
    try:
        program = build(bindir, folder)
        for name, commands, actions in cases(bindir, program, folder, rounds):
            seconds, _, out = zek(debugger, program, folder, commands, False)
            _, sent, _ = zek(debugger, program, folder, commands, True)
            report(name, seconds, sent)
            last = out.strip().splitlines()[-1] if out.strip() else "(no output)"
            print("%-28s zek stopped at: %s" % ("", last[:60]))
            print("%-28s client: %s" % ("", client(program, folder, actions)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
