#!/usr/bin/env python3
"""Installs the build into a stage folder of the case and builds and runs
the program with the installed driver.

  from_stage.py BIN_DIR PROGRAM OUTPUT [DRIVER OPTIONS...]

BIN_DIR is the build tree's bin folder; PROGRAM the installed driver's
name.  The rest is as for build_and_run.py.
"""
import os
import shutil
import subprocess
import sys


def main():
    bin_dir, rest = sys.argv[1], sys.argv[2:]
    cmake = shutil.which("cmake")
    if not cmake:
        print("cmake missing")
        return 1
    stage = os.path.join(os.getcwd(), "stage")
    r = subprocess.run([cmake, "--install", os.path.dirname(os.path.abspath(bin_dir)), "--prefix",
                        stage], capture_output=True, timeout=300)
    if r.returncode != 0:
        sys.stdout.buffer.write(r.stdout + r.stderr)
        return 1
    here = os.path.dirname(os.path.abspath(__file__))
    return subprocess.run([sys.executable, os.path.join(here, "build_and_run.py"),
                           os.path.join(stage, "bin")] + rest).returncode


if __name__ == "__main__":
    sys.exit(main())
