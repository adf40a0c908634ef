#!/bin/sh
# Turns the board fixtures' sources into the committed SPARC assembly; our
# own as and ld build the programs from them at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -S count.c -o count.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -S deep.c -o deep.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -S ret.c -o ret.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -S lost.c -o lost.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -fomit-frame-pointer -S ret.c -o ret-O2.s
# fill's first line calls a function the compiler inlines.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -S fill.c -o fill-O2.s
# The soft-float fixture; its float-ABI note comes from
# zek/tests/data/float_abi/soft-note.s, linked beside it.
clang --target=sparc-unknown-elf -mcpu=leon3 -msoft-float -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -fdebug-prefix-map="$PWD"=. -S sfloat.c -o sfloat.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' count.s deep.s lost.s ret.s ret-O2.s fill-O2.s sfloat.s
# Methods called on returned temporaries, hard and soft float (C++).
for fl in hard soft; do
  out=temps.s
  [ $fl = soft ] && out=temps-soft.s
  clang --target=sparc-unknown-elf -mcpu=leon3 -m$fl-float -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -x c++ -ffreestanding \
    -fno-rtti -fno-exceptions -S temps.cc -o $out
done
# A caller's variable in an out register across its call (-O2).
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -S outs.c -o outs-O2.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' temps.s temps-soft.s outs-O2.s
# A store pending in the delay slot of the call where a breakpoint stops,
# and one to another address space in a branch's slot (-O2).
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -S slotstore.c -o slotstore-O2.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' slotstore-O2.s
# A register write pending in the delay slot of the call where a
# breakpoint stops, to a local in one register for its scope (-O2).
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -S slotreg.c -o slotreg-O2.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' slotreg-O2.s
# Arguments read before the prologue stores them (-O0, with no delay slot
# filled, as the driver asks of clang at -O0).
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 \
  -mllvm -disable-sparc-delay-filler -S homes.c -o homes.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' homes.s
# A store before the save (-O0, no delay slot filled): the store is put in
# by hand, ahead of early's save.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 \
  -mllvm -disable-sparc-delay-filler -S store_first.c -o store_first.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' store_first.s
sed -i -E '/^early:/,/^\tsave/s/^(\tsave.*)$/\tst %o0, [%sp+68]\n\1/' store_first.s
