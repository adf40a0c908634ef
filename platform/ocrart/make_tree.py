#!/usr/bin/env python3
"""Lays out the driver's tool directory: bin/ with the unprefixed as, ld and
trasp (the programs the driver's specs run),
and lib/ with the target run time for each multilib directory.

  make_tree.py TOOLDIR BINDIR RTDIR LINKER_SCRIPT AR VERSION RTSRC

RTDIR holds the objects of the LEON3 run time.  Every multilib directory
gets crt0.o (the start-up code), libc.a (console output, _exit and the
memory routines), libocra.a (64-bit integer helpers, the conversions
between floating point and 64-bit integers, and complex multiplication
and division, the atomic operations: RTSRC/complex.c and RTSRC/atomic.c
compiled by the driver with the directory's own options), libg.a and libc_p.a (the same
C library, for -g and -p), empty archives for the RTEMS and C++ libraries,
and linkcmds (the board's linker script).  The soft-float directories get
the start-up code that leaves the FPU off and the conversions that return
floating-point results in integer registers, and in libocra.a the
floating-point arithmetic itself (RTSRC/softfp.c, compiled the same way, so
that the V7 ones use no multiply instruction).  The directories are the
driver's (-print-multi-lib).  For each, the stand-in compiler proper
records the target's predefined macros (and its answers to __has_attribute
and its kin) under lib/ocra/MACHINE/VERSION/DIR,
so that preprocessing asks no compiler for them.
"""
import os
import shutil
import subprocess
import sys

EMPTY = ["librtemsbsp.a", "librtemscpu.a", "libstdc++.a", "libm.a"]


def archive(ar, path, members):
    tmp = path + ".tmp"
    if os.path.exists(tmp):
        os.remove(tmp)
    if members:
        subprocess.run([ar, "rcs", tmp] + members, check=True)
    else:
        with open(tmp, "wb") as f:
            f.write(b"!<arch>\n")
    os.replace(tmp, path)


def multilib_options(ocra):
    """The driver's options for each multilib directory."""
    out = subprocess.run([ocra, "-print-multi-lib"], check=True, capture_output=True, text=True).stdout
    options = {}
    for line in out.splitlines():
        sub, _, flags = line.partition(";")
        options[sub] = ["-" + f for f in flags.split("@") if f]
    return options


def main():
    tooldir, bindir, rtdir, script, ar, version, rtsrc = sys.argv[1:8]
    # The installed layout in the build tree: the driver's own directories
    # (with the stand-in compiler proper) beside bin/.
    root = os.path.dirname(bindir.rstrip("/"))
    machine = os.path.basename(tooldir.rstrip("/"))
    os.makedirs(os.path.join(root, "lib", "ocra", machine, version), exist_ok=True)
    libexec = os.path.join(root, "libexec", "ocra", machine, version)
    os.makedirs(libexec, exist_ok=True)
    for prog in ("kessa", "kessaplus"):
        link = os.path.join(libexec, prog)
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.join(bindir, "kessa"), link)
    os.makedirs(os.path.join(tooldir, "bin"), exist_ok=True)
    for tool in ("as", "ld", "trasp"):
        link = os.path.join(tooldir, "bin", tool)
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.join(bindir, tool), link)
    ocra = os.path.join(bindir, "ocra")
    options = multilib_options(ocra)
    # The macro records, side by side: each asks clang many times.
    compiler_dir = os.path.join(root, "lib", "ocra", machine, version)
    recorders = []
    for sub, flags in options.items():
        os.makedirs(os.path.normpath(os.path.join(compiler_dir, sub)), exist_ok=True)
        recorders.append(subprocess.Popen([os.path.join(bindir, "kessa"), "--record-target-macros",
                                           "-imultilib", sub] + flags))
    # The compilations below read them.
    if [r.wait() for r in recorders].count(0) != len(recorders):
        sys.exit("make_tree.py: recording the target's macros failed")
    def obj(name):
        return os.path.join(rtdir, name + ".o")
    for sub in options:
        soft = sub.split("/")[0] == "soft"
        lib = os.path.normpath(os.path.join(tooldir, "lib", sub))
        os.makedirs(lib, exist_ok=True)
        shutil.copyfile(obj("start-soft" if soft else "start"), os.path.join(lib, "crt0.o"))
        shutil.copyfile(script, os.path.join(lib, "linkcmds"))
        for name in ("libc.a", "libg.a", "libc_p.a"):
            archive(ar, os.path.join(lib, name), [obj("uart"), obj("string")])
        helpers = [obj("int64"), obj("muldiv"), obj("fpconv-soft" if soft else "fpconv-hard")]
        compiled = [os.path.join(lib, unit + ".o") for unit in (["softfp"] if soft else []) + ["complex", "atomic"]]
        for out in compiled:
            source = os.path.join(rtsrc, os.path.basename(out)[:-2] + ".c")
            subprocess.run([ocra] + options[sub] + ["-O2", "-g", "-Wall", "-Werror", "-c", source, "-o", out],
                           check=True)
        archive(ar, os.path.join(lib, "libocra.a"), helpers + compiled)
        for out in compiled:
            os.remove(out)
        for name in EMPTY:
            archive(ar, os.path.join(lib, name), [])


if __name__ == "__main__":
    main()
