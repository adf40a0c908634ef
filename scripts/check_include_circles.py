#!/usr/bin/env python3
"""No wide include circle among a component's own modules.

A module is a header and the source of the same name beside it (x.h and
x.cc are module x); a module reaches another when one of its files
includes the other's header.  Modules that reach each other, directly or
around a loop, form a circle (a strongly connected part of that graph).
Such a circle means none of its modules can be read, built or tested
without all the others.  For each component of LIMITS the widest circle
may hold at most that many modules: two modules that call each other are
allowed, a third joining them is not.  Its tests/ and bench/ folders are
not modules of it.

Usage: check_include_circles.py [ROOT]
Prints the widest circle of each component, one line per circle over its
limit with its modules, and exits 1 when there is any.
"""

import os
import re
import sys

# Component folder: the most modules one circle may hold.  Every folder of
# the debugger is a component of its own and has a limit (the check fails on
# one that has none); a limit only ever falls.
LIMITS = {
    'assembler': 2,
    'ld': 2,
    'zek/ada': 11,
    'zek/api': 8,
    'zek/arch': 4,
    'zek/breakpoint': 5,
    'zek/cli': 6,
    'zek/commands': 1,
    'zek/compile': 7,
    'zek/dwarf': 4,
    'zek/inferior': 3,
    'zek/infrun': 1,
    'zek/lang': 10,
    'zek/mi': 1,
    'zek/python': 2,
    'zek/readers': 2,
    'zek/record': 1,
    'zek/remote': 4,
    'zek/support': 9,
    'zek/symtab': 4,
    'zek/target': 4,
    'zek/top': 4,
    'zek/tracepoint': 6,
    'zek/tui': 5,
    'zek/types': 1,
    'zek/value': 5,
    'zek/value_record': 2,
}

# Folders each of whose subfolders is a component.
SPLIT = ('zek',)

SKIPPED = ('tests', 'bench')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def module_files(root, component):
    """The component's headers and sources, relative to ROOT."""
    base = os.path.join(root, component)
    for folder, dirs, files in os.walk(base):
        dirs[:] = sorted(d for d in dirs
                         if not (folder == base and d in SKIPPED))
        for name in sorted(files):
            if name.endswith(('.h', '.cc')):
                yield os.path.relpath(os.path.join(folder, name), root)


def module_of(path):
    return os.path.splitext(path)[0]


def resolve(root, including, name):
    """The file an include names, relative to ROOT, or None when it is none
    of the tree's (a system or generated header)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    if os.path.isfile(os.path.join(root, name)):
        return os.path.normpath(name)
    return None


def graph(root, component):
    """Each module of COMPONENT and the modules of it that it includes."""
    files = list(module_files(root, component))
    known = {module_of(f) for f in files}
    edges = {m: set() for m in known}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        source = module_of(path)
        for name in INCLUDE.findall(text):
            target = resolve(root, path, name)
            if target is None:
                continue
            other = module_of(target)
            if other in known and other != source:
                edges[source].add(other)
    return edges


def circles(edges):
    """The strongly connected parts of EDGES, widest first (iterative, so
    that a long chain does not exhaust the stack)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                found.append(sorted(part))
    found.sort(key=lambda part: (-len(part), part))
    return found


def violations(root, limits=None, graph_of=None):
    """(component, widest circle size, circles over the limit), the circles
    of GRAPH_OF's graph (the includes' by default)."""
    report = []
    for component, limit in sorted((limits or LIMITS).items()):
        if not os.path.isdir(os.path.join(root, component)):
            continue
        parts = circles((graph_of or graph)(root, component))
        widest = len(parts[0]) if parts else 0
        report.append((component, widest, [p for p in parts if len(p) > limit]))
    return report


def unlimited(root, limits=None):
    """Component folders under SPLIT that have no limit."""
    limits = limits or LIMITS
    found = []
    for top in SPLIT:
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            folder = f'{top}/{name}'
            if (name not in SKIPPED and os.path.isdir(os.path.join(base, name))
                    and folder not in limits):
                found.append(folder)
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    failed = False
    for folder in unlimited(root):
        failed = True
        print(f'{folder}: no include-circle limit in {os.path.basename(__file__)}')
    for component, widest, over in violations(root):
        limit = LIMITS[component]
        noun = 'module' if widest == 1 else 'modules'
        print(f'{component}: widest include circle {widest} {noun} (limit {limit})')
        for part in over:
            failed = True
            names = ' '.join(os.path.relpath(m, component) for m in part)
            print(f'{component}: include circle of {len(part)} modules: {names}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
