#!/bin/sh
# Builds the objects of the real compilers' fixtures (committed beside
# their sources); our own ld links them at test time.  None records the
# folder it was made in: the DWARF 4 ones record ".", the DWARF 5 one the
# made-up absolute /src (under a relative first directory of its line
# table, the debugger would name its file "./fmat.f90").  flang and ldc,
# which cannot map the folder, write assembly whose folder is replaced
# before llvm-mc assembles it.
set -e
cd "$(dirname "$0")"
as_object() {  # stem, folder to record: STEM.s, naming this folder, into STEM.o
  prefix=$2/
  [ "$2" = . ] && prefix=
  sed -e "s|\"$PWD\"|\"$2\"|g" -e "s|\"$PWD/|\"$prefix|g" "$1.s" >"$1.mapped.s"
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -fdebug-compilation-dir="$2" -o "$1.o" "$1.mapped.s"
  rm "$1.s" "$1.mapped.s"
}
# Debian's flang-19.
modules=$(mktemp -d)
flang-new-19 --target=sparc-unknown-elf -g -O0 -module-dir "$modules" -S fmat.f90 -o fmat.s
rm -r "$modules"
as_object fmat /src
# A crate without core: its lang items are declared in the source.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -g -C panic=abort --remap-path-prefix "$PWD"=. \
  -C symbol-mangling-version=legacy -Z unstable-options --emit obj -o rprog.o rprog.rs
# clang's OpenCL, as assembly, its sources named relative to the folder.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -x cl -S kernel.cl -o kernel.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' kernel.s
# Debian's ldc, without the D run time.
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of=dprog.s dprog.d
as_object dprog .
# ldc has no option to map the folder it runs in out of the debug
# information: its assembly is mapped to "." and llvm-mc assembles it.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of="$work/dprog2.s" dprog2.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dprog2.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dprog2.o "$work/mapped.s"
rm -r "$work"
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog3 --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rprog3.o rprog3.rs
# The C unit the Rust crate calls, as assembly.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S ckeep.c -o ckeep.s
# flang at -O1, with a location list for an array argument.  flang-19 has
# no option to map its folder out of the debug information either: as for
# ldc, its assembly is mapped to "." and llvm-mc assembles it.
work=$(mktemp -d)
for unit in floc floc_main; do
  flang-new-19 --target=sparc-unknown-elf -g -O1 -module-dir "$work" -S $unit.f90 -o "$work/$unit.s"
  sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/$unit.s" > "$work/mapped.s"
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o $unit.o "$work/mapped.s"
done
rm -r "$work"
# A crate whose functions the debugger calls: slices, an Option of a
# reference and records as rustc passes and returns them.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog4 --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -C overflow-checks=off -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rprog4.o rprog4.rs
# C with vector types, as our own compiler builds it (clang's code).
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S cvec.c -o cvec.s
# A crate whose records come back as rustc returns them (through the
# caller's slot past a word unless a pair of at most two words) and whose
# extern "C" functions return every record through the slot.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rcall --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -C overflow-checks=off -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rcall.o rcall.rs
# clang's OpenCL called with a float and with three-element vectors, as
# kernel.cl is made, and the C main of its board program.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -x cl -S clcall.cl -o clcall.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' clcall.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S clmain.c -o clmain.s
# ldc's functions taking and returning a SIMD vector, mapped to "." as
# dprog2 is.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of="$work/dvec.s" dvec.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dvec.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dvec.o "$work/mapped.s"
rm -r "$work"
# C whose function traps on a misaligned pointer.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S ctrap.c -o ctrap.s
# clang's Objective-C for the GNU run time, as assembly; the module's
# registration is a stub of the source's own.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -fobjc-runtime=gcc \
  -x objective-c -S crate.m -o crate.s
# The two pieces of the run time the debugger asks on the board (the class
# table and the allocator), in C, linked with crate.m's unit.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S crate_runtime.c -o crate_runtime.s
# A crate with generic instances (largest<T> and Pair<T>::sum, each made
# for i32 and u8) whose main and r5entry keep their C names.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog5 --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -C overflow-checks=off -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rprog5.o rprog5.rs
# clang's Objective-C: an id whose structure clang writes with no size.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -fobjc-runtime=gcc \
  -x objective-c -S circle.m -o circle.s
# A crate linked with a C main: Rust and C frames calling each other with
# records, a generic over slices, a file-local function holding a closure.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rmix --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -C overflow-checks=off -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rmix.o rmix.rs
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S cmix.c -o cmix.s
# flang's recursive module function, whose argument breakpoints' conditions
# test; mapped to "." as above.
work=$(mktemp -d)
flang-new-19 --target=sparc-unknown-elf -g -O0 -module-dir "$work" -S fleet.f90 -o "$work/fleet.s"
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/fleet.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o fleet.o "$work/mapped.s"
rm -r "$work"
# clang's Objective-C++ (a C++ class with a virtual function passed by
# reference to a method), as assembly, and the run time its messages and
# the debugger's go through, in C.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -fobjc-runtime=gcc \
  -fno-exceptions -fno-rtti -x objective-c++ -S meter.mm -o meter.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S meter_runtime.c -o meter_runtime.s
# flang's module functions the debugger calls with arguments of other types
# than their dummies', and a module's character variable; mapped to "." as
# above.
work=$(mktemp -d)
flang-new-19 --target=sparc-unknown-elf -g -O0 -module-dir "$work" -S fcall.f90 -o "$work/fcall.s"
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/fcall.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o fcall.o "$work/mapped.s"
rm -r "$work"
# ldc's function in a C++ namespace, mapped to "." as dprog2 is.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of="$work/dgeo.s" dgeo.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dgeo.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dgeo.o "$work/mapped.s"
rm -r "$work"
# The allocator fcall.f90's program is linked with, in C, as assembly.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S fheap.c -o fheap.s
# A 64-bit argument at -O2 in D, in Rust and in C, in the register pair
# LLVM's SPARC back end names low word first: ldc mapped to "." as above,
# the crate and the C side (main, the sinks, the C function) as they are.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O2 -output-s -of="$work/dwide.s" dwide.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dwide.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dwide.o "$work/mapped.s"
rm -r "$work"
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rwide --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=2 -g -C panic=abort -C target-cpu=leon3 \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rwide.o rwide.rs
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O2 -S cwide.c -o cwide.s
# A generic struct's method made for a plain type, a tuple and a closure,
# whose instances' names hold ( ) { } and #.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rholder --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -C overflow-checks=off -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rholder.o rholder.rs
# ldc's nested function (outer.bump), mapped to "." as dprog2 is.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of="$work/dnested.s" dnested.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dnested.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dnested.o "$work/mapped.s"
rm -r "$work"
