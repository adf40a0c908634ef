#!/usr/bin/env python3
"""One job of board_bench.py, the debugger and the minimal client in turn.

Usage: board_pairs.py [--pairs N] [--count-rounds R] BUILD-DIR JOB [ROUNDS]

JOB is the start of a job's name in board_bench.py ("1000 stepi", "next",
"false"; ROUNDS as there, default 10000).  Each run is a whole process with
qemu's start and end: the debugger's run, then the client's, N times (default
5).  Printed per pair: the load average, both walls and processor times
(wait4), the ratio; then the medians.  Before the pairs, one
run of each counts the packets sent ("set debug remote 1"), with the loop's
limit at R rounds if given (the count of a long job grows with the rounds).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import shutil
import time

import board_bench as bb


def timed(program, folder, argv_of, out_path):
    """Wall from qemu's start to its end, the child's processor time."""
    start = time.monotonic()
    q = bb.Qemu(program, folder)
    try:
        with open(out_path, "w") as out:
            proc = subprocess.Popen(argv_of(q.port), stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT)
            _, status, usage = os.wait4(proc.pid, 0)
    finally:
        q.close()
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("board_pairs: %s failed, see %s" % (argv_of(0)[0], out_path))
    return wall, usage.ru_utime + usage.ru_stime


def last_line(path):
    with open(path, errors="replace") as f:
        lines = [l for l in f.read().splitlines() if l.strip()]
    return lines[-1] if lines else "(no output)"


def main():
    args = sys.argv[1:]
    pairs, count_rounds = 5, None
    while args[:1] in (["--pairs"], ["--count-rounds"]):
        if args[0] == "--pairs":
            pairs = int(args[1])
        else:
            count_rounds = int(args[1])
        args = args[2:]
    if len(args) < 2:
        sys.exit(__doc__)
    bindir, job = os.path.abspath(args[0]), args[1]
    rounds = int(args[2]) if len(args) > 2 else 10000
    debugger = os.path.join(bindir, "bin", "zek")
    folder = tempfile.mkdtemp(prefix="board-pairs-")
    try:
        program = bb.build(bindir, folder)

        def pick(r):
            found = [c for c in bb.cases(bindir, program, folder, r) if c[0].startswith(job)]
            if not found:
                sys.exit("board_pairs: no job %s" % job)
            return found[0]

        name, commands, actions = pick(count_rounds or rounds)
        _, sent, _ = bb.zek(debugger, program, folder, commands, True)
        resumes = sum(1 for p in sent if bb.is_resume(p))
        print("%s%s: zek %d packets, %d resumes, %.1f a resume"
              % (name, " (%d rounds)" % count_rounds if count_rounds else "", len(sent),
                 resumes, len(sent) / max(resumes, 1)))
        print("%-28s client: %s" % ("", bb.client(program, folder, actions)), flush=True)

        name, commands, actions = pick(rounds)
        script = os.path.join(folder, "commands")
        with open(script, "w") as f:
            f.write("\n".join(commands) + "\n")
        ours = lambda port: [debugger, "-nx", "-batch", "-ex", "directory " + bb.HERE,
                             "-ex", "target remote :%d" % port, "-x", script, program]
        theirs = lambda port: [sys.executable, os.path.join(bb.HERE, "board_client.py"),
                               str(port)] + actions
        zout, cout = os.path.join(folder, "zek.out"), os.path.join(folder, "client.out")
        walls, cpus, ratios = [], [], []
        for i in range(pairs):
            with open("/proc/loadavg") as f:
                load = " ".join(f.read().split()[:3])
            z, zcpu = timed(program, folder, ours, zout)
            c, ccpu = timed(program, folder, theirs, cout)
            walls.append((z, c))
            cpus.append((zcpu, ccpu))
            ratios.append(z / c)
            print("pair %d, load %s: zek %.2f s (cpu %.2f s), client %.2f s (cpu %.2f s), ratio %.3f"
                  % (i + 1, load, z, zcpu, c, ccpu, z / c), flush=True)
        print("zek stopped at: %s" % last_line(zout)[:70])
        print("client: %s" % last_line(cout))
        print("%s, %d pairs: zek %.2f s (cpu %.2f s), client %.2f s (cpu %.2f s),"
              " median ratio %.3f (%.3f to %.3f)"
              % (name, pairs, statistics.median(w[0] for w in walls),
                 statistics.median(c[0] for c in cpus), statistics.median(w[1] for w in walls),
                 statistics.median(c[1] for c in cpus), statistics.median(ratios),
                 min(ratios), max(ratios)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
