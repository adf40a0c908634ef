#!/usr/bin/env python3
"""Runs a compile session on qemu and prints the lines that matter.

Usage: compile_session.py [--plugin-dir DIR] [--assembler AS] [--installed]
                          --keep REGEX ZEK PROGRAM [ZEK ARGUMENTS...]

Runs qemu_session.py with TMPDIR set to the working directory, the compiler
plug-in's folder on the loader's path and, with --assembler, a folder on
PATH holding AS under the triplet name "sparc-rtems4.11-as".  Prints the
debugger's output lines matching REGEX with the temporary directory's
random part written as XXXXXX, then "left:" and the temporary directories
still there.  The size of the module's code is written as N.  With
--installed, the build ZEK belongs to is installed into a stage folder and
the installed debugger runs, with nothing on the loader's path and no
assembler added to PATH: it finds the installation's own.
"""
import os
import re
import shutil
import subprocess
import sys


def main():
    argv = sys.argv[1:]
    plugin_dir = os.getcwd()
    assembler = None
    keep = None
    installed = False
    while argv and argv[0].startswith("--"):
        option = argv.pop(0)
        if option == "--plugin-dir":
            plugin_dir = argv.pop(0)
        elif option == "--assembler":
            assembler = argv.pop(0)
        elif option == "--installed":
            installed = True
        elif option == "--keep":
            keep = re.compile(argv.pop(0))
    work = os.getcwd()
    env = dict(os.environ)
    env["TMPDIR"] = work
    zek, program = argv[0], argv[1]
    if installed:
        stage = os.path.join(work, "stage")
        build = os.path.dirname(os.path.dirname(os.path.abspath(zek)))
        r = subprocess.run(["cmake", "--install", build, "--prefix", stage], capture_output=True,
                           timeout=600)
        if r.returncode != 0:
            sys.stdout.buffer.write(r.stdout + r.stderr)
            return 1
        zek = os.path.join(stage, "bin", "sparc-rtems4.11-zek")
        env.pop("LD_LIBRARY_PATH", None)
    else:
        env["LD_LIBRARY_PATH"] = plugin_dir
    if assembler:
        tools = os.path.join(work, "tools")
        os.makedirs(tools, exist_ok=True)
        link = os.path.join(tools, "sparc-rtems4.11-as")
        if not os.path.lexists(link):
            os.symlink(assembler, link)
        env["PATH"] = tools + os.pathsep + env.get("PATH", "")
    session = os.path.join(os.path.dirname(os.path.abspath(__file__)), "qemu_session.py")
    r = subprocess.run([sys.executable, session, zek, program, "serial.out"] + argv[2:],
                       capture_output=True, env=env, timeout=600)
    if installed:
        # An installation is large: it goes once the session is done.
        shutil.rmtree(os.path.join(work, "stage"), ignore_errors=True)
    text = (r.stdout + r.stderr).decode("utf-8", "replace")
    text = re.sub(r"zekobj-[A-Za-z0-9]{6}", "zekobj-XXXXXX", text)
    # The code's size is the compiler's business.
    text = re.sub(r'section ".text" size 0x[0-9a-f]+', 'section ".text" size N', text)
    for line in text.splitlines():
        if keep is None or keep.search(line):
            print(line)
    left = sorted(n for n in os.listdir(work) if n.startswith("zekobj-"))
    print("left:", " ".join(left))
    return 0


if __name__ == "__main__":
    sys.exit(main())
