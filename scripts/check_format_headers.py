#!/usr/bin/env python3
"""The object-file library's operation table stays where it is called.

vof/target.h (the target vectors' operation slots) and the headers that
bring it or the link records in (vof/vof.h, vof/dispatch.h, vof/link.h)
are wide: a header that includes one hands them to every file that
includes it.  What a file's record needs of its format (flavour, byte
order, kind) is in vof/format_facts.h.  So no header of the debugger, the
assembler, the object tools, the profiler or the tools' shared library,
nor the library's file, facts, archive and plug-in headers and its shared
internals, includes an operation header: a source that calls an operation
includes it itself.  The rest of the library's headers (the back ends'
records, the link internals) may hold link records but include no
operation table (vof/vof.h, vof/target.h, vof/dispatch.h), except the
vector builders, which only the sources that define a vector include.
Tests and benches are not held to this.

The breakpoints' headers are held the same way: one of zek/breakpoint/
longer than WIDE_LINES lines reaches, directly or through other headers,
at most WIDE_SOURCES of zek's sources (tests and benches aside), so that
the records and kinds stay with the sources that need them.

Usage: check_format_headers.py [ROOT]
Prints each header that breaks a rule with the include, or with its
length and the sources it reaches, and exits 1 when there is any.
"""

import os
import re
import sys

WIDE = ('vof/vof.h', 'vof/target.h', 'vof/dispatch.h', 'vof/link.h')
TABLE = ('vof/vof.h', 'vof/target.h', 'vof/dispatch.h')
# Headers that build target vectors, and so bring the table in.
VECTOR_BUILDERS = ('vof/elf/elf_vector.h', 'vof/elf/link/link_vector.h',
                   'vof/formats/text_vector.h')
# Folders whose headers are held to the rule, and single headers.
FOLDERS = ('zek', 'zeksupport', 'assembler', 'kitra', 'sampo', 'libtools')
HEADERS = ('vof/file.h', 'vof/format_facts.h', 'vof/target_list.h', 'vof/plugin.h',
           'vof/handle.h', 'vof/section.h', 'vof/symbol.h', 'vof/types.h', 'vof/archive.h',
           'vof/elf_info.h', 'vof/core/libvof.h', 'vof/archive/libarchive.h',
           'vof/dwarf/dwarf2.h')
SKIPPED = ('tests', 'bench')
REACH_FOLDER = 'zek/breakpoint'
WIDE_LINES = 400
WIDE_SOURCES = 20
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def headers_under(root, folder):
    base = os.path.join(root, folder)
    for here, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
        for name in sorted(files):
            if name.endswith('.h'):
                yield os.path.relpath(os.path.join(here, name), root).replace(os.sep, '/')


def held_headers(root):
    """Each held header with the includes it may not have."""
    held = {}
    for header in headers_under(root, 'vof'):
        if header not in TABLE and header not in VECTOR_BUILDERS:
            held[header] = TABLE
    for folder in FOLDERS:
        for header in headers_under(root, folder):
            held[header] = WIDE
    for header in HEADERS:
        if os.path.exists(os.path.join(root, header)):
            held[header] = WIDE
    return sorted(held.items())


def violations(root):
    found = []
    for header, refused in held_headers(root):
        with open(os.path.join(root, header), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            if included in refused:
                found.append((header, included))
    return found


def zek_files(root):
    for here, dirs, files in os.walk(os.path.join(root, 'zek')):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
        for name in sorted(files):
            if name.endswith(('.h', '.cc')):
                yield os.path.relpath(os.path.join(here, name), root)


def resolve(root, including, name):
    """The tree's file an include names, or None (a system or generated one)."""
    for candidate in (name, os.path.join(os.path.dirname(including), name)):
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def reach_violations(root):
    """Each long breakpoint header that reaches too many sources: (header,
    its lines, the sources it reaches)."""
    folder = os.path.join(root, REACH_FOLDER)
    long_headers = {}
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith('.h'):
                path = os.path.join(REACH_FOLDER, name)
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    lines = f.read().count('\n')
                if lines > WIDE_LINES:
                    long_headers[path] = lines
    if not long_headers:
        return []
    included_by = {}
    for path in zek_files(root):
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for name in INCLUDE.findall(text):
            target = resolve(root, path, name)
            if target is not None:
                included_by.setdefault(target, set()).add(path)
    found = []
    for header, lines in long_headers.items():
        seen, todo = {header}, [header]
        while todo:
            for includer in included_by.get(todo.pop(), ()):
                if includer not in seen:
                    seen.add(includer)
                    todo.append(includer)
        sources = sum(1 for p in seen if p.endswith('.cc'))
        if sources > WIDE_SOURCES:
            found.append((header, lines, sources))
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    found = violations(root)
    for header, included in found:
        print(f'{header}: includes {included}; include it in the source that calls the operation')
    wide = reach_violations(root)
    for header, lines, sources in wide:
        print(f'{header}: {lines} lines reach {sources} sources (at most {WIDE_SOURCES} over '
              f'{WIDE_LINES} lines); split what its callers need into a small header')
    return 1 if found or wide else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
