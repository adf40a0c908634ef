#!/usr/bin/env python3
"""Which folder may include which.

Three rules, checked on every #include of the tree:
  1. The generic layers of the object-file library (core, support, link,
     formats, archive) include nothing from a format back end (elf, sparc,
     aout, coff): the back ends plug into them, not the other way round.
  2. A program includes only the public headers of a library (the table
     PUBLIC_HEADERS below); everything else under a library is internal.
  3. A library never includes a program's header.

Usage: check_layering.py [ROOT]
Prints one line per violation and exits 1 when there is any.
"""

import os
import re
import sys

LIBRARIES = ('libmoru', 'vof', 'opcodes', 'libctf', 'zeksupport', 'libcpp', 'libbacktrace')
PROGRAMS = ('kitra', 'assembler', 'ld', 'zek', 'sampo', 'ocra')

# Folders inside a program's folder that are libraries of their own: the
# driver's diagnostics, pretty printer and line maps, which the preprocessor
# library and the coverage reporter link too.
SHARED_PROGRAM_LIBRARIES = ('ocra/diag',)

# Rule 1: these folders of vof ...
VOF_GENERIC = ('vof/core', 'vof/support', 'vof/link', 'vof/formats', 'vof/archive')
# ... include nothing from these.
VOF_BACK_ENDS = ('vof/elf', 'vof/sparc', 'vof/aout', 'vof/coff')

# Rule 2: the public headers of each library, the only ones a program may
# include.  A library missing from this table has no internal headers.
PUBLIC_HEADERS = {
    'vof': (
        'vof/vof.h',  # the umbrella over the per-concept headers below
        'vof/types.h',
        'vof/errors.h',
        'vof/alloc.h',
        'vof/hash.h',
        'vof/arch.h',
        'vof/section.h',
        'vof/symbol.h',
        'vof/reloc.h',
        'vof/target.h',
        'vof/file.h',
        'vof/handle.h',  # owning handles for open files, heap text and name lists
        'vof/byteorder.h',
        'vof/compress.h',
        'vof/debug.h',  # separate debug files and relocated debug sections
        'vof/link.h',
        'vof/dispatch.h',
        'vof/elf_info.h',  # what the tools ask of ELF files
        'vof/archive.h',  # walking archive members and the symbol index
        'vof/plugin.h',  # choosing the plug-in of the plug-in target
        'vof/support/bytes.h',  # the bounded reader, for the tools' own parsers
        'vof/elf_constants.h',  # ELF numbers by their names
        'vof/dwarf/line_machine.h',  # the line-number program walk
        'vof/dwarf/reading.h',  # lenient and strict reading of DWARF numbers
        'vof/dwarf/units.h',  # unit headers, abbreviations and attribute forms
        'vof/dwarf/cfi.h',  # call-frame records, instructions and rules
        'vof/dwarf/expression.h',  # DW_OP operand shapes and decoding
    ),
}

SOURCE_SUFFIXES = ('.h', '.hh', '.hpp', '.c', '.cc', '.cpp', '.inc', '.def')
SKIPPED_DIRS = {'.git', 'build', 'stage'}
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def component_of(path):
    return path.split('/', 1)[0]


def under(path, folders):
    return any(path == f or path.startswith(f + '/') for f in folders)


def resolve(root, including, name):
    """The tree path an include names, or None for headers outside the tree."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside.replace(os.sep, '/')
    if component_of(name) in LIBRARIES + PROGRAMS:
        return os.path.normpath(name).replace(os.sep, '/')
    return None


def rule_broken(source, header):
    """Why `source` may not include `header`, or None when it may."""
    if under(source, VOF_GENERIC) and under(header, VOF_BACK_ENDS):
        return 'the generic object-file layers include no format back end'
    source_component = component_of(source)
    header_component = component_of(header)
    if source_component in PROGRAMS and header_component in PUBLIC_HEADERS:
        if header not in PUBLIC_HEADERS[header_component]:
            return 'a program includes only the public headers of %s' % header_component
    if (source_component in LIBRARIES and header_component in PROGRAMS
            and not under(header, SHARED_PROGRAM_LIBRARIES)):
        return 'a library includes no program header'
    return None


def sources(root):
    for top in LIBRARIES + PROGRAMS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, '/')


def violations(root):
    """(source, line number, header, reason) for every include that breaks a rule."""
    found = []
    for source in sources(root):
        with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = resolve(root, source, match.group(1))
                if header is None:
                    continue
                reason = rule_broken(source, header)
                if reason:
                    found.append((source, number, header, reason))
    return found


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    found = violations(root)
    for source, number, header, reason in found:
        print('%s:%d: includes "%s": %s' % (source, number, header, reason))
    if found:
        print('%d layering violation%s' % (len(found), '' if len(found) == 1 else 's'))
        return 1
    print('layering: no violations')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
