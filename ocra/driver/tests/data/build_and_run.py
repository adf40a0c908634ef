#!/usr/bin/env python3
"""Builds a program with the built driver and runs it on qemu's LEON3 board.

  build_and_run.py [--no-run] BIN_DIR PROGRAM OUTPUT [DRIVER OPTIONS...]

The driver runs by its full path (so it finds its own tool directories)
with PATH naming nothing; the stand-in compiler proper is told where clang
is.  Prints the driver's messages, then the names of the files the run
left in the folder that end in .i, .s or .o, then what the program wrote on
the board's serial line.  With --no-run the program is not run: its ELF
header is read instead and its class, byte order, type and machine printed.
"""
import os
import shutil
import struct
import subprocess
import sys


def describe_elf(path):
    with open(path, "rb") as f:
        head = f.read(52)
    if len(head) < 52 or head[:4] != b"\x7fELF":
        return "not an ELF file"
    klass = {1: "ELF32", 2: "ELF64"}.get(head[4], "class?")
    order = {1: "little-endian", 2: "big-endian"}.get(head[5], "order?")
    fmt = ">HHIIIIIHHHHHH" if head[5] == 2 else "<HHIIIIIHHHHHH"
    e_type, e_machine, _, e_entry = struct.unpack(fmt, head[16:52])[:4]
    kind = {1: "relocatable", 2: "executable", 3: "shared object"}.get(e_type, "type?")
    machine = {2: "SPARC"}.get(e_machine, f"machine {e_machine}")
    return f"{klass} {order} {kind} {machine}, entry {'set' if e_entry else 'zero'}"


def main():
    args = sys.argv[1:]
    no_run = args[:1] == ["--no-run"]
    if no_run:
        args = args[1:]
    bin_dir, prog, output, options = args[0], args[1], args[2], args[3:]
    tmp = os.path.join(os.getcwd(), "tmp")
    os.makedirs(tmp, exist_ok=True)
    clang = shutil.which("clang")
    qemu = shutil.which("qemu-system-sparc")
    if not clang or not qemu:
        print("clang or qemu-system-sparc missing")
        return 1
    env = {"PATH": "/nonexistent", "TMPDIR": tmp, "LC_ALL": "C", "KESSA_CLANG": clang}
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    before = set(os.listdir("."))
    r = subprocess.run([os.path.join(bin_dir, prog)] + options, env=env, capture_output=True,
                       timeout=120)
    sys.stdout.buffer.write(r.stdout + r.stderr)
    if r.returncode != 0:
        print(f"driver exit status {r.returncode}")
        return 1
    left = sorted(os.listdir(tmp))
    if left:
        print("temporary files left: " + " ".join(left))
        return 1
    made = sorted(f for f in set(os.listdir(".")) - before if f.endswith((".i", ".s", ".o")))
    for f in made:
        print(f"made {f}")
    if no_run:
        print(describe_elf(output))
        return 0
    run = subprocess.run([qemu, "-M", "leon3_generic", "-display", "none", "-monitor", "none",
                          "-serial", "stdio", "-kernel", output],
                         capture_output=True, timeout=120)
    sys.stdout.buffer.write(run.stdout)
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())
