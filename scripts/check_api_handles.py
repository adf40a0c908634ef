#!/usr/bin/env python3
"""How far the front ends still reach through the interface's handles.

A handle of zek/api/ (a frame, a breakpoint, a thread, a symbol, a value,
...) keeps what identifies its object and finds the object again on use,
so that a holder learns when it is gone.  Two counts measure what is left
of the older form, where a handle wrapped a raw pointer:
  handle-gets  calls of `get()` on an interface handle in the front ends
               (the ZEK_FRONT_ENDS of check_layering.py), which take the
               floor's record out of the handle;
  records      lines of zek/api/'s headers naming a record of the floors
               beneath (RECORDS below) by pointer or reference.
scripts/api_handles_allowed.txt keeps the ceiling of each; the check fails
when a count rises above it, and says so when a count has fallen below, so
that the ceiling is lowered.  The goal of both is 0.

The reading is textual.  The handles are the classes of zek/api/'s headers
with a `get() const` member.  A `get()` call counts when its receiver is one:
a name declared in the same file (or a member declared in a front end's
header) with a handle's type, an `auto` name made from a handle, a handle
made on the spot (`arch_handle(x).get()`, `frame_handle::selected().get()`),
or a call of a function the interface declares as giving back a handle.

Usage: check_api_handles.py [--list] [ROOT]
  --list  print each counted line, and exit 0
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layering import ZEK_FRONT_ENDS  # noqa: E402

API = os.path.join('zek', 'api')
ALLOWED = os.path.join('scripts', 'api_handles_allowed.txt')
COUNTS = ('handle-gets', 'records')
SOURCE_SUFFIXES = ('.h', '.cc')

# The floors' records a handle of the interface stands for.
RECORDS = ('value', 'cmd_list_element', 'zekarch', 'frame_info', 'breakpoint', 'bp_location',
           'symbol', 'symtab', 'block', 'objfile', 'type', 'thread_info', 'inferior',
           'program_space', 'reggroup', 'regcache')
RECORD_USE = re.compile(r'\b(?:%s)\s*[*&](?!&)' % '|'.join(RECORDS))

COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                               re.S)
HANDLE_CLASS = re.compile(r'\bclass\s+(\w+)\s*(?:final\s*)?\{')
GET_MEMBER = re.compile(r'\bget\(\)\s*const\b')
GET_CALL = re.compile(r'(?:\.|->)\s*get\s*\(\s*\)')
IDENT_BEFORE = re.compile(r'(\w+)\s*$')


def blanked(text):
    """TEXT with comments and string literals blanked, line breaks kept."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    return COMMENT_OR_STRING.sub(blank, text)


def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


def api_headers(root):
    folder = os.path.join(root, API)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.endswith('.h'))


def handle_classes(texts):
    """The classes of the interface's headers with a `get() const` member."""
    found = set()
    for text in texts:
        for match in HANDLE_CLASS.finditer(text):
            body = class_body(text, match.end() - 1)
            if GET_MEMBER.search(body):
                found.add(match.group(1))
    return found


def class_body(text, open_brace):
    """The text of the class body starting at OPEN_BRACE, nested classes
    left out."""
    depth, out, i = 0, [], open_brace
    while i < len(text):
        ch = text[i]
        if ch == '{':
            depth += 1
        elif ch == '}':
            depth -= 1
            if depth == 0:
                break
        elif depth == 1:
            out.append(ch)
        i += 1
    return ''.join(out)


def handle_makers(texts, handles):
    """The names of the functions and members the interface declares as
    giving back a handle."""
    kinds = '|'.join(sorted(handles))
    if not kinds:
        return set()
    declared = re.compile(r'(?:^|[;{}(,]|\bstatic|\bconst|\bvirtual)\s*(?:const\s+)?(?:%s)\s*&?\s*'
                          r'(?:\w+::)?(\w+)\s*\(' % kinds, re.M)
    found = set()
    for text in texts:
        found.update(m.group(1) for m in declared.finditer(text))
    return found


NOT_TYPES = {'return', 'if', 'while', 'for', 'switch', 'else', 'case', 'new', 'delete', 'sizeof',
             'throw', 'do', 'goto', 'not', 'and', 'or', 'co_return', 'typename', 'using'}


def declarations(text, handles, makers):
    """Each name TEXT declares, with where and whether as a handle: typed
    with a handle's class, or `auto` from one."""
    kinds = '|'.join(sorted(handles)) or r'(?!x)x'
    found = {}
    typed = re.compile(r'\b([A-Za-z_][\w:]*(?:<[^;{}]*?>)?)\s*(?:const\s*)?[&*]*\s*\b(\w+)\s*'
                       r'(?=[;,)=({\[:])')
    made = re.compile(r'\bauto\s*&?\s*(\w+)\s*=\s*(?:(?:%s)\b|(?:[\w.>-]*?(?:\.|->|::))?(\w+)\s*\()'
                      % kinds)
    for match in typed.finditer(text):
        kind, name = match.group(1), match.group(2)
        if kind in NOT_TYPES or kind == 'auto' or name in NOT_TYPES:
            continue
        found.setdefault(name, []).append((match.start(2), kind.split('::')[-1] in handles))
    for match in made.finditer(text):
        is_handle = match.group(2) is None or match.group(2) in makers
        found.setdefault(match.group(1), []).append((match.start(1), is_handle))
    for places in found.values():
        places.sort()
    return found


def declared_as_handle(declared, name, at):
    """Whether NAME's nearest declaration before AT (or its first one, for a
    member declared further down) is a handle's."""
    places = declared.get(name)
    if not places:
        return False
    before = [is_handle for where, is_handle in places if where < at]
    return before[-1] if before else places[0][1]


def matching_open(text, close):
    """The index of the bracket opening the one at CLOSE, or -1."""
    pairs = {')': '(', ']': '['}
    depth = 0
    for i in range(close, -1, -1):
        ch = text[i]
        if ch in ')]':
            depth += 1
        elif ch in '([':
            depth -= 1
            if depth == 0:
                return i if pairs[text[close]] == ch else -1
    return -1


def receiver_is_handle(text, end, handles, makers, declared):
    """Whether the expression ending just before END is a handle."""
    i = end - 1
    while i >= 0 and text[i].isspace():
        i -= 1
    if i < 0:
        return False
    if text[i] == ']':
        # An element of a list of handles: judged by the list's name.
        start = matching_open(text, i)
        return start > 0 and receiver_is_handle(text, start, handles, makers, declared)
    if text[i] == ')':
        start = matching_open(text, i)
        if start < 0:
            return False
        head = IDENT_BEFORE.search(text[:start])
        if not head:
            return False
        name = head.group(1)
        before = text[:head.start()].rstrip()
        if name in handles:
            return True
        qualifier = re.search(r'(\w+)\s*::$', before)
        if qualifier and qualifier.group(1) in handles:
            return True
        return name in makers
    head = IDENT_BEFORE.search(text[:i + 1])
    return bool(head) and declared_as_handle(declared, head.group(1), head.start())


def handle_gets(root, handles, makers):
    """(path, line) of each `get()` call on a handle in the front ends."""
    files = []
    for front in ZEK_FRONT_ENDS:
        folder = os.path.join(root, 'zek', front)
        for base, dirs, names in os.walk(folder):
            dirs.sort()
            files.extend(os.path.join(base, n) for n in sorted(names)
                         if n.endswith(SOURCE_SUFFIXES))
    texts = {path: blanked(read(path)) for path in files}
    # Functions of the front ends that give back a handle count as the
    # interface's own do.
    makers = makers | handle_makers(texts.values(), handles)
    # Members a front end's header declares are seen from all of its files.
    shared = {}
    for path, text in texts.items():
        if path.endswith('.h'):
            for name, places in declarations(text, handles, makers).items():
                shared.setdefault(name, []).extend((-1, h) for _, h in places)
    found = []
    for path, text in texts.items():
        declared = dict(shared)
        for name, places in declarations(text, handles, makers).items():
            declared[name] = sorted(shared.get(name, []) + places)
        for match in GET_CALL.finditer(text):
            if receiver_is_handle(text, match.start(), handles, makers, declared):
                line = text.count('\n', 0, match.start()) + 1
                found.append((os.path.relpath(path, root), line))
    return found


def record_lines(texts):
    """(path, line) of each line of the interface's headers that names a
    floor's record by pointer or reference."""
    found = []
    for path, text in texts:
        for number, line in enumerate(text.split('\n'), 1):
            if RECORD_USE.search(line):
                found.append((path, number))
    return found


def survey(root):
    """Each count's list of (path, line)."""
    headers = [(os.path.relpath(p, root), blanked(read(p))) for p in api_headers(root)]
    texts = [text for _, text in headers]
    handles = handle_classes(texts)
    makers = handle_makers(texts, handles)
    return {'handle-gets': handle_gets(root, handles, makers), 'records': record_lines(headers)}


def ceilings(root):
    """The allowed list's ceiling of each count; a count it omits may not
    rise above 0."""
    limits = {}
    path = os.path.join(root, ALLOWED)
    if not os.path.exists(path):
        return limits
    for raw in read(path).split('\n'):
        line = raw.split('#', 1)[0].split()
        if len(line) == 2 and line[0] in COUNTS and line[1].isdigit():
            limits[line[0]] = int(line[1])
    return limits


def main(argv):
    listing = '--list' in argv
    rest = [a for a in argv if a != '--list']
    root = rest[0] if rest else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = survey(root)
    if listing:
        for count in COUNTS:
            for path, line in found[count]:
                print('%s %s:%d' % (count, path, line))
        return 0
    limits = ceilings(root)
    failed = False
    for count in COUNTS:
        have, limit = len(found[count]), limits.get(count, 0)
        print('%s: %d (ceiling %d, goal 0)' % (count, have, limit))
        if have > limit:
            failed = True
            print('%s: %s rose to %d, above its ceiling %d; the places (--list):'
                  % (ALLOWED, count, have, limit))
            for path, line in found[count]:
                print('  %s:%d' % (path, line))
        elif have < limit:
            print('%s: %s fell to %d; lower its ceiling' % (ALLOWED, count, have))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
