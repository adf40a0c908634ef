#!/usr/bin/env python3
"""Runs a small and a large form of one job and checks that the large one's
peak memory stays within a bound above the small one's:

    peak_memory.py BOUND_KB 'SMALL COMMAND' 'LARGE COMMAND'

Both run in the working directory; the files they write there are removed
afterwards.  The sanitizers' quarantine of freed blocks would count as
peak memory, so it is kept small."""
import os
import shlex
import subprocess
import sys


def peak_kb(command, env):
    child = subprocess.Popen(shlex.split(command), env=env)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"peak_memory.py: status {status} from {command}")
    return usage.ru_maxrss


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    bound = int(sys.argv[1])
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "quarantine_size_mb=1"]))
    before = set(os.listdir("."))
    try:
        small = peak_kb(sys.argv[2], env)
        large = peak_kb(sys.argv[3], env)
    finally:
        for name in set(os.listdir(".")) - before:
            os.remove(name)
    if large - small > bound:
        print(f"the large run peaked {large - small} KB above the small one ({small} KB)")
        return 1
    print(f"the large run peaked within {bound} KB of the small one")
    return 0


if __name__ == "__main__":
    sys.exit(main())
