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

Usage: check_format_headers.py [ROOT]
Prints each header that breaks the rule with the include, and exits 1
when there is any.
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


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    found = violations(root)
    for header, included in found:
        print(f'{header}: includes {included}; include it in the source that calls the operation')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
