#!/usr/bin/env python3
"""Writes SPARC assembly of N window-saving functions with call-frame
information for cfi_bench: each saves a window, moves its CFA to %fp and
returns; `debug` puts the information in .debug_frame, `eh` (default) in
.eh_frame.  Usage: gen_cfi.py N [eh|debug] > cfi.s"""
import sys

n = int(sys.argv[1])
where = sys.argv[2] if len(sys.argv) > 2 else "eh"
out = ["\t.text"]
for i in range(n):
    out += [
        "\t.p2align 2",
        f"\t.globl f{i}",
        f"\t.type f{i},@function",
        f"f{i}:",
        "\t.cfi_startproc",
    ]
    if i == 0 and where == "debug":
        out.insert(len(out) - 1, "\t.cfi_sections .debug_frame")
    out += [
        "\tsave %sp, -96, %sp",
        "\t.cfi_def_cfa_register %fp",
        "\t.cfi_window_save",
        "\t.cfi_register %o7, %i7",
        "\tnop",
        "\tret",
        "\trestore",
        "\t.cfi_endproc",
        f"\t.size f{i}, .-f{i}",
    ]
out += ["\t.globl main", "\t.type main,@function", "main:", "\tretl", "\tnop"]
print("\n".join(out))
