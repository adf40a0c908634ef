#!/usr/bin/env python3
"""ld against a plain copy of its input: a final link, a relocatable link, cat.

Writes a program of many C-like SPARC assembly files (global and static
functions with line and frame information, string literals, initialised
data holding pointers, commons, a small .debug_info/.debug_str), makes
objects of them with our own as, and one more object of many global
symbols.  Then, in one run and alternating the commands, it times

    ld -e ENTRY -o prog  m0.o ... mN.o      final link
    ld -r -o all.o       m0.o ... mN.o      relocatable link
    cat m0.o ... mN.o > copy                the copy of the same bytes
    ld -e ENTRY -o big   big.o              the many-symbol object alone

and prints the best of each with the ratio of the links to the copy.  The
sources come from a fixed seed, so the objects are the same on every run
and outputs of two builds can be compared byte for byte (--keep, --baseline).

    ld/bench/copy_ratio_bench.py --bin build/rel/bin
    ld/bench/copy_ratio_bench.py --bin build/rel/bin --keep /tmp/cr --baseline /tmp/old/ld

With --baseline another ld runs the same links in the same rounds, and
each of its outputs must equal ours byte for byte.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

SUBJECTS = ["buffer", "parser", "table", "list", "queue", "stream", "config", "device",
            "timer", "packet", "symbol", "string", "vector", "cache", "socket", "record",
            "event", "task", "node", "entry"]
VERBS = ["init", "free", "read", "write", "get", "set", "find", "insert", "remove",
         "update", "reset", "count", "open", "close", "flush", "lookup", "next", "size",
         "clear", "copy", "parse", "print", "check", "grow"]
OBJECTS = ["entry", "value", "name", "item", "block", "slot", "key", "state"]

GLOBAL_FUNCTIONS = 40   # per file
STATIC_FUNCTIONS = 10
DATA_WORDS = 24         # global pointer tables in .data
STRINGS = 16            # literals in .rodata.str1.1


def subject_of(file_index):
    return f"{SUBJECTS[file_index % len(SUBJECTS)]}{file_index // len(SUBJECTS)}"


def global_function(file_index, j):
    """C-like names: subject_verb, then subject_verb_object; statics below
    are verb_object, the tail of some of these."""
    verb = VERBS[j % len(VERBS)]
    if j < len(VERBS):
        return f"{subject_of(file_index)}_{verb}"
    return f"{subject_of(file_index)}_{verb}_{OBJECTS[j % len(OBJECTS)]}"


def static_function(j):
    return f"{VERBS[(j * 7) % len(VERBS)]}_{OBJECTS[j % len(OBJECTS)]}"


def data_name(file_index, j):
    return f"{subject_of(file_index)}_{OBJECTS[j % len(OBJECTS)]}_table{j // len(OBJECTS)}"


class Source:
    def __init__(self, file_index, files, rng):
        self.i = file_index
        self.files = files
        self.rng = rng
        self.out = []
        self.line = 10
        self.debug_strings = []   # (label, text)
        self.subprograms = []     # (begin label, end label, string label)

    def emit(self, text):
        self.out.append(text)

    def loc(self):
        self.line += self.rng.randrange(1, 4)
        self.emit(f"\t.loc\t1 {self.line} {self.rng.randrange(1, 40)}\n")

    def debug_string(self, text):
        label = f".Linfo_string{len(self.debug_strings)}"
        self.debug_strings.append((label, text))
        return label

    def other_function(self):
        f = self.rng.randrange(self.files)
        return global_function(f, self.rng.randrange(GLOBAL_FUNCTIONS))

    def other_datum(self):
        f = self.rng.randrange(self.files)
        return data_name(f, self.rng.randrange(DATA_WORDS))

    def function(self, name, number, is_global):
        rng = self.rng
        self.emit("\t.p2align\t2\n")
        if is_global:
            self.emit(f"\t.globl\t{name}\n")
        self.emit(f"\t.type\t{name},@function\n{name}:\n.Lfunc_begin{number}:\n")
        self.loc()
        self.emit("\t.cfi_startproc\n\tsave %sp, -112, %sp\n\t.cfi_def_cfa_register %fp\n"
                  "\t.cfi_window_save\n\t.cfi_register %o7, %i7\n")
        self.emit("\tst %i0, [%fp+-4]\n\tst %i1, [%fp+-8]\n")
        for b in range(rng.randrange(2, 5)):
            self.loc()
            datum = self.other_datum()
            self.emit(f"\tsethi %hi({datum}), %i2\n\tor %i2, %lo({datum}), %i2\n"
                      f"\tld [%i2+{4 * rng.randrange(2)}], %o0\n\tld [%fp+-4], %o1\n")
            self.loc()
            self.emit(f"\tcall {self.other_function()}\n\t add %o1, {b}, %o1\n")
            self.emit(f"\tcmp %o0, {rng.randrange(100)}\n\tbe .LBB{number}_{b}\n\t nop\n")
            self.emit(f"\tsethi %hi(.L.str.{rng.randrange(STRINGS)}), %o1\n"
                      f"\tcall {static_function(rng.randrange(STATIC_FUNCTIONS))}\n"
                      "\t or %o1, %lo(.L.str.0), %o1\n")
            self.emit(f".LBB{number}_{b}:\n\tld [%fp+-8], %o2\n\tadd %o2, %o0, %o2\n"
                      "\tst %o2, [%fp+-8]\n")
        self.loc()
        self.emit("\tld [%fp+-8], %i0\n\tret\n\t restore\n")
        self.emit(f".Lfunc_end{number}:\n\t.size\t{name}, .Lfunc_end{number}-{name}\n"
                  "\t.cfi_endproc\n\n")
        self.subprograms.append((f".Lfunc_begin{number}", f".Lfunc_end{number}",
                                 self.debug_string(name)))

    def text(self):
        self.emit("\t.text\n")
        self.emit(f'\t.file\t"{subject_of(self.i)}.c"\n')
        self.emit(f'\t.file\t1 "/src/lib/{subject_of(self.i)}.c"\n')
        self.emit("\t.cfi_sections .debug_frame\n")
        number = 0
        for j in range(STATIC_FUNCTIONS):
            self.function(static_function(j), number, False)
            number += 1
        for j in range(GLOBAL_FUNCTIONS):
            self.function(global_function(self.i, j), number, True)
            number += 1
        self.emit(".Ltext_end:\n")

    def data(self):
        rng = self.rng
        self.emit("\t.section\t.rodata.str1.1,\"aMS\",@progbits,1\n")
        for k in range(STRINGS):
            self.emit(f".L.str.{k}:\n\t.asciz\t\"{subject_of(self.i)}: "
                      f"{VERBS[k % len(VERBS)]} failed for %s (%d)\\n\"\n")
        self.emit("\t.data\n")
        for j in range(DATA_WORDS):
            name = data_name(self.i, j)
            self.emit(f"\t.globl\t{name}\n\t.p2align\t2\n\t.type\t{name},@object\n{name}:\n")
            self.emit(f"\t.word\t{self.other_function()}\n\t.word\t{rng.randrange(1 << 16)}\n"
                      f"\t.word\t.L.str.{rng.randrange(STRINGS)}\n")
            self.emit(f"\t.size\t{name}, 12\n")
        self.emit("\t.local\tlast_error\n\t.comm\tlast_error,4,4\n")
        self.emit(f"\t.comm\t{subject_of(self.i)}_scratch,64,8\n")

    def debug(self):
        # Abbreviations: 1 compile unit, 2 subprogram.
        abbrev = [1, 0x11, 1, 0x25, 0x0e, 0x03, 0x0e, 0x10, 0x17, 0x11, 0x01, 0x12, 0x06, 0, 0,
                  2, 0x2e, 0, 0x11, 0x01, 0x12, 0x06, 0x03, 0x0e, 0x3f, 0x19, 0, 0, 0]
        self.emit("\t.section\t.debug_abbrev,\"\",@progbits\n")
        self.emit("".join(f"\t.byte\t{b}\n" for b in abbrev))
        producer = self.debug_string("tolk bench generator")
        cu_name = self.debug_string(f"/src/lib/{subject_of(self.i)}.c")
        self.emit("\t.section\t.debug_info,\"\",@progbits\n")
        self.emit(".Lcu_begin0:\n\t.word\t.Ldebug_info_end0-.Ldebug_info_start0\n"
                  ".Ldebug_info_start0:\n\t.half\t4\n\t.word\t.debug_abbrev\n\t.byte\t4\n")
        self.emit(f"\t.byte\t1\n\t.word\t{producer}\n\t.word\t{cu_name}\n"
                  "\t.word\t.Lline_table_start0\n\t.word\t.Lfunc_begin0\n"
                  "\t.word\t.Ltext_end-.Lfunc_begin0\n")
        for begin, end, string in self.subprograms:
            self.emit(f"\t.byte\t2\n\t.word\t{begin}\n\t.word\t{end}-{begin}\n"
                      f"\t.word\t{string}\n")
        self.emit("\t.byte\t0\n.Ldebug_info_end0:\n")
        self.emit("\t.section\t.debug_str,\"MS\",@progbits,1\n")
        for label, text in self.debug_strings:
            self.emit(f"{label}:\n\t.asciz\t\"{text}\"\n")
        self.emit("\t.section\t\".note.GNU-stack\"\n\t.section\t.debug_line\n"
                  ".Lline_table_start0:\n")

    def write(self, path):
        self.emit(f"! Generated by copy_ratio_bench.py: file {self.i} of {self.files}.\n")
        self.text()
        self.data()
        self.debug()
        with open(path, "w", encoding="ascii") as f:
            f.write("".join(self.out))


def write_big(path, symbols):
    """One object of SYMBOLS global data symbols with C-like names, many of
    them ending in the same words."""
    out = [f"! Generated by copy_ratio_bench.py: {symbols} global symbols.\n\t.data\n"]
    emit = out.append
    for k in range(symbols):
        name = (f"{SUBJECTS[k % len(SUBJECTS)]}{k // 480}_"
                f"{VERBS[(k // len(SUBJECTS)) % len(VERBS)]}")
        if k % 3 == 1:
            name += f"_{OBJECTS[k % len(OBJECTS)]}"
        emit(f"\t.globl\t{name}\n{name}:\n\t.word\t{k}\n")
    with open(path, "w", encoding="ascii") as f:
        f.write("".join(out))


def make_inputs(args, work):
    as_path = os.path.join(args.bin, "as")
    jobs = []
    objects = []
    for i in range(args.files):
        src = os.path.join(work, f"m{i}.s")
        obj = os.path.join(work, f"m{i}.o")
        objects.append(obj)
        if not os.path.exists(obj):
            Source(i, args.files, random.Random(i)).write(src)
            jobs.append((src, obj))
    big = os.path.join(work, "big.o")
    if args.big_symbols and not os.path.exists(big):
        write_big(os.path.join(work, "big.s"), args.big_symbols)
        jobs.append((os.path.join(work, "big.s"), big))

    def assemble(job):
        subprocess.run([as_path, "-o", job[1], job[0]], check=True)
        os.unlink(job[0])

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(assemble, jobs))
    return objects, big


def timed(argv, stdout_path=None):
    """Runs argv once: (wall seconds, CPU seconds, peak RSS in KB).  The
    command runs under /usr/bin/time where there is one, so that the peak
    memory is the command's own and not that of this script's fork."""
    out = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
    report = None
    if os.path.exists("/usr/bin/time"):
        fd, report = tempfile.mkstemp(prefix="copy_ratio_time.")
        os.close(fd)
        argv = ["/usr/bin/time", "-o", report, "-f", "%M"] + argv
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=out, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    if stdout_path:
        out.close()
    rss = usage.ru_maxrss
    if report:
        with open(report, encoding="ascii") as f:
            text = f.read().split()
        os.unlink(report)
        rss = int(text[-1]) if text else rss
    if os.waitstatus_to_exitcode(status) != 0 or err:
        sys.exit(f"{argv} failed:\n{err}")
    return wall, usage.ru_utime + usage.ru_stime, rss


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bin", required=True, help="folder with our as and ld (release build)")
    parser.add_argument("--ld", help="the ld to time (default: BIN/ld)")
    parser.add_argument("--baseline", help="another ld to time beside it; outputs must match")
    parser.add_argument("--files", type=int, default=720, help="number of C-like objects")
    parser.add_argument("--big-symbols", type=int, default=400000,
                        help="global symbols of the single big object (0: none)")
    parser.add_argument("--rounds", type=int, default=5, help="runs of each; the best counts")
    parser.add_argument("--jobs", type=int, default=8, help="assembler runs at a time")
    parser.add_argument("--keep", help="make the inputs and outputs here and keep them "
                        "(objects already there are used again)")
    args = parser.parse_args()
    ld = args.ld or os.path.join(args.bin, "ld")
    work = args.keep or tempfile.mkdtemp(prefix="copy_ratio.")
    os.makedirs(work, exist_ok=True)
    try:
        objects, big = make_inputs(args, work)
        entry = global_function(0, 0)
        links = {
            "ld": ["-e", entry, "-o", "prog"] + objects,
            "ld -r": ["-r", "-o", "all.o"] + objects,
        }
        if args.big_symbols:
            links["ld big"] = ["-e", "buffer0_init", "-o", "big"] + [big]
        linkers = {"": ld}
        if args.baseline:
            linkers["baseline "] = args.baseline
        commands = {}
        for prefix, path in linkers.items():
            for name, argv in links.items():
                out = argv.index("-o") + 1
                argv = argv[:out] + [os.path.join(work, prefix.strip() + argv[out])] + argv[out + 1:]
                commands[prefix + name] = ([path] + argv, None)
        commands["cat"] = (["cat"] + objects, os.path.join(work, "copy"))
        runs = {name: [] for name in commands}
        for _ in range(args.rounds):
            for name, (argv, stdout_path) in commands.items():
                runs[name].append(timed(argv, stdout_path))
        if args.baseline:
            for name, argv in links.items():
                out = argv[argv.index("-o") + 1]
                with open(os.path.join(work, out), "rb") as a, \
                        open(os.path.join(work, "baseline" + out), "rb") as b:
                    if a.read() != b.read():
                        sys.exit(f"{name}: the outputs of the two linkers differ")
        input_mb = sum(os.path.getsize(o) for o in objects) / 1e6
        print(f"{args.files} objects, {input_mb:.1f} MB; best of {args.rounds}")
        print("| command | wall s | CPU s | peak RSS MB | wall / cat | CPU / cat |")
        print("|---|---:|---:|---:|---:|---:|")
        cat_wall = min(r[0] for r in runs["cat"])
        cat_cpu = min(r[1] for r in runs["cat"])
        for name, results in runs.items():
            wall = min(r[0] for r in results)
            cpu = min(r[1] for r in results)
            rss = min(r[2] for r in results)
            ratios = ("| |" if name.endswith("ld big")
                      else f"| {wall / cat_wall:.1f} | {cpu / cat_cpu:.1f} |")
            print(f"| {name} | {wall:.3f} | {cpu:.3f} | {rss / 1024:.0f} {ratios}")
        if args.big_symbols:
            print(f"big object: {args.big_symbols} symbols, "
                  f"{os.path.getsize(big) / 1e6:.1f} MB")
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
