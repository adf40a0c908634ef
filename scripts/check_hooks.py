#!/usr/bin/env python3
"""The register of hooks and stand-ins (scripts/hooks.txt).

A hook is a place where a lower floor of the debugger asks a higher one
through an installed interface; a stand-in answers for a module that a
later change brings.  Each has a row in the register:

    FILE | [INTERFACE: ]what it stands for | KIND | proving test

INTERFACE is the class FILE declares, which the answering module installs
with install_hooks<INTERFACE> (zeksupport/installed_interface.h); a row
without one is a hook of an older form (a setter of a function pointer, a
table of pointers), which the check refuses.  KIND is `hook` for a lasting
hook (the higher floor installs the answer; every default raises, so that a
missing installer is an error, not a quiet answer), `hook, quiet: REASON`
for a lasting hook whose defaults answer by design, `test seam` for one
whose defaults are the program's own answer and which only tests replace,
`quiet: REASON` for one whose defaults answer by design and which the
program may leave so, or `[issue] PATH` for a stand-in: PATH is the module
that replaces it.  The rows of interfaces are the registry that the whole
program's test walks (`--registry OUT` writes it as C++): every interface
that is a hook must be installed there.  The check fails
  - on a stand-in whose replacing module exists while the stand-in's file is
    still there (retire it, and strike the row), or whose replacing module
    lies in a folder the tree does not have;
  - on a row whose file is gone (strike it);
  - on a proving test named by its path (zek/tests/x.cc, tests/y.cases)
    that the tree does not have: a test moved or renamed leaves the row
    proving nothing;
  - on an interface of zek's code without exactly one row, on a row whose
    file does not declare its interface, and on a row without an interface
    (a hook of an older form);
  - on a default of a `hook` row's interface that answers rather than
    raises (its body calls no raise_*, error or [[noreturn]] function and
    throws nothing, nor hands over to another of the interface's members);
  - on answers put in other than through install_hooks, or installed from
    more than one file, and on answers swapped by hand (a reference bound to
    an interface's slot, or a swap of it) rather than put in for a scope
    with scoped_hooks;
  - on a setter of a function pointer declared in a header of zek (a
    set_ function taking a function pointer, an alias of one, or a record
    of nothing but function pointers): a hook of an older form;
  - on a table of function pointers (a record of nothing but function
    pointers) that a header of zek lets anyone change, through a function
    giving a mutable reference to one or a variable of one that is not
    const: a hook of an older form too;
  - on answers installed, or anything registered (a register_ call), by a
    static initialiser rather than by the module's installer (answers and
    session resets) or initialiser (commands, settings, other entries),
    which start-up runs in the order of the modules (zek/*/modules.txt): a
    variable at namespace scope initialised by a lambda called in place,
    by an install or register call or by a call of a function of its file
    that makes one, or a variable, at namespace scope or static in a
    function, of a record whose constructor does, the record declared with
    it, in a header or anywhere else (one derived from such a record
    included);
  - on a session reset (register_session_*) registered anywhere but in
    the body of an installer: the unit tests run the installers, not the
    initialisers;
  - on an installer (_install_NAME) that no row of a modules.txt names,
    which nothing runs;
  - on a file of zek whose name says "seam" (the old word for a hook) or
    "pending", or whose comments say "seam", "stand-in", "not built" or "not (something) yet", without
    a row.

Usage: check_hooks.py [ROOT]
       check_hooks.py --registry OUT [ROOT]
Prints one line per problem, then the number of rows and of hooks of an
older form, and exits 1 on any problem.
"""

import os
import re
import sys

REGISTER = os.path.join('scripts', 'hooks.txt')
SCANNED = ('zek', 'zeksupport')
SKIPPED = {'tests', 'bench', 'fuzz', 'data'}
NAME_WORDS = re.compile(r'seam|pending', re.I)
COMMENT = re.compile(r'//([^\n]*)|/\*(.*?)\*/', re.S)
COMMENT_WORDS = re.compile(r'\bseams?\b|\bstand-ins?\b|\bnot built\b(?! in)|'
                           r'\b(?:not|no)\b(?:\s+[\w-]+){0,4}?\s+yet\b', re.I)
REPLACEMENT = re.compile(r'^\[[^\]]+\]\s+(\S+)$')
INTERFACE_NAME = re.compile(r'^([a-z_][a-z0-9_]*):\s')
QUIET = re.compile(r'^(?:hook,\s*)?quiet:\s*\S')
KINDS = ('hook', 'test seam')
# The kinds the whole program must install: their defaults never answer it.
INSTALLED_KIND = re.compile(r'^hook(?:,\s*quiet:.*)?$')
# Where a program's answers are put in: the one installer, and the scoped
# replacements of the program's modules and its tests.
INSTALLERS = ('zeksupport/installed_interface.h', 'zeksupport/scoped_hooks.h')
INTERFACE_USE = re.compile(r'\b(?:install_hooks|installed_interface|interface_defaults)<(\w+)>')
INSTALL_CALL = re.compile(r'\binstall_hooks<(\w+)>')
ASSIGNED = re.compile(r'\binstalled_interface<(\w+)>\(\)\s*=[^=]')
# A slot held by reference, or swapped: answers changed by hand.
SWAPPED = re.compile(r'&\s*\w+\s*=\s*installed_interface<(\w+)>\(\)|'
                     r'\bswap\s*\(\s*installed_interface<(\w+)>')
# A path among a row's tests: a folder and a file name with its suffix;
# remarks in parentheses are not read.
TEST_PATH = re.compile(r'^[\w.-]+(?:/[\w.-]+)+\.\w+$')
REMARK = re.compile(r'\([^)]*\)')


def rows(root):
    """(line number, file, stands for, replaced by, test) for each row."""
    found = []
    with open(os.path.join(root, REGISTER), encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            fields = [field.strip() for field in line.split('|')]
            if len(fields) != 4 or not all(fields):
                found.append((number, None, line, None, None))
                continue
            found.append((number,) + tuple(fields))
    return found


def interface_of(stands_for):
    """The interface class a row names, or None for a hook of an older form."""
    match = INTERFACE_NAME.match(stands_for)
    return match.group(1) if match else None


def zek_sources(root):
    """(path, text) of every source of zek outside its tests."""
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if name.endswith(('.cc', '.h')):
                    path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
                    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                        yield path, f.read()


def declares(text, name):
    return re.search(r'\b(?:class|struct)\s+%s\b[^;{]*\{' % re.escape(name), text) is not None


def braced(text, start):
    """The text between the brace at START and the one that closes it."""
    depth = 0
    for end in range(start, len(text)):
        if text[end] == '{':
            depth += 1
        elif text[end] == '}':
            depth -= 1
            if depth == 0:
                return text[start + 1:end]
    return text[start + 1:]


NORETURN = re.compile(r'\[\[noreturn\]\][^;{(]*?\b(\w+)\s*\(')
RAISES = re.compile(r'\braise_\w*\s*\(|\berror\s*\(|\bthrow\b')
VIRTUAL = re.compile(r'\bvirtual\b([^;{]*?)\b(\w+)\s*\(([^;{]*?)\)\s*(?:const\s*)?'
                     r'(=\s*0\s*;|;|\{)')


def quiet_defaults(name, header, sources):
    """The members of interface NAME whose default body answers rather than
    raises."""
    match = re.search(r'\b(?:class|struct)\s+%s\b[^;{]*\{' % re.escape(name), header)
    body = braced(header, match.end() - 1)
    noreturn = {n for text in sources.values() for n in NORETURN.findall(text)}
    members, bodies = [], {}
    for member in VIRTUAL.finditer(body):
        method, ending = member.group(2), member.group(4)
        if ending.startswith('='):
            continue  # no default
        members.append(method)
        if ending == '{':
            bodies[method] = braced(body, member.end() - 1)
    defined = re.compile(r'\b%s::(\w+)\s*\([^;{]*?\)\s*(?:const\s*)?\{' % re.escape(name))
    for text in sources.values():
        for definition in defined.finditer(text):
            bodies.setdefault(definition.group(1), braced(text, definition.end() - 1))
    calls = re.compile(r'\b(%s)\s*\(' % '|'.join(map(re.escape, sorted(noreturn | set(members)))))
    return [m for m in members if m in bodies and not RAISES.search(bodies[m])
            and not calls.search(bodies[m])]


def interface_problems(root, table):
    """The registry's faults: interfaces without one row, rows whose file
    declares nothing to answer, answers put in past the one installer."""
    out = []
    used, installers = set(), {}
    sources = dict(zek_sources(root))
    for path, text in sources.items():
        used.update(n for n in INTERFACE_USE.findall(text) if n != 'Interface')
        for name in INSTALL_CALL.findall(text):
            installers.setdefault(name, set()).add(path)
        if path not in INSTALLERS:
            code = COMMENT.sub(' ', text)
            for name in ASSIGNED.findall(code):
                out.append('%s: puts in answers to %s by assignment: install them with '
                           'install_hooks<%s>' % (path, name, name))
            for held, swapped in SWAPPED.findall(code):
                name = held or swapped
                out.append('%s: swaps the answers to %s by hand: put them in for the scope '
                           'with scoped_hooks<%s>' % (path, name, name))
    rows_of = {}
    for number, path, stands_for, kind, _ in table:
        if path is None or not os.path.exists(os.path.join(root, path)):
            continue
        if REPLACEMENT.match(kind):
            continue  # a stand-in: a module to come, not a hook
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        name = interface_of(stands_for)
        if name is None:
            out.append('%s:%d: a hook of an older form (no INTERFACE): declare it as an '
                       'interface in %s and install it with install_hooks' %
                       (REGISTER, number, path))
            continue
        rows_of.setdefault(name, []).append(number)
        if not declares(text, name):
            out.append('%s:%d: %s does not declare %s' % (REGISTER, number, path, name))
        elif kind == 'hook':
            for member in quiet_defaults(name, text, sources):
                out.append('%s:%d: %s::%s answers on its defaults: make it raise '
                           '(raise_not_supported), or say why in "hook, quiet: REASON"' %
                           (REGISTER, number, name, member))
    for name in sorted(used):
        count = len(rows_of.get(name, ()))
        if count != 1:
            out.append('%s: %s has %d rows: an interface has one' % (REGISTER, name, count))
    for path, setter in sorted(set(pointer_setters(sources))):
        out.append('%s: %s sets a function pointer, a hook of an older form: declare an '
                   'interface and install it with install_hooks' % (path, setter))
    for path, name in sorted(set(pointer_tables(sources))):
        out.append('%s: %s reaches a table of function pointers anyone may change, a hook of '
                   'an older form: declare an interface and install it with install_hooks, '
                   'or call the functions directly' % (path, name))
    for path, name, registers in sorted(set(static_installs(sources)), key=lambda f: f[:2]):
        if registers == 'reset':
            out.append("%s: %s registers a session reset from a static initialiser: register "
                       "it from the module's installer" % (path, name))
        elif registers:
            out.append('%s: %s registers from a static initialiser: register from the '
                       "module's initialiser or installer" % (path, name))
        else:
            out.append('%s: %s installs answers from a static initialiser: install them from '
                       "the module's installer" % (path, name))
    for path, line in resets_outside_installers(sources):
        out.append("%s:%d: registers a session reset outside the module's installer: register "
                   'it from the _install_ function, which the unit tests run too' % (path, line))
    for path, name in unlisted_installers(root, sources):
        out.append('%s: %s is no installer of a module: name it in its row of modules.txt' %
                   (path, name))
    for name, paths in sorted(installers.items()):
        if len(paths) > 1:
            out.append('%s: installed from %d files (%s): one module answers it' %
                       (name, len(paths), ', '.join(sorted(paths))))
    return out


INSTALLS = re.compile(r'\binstall_\w+\s*[<(]')
REGISTERS = re.compile(r'\bregister_\w+\s*[<(]')
RESET_REGISTRATION = re.compile(r'\bregister_session_\w+\s*\(')
STATIC_LAMBDA = re.compile(r'^(?:static\s+)?(?:const\s+)?(?:bool|auto|int)\s+(\w+)\s*=\s*'
                           r'\[[^\]\n]*\]\s*(?:\(\s*\))?\s*\{', re.M)
STATIC_RECORD = re.compile(r'^(?:static\s+)?(?:const\s+)?struct\s+(\w+)\s*\{', re.M)
STATIC_CALL = re.compile(r'^(?:static\s+)?(?:const\s+)?(?:bool|auto|int)\s+(\w+)\s*=\s*'
                         r'(\([^;]*\)|\w+\s*\([^;]*\))\s*;', re.M)
FUNCTION = re.compile(r'^[\w:<>*& ]*?\b(\w+)\s*\([^;{)]*\)\s*(?:const\s*)?\{', re.M)
CALLED = re.compile(r'\b(\w+)\s*\(')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return'}


RECORD_DECLARATION = re.compile(r'\b(?:struct|class)\s+(\w+)(?:\s+final)?\s*(?::([^;{]*))?\{')
# A constructor's head, its initialisers included, up to its body.
CONSTRUCTOR = r'\s*\([^;{]*?\)\s*(?::[^;{]*?)?\{'


def making(text):
    """What TEXT makes itself: None, answers installed (False), a session
    reset registered ('reset') or another registration (True)."""
    if INSTALLS.search(text):
        return False
    if RESET_REGISTRATION.search(text):
        return 'reset'
    if REGISTERS.search(text):
        return True
    return None


def makers_of(code):
    """The functions of CODE that install or register, by name, with what
    they make (making())."""
    makers = {}
    for match in FUNCTION.finditer(code):
        if match.group(1) in KEYWORDS:
            continue
        kind = making(braced(code, match.end() - 1))
        if kind is not None:
            makers[match.group(1)] = kind
    return makers


def made_by(text, makers):
    """What TEXT makes (making()), itself or through a call of one of MAKERS."""
    kind = making(text)
    if kind is not None:
        return kind
    for name in CALLED.findall(text):
        if name in makers:
            return makers[name]
    return None


def making_records(codes):
    """The records of zek's code whose constructor installs or registers,
    wherever they are declared (a header, most often) and their
    constructors defined, those derived from one included: by name, whether
    they register (True) or install (False)."""
    records, bases = {}, {}
    for code, makers in codes.values():
        for record in RECORD_DECLARATION.finditer(code):
            name = record.group(1)
            bases.setdefault(name, set()).update(re.findall(r'\w+', record.group(2) or ''))
            body = braced(code, record.end() - 1)
            for constructor in re.finditer(r'(?<![~\w])%s%s' % (name, CONSTRUCTOR), body):
                kind = made_by(braced(body, constructor.end() - 1), makers)
                if kind is not None:
                    records[name] = kind
        for constructor in re.finditer(r'\b(\w+)::\1%s' % CONSTRUCTOR, code):
            kind = made_by(braced(code, constructor.end() - 1), makers)
            if kind is not None:
                records[constructor.group(1)] = kind
    grown = True
    while grown:
        grown = False
        for name, of in bases.items():
            inherited = [records[b] for b in sorted(of) if b in records]
            if name not in records and inherited:
                records[name] = inherited[0]
                grown = True
    return records


def static_installs(sources):
    """(path, variable or record, whether it registers rather than installs)
    of each static initialiser of zek's code that installs answers or
    registers."""
    codes = {}
    for path, text in sorted(sources.items()):
        code = COMMENT.sub(' ', text)
        codes[path] = (code, makers_of(code))
    records = making_records(codes)
    # A variable of such a record at namespace scope, or static in a
    # function: its constructor runs at load or at the first call, not
    # when the module is installed.
    record_variable = re.compile(
        r'^(?:(?:static|inline|const|constexpr)\s+)*(?:::)?(?:\w+::)*(%s)\s+(\w+)\s*[({=;]|'
        r'^[ \t]+static\s+(?:const\s+)?(?:::)?(?:\w+::)*(%s)\s+(\w+)\s*[({=;]'
        % (('|'.join(map(re.escape, sorted(records))),) * 2), re.M) if records else None
    for path, (code, makers) in codes.items():
        for match in STATIC_LAMBDA.finditer(code):
            kind = made_by(braced(code, match.end() - 1), makers)
            if kind is not None:
                yield path, match.group(1), kind
        for match in STATIC_CALL.finditer(code):
            kind = made_by(match.group(2), makers)
            if kind is not None:
                yield path, match.group(1), kind
        for match in STATIC_RECORD.finditer(code):
            start = match.end() - 1
            body = braced(code, start)
            after = code[start + len(body) + 2:start + len(body) + 80]
            # A record declared with its variable: its constructor runs at load.
            kind = made_by(body, makers)
            if re.match(r'\s*\w+\s*[;{(=]', after) and kind is not None:
                yield path, match.group(1), kind
        for match in record_variable.finditer(code) if record_variable else ():
            record, variable = match.group(1) or match.group(3), match.group(2) or match.group(4)
            if code[match.end() - 1] == '(':
                _, end = parenthesised(code, match.end() - 1)
                if re.match(r'\s*(?:const\s*)?\{', code[end + 1:]):
                    continue  # a function that returns one
            yield path, variable, records[record]


INSTALLER_DEFINITION = re.compile(r'^void (_install_\w+)\(\)\s*\{', re.M)
MODULE_ROW = re.compile(r'^\s*\d+\s*\|[^|]*\|[^|]*\|(.*)$', re.M)


# Where the registration functions are made.
RESET_FUNCTIONS = ('zek/support/session_reset.h', 'zek/support/session_reset.cc')


def resets_outside_installers(sources):
    """(path, line) of each session reset zek's code registers other than
    in the body of an installer: lazily at a first call, in an
    initialiser, which the unit tests do not run, or at load."""
    for path, text in sorted(sources.items()):
        if path in RESET_FUNCTIONS:
            continue
        code = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)
        spans = []
        for match in INSTALLER_DEFINITION.finditer(code):
            spans.append((match.end(), match.end() + len(braced(code, match.end() - 1))))
        for match in RESET_REGISTRATION.finditer(code):
            if not any(start <= match.start() < end for start, end in spans):
                yield path, code.count('\n', 0, match.start()) + 1


def unlisted_installers(root, sources):
    """(path, function) of each installer of zek's code that no row of a
    modules.txt names."""
    listed = set()
    for folder, dirs, files in os.walk(os.path.join(root, 'zek')):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
        if 'modules.txt' in files:
            with open(os.path.join(folder, 'modules.txt'), encoding='utf-8') as f:
                for names in MODULE_ROW.findall(f.read()):
                    listed.update(names.split())
    for path, text in sorted(sources.items()):
        for name in INSTALLER_DEFINITION.findall(COMMENT.sub(' ', text)):
            if name not in listed:
                yield path, name


FN_POINTER = re.compile(r'\(\s*\*\s*\w*\s*\)\s*\(')
FN_ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*[^;]*?\(\s*\*\s*\)\s*\(|'
                      r'\btypedef\b[^;]*?\(\s*\*\s*(\w+)\s*\)\s*\(')
RECORD = re.compile(r'\b(?:struct|class)\s+(\w+)\s*\{')
SETTER = re.compile(r'\b(set_\w+)\s*\(')


def parenthesised(text, start):
    """The text between the parenthesis at START and the one closing it, and
    where that one is."""
    depth = 0
    for end in range(start, len(text)):
        if text[end] == '(':
            depth += 1
        elif text[end] == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:end], end
    return text[start + 1:], len(text)


def pointer_types_of(headers):
    """The aliases of function pointers and the records of nothing but
    function pointers that HEADERS declare: the records by name."""
    aliases, records = set(), set()
    for text in headers.values():
        code = COMMENT.sub(' ', text)
        aliases.update(a or b for a, b in FN_ALIAS.findall(code))
        for record in RECORD.finditer(code):
            members = [m.strip() for m in braced(code, record.end() - 1).split(';') if m.strip()]
            if members and all(FN_POINTER.search(m) for m in members):
                records.add(record.group(1))
    return aliases, records


def pointer_tables(sources):
    """(path, name) of each table of function pointers (a record of nothing
    but function pointers) that a header of zek lets anyone change: a
    function that gives a mutable reference to one, or a variable of one
    that is not const."""
    headers = {p: t for p, t in sources.items() if p.endswith('.h')}
    _, records = pointer_types_of(headers)
    if not records:
        return
    names = '|'.join(map(re.escape, sorted(records)))
    reached = re.compile(r'(?<![\w:])(?<!const )(?:struct\s+)?(?:%s)\s*&\s*(\w+)\s*\(' % names)
    variable = re.compile(r'^\s*(?:extern\s+|inline\s+)*(?:struct\s+)?(?:%s)\s+(\w+)\s*[;={]'
                          % names, re.M)
    for path, text in sorted(headers.items()):
        code = COMMENT.sub(' ', text)
        for match in reached.finditer(code):
            yield path, match.group(1)
        for match in variable.finditer(code):
            yield path, match.group(1)


def pointer_setters(sources):
    """(path, setter) of each set_ function a header of zek declares that
    takes a function pointer: directly, through an alias, or as a record of
    nothing but function pointers."""
    headers = {p: t for p, t in sources.items() if p.endswith('.h')}
    aliases, records = pointer_types_of(headers)
    pointer_types = aliases | records
    words = re.compile(r'\b(%s)\b' % '|'.join(map(re.escape, sorted(pointer_types)))) \
        if pointer_types else None
    for path, text in sorted(headers.items()):
        code = COMMENT.sub(' ', text)
        for setter in SETTER.finditer(code):
            params, end = parenthesised(code, setter.end() - 1)
            if not re.match(r'\s*(?:const\s*)?[;{]', code[end + 1:]):
                continue  # a call, not a declaration
            if ',' in REMARK.sub('', params):
                continue  # sets it on one object (a command, an architecture), not for the process
            if FN_POINTER.search(params) or (words and words.search(params)):
                yield path, setter.group(1)


def registry(table):
    """The interfaces' rows as C++: the headers, then X(INTERFACE, ON_DEFAULTS)
    a row, ON_DEFAULTS saying whether the whole program may leave it so."""
    rows = [(path, interface_of(stands_for), replaced_by)
            for _, path, stands_for, replaced_by, _ in table
            if path is not None and interface_of(stands_for)]
    lines = ['// Made by scripts/check_hooks.py from scripts/hooks.txt: do not edit.',
             '#pragma once', '']
    lines += ['#include "%s"' % path for path in sorted({path for path, _, _ in rows})]
    lines += ['', '#define ZEK_HOOK_REGISTRY(X) \\']
    lines += ['  X(%s, %s) \\' % (name, 'false' if INSTALLED_KIND.match(kind) else 'true')
              for _, name, kind in rows]
    lines += ['', '']
    return '\n'.join(lines)


def flagged_files(root):
    """zek files that name or describe a seam or stand-in."""
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if not name.endswith(('.cc', '.h')):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
                if NAME_WORDS.search(name):
                    yield path
                    continue
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    text = f.read()
                if any(COMMENT_WORDS.search(m.group(1) or m.group(2) or '')
                       for m in COMMENT.finditer(text)):
                    yield path


def problems(root):
    out = []
    table = rows(root)
    registered = set()
    for number, path, stands_for, replaced_by, tests in table:
        if path is None:
            out.append('%s:%d: a row is FILE | stands for | REPLACED BY | test' % (REGISTER, number))
            continue
        registered.add(path)
        for word in REMARK.sub(' ', tests).replace(',', ' ').split():
            if TEST_PATH.match(word) and not os.path.exists(os.path.join(root, word)):
                out.append('%s:%d: the test %s is not in the tree' % (REGISTER, number, word))
        if not os.path.exists(os.path.join(root, path)):
            out.append('%s:%d: %s is gone: strike the row' % (REGISTER, number, path))
            continue
        if replaced_by in KINDS or QUIET.match(replaced_by):
            continue
        match = REPLACEMENT.match(replaced_by)
        if not match:
            out.append('%s:%d: KIND is "hook", "test seam", "quiet: REASON" or "[issue] PATH"'
                       % (REGISTER, number))
        elif os.path.exists(os.path.join(root, match.group(1))):
            out.append('%s:%d: %s exists: retire %s (%s)' %
                       (REGISTER, number, match.group(1), path, stands_for))
        elif not os.path.isdir(os.path.join(root, os.path.dirname(match.group(1)))):
            # A module in a folder the tree does not have never comes: the
            # row would stand for ever.
            out.append('%s:%d: %s lies in no folder of the tree: name where the module '
                       'will be, or make the row a hook' % (REGISTER, number, match.group(1)))
    out += interface_problems(root, table)
    stems = {os.path.splitext(p)[0] for p in registered if p.endswith('.h')}
    for path in flagged_files(root):
        if path not in registered and os.path.splitext(path)[0] not in stems:
            out.append('%s: names or describes a seam or stand-in without a row in %s' %
                       (path, REGISTER))
    return out, len(table)


def main(argv):
    args = argv[1:]
    output = None
    if args[:1] == ['--registry']:
        if len(args) < 2:
            sys.exit(__doc__)
        output, args = args[1], args[2:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..'))
    if output is not None:
        text = registry(rows(root))
        # Rewritten only when it changes, so that the test is not rebuilt.
        if not os.path.exists(output) or open(output, encoding='utf-8').read() != text:
            with open(output + '.tmp', 'w', encoding='utf-8') as f:
                f.write(text)
            os.replace(output + '.tmp', output)
        return 0
    found, count = problems(root)
    for line in found:
        print(line)
    older = sum(1 for _, path, stands_for, _, _ in rows(root)
                if path is not None and interface_of(stands_for) is None)
    print('hooks: %d row%s, %d of an older form than an installed interface'
          % (count, '' if count == 1 else 's', older))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
