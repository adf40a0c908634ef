#!/usr/bin/env python3
"""Instructions of the debugger's benches in two builds (zek/BENCH.md).

Usage: bench_instructions.py [-j N] [--only REGEX] [--threshold PCT]
                             BASE_BUILD NEW_BUILD [OUT]

Runs every bench program of zek/bench that takes a fixed amount of work
and the scripted zek sessions the bench notes name, each under
`valgrind --tool=callgrind` with the host's address randomisation off, once
with BASE_BUILD's programs and once with NEW_BUILD's, and prints a table of
the instructions of each whole process and their change.  Both builds are
Release trees holding bin/zek, bin/as, bin/ld, platform/leon3rt and
bench-bin/.  The inputs (generated objects and programs, scripts) are made
once with NEW_BUILD's as and ld and this tree's generators, in OUT/inputs,
and both builds run on the same files from the same folder, so path names
weigh the same in both counts.  OUT (a fresh temporary folder when not
given) keeps the callgrind profiles, OUT/base/ROW.out and OUT/new/ROW.out,
for callgrind_annotate, each run's output in ROW.log, and the table in
OUT/table.md.

The last column leaves out the C library's string and memory functions:
their instructions per call follow where the strings lie (a page end, an
alignment), so a build whose constants moved counts differently on the
same calls; a change in that column alone is the layout's, not the code's.

Instruction counts only: they do not depend on the host's load, so the
figures compare across runs on a shared machine (the inputs' folder name
is in their debug information, so compare the two builds of one run, not
one run's figures with another's).  zek_decode_bench (a million
commands, far too slow under valgrind) is left out; the scripted `help all` and command
sessions go through the pager and the command decoder.

Exit status: 0, or 1 when a row is worse than --threshold percent (2 by
default), or 2 when a run failed.
"""

import argparse
import concurrent.futures
import os
import platform
import re
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH_SRC = os.path.join(TOP, 'zek', 'bench')
LEON3_LD = os.path.join(TOP, 'platform', 'leon3rt', 'leon3.ld')

# A session on a terminal of its own (tmux) rather than a standard input file.
SCREEN = object()

# (row name, program relative to the build, arguments, standard input file or None).
# Sizes keep each run to a few seconds under valgrind.
ROWS = [
    ('parse_bench 2000', 'bench-bin/parse_bench', ['2000'], None),
    ('value_bench 20000', 'bench-bin/value_bench', ['20000'], None),
    ('valprint_bench 2 20000', 'bench-bin/valprint_bench', ['2', '20000'], None),
    ('type_bench 1000000', 'bench-bin/type_bench', ['1000000'], None),
    ('frame_bench 6', 'bench-bin/frame_bench', ['6'], None),
    ('arch_bench 200000', 'bench-bin/arch_bench', ['200000'], None),
    ('cp_name_bench 20000', 'bench-bin/cp_name_bench', ['20000'], None),
    ('zek_disasm_bench 1', 'bench-bin/zek_disasm_bench', ['1'], None),
    ('pager_bench 20', 'bench-bin/pager_bench', ['20'], None),
    ('macro_index_bench 2000', 'bench-bin/macro_index_bench', ['2000'], None),
    ('symtab_bench 20 10', 'bench-bin/symtab_bench', ['20', '10'], None),
    ('dwarf_expr_bench 30000', 'bench-bin/dwarf_expr_bench', ['30000'], None),
    ('line_location_bench', 'bench-bin/line_location_bench', [], None),
    ('target_float_bench 200000', 'bench-bin/target_float_bench', ['200000'], None),
    ('type_compare_bench 100000', 'bench-bin/type_compare_bench', ['100000'], None),
    ('serial_bench 4', 'bench-bin/serial_bench', ['4'], None),
    ('minsyms_bench big.o 0 3', 'bench-bin/minsyms_bench', ['big.o', '0', '3'], None),
    ('source_bench 100000 big.o ^func_1', 'bench-bin/source_bench',
     ['100000', 'big.o', '^func_1'], None),
    ('target_memory_bench mem', 'bench-bin/target_memory_bench', ['mem'], None),
    ('cfi_bench cfi.elf 100000', 'bench-bin/cfi_bench', ['cfi.elf', '100000'], None),
    ('infrun_bench prog 2000', 'bench-bin/infrun_bench', ['prog', '2000'], None),
    ('breakpoint_bench bp/prog 300', 'bench-bin/breakpoint_bench', ['bp/prog', '300'], None),
    ('ada_names_bench', 'bench-bin/ada_names_bench', [], None),
    ('ada_lookup_bench 50 100', 'bench-bin/ada_lookup_bench', ['50', '100'], None),
    ('lang_parse_bench 1000 5', 'bench-bin/lang_parse_bench', ['1000', '5'], None),
    ('record_log_bench 200000', 'bench-bin/record_log_bench', ['200000'], None),
    ('btrace_bench 200000', 'bench-bin/btrace_bench', ['200000'], None),
    ('jit_register_bench 100 200', 'bench-bin/jit_register_bench', ['100', '200'], None),
    ('zek -nx -batch', 'bin/zek', ['-nx', '-batch'], None),
    ('zek: 30,000 script commands', 'bin/zek', ['-nx', '-batch', '-x', 'commands.zek'], None),
    ('zek: help all, 50 times', 'bin/zek', ['-nx', '-batch', '-x', 'help.zek'], None),
    ("zek: info line main, 150 files", 'bin/zek',
     ['-nx', '-batch', '-ex', 'info line main', 'syms/prog'], None),
    ("zek: break f7_3, 150 files", 'bin/zek', ['-nx', '-batch', '-ex', 'break f7_3', 'syms/prog'],
     None),
    ("zek: -readnow info line main, 150 files", 'bin/zek',
     ['-nx', '-batch', '-readnow', '-ex', 'info line main', 'syms/prog'], None),
    ('zek: python, 5,000 value steps', 'bin/zek',
     ['-nx', '-batch', '-D', '@BUILD@/zek-data', '-x', 'values.py'], None),
    ('zek: python, 2,000 printed values', 'bin/zek',
     ['-nx', '-batch', '-D', '@BUILD@/zek-data', '-x', 'printer.py', 'types.elf'], None),
    ('zek: mi, 20,000 evaluations', 'bin/zek', ['--interpreter=mi3', '-q', '-nx'], 'evals.txt'),
    ('zek: text windows, 80x24', 'bin/zek', ['-nx', '-q', '--tui', '-x', 'tui.zek', 'syms/prog'],
     SCREEN),
]

VALUES_PY = """\
v = zek.Value(3)
for i in range(5000):
    v = v * 1 + 0
print(int(v))
"""

# The pretty-printer bench of zek/python/BENCH.md with fewer values and no clock.
PRINTER_PY = """\
import struct
import zek

class PointPrinter:
    def __init__(self, val):
        self.val = val
    def to_string(self):
        return "point"
    def children(self):
        yield "x", self.val["x"]
        yield "y", self.val["y"]

def lookup(val):
    t = val.type.strip_typedefs()
    return PointPrinter(val) if t.tag == "point" else None

zek.pretty_printers.append(lookup)
point = zek.lookup_type("struct point")
values = [zek.Value(struct.pack(">ii", i, -i), point) for i in range(2000)]
assert str(values[7]) == "point = {x = 7, y = -7}", str(values[7])
print(sum(len(str(v)) for v in values))
"""


# Redraws of the three layouts, help all in the command window and the source
# window moved across the generated sources, as zek/bench/tui_bench.py does
# with a clock; the script ends the session itself, so no key is typed.
TUI_ZEK = ('set height 0\n' + 'layout src\n' + 'refresh\n' * 20 + 'layout split\n' +
           'refresh\n' * 20 + 'layout regs\n' + 'refresh\n' * 20 + 'layout src\n' +
           'help all\n' + 'list f149_3\nlist f0_3\n' * 10 + 'quit\n')


def fail(message):
    print('bench_instructions: ' + message, file=sys.stderr)
    sys.exit(2)


def run(cmd, cwd, **kw):
    done = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, **kw)
    if done.returncode != 0:
        fail('%s failed:\n%s' % (' '.join(cmd), done.stdout[-2000:]))
    return done.stdout


def make_inputs(build, inputs):
    """The bench inputs, made once by BUILD's assembler and linker."""
    os.makedirs(inputs, exist_ok=True)
    bin_dir = os.path.join(build, 'bin')
    rt = os.path.join(build, 'platform', 'leon3rt')
    as_ = os.path.join(bin_dir, 'as')
    ld = os.path.join(bin_dir, 'ld')

    def link(out, *objects):
        run([ld, '-T', LEON3_LD, '-o', out, os.path.join(rt, 'start.o'), *objects,
             os.path.join(rt, 'libleon3rt.a')], inputs)

    def generate(script, args, out):
        with open(os.path.join(inputs, out), 'w') as f:
            f.write(run([sys.executable, os.path.join(BENCH_SRC, script), *args], inputs))

    generate('gen_minsyms.py', ['15000'], 'big.s')
    run([as_, '-Aleon', '-o', 'big.o', 'big.s'], inputs)
    with open(os.path.join(inputs, 'mem.s'), 'w') as f:
        f.write('\t.section .data\n\t.globl big\nbig:\n\t.fill 1048576, 1, 7\n'
                '\t.text\n\t.globl main\nmain:\n\tretl\n\tnop\n')
    run([as_, '-Aleon', '-o', 'mem.o', 'mem.s'], inputs)
    link('mem', 'mem.o')
    generate('gen_cfi.py', ['2000'], 'cfi.s')
    run([as_, '-Aleon', '-o', 'cfi.o', 'cfi.s'], inputs)
    link('cfi.elf', 'cfi.o')
    run([as_, '-Aleon', '-o', 'prog.o', os.path.join(TOP, 'zek', 'tests', 'data', 'prog',
                                                      'prog.s')], inputs)
    link('prog', 'prog.o')
    run([as_, '-Aleon', '-o', 'types.o', os.path.join(TOP, 'zek', 'tests', 'programs',
                                                       'types.s')], inputs)
    link('types.elf', 'types.o')
    builder = os.path.join(BENCH_SRC, 'build_symbols_program.sh')
    for files, out in (('17', 'bp'), ('150', 'syms')):
        env = dict(os.environ, FILES=files, JOBS='4')
        # Built in INPUTS, whose folder the debug information names for both builds.
        run(['sh', builder, bin_dir, rt, os.path.join(TOP, 'platform', 'leon3rt'), out], inputs,
            env=env)
    with open(os.path.join(inputs, 'commands.zek'), 'w') as f:
        for i in range(10000):
            f.write('set $i = %d\necho line %d\\n\nshow confirm\n' % (i, i))
    with open(os.path.join(inputs, 'help.zek'), 'w') as f:
        f.write('help all\n' * 50)
    with open(os.path.join(inputs, 'values.py'), 'w') as f:
        f.write(VALUES_PY)
    with open(os.path.join(inputs, 'printer.py'), 'w') as f:
        f.write(PRINTER_PY)
    with open(os.path.join(inputs, 'tui.zek'), 'w') as f:
        f.write(TUI_ZEK)
    with open(os.path.join(inputs, 'evals.txt'), 'w') as f:
        f.write('-data-evaluate-expression 1\n' * 20000)


# The C library's string and memory functions: which of their paths runs
# depends on where the strings lie (page ends, alignment), so a build whose
# constants or heap blocks moved counts differently on the same calls.
STRING_FUNCTIONS = re.compile(r'sysdeps/x86_64/multiarch/(str|stp|mem|rawmem|wcs|wmem)')


def string_function_cost(profile):
    """Self instructions of the string functions in a callgrind profile (a
    function's file is the one its fl= line names, as callgrind_annotate
    counts it)."""
    files = {}
    fl = ''
    skip = False
    cost = 0
    with open(profile) as f:
        for line in f:
            key, eq, value = line.partition('=')
            if eq and key in ('fl', 'fi', 'fe', 'cfl', 'cfi'):
                # Files share one table of compressed names: "(id) name" once, "(id)" after.
                m = re.match(r'\((\d+)\)(?: (.*))?', value.strip())
                name = value.strip()
                if m:
                    if m.group(2) is not None:
                        files[m.group(1)] = m.group(2)
                    name = files.get(m.group(1), '')
                if key == 'fl':
                    fl = name
                continue
            if eq and key == 'calls':
                skip = True  # the next cost line is the call's inclusive cost
                continue
            if line[:1].isdigit() or line[:1] in '+-*':
                if skip:
                    skip = False
                elif STRING_FUNCTIONS.search(fl):
                    cost += int(line.split()[1])
    return cost


def file_name(row):
    return re.sub(r'[^A-Za-z0-9_.]+', '_', row).strip('_')


def on_screen(cmd, log, inputs, out):
    """Runs CMD in INPUTS on an 80x24 tmux screen until it exits; its exit
    status, or 1 when it did not end within the hang guard."""
    sys.path.insert(0, os.path.join(TOP, 'tests', 'support'))
    from tmux_screen import TmuxScreen
    home = tempfile.mkdtemp(prefix='screen-', dir=out)
    status_file = os.path.join(home, 'status')
    # The screen's status is not always kept once its pane dies: the shell
    # writes the program's own.
    cmd = ['sh', '-c', 'status=$0; cd "$1" && shift && "$@"; echo $? > "$status"', status_file,
           inputs, *cmd]
    scr = TmuxScreen(cmd, home, 80, 24, env={'PYTHONHASHSEED': '0'})
    try:
        status = 1
        for _ in range(6000):
            if os.path.exists(status_file):
                with open(status_file) as f:
                    text = f.read().strip()
                if text:
                    status = int(text)
                    break
            time.sleep(0.1)
        with open(log, 'w') as f:
            f.write(scr.capture())
        return status
    finally:
        scr.close()
        shutil.rmtree(home, ignore_errors=True)


def measure(build, which, row, program, args, stdin, inputs, out):
    """Instructions of one run, or an error text."""
    exe = os.path.join(build, program)
    if not os.access(exe, os.X_OK):
        return None, 'not built: ' + exe
    base = os.path.join(out, which, file_name(row))
    cmd = ['setarch', platform.machine(), '-R', 'valgrind', '--tool=callgrind',
           '--callgrind-out-file=' + base + '.out', exe]
    cmd += [a.replace('@BUILD@', build) for a in args]
    # Python's string hashes are seeded per process unless fixed.
    env = dict(os.environ, LC_ALL='C', TERM='dumb', COLUMNS='80', LINES='24', PYTHONHASHSEED='0')
    env.pop('PYTHONPATH', None)
    if stdin is SCREEN and not shutil.which('tmux'):
        return None, 'tmux is not installed'
    if stdin is SCREEN:
        status = on_screen(cmd, base + '.log', inputs, out)
    else:
        with open(base + '.log', 'w') as log, \
                open(os.path.join(inputs, stdin) if stdin else os.devnull) as inp:
            status = subprocess.run(cmd, cwd=inputs, stdin=inp, stdout=log,
                                    stderr=subprocess.STDOUT, env=env).returncode
    if status != 0:
        return None, 'exit status %d, see %s.log' % (status, base)
    with open(base + '.out') as f:
        for line in f:
            if line.startswith('summary:') or line.startswith('totals:'):
                return (int(line.split()[1]), string_function_cost(base + '.out')), None
    return None, 'no total in ' + base + '.out'


def count(n):
    return '{:,}'.format(n)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('base')
    parser.add_argument('new')
    parser.add_argument('out', nargs='?')
    parser.add_argument('-j', type=int, default=6, help='runs at once (default 6)')
    parser.add_argument('--only', help='rows whose name matches this expression')
    parser.add_argument('--threshold', type=float, default=2.0,
                        help='percent more instructions that counts as worse (default 2)')
    opts = parser.parse_args()
    base = os.path.abspath(opts.base)
    new = os.path.abspath(opts.new)
    for build in (base, new):
        if not os.path.isfile(os.path.join(build, 'bin', 'zek')):
            fail('no bin/zek in %s' % build)
    if not shutil.which('valgrind'):
        fail('valgrind is not installed')
    out = os.path.abspath(opts.out) if opts.out else tempfile.mkdtemp(prefix='bench-instr-')
    inputs = os.path.join(out, 'inputs')
    for which in ('base', 'new'):
        os.makedirs(os.path.join(out, which), exist_ok=True)
    rows = [r for r in ROWS if not opts.only or re.search(opts.only, r[0])]
    print('inputs in %s' % inputs, file=sys.stderr)
    make_inputs(new, inputs)

    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.j)) as pool:
        for row, program, args, stdin in rows:
            for which, build in (('base', base), ('new', new)):
                jobs[row, which] = pool.submit(measure, build, which, row, program, args, stdin,
                                               inputs, out)
    lines = ['| bench and arguments | base | new | change | change without the string functions |',
             '|---|---:|---:|---:|---:|']
    worse = []
    failed = False
    for row, _, _, _ in rows:
        (b, berr), (n, nerr) = jobs[row, 'base'].result(), jobs[row, 'new'].result()
        if berr or nerr:
            failed = True
            lines.append('| `%s` | %s | %s | | |' % (row, count(b[0]) if b else berr,
                                                       count(n[0]) if n else nerr))
            continue
        change = (n[0] - b[0]) * 100.0 / b[0]
        rest = ((n[0] - n[1]) - (b[0] - b[1])) * 100.0 / (b[0] - b[1])
        if change > opts.threshold:
            worse.append('%s (%+.2f %% without the string functions)' % (row, rest))
        lines.append('| `%s` | %s | %s | %+.2f %% | %+.2f %% |' % (row, count(b[0]), count(n[0]),
                                                                 change, rest))
    table = '\n'.join(lines) + '\n'
    with open(os.path.join(out, 'table.md'), 'w') as f:
        f.write(table)
    sys.stdout.write(table)
    print('profiles in %s/base and %s/new' % (out, out))
    if worse:
        print('worse by more than %g %%: %s' % (opts.threshold, ', '.join(worse)))
    return 2 if failed else 1 if worse else 0


if __name__ == '__main__':
    sys.exit(main())
