#!/usr/bin/env python3
"""The debugger on qemu's LEON3 stub through a proxy that damages frames.

Usage: hostile_qemu_test.py BIN-DIR [SEEDS [NO-ACK-SEEDS [FIRST-SEED]]]

BIN-DIR holds zek, as and ld, and BIN-DIR/../platform/leon3rt the run
time.  Builds the execution fixture, then runs one session of breakpoints,
steps, finish and value prints on a fresh board: once clean, then once
per seed through hostile_proxy.py with the faults that outlast the remote
timeout (a "+" lost or held, an answer held, besides the short ones), and
once per no-ack seed with the proxy standing in for no-ack mode.  Every
value a damaged session prints must be the clean session's for the same
command, or a message of the line; a session may end early only with the
line given up.  Prints how many sessions ended early and with which
message.  Every session must end (a hang guard many times what one needs).
With HOSTILE_KEEP=DIR each damaged session leaves its output and its
remote protocol trace and the proxy's record of the frames in DIR
(seed-N.out, seed-N.trace, seed-N.frames; "-noack" for the no-ack ones).
"""
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.dont_write_bytecode = True
import hostile_proxy  # noqa: E402
import hostile_proxy_test as judge  # noqa: E402
import qemu_session  # noqa: E402

TIMEOUT = 1
LATE = 1.5
COMMANDS = [
    "break add", "continue", "print a", "print b", "print/x $pc", "print/x $sp", "x/4xw &arr",
    "print s", "print *p", "finish", "print counter", "print limit", "next", "next", "next",
    "print i", "watch counter", "continue", "print counter", "delete 2", "stepi", "print/x $pc",
    "x/2xw $pc", "disable 1", "print add(4, 5)", "enable 1", "continue", "bt", "print a", "print b", "step", "print sum",
    "up", "print v", "print arr", "kill",
]
# How a session ended, for the summary.
SIGINT = re.compile(r"Program received signal SIGINT")
ABORT = re.compile(r"internal-error|terminate called|libc\+\+abi|Aborted|Segmentation fault")


def build(bindir, folder):
    rt = os.path.join(bindir, "..", "platform", "leon3rt")
    src = os.path.join(HERE, "..", "..", "zek", "tests", "data", "prog", "prog.s")
    out = os.path.join(folder, "prog")
    subprocess.run([os.path.join(bindir, "as"), "-Aleon", "-o", out + ".o", src], check=True)
    subprocess.run([os.path.join(bindir, "ld"), "-T",
                    os.path.join(HERE, "..", "..", "platform", "leon3rt", "leon3.ld"), "-o", out,
                    os.path.join(rt, "start.o"), out + ".o", os.path.join(rt, "libleon3rt.a")],
                   check=True)
    return out


def session(bindir, folder, prog, seed, no_ack):
    work = tempfile.mkdtemp(dir=folder)
    port, qemu = qemu_session.start_board(prog, os.path.join(work, "serial.out"))
    keep = os.environ.get("HOSTILE_KEEP") if seed is not None else None
    name = "seed-%s%s" % (seed, "-noack" if no_ack else "")
    try:
        if seed is not None or no_ack:
            port = hostile_proxy.start(port, seed, no_ack, LATE if seed is not None else 0.0,
                                       stub_acks=True,
                                       log=keep and os.path.join(keep, name + ".frames"))
        argv = [os.path.join(bindir, "zek"), "-nx", "-batch", "-ex", "set confirm off",
                "-ex", "set remotetimeout %d" % TIMEOUT]
        if keep:
            # The trace goes to its own file, so the output is judged as it is.
            argv += ["-ex", "set logging file %s" % os.path.join(os.path.abspath(keep),
                                                                 name + ".trace"),
                     "-ex", "set logging debugredirect on", "-ex", "set logging on",
                     "-ex", "set debug remote 1"]
        argv += ["-ex", "target remote :%d" % port]
        for i, command in enumerate(COMMANDS):
            argv += ["-ex", "echo %s%d\\n" % (judge.MARK, i), "-ex", command]
        argv += ["-ex", "echo %send\\n" % judge.MARK, prog]
        try:
            run = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, cwd=work,
                                 timeout=int(os.environ.get("HOSTILE_TIMEOUT", "600")))
        except subprocess.TimeoutExpired as e:
            text = judge.HUNG + (e.stdout or b"").decode("latin-1")
        else:
            text = run.stdout.decode("latin-1")
            # Killed by a signal of its own (an abort): told to the summary.
            if run.returncode < 0 or run.returncode >= 128:
                text += "\nAborted (status %d)\n" % run.returncode
        if keep:
            with open(os.path.join(keep, name + ".out"), "w", encoding="latin-1") as f:
                f.write(text)
        return text
    finally:
        qemu_session.end_board(qemu)
        shutil.rmtree(work, ignore_errors=True)


# A message of the line that cut a value's printing short ("#1  0x... in
# twice (" and then the failed read's message).
CUT_SHORT = re.compile(r"(.+?)(Ignoring packet error, continuing\.\.\."
                       r"|Remote target did not answer in time\.)$")


def split_cut_lines(clean, damaged):
    """DAMAGED with each line that a message of the line cut short, where
    what came before it is part of one of the clean lines of that command,
    as the message alone."""
    _, want = judge.blocks(clean)
    key, out, cut = "pre", [], None
    for line in damaged.splitlines():
        if line.startswith(judge.MARK):
            key = line[len(judge.MARK):]
        # The rest of a line cut short comes on the next line.
        if cut is not None and cut + line in want.get(key, []):
            line = cut + line
        cut = None
        m = CUT_SHORT.match(line)
        if m and any(m.group(1) in w for w in want.get(key, [])):
            line, cut = m.group(2), m.group(1)
        out.append(line)
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bindir = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    no_ack_seeds = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    first = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    folder = tempfile.mkdtemp(prefix="hostile-qemu-")
    try:
        prog = build(bindir, folder)
        clean = session(bindir, folder, prog, None, False)
        order, want = judge.blocks(clean)
        if order[-1] != "end" or any(judge.LINE_GONE.search(line) for line in clean.splitlines()):
            print("the clean session failed:\n" + clean)
            return 1
        if judge.blocks(session(bindir, folder, prog, None, True))[1] != want:
            print("the clean no-ack session differs")
            return 1
        runs = [(seed, False) for seed in range(first, first + seeds)] + \
               [(seed, True) for seed in range(first, first + no_ack_seeds)]
        failures = 0
        ended = collections.defaultdict(list)
        kinds = collections.Counter()
        workers = int(os.environ.get("HOSTILE_JOBS", "4"))
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            results = pool.map(lambda r: (r, session(bindir, folder, prog, *r)), runs)
            for (seed, no_ack), text in results:
                problem = judge.verdict(clean, split_cut_lines(clean, text))
                gone = [line for line in text.splitlines() if judge.LINE_GONE.search(line)]
                if gone:
                    ended[("no-ack: " if no_ack else "") + gone[0]].append(seed)
                if text.startswith(judge.HUNG):
                    kinds["hung"] += 1
                elif ABORT.search(text):
                    kinds["aborted"] += 1
                elif SIGINT.search(text):
                    kinds["stopped by a SIGINT nobody sent"] += 1
                elif problem is not None:
                    kinds["wrong"] += 1
                elif not gone:
                    kinds["lived to their end"] += 1
                if problem is not None:
                    failures += 1
                    print("seed %d%s: %s" % (seed, " (no-ack)" if no_ack else "", problem))
                    if os.environ.get("HOSTILE_VERBOSE"):
                        print(text)
        for reason, which in sorted(ended.items()):
            print("%4d ended: %s (seeds %s)" % (len(which), reason, " ".join(map(str, which))))
        print("%d sessions, %d ended by a message, %d wrong" % (
            len(runs), sum(map(len, ended.values())), failures))
        print(", ".join("%d %s" % (kinds[k], k) for k in (
            "lived to their end", "wrong", "hung", "aborted", "stopped by a SIGINT nobody sent")))
        return 1 if failures else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
