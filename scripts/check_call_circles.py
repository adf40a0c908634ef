#!/usr/bin/env python3
"""No wide call circle among a folder's own modules.

A module is a header and the source of the same name beside it; a function
belongs to the module whose file defines it, wherever it is declared.  A
module reaches another when a function of it calls one of the other's.
Modules that reach each other, directly or around a loop, form a circle,
which no include order shows and no hook of function pointers hides: none
of them can be read or tested without the others.  For each folder of
LIMITS the widest circle may hold at most that many modules; a limit only
ever falls.

The reading is textual: comments, strings and preprocessor lines are
dropped, and the definitions at namespace scope and in records are found
by their braces.  A call names a function by its name: a plain call (or
one through a namespace) the free functions of that name, a call through
an object (`.f(`, `->f(`) or a record (`R::f(`) the member functions (a
member of the standard library's containers called through an object is
taken for the library's).  A name that the calling module defines itself
stays in it; a name that several other modules define reaches those whose
headers the calling module includes, or, when it includes none of them,
none (the call is not told apart).  A folder's tests/ and bench/ folders
are not modules of it.

Usage: check_call_circles.py [--list] [ROOT]
  --list  print each folder's widest circle with its modules, and exit 0
Prints the widest circle of each folder and one line per circle over its
limit, and exits 1 when there is any or a folder of zek has no limit.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_include_circles as include_circles  # noqa: E402
from check_include_circles import INCLUDE, circles, module_files, module_of, resolve  # noqa: E402

# Folder: the most modules one call circle may hold.
LIMITS = {
    'zek/ada': 10,
    'zek/api': 3,
    'zek/arch': 5,
    'zek/breakpoint': 14,
    'zek/cli': 5,
    'zek/commands': 1,
    'zek/compile': 3,
    'zek/dwarf': 6,
    'zek/inferior': 3,
    'zek/infrun': 12,
    'zek/lang': 3,
    'zek/mi': 3,
    'zek/python': 20,
    'zek/readers': 4,
    'zek/record': 4,
    'zek/remote': 12,
    'zek/support': 16,
    'zek/symtab': 3,
    'zek/target': 13,
    'zek/top': 5,
    'zek/tracepoint': 5,
    'zek/tui': 10,
    'zek/types': 4,
    'zek/value': 4,
    'zek/value_record': 2,
}

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
               |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
               |'(?:\\.|[^'\\\n])*')
  | (?P<pre>^[ \t]*\#(?:\\\n|[^\n])*)
''', re.S | re.M | re.X)

NAMESPACE = re.compile(r'(?:\bnamespace\b[\w:\s]*|\bextern\s+"C"\s*)$')
RECORD = re.compile(r'\b(?:struct|class|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)'
                    r'(?:\s+final)?\s*(?::[^{;]*)?$')
ENUM = re.compile(r'\benum\b[^{;]*$')
# A function's head: its name (qualified or not, an operator, a destructor),
# its parameters, then qualifiers, a trailing return type or a
# constructor's initialisers.
HEAD = re.compile(r'((?:\w+\s*::\s*)*~?(?:operator\s*[^\s(]+|\w+))\s*\($')
CALL = re.compile(r'(\.|->|::)?\s*\b([A-Za-z_]\w*)\s*\(')
QUALIFIER = re.compile(r'(\w+)\s*::\s*$')
NOT_CALLED = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'alignof', 'decltype',
              'static_cast', 'dynamic_cast', 'const_cast', 'reinterpret_cast', 'noexcept',
              'static_assert', 'defined', 'typeid', 'alignas', 'new', 'delete', 'throw', 'co_return'}
NOT_A_FUNCTION = NOT_CALLED | {'else', 'do', 'try', 'case', 'default'}
# Members of the standard library's containers and strings: a call of one
# through an object is taken for the library's.
LIBRARY_MEMBERS = {'size', 'find', 'empty', 'begin', 'end', 'data', 'clear', 'insert', 'erase',
                   'push_back', 'emplace_back', 'pop_back', 'count', 'get', 'reset', 'release',
                   'at', 'front', 'back', 'c_str', 'resize', 'reserve', 'swap', 'contains',
                   'emplace', 'append', 'substr', 'compare', 'length', 'str', 'value', 'rbegin',
                   'rend', 'assign', 'push', 'pop', 'top', 'lower_bound', 'upper_bound',
                   'try_emplace', 'has_value', 'load', 'store', 'exchange', 'join', 'seekg',
                   'tellg', 'read', 'write', 'close', 'open', 'good', 'fail', 'what'}


def code_of(text):
    """TEXT with comments, strings and preprocessor lines blanked, lines kept."""
    def blank(m):
        return re.sub(r'[^\n]', ' ', m.group(0)) if m.group('comment') or m.group('pre') \
            else '""'
    return TOKEN.sub(blank, text)


def matching(code, start, opening, closing):
    """Where the bracket at START closes."""
    depth = 0
    for at in range(start, len(code)):
        if code[at] == opening:
            depth += 1
        elif code[at] == closing:
            depth -= 1
            if depth == 0:
                return at
    return len(code)


def head_name(head):
    """The function name a head of text ending before a '{' defines, or None."""
    head = head.rstrip()
    # A constructor's initialisers: name(args) : m(x), n{y}
    # Take the text up to the parameters' closing parenthesis.
    depth, at = 0, len(head) - 1
    end = None
    while at >= 0:
        ch = head[at]
        if ch in ')]}':
            if depth == 0 and ch == ')':
                end = at
            depth += 1
        elif ch in '([{':
            depth -= 1
            if depth == 0 and ch == '(' and end is not None:
                before = head[:at]
                match = HEAD.search(before + '(')
                if match:
                    name = re.sub(r'\s+', '', match.group(1))
                    last = name.split('::')[-1]
                    if last in NOT_A_FUNCTION:
                        return None
                    between = head[end + 1:]
                    if re.fullmatch(r'[\s\w&]*(?:->[^{;]*)?', between) or \
                            re.match(r'\s*:(?!:)', between):
                        return name, before
                end = None
        at -= 1
    return None


def definitions(code):
    """(qualified name, record or None, is file-local, body start, body end)
    for each function defined at namespace scope or in a record's body."""
    found = []

    def scan(start, end, record, local):
        at, piece_start = start, start
        while at < end:
            ch = code[at]
            if ch in ';}':
                piece_start = at + 1
            elif ch == '(':
                at = matching(code, at, '(', ')')
            elif ch == '{':
                head = code[piece_start:at]
                close = matching(code, at, '{', '}')
                if NAMESPACE.search(head.strip()) or head.strip().endswith('namespace'):
                    anonymous = re.search(r'\bnamespace\s*$', head.strip()) is not None
                    scan(at + 1, close, None, local or anonymous)
                elif RECORD.search(head.strip()):
                    name = RECORD.search(head.strip()).group(1)
                    scan(at + 1, close, name, local)
                elif ENUM.search(head) or re.search(r'=\s*$', head):
                    pass
                else:
                    named = head_name(head)
                    if named:
                        name, before = named
                        is_local = local or (record is None and
                                             re.search(r'\bstatic\b', before) is not None)
                        found.append((name if record is None else '%s::%s' % (record, name),
                                      record, is_local, at + 1, close))
                at = close
                piece_start = at + 1
            at += 1

    scan(0, len(code), None, False)
    return found


def calls(body):
    """(how, qualifier, name) of each call in BODY: how is '', '.', or '::'."""
    for match in CALL.finditer(body):
        how, name = match.group(1) or '', match.group(2)
        if name in NOT_CALLED:
            continue
        qualifier = None
        if how == '::':
            q = QUALIFIER.search(body[:match.start(2)])
            qualifier = q.group(1) if q else None
            if qualifier == 'std':
                continue
        yield ('.' if how in ('.', '->') else how), qualifier, name


def graph(root, component, reasons=None):
    """Each module of COMPONENT and the modules whose functions it calls;
    REASONS, when given, gets the calls behind each edge."""
    files = list(module_files(root, component))
    known = {module_of(f) for f in files}
    codes, includes = {}, {m: set() for m in known}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for name in INCLUDE.findall(text):
            target = resolve(root, path, name)
            if target is not None and module_of(target) in known:
                includes[module_of(path)].add(module_of(target))
        codes[path] = code_of(text)
    # Free functions and members visible to other files, by bare name.
    free, members = {}, {}
    defined = {}
    bodies = []
    for path, code in codes.items():
        module = module_of(path)
        own = set()
        for name, record, local, start, end in definitions(code):
            last = name.split('::')[-1]
            own.add(last)
            bodies.append((path, module, record or (name.split('::')[-2] if '::' in name else None),
                           code[start:end]))
            if local:
                continue
            if record is None and '::' not in name:
                free.setdefault(last, set()).add(module)
            else:
                members.setdefault(last, set()).add(module)
                free.setdefault(name, set()).add(module)  # R::f, reached qualified
        defined.setdefault(module, set()).update(own)
    edges = {m: set() for m in known}
    for path, module, record, body in bodies:
        for how, qualifier, name in calls(body):
            if name in defined[module]:
                continue
            if how == '.':
                if name in LIBRARY_MEMBERS:
                    continue
                candidates = members.get(name, set())
            elif how == '::' and qualifier:
                candidates = free.get('%s::%s' % (qualifier, name), set()) or \
                    free.get(name, set())
            else:
                candidates = free.get(name, set()) or \
                    (members.get(name, set()) if record else set())
            candidates = candidates - {module}
            if len(candidates) > 1:
                candidates = candidates & includes[module]
            edges[module].update(candidates)
            if reasons is not None:
                for other in candidates:
                    reasons.setdefault((module, other), set()).add(name)
    return edges


def violations(root, limits=None):
    """(folder, widest circle size, circles over the limit)."""
    return include_circles.violations(root, limits or LIMITS, graph)


def unlimited(root, limits=None):
    return include_circles.unlimited(root, limits or LIMITS)


def main(argv):
    args = argv[1:]
    listing = args[:1] == ['--list']
    if listing:
        args = args[1:]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), '..')
    failed = False
    for folder in unlimited(root):
        failed = True
        print(f'{folder}: no call-circle limit in {os.path.basename(__file__)}')
    for component, size, over in violations(root):
        limit = LIMITS[component]
        noun = 'module' if size == 1 else 'modules'
        print(f'{component}: widest call circle {size} {noun} (limit {limit})')
        if listing:
            reasons = {}
            parts = circles(graph(root, component, reasons))
            if parts and len(parts[0]) > 1:
                print('  ' + ' '.join(os.path.relpath(m, component) for m in parts[0]))
                part = set(parts[0])
                for (a, b), names in sorted(reasons.items()):
                    if a in part and b in part:
                        print('    %s -> %s: %s' % (os.path.relpath(a, component),
                                                    os.path.relpath(b, component),
                                                    ' '.join(sorted(names))))
            continue
        for part in over:
            failed = True
            names = ' '.join(os.path.relpath(m, component) for m in part)
            print(f'{component}: call circle of {len(part)} modules: {names}')
    return 0 if listing else (1 if failed else 0)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
