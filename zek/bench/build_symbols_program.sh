#!/bin/sh
# Builds the symbol-loading benchmark's program into DIR: C sources from
# gen_symbols_program.py, SPARC assembly from the fixtures' clang command,
# then our as and ld with the LEON3 runtime.
# usage: [FILES=N] build_symbols_program.sh BIN RUNTIME-BUILD RUNTIME-SOURCE DIR
set -e
bin=$1
rt=$2
rtsrc=$3
dir=$4
here=$(dirname "$0")
python3 "$here/gen_symbols_program.py" "$dir/src" ${FILES:-30}
for c in "$dir"/src/unit*.c; do
  s=${c%.c}.s
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -O0 -S "$c" -o "$s"
  "$bin/as" -Aleon -o "${c%.c}.o" "$s"
done
"$bin/ld" -T "$rtsrc/leon3.ld" -o "$dir/prog" "$rt/start.o" "$dir"/src/unit*.o "$rt/libleon3rt.a"
