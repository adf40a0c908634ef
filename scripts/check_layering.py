#!/usr/bin/env python3
"""Which folder may include which.

Four rules, checked on every #include of the tree:
  1. The generic layers of the object-file library (core, support, link,
     formats, archive) include nothing from a format back end (elf, sparc,
     aout, coff): the back ends plug into them, not the other way round.
  2. A program includes only the public headers of a library (the table
     PUBLIC_HEADERS below); everything else under a library is internal.
  3. A library never includes a program's header, and a program never
     includes another program's: what several programs share is a library
     of its own at the top (libdiag, libtools).
  4. The debugger's folders are floors (ZEK_FLOORS below): a folder includes
     only its own floor and the floors beneath it.  The order is the one
     the code needs: output, commands and settings at the bottom, the
     program spaces, inferiors and threads that nearly everything asks
     about, then types, the value record, architectures and frames,
     values, languages,
     symbols and targets, the debug-information readers, execution control
     with breakpoints, the remote client, the commands over frames and
     values, the front ends' interface, the program's top, and the later
     front ends and subsystems on the roof, reached only from top/ and
     through observers, registries and the interface.  The roof includes
     nothing of top/: top starts the roof, the roof asks the interface.
     Consecutive floors form one library (ZEK_LIBRARIES, one per line of
     zek/CMakeLists.txt); no include crosses a library's floor upward.  Each
     floor of the core (types, the value record, architectures, values,
     languages, symbol tables, the target stack) is a library of its own,
     asking the floors above through the interfaces they install.  An
     upward include inside a library shared by several floors may stand
     only when scripts/layering_allowed.txt lists it, and the list may only
     shrink: a new upward include fails, and so does a listed one that is
     gone (strike it).

  5. Each front end on the roof (ZEK_FRONT_ENDS) includes the headers of at
     most as many other zek folders as scripts/front_ends_allowed.txt says;
     the table may only shrink: a front end that includes fewer fails until
     its line is lowered.

  6. SPARC stays behind the architecture: outside zek/arch/, a file on
     zek's floors includes a SPARC header (zek/arch/sparc_*.h) only when
     scripts/sparc_includers_allowed.txt lists it.  The list may only
     shrink (a listed file that includes none fails until struck), and it
     names at most ZEK_SPARC_MAX files: generic code reaches SPARC through
     the architecture's members.  Tests and benches are not held.

Usage: check_layering.py [ROOT]
Prints each front end's number of folders, one line per violation, then
the number of upward includes the allowed list still holds, and exits 1 when there is any violation.
"""

import os
import re
import sys

LIBRARIES = ('libmoru', 'vof', 'opcodes', 'libctf', 'zeksupport', 'libcpp', 'libbacktrace',
             'libdiag', 'libtools')
PROGRAMS = ('kitra', 'assembler', 'ld', 'zek', 'sampo', 'ocra')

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
        'vof/target_list.h',  # the compiled-in vectors and lookup by name
        'vof/format_facts.h',  # a file's flavour, byte order and kind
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
        'vof/coff_symbols.h',  # COFF symbol entries, for the COFF debug readers
        'vof/support/bytes.h',  # the bounded reader, for the tools' own parsers
        'vof/elf_constants.h',  # ELF numbers by their names
        'vof/dwarf/line_machine.h',  # the line-number program walk
        'vof/dwarf/reading.h',  # lenient and strict reading of DWARF numbers
        'vof/dwarf/units.h',  # unit headers, abbreviations and attribute forms
        'vof/dwarf/form_value.h',  # the attribute-value decoder
        'vof/dwarf/cfi.h',  # call-frame records, instructions and rules
        'vof/dwarf/expression.h',  # DW_OP operand shapes and decoding
    ),
}

# Rule 4: zek's floors, lowest first.  Folders on one floor may include
# each other.  A folder of zek missing here is on the roof.
ZEK_FLOORS = (
    ('support',),           # streams, output builder, event loop, observers, registries
    ('cli',),               # command tables, settings, options, scripts
    ('inferior',),          # program spaces, inferiors, threads
    ('types',),             # the type system
    ('value_record',),      # the value record, its contents and marks
    ('arch',),              # architectures, registers, frames, disassembly
    ('value',),             # values, expressions, value printing
    ('lang',),              # the languages' parsers and printers
    ('symtab',),            # object files, symbols, line tables, sources
    ('target',),            # the target stack, exec and core files, memory
    ('dwarf', 'readers'),   # the debug-information readers
    ('infrun', 'breakpoint'),  # execution control, breakpoints, locations, probes
    ('remote',),            # the remote protocol client
    ('commands',),          # the commands over frames, values and files
    ('api',),               # the front ends' interface: interpreters, the roof's records
    ('top',),               # start-up, top level, interpreters
)
# The floors that share one library, by their lowest folder; every other
# floor is a library of its own.
ZEK_LIBRARIES = {}
# Subfolders of a floor that are roof libraries of their own (a language
# over the core's language table).
ZEK_ROOF_SUBFOLDERS = {
    'lang': ('rust', 'fortran', 'pascal', 'd', 'go', 'm2', 'opencl', 'objc'),
}
ZEK_ALLOWED = os.path.join('scripts', 'layering_allowed.txt')
# The front ends on the roof, and how many other zek folders each may
# include headers of: a table that may only shrink, towards the interface.
ZEK_FRONT_ENDS = ('mi', 'python', 'tui')
ZEK_FRONT_END_ALLOWED = os.path.join('scripts', 'front_ends_allowed.txt')
ZEK_FRONT_END_GOAL = 5
# Rule 6: the SPARC headers, SPARC's own files, the list of the files
# outside zek/arch/ that may include them, and how many of those may be
# generic.
ZEK_SPARC_HEADER = re.compile(r'^zek/arch/sparc_[^/]*\.h$')
ZEK_SPARC_ALLOWED = os.path.join('scripts', 'sparc_includers_allowed.txt')
ZEK_SPARC_MAX = 2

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


def zek_floor(path):
    """The floor of a zek path: its index in ZEK_FLOORS, past the last for the
    roof, or None outside zek's folders (zek's own top files, tests, benches)."""
    parts = path.split('/')
    if len(parts) < 3 or parts[0] != 'zek' or parts[1] in ('tests', 'bench'):
        return None
    if len(parts) >= 4 and parts[2] in ZEK_ROOF_SUBFOLDERS.get(parts[1], ()):
        return len(ZEK_FLOORS)
    for index, floor in enumerate(ZEK_FLOORS):
        if parts[1] in floor:
            return index
    return len(ZEK_FLOORS)


def upward(source, header):
    """Whether `source` includes a header from a floor above its own."""
    low, high = zek_floor(source), zek_floor(header)
    if low is None or high is None:
        return False
    # The roof is reached from top/, which sits right beneath it.
    return high > low and not (high == len(ZEK_FLOORS) and low == high - 1)


def zek_library(path):
    """The library of a zek path, named by its lowest folder."""
    parts = path.split('/')
    folder = parts[1]
    if len(parts) >= 4 and parts[2] in ZEK_ROOF_SUBFOLDERS.get(folder, ()):
        return folder + '/' + parts[2]
    for lowest, folders in ZEK_LIBRARIES.items():
        if folder in folders:
            return lowest
    return folder


def rule_broken(source, header):
    """Why `source` may not include `header`, or None when it may."""
    if (zek_floor(source) == len(ZEK_FLOORS) and zek_floor(header) is not None
            and zek_floor(header) == len(ZEK_FLOORS) - 1):
        return 'the roof asks the interface, not the top floor that starts it'
    if under(source, VOF_GENERIC) and under(header, VOF_BACK_ENDS):
        return 'the generic object-file layers include no format back end'
    source_component = component_of(source)
    header_component = component_of(header)
    if source_component in PROGRAMS and header_component in PUBLIC_HEADERS:
        if header not in PUBLIC_HEADERS[header_component]:
            return 'a program includes only the public headers of %s' % header_component
    if source_component in LIBRARIES and header_component in PROGRAMS:
        return 'a library includes no program header'
    if (source_component in PROGRAMS and header_component in PROGRAMS
            and source_component != header_component):
        return 'a program includes no other program\'s header: what two share is a library'
    return None


def sources(root):
    for top in LIBRARIES + PROGRAMS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, '/')


def allowed_upward(root):
    """The `source: header` pairs of the allowed list."""
    pairs = set()
    path = os.path.join(root, ZEK_ALLOWED)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for raw in f:
                entry = raw.split('#')[0].strip()
                if entry:
                    source, _, header = entry.partition(':')
                    pairs.add((source.strip(), header.strip()))
    return pairs


def includes(root):
    """(source, line number, header) for every include of a tree file."""
    for source in sources(root):
        with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = resolve(root, source, match.group(1))
                if header is not None:
                    yield source, number, header


def front_end_folders(root):
    """For each front end, the other zek folders whose headers it includes."""
    found = {front: set() for front in ZEK_FRONT_ENDS}
    for source, _, header in includes(root):
        parts, target = source.split('/'), header.split('/')
        if (len(parts) > 2 and parts[0] == 'zek' and parts[1] in found and len(target) > 2
                and target[0] == 'zek' and target[1] != parts[1]):
            found[parts[1]].add(target[1])
    return found


def front_end_limits(root):
    """The allowed number of folders of each front end the table names."""
    limits = {}
    path = os.path.join(root, ZEK_FRONT_END_ALLOWED)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for raw in f:
                words = raw.split('#')[0].split()
                if len(words) == 2 and words[1].isdigit():
                    limits[words[0]] = int(words[1])
    return limits


def front_end_survey(root):
    """(the violations, one summary line per front end)."""
    found, lines = [], []
    limits = front_end_limits(root)
    for front, folders in sorted(front_end_folders(root).items()):
        count = len(folders)
        limit = limits.get(front)
        lines.append('zek front end %s: headers of %d zek folders (allowed %s, goal %d)'
                     % (front, count, '-' if limit is None else limit, ZEK_FRONT_END_GOAL))
        if limit is None:
            continue
        if count > limit:
            found.append((ZEK_FRONT_END_ALLOWED, 0, 'zek/' + front,
                          'includes the headers of %d zek folders, at most %d: %s'
                          % (count, limit, ' '.join(sorted(folders)))))
        elif count < limit:
            found.append((ZEK_FRONT_END_ALLOWED, 0, 'zek/' + front,
                          'includes the headers of %d zek folders: lower its line to %d'
                          % (count, count)))
    return found, lines


def survey(root):
    """The violations (source, line number, header, reason), and the number
    of upward zek includes that the allowed list lets stand."""
    found = []
    permitted = allowed_upward(root)
    seen = set()
    for source, number, header in includes(root):
        reason = rule_broken(source, header)
        if reason is None and upward(source, header):
            if zek_library(source) != zek_library(header):
                reason = 'a zek library includes nothing from the libraries above it'
            elif (source, header) in permitted:
                seen.add((source, header))
            else:
                reason = 'a zek folder includes only its own floor and those beneath it'
        if reason:
            found.append((source, number, header, reason))
    for source, header in sorted(permitted - seen):
        found.append((ZEK_ALLOWED, 0, header,
                      'no longer included by %s: strike it from the list' % source))
    return found, len(seen)


def violations(root):
    """(source, line number, header, reason) for every include that breaks a rule."""
    return survey(root)[0]


def sparc_includers(root):
    """The files on zek's floors outside zek/arch/ that include a SPARC
    header, each with its first such include's line and header."""
    found = {}
    for source, number, header in includes(root):
        if (ZEK_SPARC_HEADER.match(header) and zek_floor(source) is not None
                and not source.startswith('zek/arch/') and source not in found):
            found[source] = (number, header)
    return found


def sparc_allowed(root):
    """The files the SPARC includers' list names."""
    listed = set()
    path = os.path.join(root, ZEK_SPARC_ALLOWED)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for raw in f:
                entry = raw.split('#')[0].strip()
                if entry:
                    listed.add(entry)
    return listed


def sparc_survey(root):
    """(the violations, one summary line)."""
    found = []
    includers = sparc_includers(root)
    listed = sparc_allowed(root)
    for source, (number, header) in sorted(includers.items()):
        if source not in listed:
            found.append((source, number, header,
                          'generic code reaches SPARC through the architecture\'s members'))
    for source in sorted(listed - set(includers)):
        found.append((ZEK_SPARC_ALLOWED, 0, source,
                      'includes no SPARC header any more: strike it from the list'))
    if len(listed) > ZEK_SPARC_MAX:
        found.append((ZEK_SPARC_ALLOWED, 0, ' '.join(sorted(listed)),
                      'names %d files, at most %d' % (len(listed), ZEK_SPARC_MAX)))
    line = ('zek: %d file%s outside zek/arch/ include SPARC headers (at most %d)'
            % (len(includers), '' if len(includers) == 1 else 's', ZEK_SPARC_MAX))
    return found, line


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    found, standing = survey(root)
    front_found, front_lines = front_end_survey(root)
    found += front_found
    sparc_found, sparc_line = sparc_survey(root)
    found += sparc_found
    for line in front_lines + [sparc_line]:
        print(line)
    for source, number, header, reason in found:
        print('%s:%d: includes "%s": %s' % (source, number, header, reason))
    print('zek floors: %d upward include%s still allowed' % (standing, '' if standing == 1 else 's'))
    if found:
        print('%d layering violation%s' % (len(found), '' if len(found) == 1 else 's'))
        return 1
    print('layering: no violations')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
