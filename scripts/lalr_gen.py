#!/usr/bin/env python3
"""Builds LALR(1) parse tables from a small yacc-like grammar file.

Input: token declarations (%token, in number order from 258), precedence
lines (%left, %right, %nonassoc; lowest first), %start, then the rules
between %% lines: `lhs : sym sym %prec TOK { action } | ... ;`.  Actions
use $$ for the result and $N for the Nth right-hand value.  Conflicts are
resolved as yacc does: by precedence when both the rule and the token have
one, else shift for shift/reduce and the earlier rule for reduce/reduce.

Output: one C++ source with the token enum, the tables and the actions
(a function switching on the rule number), for a hand-written driver.
Usage: lalr_gen.py GRAMMAR OUTPUT.cc PREFIX [--check]
With --check the output is compared with the file instead of written.
"""
import re
import sys


class Grammar:
    def __init__(self):
        self.tokens = []          # named tokens, in number order
        self.prec = {}            # terminal -> (level, assoc)
        self.start = None
        self.rules = []           # (lhs, [symbols], prec terminal or None, action or None, line)
        self.prologue = ""


def parse_grammar(text):
    g = Grammar()
    head, body = text.split("\n%%\n", 1)
    body = body.split("\n%%", 1)[0]
    level = 0
    in_prologue = False
    for line in head.splitlines():
        if line.startswith("%{"):
            in_prologue = True
            continue
        if line.startswith("%}"):
            in_prologue = False
            continue
        if in_prologue:
            g.prologue += line + "\n"
            continue
        words = line.split()
        if not words or words[0].startswith("//"):
            continue
        if words[0] == "%token":
            g.tokens += words[1:]
        elif words[0] in ("%left", "%right", "%nonassoc"):
            level += 1
            for w in words[1:]:
                g.prec[w] = (level, words[0][1:])
        elif words[0] == "%start":
            g.start = words[1]
        else:
            raise SystemExit(f"unknown declaration: {line}")
    # Rules: tokenise with line numbers (the header's lines come first).
    line_no = head.count("\n") + 2
    pos = 0
    toks = []
    while pos < len(body):
        c = body[pos]
        if c == "\n":
            line_no += 1
            pos += 1
        elif c.isspace():
            pos += 1
        elif body.startswith("//", pos):
            pos = body.index("\n", pos)
        elif c == "{":
            depth, start = 0, pos
            while True:
                ch = body[pos]
                if ch == "{":
                    depth += 1
                elif ch == "}":
                    depth -= 1
                    if depth == 0:
                        break
                elif ch == '"':
                    pos = body.index('"', pos + 1)
                elif ch == "'":
                    pos = body.index("'", pos + 2 if body[pos + 1] == "\\" else pos + 1)
                pos += 1
            action = body[start + 1:pos]
            toks.append(("action", action, line_no))
            line_no += action.count("\n")
            pos += 1
        elif c == "'":
            end = body.index("'", pos + 1)
            toks.append(("sym", body[pos:end + 1], line_no))
            pos = end + 1
        elif c in ":|;":
            toks.append((c, c, line_no))
            pos += 1
        else:
            m = re.compile(r"%?[A-Za-z_][A-Za-z_0-9]*").match(body, pos)
            if not m:
                raise SystemExit(f"line {line_no}: unexpected {body[pos:pos + 20]!r}")
            toks.append(("sym", m.group(0), line_no))
            pos = m.end()
    i = 0
    while i < len(toks):
        lhs = toks[i][1]
        assert toks[i + 1][0] == ":", toks[i]
        i += 2
        while True:
            syms, prec, action, line = [], None, None, toks[i][2]
            while toks[i][0] not in ("|", ";"):
                kind, val, _ = toks[i]
                if kind == "action":
                    action = val
                elif val == "%prec":
                    i += 1
                    prec = toks[i][1]
                else:
                    syms.append(val)
                i += 1
            g.rules.append((lhs, syms, prec, action, line))
            if toks[i][0] == ";":
                i += 1
                break
            i += 1
    return g


def build_tables(g):
    nonterms = []
    for lhs, *_ in g.rules:
        if lhs not in nonterms:
            nonterms.append(lhs)
    rules = [("$accept", [g.start], None, None, 0)] + g.rules
    terms = ["$end"]
    for lhs, syms, *_ in rules:
        for s in syms:
            if s not in nonterms and s not in terms:
                if not (s.startswith("'") or s in g.tokens):
                    raise SystemExit(f"undeclared symbol {s}")
                terms.append(s)
    for t in g.tokens:
        if t not in terms:
            terms.append(t)
    nt_set = set(nonterms) | {"$accept"}
    by_lhs = {}
    for r, (lhs, *_) in enumerate(rules):
        by_lhs.setdefault(lhs, []).append(r)

    nullable = set()
    first = {n: set() for n in nt_set}
    changed = True
    while changed:
        changed = False
        for lhs, syms, *_ in rules:
            if lhs not in nullable and all(s in nullable for s in syms):
                nullable.add(lhs)
                changed = True
            for s in syms:
                add = first[s] if s in nt_set else {s}
                if not add <= first[lhs]:
                    first[lhs] |= add
                    changed = True
                if s not in nullable:
                    break

    def first_of(seq):
        out = set()
        for s in seq:
            if s in nt_set:
                out |= first[s]
                if s not in nullable:
                    return out, False
            else:
                out.add(s)
                return out, False
        return out, True

    def closure0(kernel):
        items = list(kernel)
        seen = set(items)
        for r, d in items:
            syms = rules[r][1]
            if d < len(syms) and syms[d] in nt_set:
                for r2 in by_lhs[syms[d]]:
                    if (r2, 0) not in seen:
                        seen.add((r2, 0))
                        items.append((r2, 0))
        return items

    states = [((0, 0),)]
    index = {states[0]: 0}
    gotos = []
    i = 0
    while i < len(states):
        trans = {}
        for r, d in closure0(states[i]):
            syms = rules[r][1]
            if d < len(syms):
                trans.setdefault(syms[d], []).append((r, d + 1))
        out = {}
        for sym, kern in trans.items():
            k = tuple(sorted(set(kern)))
            if k not in index:
                index[k] = len(states)
                states.append(k)
            out[sym] = index[k]
        gotos.append(out)
        i += 1

    def closure1(items):
        # items: dict (rule, dot) -> set of lookaheads
        work = list(items)
        while work:
            r, d = work.pop()
            syms = rules[r][1]
            if d < len(syms) and syms[d] in nt_set:
                f, null = first_of(syms[d + 1:])
                la = set(f)
                if null:
                    la |= items[(r, d)]
                for r2 in by_lhs[syms[d]]:
                    cur = items.setdefault((r2, 0), set())
                    if not la <= cur:
                        cur |= la
                        work.append((r2, 0))
        return items

    # Lookaheads of kernel items: spontaneous ones and propagation links.
    la = {(s, it): set() for s, k in enumerate(states) for it in k}
    la[(0, (0, 0))].add("$end")
    links = {}
    for s, kernel in enumerate(states):
        for it in kernel:
            cl = closure1({it: {"#"}})
            for (r, d), looks in cl.items():
                syms = rules[r][1]
                if d < len(syms):
                    target = (gotos[s][syms[d]], (r, d + 1))
                    for a in looks:
                        if a == "#":
                            links.setdefault((s, it), []).append(target)
                        else:
                            la[target].add(a)
    changed = True
    while changed:
        changed = False
        for src, targets in links.items():
            for t in targets:
                if not la[src] <= la[t]:
                    la[t] |= la[src]
                    changed = True

    def rule_prec(r):
        lhs, syms, prec, *_ = rules[r]
        if prec:
            return g.prec.get(prec)
        for s in reversed(syms):
            if s not in nt_set:
                return g.prec.get(s)
        return None

    conflicts = {"sr": 0, "rr": 0}
    actions = []
    for s, kernel in enumerate(states):
        items = closure1({it: set(la[(s, it)]) for it in kernel})
        act = {}
        for sym, target in gotos[s].items():
            if sym not in nt_set:
                act[sym] = ("s", target)
        for (r, d), looks in sorted(items.items()):
            if d != len(rules[r][1]):
                continue
            for a in sorted(looks):
                if r == 0:
                    act[a] = ("acc", 0)
                    continue
                old = act.get(a)
                if old is None:
                    act[a] = ("r", r)
                elif old[0] == "r":
                    conflicts["rr"] += 1
                    if r < old[1]:
                        act[a] = ("r", r)
                elif old[0] == "s":
                    rp, tp = rule_prec(r), g.prec.get(a)
                    if rp is None or tp is None:
                        conflicts["sr"] += 1
                    elif tp[0] < rp[0]:
                        act[a] = ("r", r)
                    elif tp[0] == rp[0]:
                        if tp[1] == "left":
                            act[a] = ("r", r)
                        elif tp[1] == "nonassoc":
                            act[a] = ("e", 0)
        actions.append(act)
    return rules, nonterms, terms, states, gotos, actions, conflicts, nt_set


def c_action(action, nrhs):
    out = action.replace("$$", "(*yyval)")
    return re.sub(r"\$(\d+)", lambda m: f"(yyrhs[{int(m.group(1)) - 1}])", out)


def emit(g, prefix, rules, nonterms, terms, states, gotos, actions, conflicts):
    tnum = {"$end": 0}
    for i, t in enumerate(g.tokens):
        tnum[t] = 258 + i
    for t in terms:
        if t.startswith("'"):
            body = t[1:-1]
            tnum[t] = ord(body.encode().decode("unicode_escape"))
    tindex = {t: i for i, t in enumerate(terms)}
    ntindex = {n: i for i, n in enumerate(nonterms)}
    out = []
    w = out.append
    w("// Generated by scripts/lalr_gen.py from zek/lang/cp_name_grammar.y: do not edit.")
    w(f"// {len(states)} states, {len(rules)} rules, {conflicts['sr']} shift/reduce and "
      f"{conflicts['rr']} reduce/reduce conflicts resolved by default.")
    w("// clang-format off")
    w(g.prologue.rstrip("\n"))
    w("")
    w(f"const int {prefix}_nstates = {len(states)};")
    w(f"const int {prefix}_nterms = {len(terms)};")
    w(f"const int {prefix}_nnonterms = {len(nonterms)};")
    w(f"const int {prefix}_maxtoken = {257 + len(g.tokens)};")
    # Token number -> terminal index (-1 for unknown: a syntax error).
    trans = [-1] * (258 + len(g.tokens))
    for t, n in tnum.items():
        if t in tindex:
            trans[n] = tindex[t]
    w(f"const short {prefix}_translate[{len(trans)}] = {{")
    w(",".join(str(x) for x in trans) + "};")
    names = [("token", t) for t in terms] + [("nterm", n) for n in nonterms]
    w(f"const char *const {prefix}_symbol_names[{len(names)}] = {{")
    w(",\n".join('"' + n.replace('\\', '\\\\').replace('"', '\\"') + '"' for _, n in names) + "};")
    # Actions: 0 error, s+1 shift, -(r) reduce rule r (r >= 1), INT16_MAX accept.
    w(f"const short {prefix}_action[{len(states) * len(terms)}] = {{")
    rows = []
    for act in actions:
        row = [0] * len(terms)
        for sym, (kind, arg) in act.items():
            v = {"s": arg + 1, "r": -arg, "acc": 32767, "e": 0}[kind]
            row[tindex[sym]] = v
        rows.append(",".join(str(x) for x in row))
    w(",\n".join(rows) + "};")
    w(f"const short {prefix}_goto[{len(states) * len(nonterms)}] = {{")
    rows = []
    for gt in gotos:
        row = [-1] * len(nonterms)
        for sym, target in gt.items():
            if sym in ntindex:
                row[ntindex[sym]] = target
        rows.append(",".join(str(x) for x in row))
    w(",\n".join(rows) + "};")
    w(f"const short {prefix}_rule_lhs[{len(rules)}] = {{" +
      ",".join(str(ntindex.get(r[0], -1)) for r in rules) + "};")
    w(f"const short {prefix}_rule_length[{len(rules)}] = {{" +
      ",".join(str(len(r[1])) for r in rules) + "};")
    w(f"const short {prefix}_rule_line[{len(rules)}] = {{" +
      ",".join(str(r[4]) for r in rules) + "};")
    w(f"const short {prefix}_rule_rhs_start[{len(rules) + 1}] = {{" +
      ",".join(str(x) for x in rhs_starts(rules)) + "};")
    flat = []
    for r in rules:
        for s in r[1]:
            flat.append(tindex[s] if s in tindex else len(terms) + ntindex[s])
    w(f"const short {prefix}_rule_rhs[{max(1, len(flat))}] = {{" + ",".join(str(x) for x in flat or [0]) + "};")
    w("")
    w(f"bool {prefix}_reduce(int yyrule, {prefix}_state *state, {prefix}_value *yyval, "
      f"{prefix}_value *yyrhs) {{")
    w("  switch (yyrule) {")
    for r, (lhs, syms, prec, action, line) in enumerate(rules):
        if r == 0 or action is None:
            continue
        w(f"    case {r}: {{  // {lhs}: {' '.join(syms)}")
        w("      " + c_action(action, len(syms)).strip())
        w("      break;")
        w("    }")
    w("    default:")
    w("      break;")
    w("  }")
    w("  return !state->failed;")
    w("}")
    w("// clang-format on")
    return "\n".join(out) + "\n"


def rhs_starts(rules):
    starts, n = [], 0
    for r in rules:
        starts.append(n)
        n += len(r[1])
    starts.append(n)
    return starts


def main():
    grammar, output, prefix = sys.argv[1:4]
    check = "--check" in sys.argv[4:]
    g = parse_grammar(open(grammar).read())
    rules, nonterms, terms, states, gotos, actions, conflicts, _ = build_tables(g)
    text = emit(g, prefix, rules, nonterms, terms, states, gotos, actions, conflicts)
    if check:
        if open(output).read() != text:
            print(f"{output} is out of date: rerun {' '.join(sys.argv[:4])}")
            return 1
        print(f"{output} is up to date")
        return 0
    with open(output + ".tmp", "w") as f:
        f.write(text)
    import os
    os.replace(output + ".tmp", output)
    print(f"{len(states)} states, {len(rules)} rules, conflicts: {conflicts}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
