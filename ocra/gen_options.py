#!/usr/bin/env python3
"""Turns the option table description (options.def) into C++ data.

Rows are sorted in byte order of their names; each row's name length,
back-chain, alias target and cancellation-ring index are derived here so
that the description stays a plain list.  Writes option_rows.inc (the
table and enumerations) and option_codes.h (one constant per row).
"""
import shlex
import sys

FLAG_BITS = {"lang": 1 << 3, "warnings": 1 << 17, "optimizers": 1 << 18, "driver": 1 << 19,
             "target": 1 << 20, "common": 1 << 21, "joined": 1 << 22, "separate": 1 << 23,
             "undocumented": 1 << 24}
ATTR_BITS = {"disabled": 1 << 0, "needsep": 1 << 3, "noarg": 1 << 5, "rejects": 1 << 6,
             "nonegative": 1 << 7, "optional": 1 << 8, "unsigned": 1 << 9}
KINDS = {"boolean": 0, "value_if_set": 1, "clear_mask": 2, "set_mask": 3, "string": 4,
         "enumerated": 5, "deferred": 6}
COUNT_SENTINEL = 1200


def fail(msg):
    sys.exit("gen_options: " + msg)


def cstr(s):
    if s is None:
        return "nullptr"
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def code_name(name):
    out = []
    for ch in name.lstrip("-") if name != "-###" else "###":
        if ch.isalnum():
            out.append(ch)
        elif ch == "+":
            out.append("P")
        elif ch == "#":
            out.append("H")
        elif ch == "=":
            out.append("E")
        elif ch == ",":
            out.append("C")
        else:
            out.append("_")
    prefix = "OPT_" + ("_" if name.startswith("--") else "")
    return prefix + "".join(out)


def parse(path):
    rows, enums = [], []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = shlex.split(line, posix=True)
            if words[0] == "enum":
                index, msg = int(words[1]), words[2]
                values = []
                for w in words[3:]:
                    name, _, value = w.partition("=")
                    driver_only = value.endswith("*")
                    values.append((name, int(value.rstrip("*")), driver_only))
                enums.append((index, None if msg == "none" else msg, values))
                continue
            row = {"name": words[0], "flags": 0, "attrs": 0, "alias": None, "arg": None,
                   "negarg": None, "ignored": False, "ring": None, "missing": None,
                   "warning": None, "var": None, "enum": None, "line": lineno}
            for w in words[1:]:
                key, eq, value = w.partition("=")
                if not eq:
                    if key in FLAG_BITS:
                        row["flags"] |= FLAG_BITS[key]
                    elif key in ATTR_BITS:
                        row["attrs"] |= ATTR_BITS[key]
                    elif key == "ignored":
                        row["ignored"] = True
                    else:
                        fail(f"{path}:{lineno}: unknown word {key}")
                elif key in ("alias", "arg", "negarg", "ring", "missing", "warning", "var", "enum"):
                    row[key] = value
                else:
                    fail(f"{path}:{lineno}: unknown field {key}")
            rows.append(row)
    return rows, enums


def main():
    src, rows_out, codes_out = sys.argv[1:4]
    rows, enums = parse(src)
    if len(rows) != COUNT_SENTINEL:
        fail(f"expected {COUNT_SENTINEL} rows, found {len(rows)}")
    rows.sort(key=lambda r: r["name"].encode())
    index = {r["name"]: i for i, r in enumerate(rows)}
    if len(index) != len(rows):
        fail("duplicate row names")
    codes = {}
    for r in rows:
        c = code_name(r["name"])
        if c in codes:
            fail(f"code name clash: {r['name']} and {codes[c]}")
        codes[c] = r["name"]
    fields = {}
    lines = []
    for i, r in enumerate(rows):
        name = r["name"]
        back = COUNT_SENTINEL
        for j in range(i - 1, -1, -1):
            other = rows[j]
            if name.startswith(other["name"]) and other["flags"] & FLAG_BITS["joined"]:
                back = j
                break
        if r["ignored"]:
            alias = 1202
        elif r["alias"]:
            if r["alias"] not in index:
                fail(f"alias target {r['alias']} of {name} is not a row")
            alias = index[r["alias"]]
        else:
            alias = COUNT_SENTINEL
        if r["ring"] == "self":
            ring = i
        elif r["ring"]:
            ring = index[r["ring"]]
        else:
            ring = -1
        var_loc, kind, value = 0xFFFF, 0, 0
        if r["var"]:
            parts = r["var"].split(":")
            kind = KINDS[parts[0]]
            fields.setdefault(parts[1], len(fields))
            var_loc = fields[parts[1]]
            value = int(parts[2]) if len(parts) > 2 else 0
        enum = int(r["enum"]) if r["enum"] is not None else 0
        if r["enum"] is not None:
            kind = KINDS["enumerated"]
        if len(name) - 1 > 255:
            fail("name too long")
        lines.append(f"    {{{cstr(name)}, nullptr, {cstr(r['missing'])}, {cstr(r['warning'])}, "
                     f"{cstr(r['arg'])}, {cstr(r['negarg'])}, {alias}, {back}, {len(name) - 1}, "
                     f"{ring}, 0x{r['flags']:x}u, 0x{r['attrs']:x}, {var_loc}, {enum}, "
                     f"static_cast<option_var_kind>({kind}), {value}}},")
    with open(rows_out, "w", encoding="utf-8") as f:
        f.write("// Generated from ocra/options.def by ocra/gen_options.py: do not edit.\n")
        f.write(f"const option_row option_table[{COUNT_SENTINEL}] = {{\n")
        f.write("\n".join(lines))
        f.write("\n};\n\n")
        for index_, msg, values in sorted(enums):
            f.write(f"static const option_enum_value enum_values_{index_}[] = {{\n")
            for name, value, driver_only in values:
                f.write(f"    {{{cstr(name)}, {value}, {2 if driver_only else 0}u}},\n")
            f.write("    {nullptr, 0, 0u},\n};\n")
        f.write(f"const option_enum option_enums[{len(enums)}] = {{\n")
        for index_, msg, values in sorted(enums):
            f.write(f"    {{nullptr, {cstr(msg)}, enum_values_{index_}}},\n")
        f.write("};\n")
    with open(codes_out, "w", encoding="utf-8") as f:
        f.write("// Generated from ocra/options.def by ocra/gen_options.py: do not edit.\n")
        f.write("#pragma once\n\nenum option_code : unsigned {\n")
        for i, r in enumerate(rows):
            f.write(f"  {code_name(r['name'])} = {i},\n")
        f.write(f"  OPTION_COUNT = {COUNT_SENTINEL},\n")
        f.write("};\n\n// Fields of the options record that rows store into.\nenum option_field : unsigned {\n")
        for name, i in fields.items():
            f.write(f"  OPTF_{name} = {i},\n")
        f.write(f"  OPTF_COUNT = {len(fields)},\n}};\n")
        f.write(f"\ninline constexpr unsigned option_enum_count = {len(enums)};\n")


if __name__ == "__main__":
    main()
