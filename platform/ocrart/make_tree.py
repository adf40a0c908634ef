#!/usr/bin/env python3
"""Lays out the driver's tool directory: bin/ with the unprefixed as and ld,
and lib/ with the target run time for each multilib directory.

  make_tree.py TOOLDIR BINDIR RTDIR LINKER_SCRIPT AR VERSION

RTDIR holds start.o, uart.o and int64.o of the LEON3 run time.  Every
multilib directory gets the same objects: crt0.o (the start-up code),
libc.a (console output and _exit), libocra.a (64-bit integer helpers),
libg.a and libc_p.a (the same C library, for -g and -p), empty archives
for the RTEMS and C++ libraries, and linkcmds (the board's linker script).
"""
import os
import shutil
import subprocess
import sys

MULTILIB_DIRS = [".", "soft", "v8", "leon3/user-mode", "leon3v7/user-mode", "soft/v8",
                 "soft/leon3/user-mode", "soft/leon3v7/user-mode"]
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


def main():
    tooldir, bindir, rtdir, script, ar, version = sys.argv[1:7]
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
    for tool in ("as", "ld"):
        link = os.path.join(tooldir, "bin", tool)
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.join(bindir, tool), link)
    start, uart, int64 = (os.path.join(rtdir, n + ".o") for n in ("start", "uart", "int64"))
    for sub in MULTILIB_DIRS:
        lib = os.path.normpath(os.path.join(tooldir, "lib", sub))
        os.makedirs(lib, exist_ok=True)
        shutil.copyfile(start, os.path.join(lib, "crt0.o"))
        shutil.copyfile(script, os.path.join(lib, "linkcmds"))
        for name in ("libc.a", "libg.a", "libc_p.a"):
            archive(ar, os.path.join(lib, name), [uart])
        archive(ar, os.path.join(lib, "libocra.a"), [int64])
        for name in EMPTY:
            archive(ar, os.path.join(lib, name), [])


if __name__ == "__main__":
    main()
