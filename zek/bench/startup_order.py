#!/usr/bin/env python3
"""Writes the functions a bare start of zek runs, for the linker's order.

Usage: startup_order.py ZEK OUTPUT

Runs `ZEK -nx -batch` once under valgrind's callgrind and writes the
(mangled) names of the functions of ZEK's own image that ran, sorted, one a
line, to OUTPUT: the build (zek/CMakeLists.txt) puts them together at the
front of the program's text, so that the start-up's few hundred kilobytes of
code come in a handful of page faults instead of one or two per source file.
Run it on a Release build (-DCMAKE_BUILD_TYPE=Release) after changes to
start-up and commit zek/startup_order.txt.  Names that no longer exist are
passed over by the linker, so a stale list only orders less.
"""
import os
import re
import subprocess
import sys
import tempfile

ENTRY = re.compile(r'^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$')
# A linker's name: not an address or one of valgrind's own ("(below main)").
SYMBOL = re.compile(r'^[A-Za-z_.$][A-Za-z0-9_.$]*$')


def ran_functions(profile, program):
    """The functions whose costs the profile gives under PROGRAM's object."""
    objects, functions = {}, {}
    current_object, found = None, set()
    with open(profile, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = ENTRY.match(line.rstrip('\n'))
            if not m:
                continue
            called, kind, number, name = m.groups()
            table = objects if kind == 'ob' else functions
            if name is not None:
                table[number] = name
            name = table.get(number)
            if called:
                continue
            if kind == 'ob':
                current_object = name
            elif current_object == program and name:
                # A recursion's deeper levels are "NAME'2" and so on.
                name = re.sub(r"'\d+$", '', name)
                if SYMBOL.match(name):
                    found.add(name)
    return found


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    program, output = os.path.realpath(argv[1]), argv[2]
    with tempfile.TemporaryDirectory() as work:
        profile = os.path.join(work, 'callgrind.out')
        subprocess.run(['valgrind', '--tool=callgrind', '--demangle=no',
                        '--callgrind-out-file=' + profile, program, '-nx', '-batch'],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, cwd=work, check=True)
        names = sorted(ran_functions(profile, program))
    if not names:
        sys.exit('startup_order: no function of %s in the profile' % program)
    with open(output, 'w', encoding='utf-8') as f:
        f.write(''.join(n + '\n' for n in names))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
