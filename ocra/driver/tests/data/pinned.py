#!/usr/bin/env python3
"""Runs a built driver program with a pinned environment.

PATH names nothing, so no host program can ever be started; temporary
files go to a folder of the case, whose random names are shown as
"TMP/cc" plus their suffix (random seeds as SEED), and any file left there afterwards fails the
case.  Usage: pinned.py BIN_DIR [NAME=VALUE...] PROGRAM [ARGS...] (run in the case's folder).
NAME=VALUE words before PROGRAM add to the environment.
A PROGRAM written "+NAME" runs by its full path, so that the driver finds
its own tool directories (the stand-in compiler proper among them).
"""
import os
import re
import subprocess
import sys


def main():
    bin_dir, rest = sys.argv[1], sys.argv[2:]
    settings = {}
    while rest and "=" in rest[0] and not rest[0].startswith(("+", "-")):
        key, _, value = rest.pop(0).partition("=")
        settings[key] = value
    prog, args = rest[0], rest[1:]
    full = prog.startswith("+")
    prog = prog.lstrip("+")
    tmp = os.path.join(os.getcwd(), "tmp")
    os.makedirs(tmp, exist_ok=True)
    env = {"PATH": "/nonexistent", "TMPDIR": tmp, "LC_ALL": "C", "COLUMNS": "80"}
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "KESSA_STANDIN_SIGNAL"):
        if name in os.environ:
            env[name] = os.environ[name]
    env.update(settings)
    argv0 = os.path.join(bin_dir, prog) if full else prog
    r = subprocess.run([argv0] + args, executable=os.path.join(bin_dir, prog), env=env,
                       capture_output=True, timeout=120)
    names = re.compile(re.escape(tmp).encode() + rb"/cc[A-Za-z0-9]{6}")
    seeds = re.compile(rb"-frandom-seed=0x[0-9a-f]+")
    for data, stream in ((r.stdout, sys.stdout), (r.stderr, sys.stderr)):
        stream.buffer.write(seeds.sub(b"-frandom-seed=SEED", names.sub(b"TMP/cc", data)))
    left = sorted(os.listdir(tmp))
    if left:
        sys.stderr.write("temporary files left: " + " ".join(left) + "\n")
        return 99
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
