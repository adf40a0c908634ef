#!/bin/sh
# ld against ld.lld on one object of N global symbols, alternated pairs
# pinned to the same two processors, then ld's output compared over five
# links.  Four shapes: data words named sym<k>_global_name (the
# memory-limit test's generator), the C-like names of copy_ratio_bench.py,
# 8-byte functions (retl; nop) typed @function, named fn<k>_global_code,
# and mangled names of varied length for symbols of 4 to 16 bytes spread
# over 256 sections of code, read-only data, data and zero-filled data.  ld.lld links the same assembly text as a sparcv9
# object (it does not link 32-bit SPARC).  A fifth input is compiled by
# clang from C (data, zero-filled data, read-only data and functions, a
# quarter each): its string table shares tails, so the names lie in no
# order, and it has a file symbol.
#
# usage: ld/bench/lld_globals_bench.sh BIN WORK [SYMBOLS [PAIRS [CPUS]]]
#   BIN: a release build's bin (as, ld); WORK: a folder for the inputs,
#   kept between runs; SYMBOLS 1600000, PAIRS 21, CPUS 4,5 by default.
set -e
bin=$(cd "$1" && pwd) work=$2 n=${3:-1600000} pairs=${4:-21} cpus=${5:-4,5}
src=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$work"
cd "$work"
if [ ! -e plain.o ] || [ ! -e plain-v9.o ]; then
  python3 "$src/ld/tests/data/limits/many_globals.py" "$n" plain.s
  "$bin/as" -o plain.o plain.s
  llvm-mc -triple=sparcv9 -filetype=obj -o plain-v9.o plain.s
  rm -f plain.s
fi
if [ ! -e big.o ] || [ ! -e big-v9.o ]; then
  python3 -c "import sys; sys.path.insert(0, '$src/ld/bench'); import copy_ratio_bench as c; \
c.write_big('big.s', $n)"
  "$bin/as" -o big.o big.s
  llvm-mc -triple=sparcv9 -filetype=obj -o big-v9.o big.s
  rm -f big.s
fi
if [ ! -e func.o ] || [ ! -e func-v9.o ]; then
  python3 -c "
with open('func.s', 'w', encoding='ascii') as f:
    f.write('\t.text\n')
    for k in range($n):
        s = f'fn{k}_global_code'
        f.write(f'\t.globl\t{s}\n\t.type\t{s},@function\n{s}:\n\tretl\n\tnop\n\t.size\t{s}, 8\n')
"
  "$bin/as" -o func.o func.s
  llvm-mc -triple=sparcv9 -filetype=obj -o func-v9.o func.s
  rm -f func.s
fi
if [ ! -e mixed.o ] || [ ! -e mixed-v9.o ]; then
  python3 -c "
kinds = [('.text.grp', 'ax', '@progbits', '@function'), ('.rodata.grp', 'a', '@progbits', '@object'),
         ('.data.grp', 'aw', '@progbits', '@object'), ('.bss.grp', 'aw', '@nobits', '@object')]
with open('mixed.s', 'w', encoding='ascii') as f:
    for g in range(64):
        for kind, (sec, flags, typ, sym) in enumerate(kinds):
            f.write(f'\\t.section\\t{sec}{g},\"{flags}\",{typ}\\n\\t.p2align 2\\n')
            for k in range(g * 4 + kind, $n, 256):
                ns, cls, m = f'ns{k % 97}', f'Widget{k * 7 % 1013}', f'method{k}'
                s = f'_ZN{len(ns)}{ns}{len(cls)}{cls}{len(m)}{m}Ev'
                size = 4 << k % 3
                f.write(f'\\t.globl\\t{s}\\n\\t.type\\t{s},{sym}\\n{s}:\\n')
                if kind == 0:
                    f.write('\\tretl\\n' + '\\tnop\\n' * (size // 4 - 1))
                elif kind == 3:
                    f.write(f'\\t.skip\\t{size}\\n')
                else:
                    f.write(f'\\t.word\\t{k}\\n' + '\\t.word\\t0\\n' * (size // 4 - 1))
                f.write(f'\\t.size\\t{s}, {size}\\n')
"
  "$bin/as" -o mixed.o mixed.s
  llvm-mc -triple=sparcv9 -filetype=obj -o mixed-v9.o mixed.s
  rm -f mixed.s
fi
if [ ! -e cc.o ] || [ ! -e cc-v9.o ]; then
  python3 -c "
with open('cc.c', 'w', encoding='ascii') as f:
    for k in range($n):
        f.write((f'int counter_{k}_total = {k};', f'long table_entry_{k};',
                 f'const short limit_value_{k} = {k & 0x7fff};',
                 f'void handler_for_event_{k}(void) {{}}')[k % 4] + '\\n')
    f.write('void start(void) {}\\n')
"
  clang --target=sparc-unknown-elf -O1 -fno-common -fintegrated-as -c -o cc.o cc.c
  clang --target=sparcv9-unknown-elf -O1 -fno-common -fintegrated-as -c -o cc-v9.o cc.c
  rm -f cc.c
fi
for shape in plain:sym0_global_name big:buffer0_init func:fn0_global_code mixed:_ZN3ns07Widget07method0Ev \
    cc:start; do
  input=${shape%%:*} entry=${shape#*:}
  echo "== $input.o, $n symbols, entry $entry"
  taskset -c "$cpus" python3 "$src/zek/bench/pair_ratio.py" -n "$pairs" --warmup 2 -- \
    "$bin/ld" -e "$entry" -o "$input.out" "$input.o" \
    --vs ld.lld -e "$entry" -o "$input-v9.out" "$input-v9.o"
  cp "$input.out" "$input.first"
  for i in 1 2 3 4 5; do
    "$bin/ld" -e "$entry" -o "$input.out" "$input.o"
    cmp -s "$input.out" "$input.first" || { echo "$input: output $i differs"; exit 1; }
  done
  echo "$input: ld's output byte-identical over 5 links"
done
