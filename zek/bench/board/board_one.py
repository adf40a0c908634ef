#!/usr/bin/env python3
"""One run of one job of board_bench.py, for a timer that runs commands in turn.

Usage: board_one.py BUILD-DIR FOLDER JOB zek|client [ROUNDS]

FOLDER keeps the board program between runs (built there with BUILD-DIR's
as and ld when missing, with the job's commands); JOB is the start of a job's
name in board_bench.py ("1000 stepi", "4000 stepi", "next", ...).  Starts
qemu's LEON3 stub held at reset, runs the debugger or the minimal client on
it, ends qemu and exits with the child's status.
"""
import json
import os
import subprocess
import sys

import board_bench as bb


def main():
    if len(sys.argv) < 5 or sys.argv[4] not in ("zek", "client"):
        sys.exit(__doc__)
    bindir, folder, job, who = (os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                                sys.argv[3], sys.argv[4])
    rounds = int(sys.argv[5]) if len(sys.argv) > 5 else 10000
    os.makedirs(folder, exist_ok=True)
    program = os.path.join(folder, "loop")
    plan = os.path.join(folder, "%s-%d.json" % (job.replace(" ", "_"), rounds))
    if not os.path.exists(program):
        bb.build(bindir, folder)
    if not os.path.exists(plan):
        found = [c for c in bb.cases(bindir, program, folder, rounds) if c[0].startswith(job)]
        if not found:
            sys.exit("board_one: no job %s" % job)
        with open(plan, "w") as f:
            json.dump(found[0], f)
    with open(plan) as f:
        name, commands, actions = json.load(f)
    script = os.path.join(folder, "commands-" + os.path.basename(plan))
    with open(script, "w") as f:
        f.write("\n".join(commands) + "\n")
    q = bb.Qemu(program, folder)
    try:
        if who == "zek":
            argv = [os.path.join(bindir, "bin", "zek"), "-nx", "-batch", "-ex", "directory " + bb.HERE,
                    "-ex", "target remote :%d" % q.port, "-x", script, program]
        else:
            argv = [sys.executable, os.path.join(bb.HERE, "board_client.py"), str(q.port)] + actions
        status = subprocess.run(argv, stdin=subprocess.DEVNULL).returncode
    finally:
        q.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
