#!/bin/sh
# Makes the C++ names fixtures and the DWARF 5 range-list fixtures: clang's
# assembly, committed beside its source.  devices.s (DWARF 4) is assembled
# by our own as at test time; the DWARF 5 forms need a version 5 line table,
# which our assembler does not write, so llvm-mc turns them into the
# committed objects.  Our own ld links every program at test time.  The
# compilers run in /tmp/zfixtures/cxx, a folder that is gone afterwards, so
# that the tests find the sources through `directory` alone and not by the
# compilation directory.  Run from anywhere.
#   devices.s, devices5.s: devices.cc (C++, its inline members in sections
#     of their own, so the unit's ranges are a DW_FORM_rnglistx list)
#   members.s: members.cc (pointers to methods, a virtual base)
#   blocks5.s: ../../programs/blocks.c at -O2 with -ffunction-sections:
#     base-address and offset-pair entries for the split lexical blocks,
#     start-length entries for the unit
set -e
here="$(cd "$(dirname "$0")" && pwd)"
work=/tmp/zfixtures/cxx
rm -rf /tmp/zfixtures
mkdir -p "$work"
cp "$here/devices.cc" "$here/members.cc" "$here/../../programs/blocks.c" "$work"
cd "$work"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -S"
cxx="-x c++ -ffreestanding -fno-rtti -fno-exceptions -O0"
clang $flags -gdwarf-4 $cxx devices.cc -o devices.s
clang $flags -gdwarf-4 $cxx members.cc -o members.s
clang $flags -gdwarf-5 $cxx devices.cc -o devices5.s
clang $flags -gdwarf-5 -O2 -ffunction-sections blocks.c -o blocks5.s
for f in devices5 blocks5; do
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj $f.s -o $f.o
done
cp devices.s members.s devices5.s devices5.o blocks5.s blocks5.o "$here"
rm -rf /tmp/zfixtures
