#!/usr/bin/env python3
"""Mutable variables at namespace scope.

Run state belongs to an object made per run (an assembly, a link) or to the
module that owns a process-wide record, behind its accessors.  This check
lists every variable defined at namespace scope (including anonymous
namespaces and `static` ones, and pointers to functions) that is not const
or constexpr, and fails on any that scripts/globals_allowed.txt does not
name, and on any name the list keeps that is no longer found.

The reading is textual: comments, strings and preprocessor lines are
dropped, braces are matched, and the bodies of functions, classes, enums and
initialisers are skipped; what is left at namespace scope is split into
declarations at `;`.  Tests, benchmarks and fuzz drivers are not checked.

It counts, too, the mutable statics declared in the bodies of functions
(`static T x;` that is not const or constexpr, wherever the function is),
and fails when there are more, in all the code or in zek's, than the
ceilings below allow.

Usage: check_globals.py [--list | --statics] [ROOT]
  --list     print every variable found as an allowed-list line, and exit 0
  --statics  print every mutable static in a function, and exit 0
"""

import os
import re
import sys

SOURCE_DIRS = ('libmoru', 'vof', 'opcodes', 'libctf', 'zeksupport', 'zek', 'kitra', 'assembler',
               'ld', 'sampo', 'ocra', 'libcpp', 'libbacktrace', 'libdiag', 'libtools', 'platform')
SKIP_PARTS = ('tests', 'bench', 'fuzz')
ALLOWED = os.path.join('scripts', 'globals_allowed.txt')

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
               |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"
               |'(?:\\.|[^'\\\n])*')
  | (?P<pre>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<open>[{(\[])
  | (?P<close>[})\]])
  | (?P<semi>;)
  | (?P<other>[^{}()\[\];"'/\#]+|/|\#)
''', re.S | re.M | re.X)

NOT_VARIABLE = re.compile(
    r'^(?:template\b|using\b|typedef\b|namespace\b|static_assert\b|friend\b|'
    r'class\b|struct\b|union\b|enum\b|extern\s+"C"\s*$|asm\b|__asm__\b)')
CONSTANT = re.compile(r'\b(?:const|constexpr|consteval|constinit\s+const)\b')
CONSTRUCTED = re.compile(r'^[\w:<>,\s*&]*?[\w>*&]\s+([A-Za-z_]\w*)\s*\((.*)\)\s*$', re.S)
LITERAL = re.compile(r'\s*(?:(?:""\s*)+|[-+]?\d[\w.]*)\s*')
NAME = re.compile(r'([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=.*|\{\}|)$', re.S)
# `R (*name)(...)`, `R (*name[N])(...)`, `R (*const name)(...)`: a pointer to a
# function, constant only when `const` follows its star.
FUNCTION_POINTER = re.compile(
    r'^[^()]*\(\s*[\w:]*\*\s*(const\s+)?([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*\)\s*\(')
# What zek may keep at most: the count only falls.  Mutable variables in zek,
# and those of them in files that register no session reset.
ZEK_CEILING = 118
UNRESET_CEILING = 0
# Mutable statics in the bodies of functions, in all the tree's code and in
# zek's: state as lasting as a variable at namespace scope, hidden in a
# function.  The counts only fall.
STATIC_CEILING = 609
ZEK_STATIC_CEILING = 546

RESETS = re.compile(r'\bregister_session_(?:reset|snapshot|text_snapshot)\b|'
                    r'\bsession_(?:reset|snapshot|text_snapshot)_registration\b')


def without_template_arguments(text):
    """TEXT with every balanced <...> taken out: a `const` inside a template's
    arguments does not make the variable constant."""
    out, depth = [], 0
    for ch in text:
        if ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return ''.join(out)


def declarations(text):
    """The declarations at namespace scope, with the line each starts on."""
    depth = 0            # nesting of skipped bodies and brackets
    current = []         # text of the declaration being read
    start_line = None
    line = 1
    body_kinds = []      # for each open '{' at namespace level: 'ns' or 'skip'
    opener = None        # the bracket that opened the skipped body
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        piece = m.group(0)
        if kind in ('comment', 'pre'):
            line += piece.count('\n')
            continue
        if depth > 0:
            # A constructor's literal arguments are kept: they tell a
            # variable from a function declaration.
            if depth == 1 and opener == '(' and kind in ('string', 'other', 'semi'):
                current.append('""' if kind == 'string' else piece)
            if kind == 'open':
                depth += 1
            elif kind == 'close':
                depth -= 1
                if depth == 0:
                    current.append(piece)
                    head = ''.join(current[:-2])
                    # A function body ends its definition; a class body or
                    # an initialiser may still have declarators after it.
                    if piece == '}' and '=' not in head and head.rstrip().endswith(')'):
                        current, start_line = [], None
                    elif piece == '}' and '=' not in head and not re.match(
                            r'^\s*(?:(?:static|inline|typedef)\s+)*(?:struct|class|union|enum)\b',
                            head) and not re.search(r'[\w>]\s*$', head):
                        current, start_line = [], None
            line += piece.count('\n')
            continue
        if kind == 'string':
            current.append('""')
            line += piece.count('\n')
            continue
        if kind == 'open':
            head = ''.join(current).strip()
            if piece == '{' and (re.match(r'^(?:inline\s+)?namespace\b[^=]*$', head) or
                                 re.match(r'^extern\s+""$', head)):
                body_kinds.append('ns')
                current, start_line = [], None
                continue
            if start_line is None:
                start_line = line
            current.append(piece)
            opener = piece
            depth = 1
            continue
        if kind == 'close':
            if piece == '}' and body_kinds:
                body_kinds.pop()
            current, start_line = [], None
            continue
        if kind == 'semi':
            decl = ' '.join(''.join(current).split())
            if decl:
                yield start_line, decl
            current, start_line = [], None
            continue
        if start_line is None and piece.strip():
            start_line = line + piece[:len(piece) - len(piece.lstrip())].count('\n')
        current.append(piece)
        line += piece.count('\n')


# An attribute's parentheses (their contents are dropped before this).
ATTRIBUTE = re.compile(r'__attribute__\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)')


def variable_name(decl):
    """The variable a declaration defines, or None."""
    decl = ATTRIBUTE.sub('', decl).strip()
    if NOT_VARIABLE.match(decl) or decl.startswith('extern '):
        return None
    head = decl.split('=')[0]
    if 'constexpr' in re.findall(r'\w+', head):
        return None
    pointer = FUNCTION_POINTER.match(head)
    if pointer:
        return None if pointer.group(1) else pointer.group(2)
    head_outside = without_template_arguments(head)
    # `const` binds to what is left of it: past the last `*` it makes the
    # variable itself constant; before it only what it points at.
    if CONSTANT.search(head_outside.rsplit('*', 1)[-1] if '*' in head_outside else head_outside):
        return None
    # `T name("text")` or `T name(42)`: a variable made by a constructor, as
    # a literal argument shows; no parameter list starts with one.
    made = CONSTRUCTED.match(decl)
    if made and all(LITERAL.fullmatch(arg) for arg in made.group(2).split(',')):
        return made.group(1)
    # Any other parenthesised list before an initialiser: a function
    # declaration (or a definition whose body was skipped), not a variable.
    if '(' in head.replace('{}', ''):
        return None
    if head.endswith('{}') and '=' not in decl:
        # `T name{}` is a variable; `struct T {}` was caught above; a
        # function body follows a ')' and was caught by the test above.
        head = head[:-2].rstrip()
    m = NAME.search(head)
    if not m:
        return None
    name = m.group(1)
    words = re.findall(r'[A-Za-z_]\w*', head)
    if len(words) < 2 and '::' not in head:
        return None  # a lone word: a macro invocation or the like
    if name in ('override', 'final', 'default', 'delete'):
        return None
    return name


def sources(root):
    for top in SOURCE_DIRS:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_PARTS)
            for f in sorted(files):
                if f.endswith(('.cc', '.h', '.cpp')):
                    yield os.path.join(folder, f)


def found(root):
    for path in sources(root):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        rel = os.path.relpath(path, root)
        for line, decl in declarations(text):
            name = variable_name(decl)
            if name is not None:
                yield rel, line, name


# A static declared in a function's body: `static` opening a statement.
LOCAL_STATIC = re.compile(r'(?:^|[;{}])\s*((?:(?:thread_local|inline)\s+)*static\b(?!_)[^;{=(]*)')
LOCAL_CONSTANT = re.compile(r'\bconst\b')


def function_statics(root):
    """(path, line, declaration) of each mutable static declared in the body
    of a function: state that outlives the call as a variable at namespace
    scope does."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from check_call_circles import code_of, definitions
    for path in sources(root):
        with open(path, encoding='utf-8', errors='replace') as f:
            code = code_of(f.read())
        rel = os.path.relpath(path, root)
        spans = sorted((start, end) for _, _, _, start, end in definitions(code))
        for start, end in spans:
            body = code[start:end]
            for m in LOCAL_STATIC.finditer(body):
                head = without_template_arguments(m.group(1))
                # `static const T *p` may still change: const binds left.
                tail = head.rsplit('*', 1)[-1] if '*' in head else head
                if re.search(r'\bconst(?:expr|eval|init)\b', head) or \
                        LOCAL_CONSTANT.search(tail):
                    continue
                line = code.count('\n', 0, start + m.start(1)) + 1
                yield rel, line, ' '.join(m.group(1).split())


def allowed(root):
    names = set()
    path = os.path.join(root, ALLOWED)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            for raw in f:
                entry = raw.split('#')[0].strip()
                if entry:
                    names.add(entry)
    return names


def main(argv):
    listing = '--list' in argv
    args = [a for a in argv if a not in ('--list', '--statics')]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), '..')
    if '--statics' in argv:
        for rel, line, decl in function_statics(root):
            print(f'{rel}:{line}: {decl}')
        return 0
    permitted = allowed(root)
    bad = 0
    total = in_zek = unreset = 0
    seen = set()
    resetting = {}
    for rel, line, name in found(root):
        entry = f'{rel}: {name}'
        seen.add(entry)
        total += 1
        if rel.replace(os.sep, '/').startswith('zek/'):
            in_zek += 1
            if rel not in resetting:
                with open(os.path.join(root, rel), encoding='utf-8', errors='replace') as f:
                    resetting[rel] = bool(RESETS.search(f.read()))
            unreset += not resetting[rel]
        if listing:
            print(entry)
        elif entry not in permitted:
            print(f'{rel}:{line}: mutable variable `{name}` at namespace scope: keep run state in '
                  f'the run\'s object, or name a process-wide record in {ALLOWED}')
            bad += 1
    if not listing:
        # The list only shrinks: a name that is gone is struck.
        for entry in sorted(permitted - seen):
            print(f'{ALLOWED}: `{entry}` is no longer a mutable variable at namespace scope: strike it')
            bad += 1
        print(f'mutable variables at namespace scope: {total}, {in_zek} of them in zek, '
              f'{unreset} of those in files that register no session reset '
              f'(at most {ZEK_CEILING} and {UNRESET_CEILING})')
        if in_zek > ZEK_CEILING or unreset > UNRESET_CEILING:
            print('zek keeps more mutable variables at namespace scope than it may: gather them '
                  'into its modules\' records')
            bad += 1
        statics = list(function_statics(root))
        zek_statics = sum(1 for rel, _, _ in statics if rel.replace(os.sep, '/').startswith('zek/'))
        print(f'mutable statics in functions: {len(statics)}, {zek_statics} of them in zek '
              f'(at most {STATIC_CEILING} and {ZEK_STATIC_CEILING})')
        if len(statics) > STATIC_CEILING or zek_statics > ZEK_STATIC_CEILING:
            print('the code keeps more mutable statics in functions than it may: keep run state '
                  'in the run\'s object (check_globals.py --statics lists them)')
            bad += 1
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
