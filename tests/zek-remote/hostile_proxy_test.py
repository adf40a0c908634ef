#!/usr/bin/env python3
"""The debugger's remote line against a proxy that damages frames from a seed.

Usage: hostile_proxy_test.py BIN-DIR [SEEDS [NO-ACK-SEEDS]]

Runs one session of reads, register prints and single steps against the
scripted stub (cases/hostile.txt) through hostile_proxy.py: once clean,
then once per seed with acknowledgements and once per seed in no-ack mode.
A damaged session passes when every line it prints is the clean session's
line for the same command, or a message of the line (a read that failed,
the line given up); once the line is given up the rest is not compared.
Every session must end (a hang guard many times what one needs).
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.dont_write_bytecode = True
import hostile_proxy  # noqa: E402

COMMANDS = [
    "x/4xw 0x40000000", "x/4xw 0x40000010", "x/4xw 0x40000100", "print/x *(int *)0x40000104",
    "x/s 0x40000400", "print/x $pc", "print/x $g3", "stepi", "x/8xw 0x40000200",
    "x/4xw 0x40000300", "print/x *(int *)0x40000008", "x/2xw 0x40000020", "stepi",
    "print/x $o1", "x/4xw 0x40000310", "x/s 0x40000400",
]
MARK = "@@ "
HUNG = "(hung)\n"

# What a damaged line may print in place of a command's own output.
# (A read that failed leaves "timeout" for its parser.)
LINE_MESSAGES = re.compile(
    r"(0x[0-9a-f]+:\t)?(<error: )?(?:Ignoring packet error, continuing\.\.\."
    r"|Remote target did not answer in time\."
    r"|Can't kill process: the remote target did not answer\."
    r"|(?:New value = )?<unreadable>"
    r"|Warning:|Unable to restore previously selected frame:"
    r"|Cannot access memory at address 0x[0-9a-f]+>?"
    r"|Reply contains invalid hex digit \d+"
    r"|Could not read registers; remote failure reply 'timeout'"
    r"|warning: .*"
    r"|Invalid remote reply: .*)")
# The line given up: nothing after it is compared.
LINE_GONE = re.compile(r"Target disconnected|Remote connection closed|Target detached")


def session(bindir, folder, seed, no_ack):
    work = tempfile.mkdtemp(dir=folder)
    portfile = os.path.join(work, "port")
    stub = subprocess.Popen(
        [sys.executable, os.path.join(HERE, "stub.py"), os.path.join(HERE, "cases", "hostile.txt"),
         "--listen", portfile, "--log", os.path.join(work, "stub.log"),
         "--define", "FEATURES=" + (";QStartNoAckMode+" if no_ack else ""),
         "--define", "NOACK=" + ("OK" if no_ack else "")],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 60
        while not os.path.exists(portfile):
            if time.monotonic() > deadline or stub.poll() is not None:
                raise RuntimeError("the stub did not start")
            time.sleep(0.02)
        with open(portfile) as f:
            port = hostile_proxy.start(int(f.read()), seed, no_ack)
        argv = [os.path.join(bindir, "zek"), "-nx", "-batch", "-ex", "set remotetimeout 1",
                "-ex", "target remote :%d" % port]
        for i, command in enumerate(COMMANDS):
            argv += ["-ex", "echo %s%d\\n" % (MARK, i), "-ex", command]
        argv += ["-ex", "echo %send\\n" % MARK]
        try:
            run = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, timeout=int(os.environ.get("HOSTILE_TIMEOUT", "300")), cwd=work)
        except subprocess.TimeoutExpired as e:
            return HUNG + (e.stdout or b"").decode("latin-1")
        return run.stdout.decode("latin-1")
    finally:
        stub.kill()
        stub.wait()
        shutil.rmtree(work, ignore_errors=True)


def blocks(text):
    """Lines per command (key "pre" before the first), in order."""
    out, key = {"pre": []}, "pre"
    order = ["pre"]
    for line in text.splitlines():
        if line.startswith(MARK):
            key = line[len(MARK):]
            order.append(key)
            out[key] = []
        else:
            out[key].append(line)
    return order, out


def history(line):
    """LINE without its value-history number, which a failed print skips."""
    return re.sub(r"^\$\d+ = ", "$ = ", line)


def verdict(clean, damaged):
    """None when DAMAGED holds to the clean run, else what went wrong."""
    if damaged.startswith(HUNG):
        return "the session did not end"
    _, want = blocks(clean)
    order, got = blocks(damaged)
    if want["pre"][-1] not in got["pre"]:
        # The connection was not made: a message, and no target after it.
        return None if got["pre"] else "the connection failed without a message"
    for key in order:
        for line in got[key]:
            if LINE_GONE.search(line):
                return None
            if history(line) not in map(history, want.get(key, [])) \
                    and not LINE_MESSAGES.fullmatch(line):
                return "command %s printed %r, not in the clean run's %r" % (
                    key, line, want.get(key))
    if order[-1] != "end":
        return "the session ended without the line given up"
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bindir = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    no_ack_seeds = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    folder = tempfile.mkdtemp(prefix="hostile-")
    try:
        clean = session(bindir, folder, None, False)
        order, want = blocks(clean)
        if order[-1] != "end" or any(LINE_GONE.search(line) for line in clean.splitlines()):
            print("the clean session failed:\n" + clean)
            return 1
        if blocks(session(bindir, folder, None, True))[1] != want:
            print("the clean no-ack session differs")
            return 1
        runs = [(seed, False) for seed in range(seeds)] + [(seed, True) for seed in range(no_ack_seeds)]
        failures, ended = 0, 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = pool.map(lambda r: (r, session(bindir, folder, *r)), runs)
            for (seed, no_ack), text in results:
                problem = verdict(clean, text)
                if any(LINE_GONE.search(line) for line in text.splitlines()):
                    ended += 1
                if problem is not None:
                    failures += 1
                    print("seed %d%s: %s" % (seed, " (no-ack)" if no_ack else "", problem))
                    if os.environ.get("HOSTILE_VERBOSE"):
                        print(text)
        print("%d sessions, %d ended by a message, %d wrong" % (len(runs), ended, failures))
        return 1 if failures else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
