#!/usr/bin/env python3
"""Runs one case of a program-test table and compares its output.

A case runs a built program (never one from PATH) in a private copy of what
the table's setup lines made, so that cases running in parallel never see
each other's files, and compares standard output, standard error and exit
status with the expected files beside the table.  See cmake/Toolchain.cmake
for the syntax.
"""
import argparse
import os
import shlex
import shutil
import subprocess
import sys

# A hang guard only, far above what any case needs even under the
# sanitizers on a loaded machine: no verdict may depend on the speed.
TIMEOUT = 900


def substitute(text, args):
    return (text.replace("@SRC@", args.src)
                .replace("@WORK@", args.work)
                .replace("@BIN@", args.bin))


def resolve(words, args):
    """The first word names one of our built programs, or a script in @SRC@."""
    prog = words[0]
    if "/" not in prog:
        path = os.path.join(args.bin, prog)
        if not os.path.exists(path):
            sys.exit(f"run_case: program '{prog}' is not built in {args.bin}")
        return path, [prog] + words[1:]
    return prog, words


def parse_table(path):
    setups, cases = [], {}
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("setup "):
                setups.append(line[6:])
                continue
            fields = [x.strip() for x in line.split(" | ", 3)]
            if len(fields) < 3:
                sys.exit(f"{path}:{lineno}: expected 'case | status | command'")
            cases[fields[0]] = (int(fields[1]), fields[2],
                                fields[3] if len(fields) > 3 else None)
    return setups, cases


def run(command, args, stdin_data=b""):
    words = shlex.split(substitute(command, args))
    exe, argv = resolve(words, args)
    env = dict(os.environ)
    env.setdefault("LC_ALL", "C")
    env["COLUMNS"] = env.get("TEST_COLUMNS", "80")
    try:
        return subprocess.run(argv, executable=exe, cwd=args.work, input=stdin_data,
                              capture_output=True, timeout=TIMEOUT, env=env)
    except subprocess.TimeoutExpired:
        sys.exit(f"run_case: no end after {TIMEOUT} s (a hang): {command}")


def expected(args, case, suffix):
    path = os.path.join(args.src, "expected", f"{case}.{suffix}")
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as f:
        return substitute(f.read().decode("utf-8"), args).encode("utf-8")


def show_diff(what, want, got):
    import difflib
    sys.stdout.write(f"--- {what} differs ---\n")
    for line in difflib.unified_diff(want.decode("utf-8", "replace").splitlines(True),
                                     got.decode("utf-8", "replace").splitlines(True),
                                     "expected", "actual"):
        sys.stdout.write(line)
    sys.stdout.write("\n")


def copy_setup(src, dst):
    """Contents, permission bits and times (some cases compare them), but
    not extended attributes: nothing reads them, and copying them fails on
    some container file systems."""
    os.makedirs(dst)
    for name in sorted(os.listdir(src)):
        s, d = os.path.join(src, name), os.path.join(dst, name)
        try:
            if os.path.islink(s):
                os.symlink(os.readlink(s), d)
            elif os.path.isdir(s):
                copy_setup(s, d)
            else:
                shutil.copyfile(s, d)
                st = os.stat(s)
                os.chmod(d, st.st_mode & 0o7777)
                os.utime(d, ns=(st.st_atime_ns, st.st_mtime_ns))
        except OSError as e:
            sys.exit(f"run_case: cannot copy the setup's {s} to {d}: {e}")
    st = os.stat(src)
    os.chmod(dst, st.st_mode & 0o7777)
    os.utime(dst, ns=(st.st_atime_ns, st.st_mtime_ns))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--table", required=True)
    p.add_argument("--src", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--bin", required=True)
    p.add_argument("--setup", action="store_true")
    p.add_argument("--case")
    args = p.parse_args()
    setups, cases = parse_table(args.table)
    shared = os.path.join(args.work, "setup")

    if args.setup:
        shutil.rmtree(args.work, ignore_errors=True)
        os.makedirs(shared)
        args.work = shared
        for command in setups:
            r = run(command, args)
            if r.returncode != 0:
                sys.stdout.buffer.write(r.stdout + r.stderr)
                sys.exit(f"setup failed ({r.returncode}): {command}")
        return 0

    if args.case not in cases:
        sys.exit(f"no case '{args.case}' in {args.table}")
    status, command, stdin_file = cases[args.case]
    args.work = os.path.join(args.work, "case", args.case)
    shutil.rmtree(args.work, ignore_errors=True)
    copy_setup(shared, args.work)
    data = b""
    if stdin_file:
        with open(substitute(stdin_file, args), "rb") as f:
            data = f.read()
    r = run(command, args, data)
    ok = True
    for what, want, got in (("stdout", expected(args, args.case, "out"), r.stdout),
                            ("stderr", expected(args, args.case, "err"), r.stderr)):
        if want != got:
            show_diff(what, want, got)
            ok = False
    if r.returncode != status:
        print(f"exit status {r.returncode}, expected {status}")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
