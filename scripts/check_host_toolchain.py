#!/usr/bin/env python3
"""The build ran LLVM's host toolchain alone, and our programs need only the
shared libraries we allow.

Over a configured build folder: the C and C++ compilers CMake identified
are Clang; every C++ compile uses libc++; every link uses lld (the link
flags of build.ninja name it, and each linked program or library of ours
says so in its .comment section).  Over the build's programs and shared
libraries, or an installed tree given with --installed, every shared
library a file needs (its dynamic section, read with our own quarn) is on
the allowed list: the C library, libm, libpython, readline, ncurses,
expat, zlib and LLVM's C++ library, C++ ABI library and unwinder.

Usage: check_host_toolchain.py --quarn QUARN [--build BUILD_DIR] [--installed DIR]
Prints one line per problem, then what was checked; exits 1 on any problem.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys

ALLOWED = [re.compile(p) for p in (
    r'libc\.so\.6', r'libm\.so\.6', r'libpthread\.so\.0', r'libdl\.so\.2', r'librt\.so\.1',
    r'libutil\.so\.1', r'ld-linux-x86-64\.so\.2',
    r'libpython3\.[0-9]+\.so(\.[0-9.]+)?', r'libreadline\.so\.[0-9]+',
    r'lib(ncursesw?|tinfo|panelw?|formw?|menuw?)\.so\.[0-9]+', r'libexpat\.so\.1', r'libz\.so\.1',
    r'libc\+\+\.so\.1', r'libc\+\+abi\.so\.1', r'libunwind\.so\.1')]
# lld's note in .comment: "Linker: LLD 14.0.6", or with the packager's name.
LLD_NOTE = re.compile(r'Linker: (?:\S+ )*LLD \d')
NEEDED = re.compile(r'\(NEEDED\)\s+Shared library: \[([^\]]+)\]')
# Link rules of CMake's Ninja generator: programs, shared libraries, modules.
LINK_RULE = re.compile(r'^build [^:]+: (C|CXX)_(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)_LINKER')


def compiler_ids(build):
    """{language: compiler id} from CMake's record of the compilers it found."""
    ids = {}
    for lang in ('C', 'CXX'):
        for path in glob.glob(os.path.join(build, 'CMakeFiles', '*', 'CMake%sCompiler.cmake' % lang)):
            with open(path) as f:
                m = re.search(r'set\(CMAKE_%s_COMPILER_ID "([^"]*)"\)' % lang, f.read())
            if m:
                ids[lang] = m.group(1)
    return ids


def link_statements(build_ninja):
    """(output, link flags) of every link statement of a build.ninja."""
    out = []
    with open(build_ninja) as f:
        lines = f.read().split('\n')
    i = 0
    while i < len(lines):
        if LINK_RULE.match(lines[i]):
            target = lines[i][len('build '):].split(':', 1)[0].strip()
            flags = ''
            j = i + 1
            while j < len(lines) and lines[j].startswith('  '):
                key, _, value = lines[j].strip().partition(' = ')
                if key == 'LINK_FLAGS':
                    flags = value
                j += 1
            out.append((target.replace('$:', ':').replace('$ ', ' '), flags))
            i = j
        else:
            i += 1
    return out


def elf_files(paths):
    found = []
    for p in paths:
        if os.path.isfile(p) and not os.path.islink(p):
            with open(p, 'rb') as f:
                if f.read(4) == b'\x7fELF':
                    found.append(p)
    return found


def quarn(quarn_program, args, path):
    run = subprocess.run([quarn_program] + args + [path], capture_output=True, text=True,
                         errors='replace')
    if run.returncode != 0:
        raise RuntimeError('%s %s %s: exit %d: %s' % (quarn_program, ' '.join(args), path,
                                                      run.returncode, run.stderr.strip()))
    return run.stdout


def needs_problems(quarn_program, files):
    problems = []
    for path in files:
        for lib in NEEDED.findall(quarn(quarn_program, ['-d'], path)):
            if not any(a.fullmatch(lib) for a in ALLOWED):
                problems.append('%s: needs %s, which is not an allowed library' % (path, lib))
    return problems


def build_problems(quarn_program, build):
    problems = []
    ids = compiler_ids(build)
    for lang in ('C', 'CXX'):
        if ids.get(lang) != 'Clang':
            problems.append('%s compiler is %s, not Clang' % (lang, ids.get(lang, 'unknown')))
    with open(os.path.join(build, 'compile_commands.json')) as f:
        commands = json.load(f)
    cxx = [c for c in commands if re.search(r'\.(cc|cpp|cxx)$', c['file'])]
    for c in cxx:
        words = c['command'].split()
        if '-stdlib=libc++' not in words:
            problems.append('%s: compiled without -stdlib=libc++' % c['file'])
        if not any(os.path.basename(w).startswith('clang++') for w in words):
            problems.append('%s: not compiled by clang++' % c['file'])
    links = []
    for ninja in [os.path.join(build, 'build.ninja')] + glob.glob(os.path.join(build, 'CMakeFiles', '*.ninja')):
        if os.path.isfile(ninja):
            links += link_statements(ninja)
    outputs = []
    for target, flags in links:
        if '-fuse-ld=lld' not in flags.split():
            problems.append('%s: linked without -fuse-ld=lld' % target)
        path = os.path.join(build, target)
        if os.path.isfile(path):
            outputs.append(path)
    for path in elf_files(outputs):
        if not LLD_NOTE.search(quarn(quarn_program, ['-p', '.comment'], path)):
            problems.append('%s: its .comment names no LLD link' % path)
    problems += needs_problems(quarn_program, elf_files(outputs))
    return problems, 'build: %d C++ compiles, %d links' % (len(cxx), len(links))


def host_elf(path):
    """Whether PATH is an x86-64 ELF file (a program or library of the
    host, not one of the board's objects)."""
    with open(path, 'rb') as f:
        head = f.read(20)
    return len(head) == 20 and head[:4] == b'\x7fELF' and head[4] == 2 and head[18:20] == b'\x3e\x00'


def installed_problems(quarn_program, top):
    files = []
    for folder, _, names in os.walk(top):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path) and host_elf(path):
                files.append(path)
    files.sort()
    return needs_problems(quarn_program, files), 'installed: %d programs and libraries' % len(files)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument('--quarn', required=True)
    parser.add_argument('--build')
    parser.add_argument('--installed')
    args = parser.parse_args(argv[1:])
    if not args.build and not args.installed:
        parser.error('give --build or --installed')
    problems, said = [], []
    try:
        if args.build:
            p, s = build_problems(args.quarn, args.build)
            problems += p
            said.append(s)
        if args.installed:
            p, s = installed_problems(args.quarn, args.installed)
            problems += p
            said.append(s)
    except (OSError, RuntimeError, ValueError) as e:
        print('check_host_toolchain: %s' % e)
        return 2
    for p in problems:
        print(p)
    print('%s; %d problems' % ('; '.join(said), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
