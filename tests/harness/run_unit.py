#!/usr/bin/env python3
"""Runs one shard of a GoogleTest program, whole, in a folder of its own.

Every case of the shard runs in the same process, one after the other, so
that state one case leaves behind (a cache, a global, an open file) meets
the next and fails a test instead of vanishing with a per-case process.
The working directory is a fresh temporary folder, removed afterwards:
a test that writes beside itself writes nowhere that stays.
With --shuffle the whole program runs once in a random order; the seed is
printed (and taken from TOOLCHAIN_SHUFFLE_SEED when set) so that a failing
order can be run again.
Usage: run_unit.py [--shards N --index I | --shuffle] PROGRAM [ARGS...]
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shards", type=int, default=1)
    parser.add_argument("--index", type=int, default=0)
    parser.add_argument("--shuffle", action="store_true")
    parser.add_argument("program")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    env = dict(os.environ)
    env["GTEST_TOTAL_SHARDS"] = str(args.shards)
    env["GTEST_SHARD_INDEX"] = str(args.index)
    # Failures only: a whole shard's passing cases would drown them.
    env.setdefault("GTEST_BRIEF", "1")
    extra = []
    if args.shuffle:
        seed = int(os.environ.get("TOOLCHAIN_SHUFFLE_SEED") or random.randint(1, 99999))
        print(f"run_unit: {os.path.basename(args.program)} shuffled with seed {seed}"
              f" (TOOLCHAIN_SHUFFLE_SEED={seed} repeats it)", flush=True)
        extra = ["--gtest_shuffle", f"--gtest_random_seed={seed}"]
    work = tempfile.mkdtemp(prefix="unit-")
    env["TMPDIR"] = work
    try:
        status = subprocess.run([os.path.abspath(args.program)] + extra + args.args, cwd=work, env=env).returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if status < 0:
        print(f"run_unit: {os.path.basename(args.program)} ended by signal {-status}",
              file=sys.stderr)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
