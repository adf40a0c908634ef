#!/usr/bin/env python3
"""Installs the build into a stage folder of the case and builds and runs
the program with the installed driver.

  from_stage.py BIN_DIR PROGRAM OUTPUT [DRIVER OPTIONS...]
  from_stage.py --exec BIN_DIR COMMAND...

BIN_DIR is the build tree's bin folder; PROGRAM the installed driver's
name.  The rest is as for build_and_run.py.  With --exec, COMMAND runs
instead, each @STAGE@ in it replaced by the stage folder, with PATH naming
nothing and the stand-in compiler proper told where clang is.
"""
import os
import shutil
import subprocess
import sys


def main():
    run_command = sys.argv[1] == "--exec"
    args = sys.argv[2:] if run_command else sys.argv[1:]
    bin_dir, rest = args[0], args[1:]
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
    if run_command:
        env = {"PATH": "/nonexistent", "LC_ALL": "C", "TMPDIR": os.getcwd(),
               "KESSA_CLANG": shutil.which("clang") or "/nonexistent/clang"}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        command = [word.replace("@STAGE@", stage) for word in rest]
        try:
            return subprocess.run(command, env=env, timeout=300).returncode
        finally:
            # An installation is large: it goes once the command is done.
            shutil.rmtree(stage, ignore_errors=True)
    here = os.path.dirname(os.path.abspath(__file__))
    return subprocess.run([sys.executable, os.path.join(here, "build_and_run.py"),
                           os.path.join(stage, "bin")] + rest).returncode


if __name__ == "__main__":
    sys.exit(main())
